/*
 * Writes the stamps, marks, effect pictures and tool models to the output under fixed paths,
 * pictures first. Each entry is built by a function that takes at most a few settings, and is
 * handed straight to the output. It also holds the helper with which the model builders add a
 * shaded piece to a model.
 */
#include "art/kit/occlusion.h"
#include "art/kit/output.h"
#include "art/tools/tools.h"

namespace art {
namespace {

void BakePictures(Output& out) {
    out.Write("textures/marks/accepted.png", StampPrint(true));
    out.Write("textures/marks/rejected.png", StampPrint(false));
    out.Write("textures/marks/bruise.png", Bruise());
    out.Write("textures/marks/plaster.png", Plaster());
    out.Write("textures/marks/bump.png", Bump());
    out.Write("textures/marks/soot.png", Soot());
    // The arguments are the word, the fill, the ink and the tilt. The tilt changes sign from one
    // burst to the next.
    out.Write("textures/effects/pow.png", ComicBurst("POW!", kYellow, kRed, 10));
    out.Write("textures/effects/bonk.png", ComicBurst("BONK!", kSky, kYellow, -9));
    out.Write("textures/effects/boom.png", ComicBurst("BOOM!", kRed, kYellow, 7));
    out.Write("textures/effects/splat.png", ComicBurst("SPLAT!", kGreen, kWhite, -6));
    out.Write("textures/effects/quack.png", ComicBurst("QUACK!", kPurple, kYellow, 8));
    out.Write("textures/effects/beep.png", ComicBurst("BEEP!", kTeal, kWhite, -8));
    out.Write("textures/effects/banknote.png", Banknote());
    out.Write("textures/effects/note.png", MusicalNote());
}

void BakeModels(Output& out) {
    out.Write("models/accept_stamp.glb", RubberStamp(true));
    out.Write("models/reject_stamp.glb", RubberStamp(false));
    out.Write("models/tools/scanner.glb", ScannerWand());
    out.Write("models/tools/x_ray.glb", XRayViewer());
    out.Write("models/tools/bat.glb", BaseballBat());
    out.Write("models/tools/trumpet.glb", Trumpet());
    out.Write("models/tools/water_gun.glb", WaterGun());
    out.Write("models/tools/laser_gun.glb", LaserGun());
    out.Write("models/tools/spring_glove.glb", SpringGlove());
    out.Write("models/tools/slingshot.glb", Slingshot());
    out.Write("models/tools/ammunition.glb", Ammunition());
    out.Write("models/tools/missile.glb", ToyMissile());
    out.Write("models/tools/missile_ride.glb", MissileRide());
    out.Write("models/tools/jet_pack.glb", JetPack());
}

}  // namespace

// Adds a mesh as a node with the common tool material, and returns the node so that the caller can
// adjust it or hang others from it. The occlusion distance follows the size of the piece: a
// diagonal of 1 gives 0.07. Only this mesh is passed to the baking, so pieces added separately do
// not darken one another.
NodeId AddPiece(Model& model, std::string name, Mesh mesh, Vec3 position, NodeId parent) {
    constexpr float kShadeShare = 0.07f;  // of the piece's diagonal
    BakeSelfOcclusion(mesh, glm::length(mesh.Extent().Size()) * kShadeShare, 0.5f);
    const Material material{.name = "Tool", .shader = "Figure"};
    return model.Add(
        {.name = std::move(name), .parent = parent, .position = position, .parts = {{std::move(mesh), material}}});
}

void Bake(Output& out) {
    BakePictures(out);
    BakeModels(out);
}

}  // namespace art
