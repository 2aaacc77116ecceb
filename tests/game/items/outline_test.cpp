/*
 * Renders outlined cubes and reads colours back from the picture: red is the body, green the
 * outline, black the background and blue a cube in front. Light() adds the outline and runs the
 * frames, after which a test moves, copies, covers or switches off the object and samples points
 * on it. Some effects do not show in the picture, so the material lists, the mesh's parts and its
 * baked normals are checked directly as well.
 */
#include "game/gameplay/items/outline.h"

#include "engine/render/particle_system.h"
#include "engine/render/picture_test.h"

namespace test {
namespace {

using namespace game;

class OutlineTest : public PictureTest {
protected:
    OutlineTest() { display.windowSize = {480, 720}; }

    Outline& Light(Renderer& renderer) {
        auto& outline = renderer.GetObject().Add<Outline>();
        outline.SetOutlineWidth(30);
        RunFrames();
        return outline;
    }
};

TEST_F(OutlineTest, RunsRoundAllSubMeshesAndHardCorners) {
    MeshRenderer& cube = AddCube({}, kRed);
    // Splits the cube's 36 indices into runs of 6, 24 and 6, so that an outline drawn from a
    // single part would leave gaps.
    cube.mesh->subMeshes = {{0, 6}, {6, 24}, {30, 6}};
    cube.SetSharedMaterials({Paint(kRed), Paint(kRed), Paint(kRed)});
    Light(cube);
    cube.GetObject().Copy(Pose{{0, 0, -20}});

    // The three parts and one added for the outline make four. Copying the lit cube must not add a
    // fifth.
    EXPECT_EQ(cube.mesh->subMeshes.size(), 4);
    // The cube's face ends at 0.5, so 0.47 is still body, 0.55 lies in the line and 0.7 is beyond
    // it. The last entry tests a corner, where the line breaks if the faces are pushed apart.
    for (const Vec2& edge : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(1, 1)}) {
        EXPECT_THAT(ColorAt({edge * 0.47f, -0.5f}), Shows(kRed));
        EXPECT_THAT(ColorAt({edge * 0.55f, -0.5f}), Shows(kGreen));
        EXPECT_THAT(ColorAt({edge * 0.7f, -0.5f}), Shows(kBlack));
    }
}

TEST_F(OutlineTest, FollowsASkinnedMesh) {
    SkinnedMeshRenderer& figure = AddSkinnedCube(kRed);
    // Positions measured from the cube's centre point outwards, so as normals they push each
    // corner out along its diagonal and keep the line closed.
    figure.mesh->normals = figure.mesh->positions;
    Light(figure);
    Object& bone = *figure.rootBone;
    bone.SetLocalPose({{0, 0.4f, 0}, Euler(0, 0, 40)});

    for (const Vec2& edge : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        EXPECT_THAT(ColorAt(bone.ToWorld({edge * 0.47f, -0.5f})), Shows(kRed));
        EXPECT_THAT(ColorAt(bone.ToWorld({edge * 0.55f, -0.5f})), Shows(kGreen));
    }
}

TEST_F(OutlineTest, EachModeTreatsHiddenPartsInItsOwnWay) {
    struct Case {
        Outline::Mode mode;
        Color openLine, hiddenLine, hiddenBody;
    };
    using enum Outline::Mode;
    Outline& outline = Light(AddCube({}, kRed));
    // Covers x from 0 to 1 in front of the lit cube. The samples at 0.55 and 0.25 are therefore
    // hidden, and those at -0.55 and -0.25 are open.
    AddCube({0.5f, 0, -2}, kBlue);

    for (const Case& look : {Case{OutlineAll, kGreen, kGreen, kBlue},
                             {OutlineVisible, kGreen, kBlue, kBlue},
                             {OutlineHidden, kBlack, kGreen, kBlue},
                             {OutlineAndSilhouette, kGreen, kGreen, kGreen},
                             {SilhouetteOnly, kBlack, kBlue, kGreen}}) {
        SCOPED_TRACE(static_cast<int>(look.mode));
        outline.SetOutlineMode(look.mode);
        RunFrames();
        EXPECT_THAT(ColorAt({-0.55f, 0, -0.5f}), Shows(look.openLine));
        EXPECT_THAT(ColorAt({0.55f, 0, -0.5f}), Shows(look.hiddenLine));
        EXPECT_THAT(ColorAt({0.25f, 0, -0.5f}), Shows(look.hiddenBody));
        EXPECT_THAT(ColorAt({-0.25f, 0, -0.5f}), Shows(kRed));
    }
}

TEST_F(OutlineTest, ComesOffAgainEvenAfterRecolouringOrCopyingWhileLit) {
    MeshRenderer& cube = AddCube({}, kRed);
    Object& fuse = cube.GetObject().NewChild("Fuse");
    fuse.Add<ParticleSystem>();
    const auto& sparks = fuse.Add<MeshRenderer>(Cube(0.1f), Materials{Paint(kRed)});
    Outline& outline = Light(cube);
    // Asking for a renderer's own materials replaces the shared ones with instances. The outline
    // must still recognise its own among them when it is switched off.
    EXPECT_EQ(cube.OwnMaterials().back()->name, "OutlineFill (Instance)");
    // The sparks sit below the cube but belong to a particle system, so the outline leaves their
    // single material alone.
    EXPECT_EQ(sparks.SharedMaterials().size(), 1);

    Object& copy = cube.GetObject().Copy();
    outline.SetEnabled(false);
    copy.Get<Outline>()->SetEnabled(false);
    EXPECT_EQ(cube.SharedMaterials().size(), 1);
    EXPECT_EQ(copy.Get<Renderer>()->SharedMaterials().size(), 1);
    EXPECT_EQ(PixelsOf(kGreen), 0);
}

TEST_F(OutlineTest, PrefersNormalsBakedWithItsTemplate) {
    const auto mesh = Cube();
    Object& item = world.NewTemplate("Item");
    item.Add<MeshRenderer>(mesh, Materials{Paint(kRed)});
    Outline& outline = item.Add<Outline>();
    outline.precomputeOutline = true;
    outline.OnValidate();
    // Spoils the mesh's normals after the baking. If the copy worked its outline out afresh it
    // would get straight up, and not the direction of the corner.
    mesh->normals.assign(mesh->positions.size(), kUp);

    item.Copy();
    EXPECT_THAT(mesh->uv3.at(0), IsNear(Normalized(mesh->positions[0]), 0.001f));
}

}  // namespace
}  // namespace test
