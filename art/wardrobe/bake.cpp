// Bakes the model and the pick-up of every garment that data/wardrobe.json lists.
#include <nlohmann/json.hpp>

#include "art/figure/physique.h"
#include "art/figure/skeleton.h"
#include "art/figure/skinning.h"
#include "art/kit/parallel.h"
#include "art/wardrobe/garment.h"
#include "engine/core/parse.h"

namespace art {
namespace {

using namespace wardrobe;
using Json = nlohmann::json;

Garment Make(const std::string& name) {
    for (const auto rack : {Tops, Bottoms, Overalls, ShoesAndGloves, Hats, Spectacles, HairStyles}) {
        for (const Design& design : rack()) {
            if (design.name == name) return design.make();
        }
    }
    throw std::invalid_argument("There is no design for " + name);
}

Material OutfitMaterial(const Garment& garment, const Json& colors) {
    Material material{.name = "Mat_Outfit", .shader = "Outfit"};
    for (const std::string hex : colors) {
        const std::string property = "_Color_" + std::to_string(material.colors.size() + 1);
        material.colors[property] = engine::HexColor(hex);
    }
    if (!garment.print.empty()) material.textures["_Print"] = "textures/print_" + std::string(garment.print) + ".png";
    return material;
}

/// Lays the print on from the front and the back, as it falls on a body of middling build. Towards the sides it is
/// drawn on a little, or it would smear there.
void MapPrint(Mesh& mesh) {
    constexpr float kTilesPerMetre = 4.4f;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex& vertex = mesh.vertices[i];
        const Vec3 place = vertex.position + (mesh.morphs.empty() ? Vec3() : mesh.morphs[0].positions[i]);
        const float sideways = 0.06f * vertex.normal.x * (1 - std::abs(vertex.normal.z));
        vertex.uv = Vec2(1.15f * place.x + sideways, place.y) * kTilesPerMetre;
    }
}

Node Look(const Garment& garment, const Material& material) {
    const Material glass{.name = "Mat_Glasses", .shader = "Glasses", .transparent = true, .doubleSided = true};
    return {.name = "Visual", .parts = {{garment.mesh, material}, {garment.lenses, glass}}};
}

Model WornOnBody(Node look) {
    look.morphNames = {figure::kGenderShape, figure::kChestShape};
    return figure::SkinnedModel(std::move(look));
}

Model WornOnHead(Node look, Mesh underHat) {
    const Mat4 toBone = figure::FigureToBone("Head") * figure::HeadToFigure();
    for (Part& part : look.parts) part.mesh.Transform(toBone);
    Model model;
    model.Add(look);
    if (!underHat.IsEmpty()) model.Add("UnderHat", underHat.Transform(toBone), look.parts[0].material);
    return model;
}

/// Takes the figure out of clothes: they lose their waist and their depth, and the sleeves hang.
void PressFlat(Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) mesh.vertices[i].position += mesh.morphs[0].positions[i];
    mesh.Deform([](Vec3 p) {
        const float sleeve = std::max(std::abs(p.x) - 0.19f, 0.0f) * SmoothStep(0.85f, 0.92f, p.y);
        return Vec3(p.x - std::copysign(0.45f * sleeve, p.x), p.y - 0.3f * sleeve, 0.4f * p.z);
    });
}

/// The garment off the body: clothes are pressed flat, pairs lie side by side, and all of it fits in a hand.
Model Pickup(Node look, const std::string& slot) {
    constexpr float kLargest = 0.4f;
    Mesh& mesh = look.parts[0].mesh;
    if (slot == "Top" || slot == "Bottom" || slot == "Overall") PressFlat(mesh);
    mesh.morphs.clear();
    if (slot == "Feet" || slot == "Gloves" || slot == "Head") {
        float gap = engine::kInfinity;
        for (const Vertex& vertex : mesh.vertices) gap = std::min(gap, std::abs(vertex.position.x));
        mesh.Edit([gap](Vertex& vertex) { vertex.position.x -= std::copysign(0.9f * gap, vertex.position.x); });
    }
    const Bounds bounds = mesh.Extent();
    const Vec3 size = bounds.Size();
    const Mat4 fit = Scale(std::min(kLargest / std::max({size.x, size.y, size.z}), 1.0f)) * Move(-bounds.Center());
    for (Part& part : look.parts) {
        part.mesh.Transform(fit).BindTo(0);
        part.material.doubleSided = true;
    }
    Model model;
    model.Add(std::move(look));
    return model;
}

void BakeGarment(const Json& entry, Output& out) {
    Garment garment = Make(entry.at("name"));
    MapPrint(garment.mesh);
    const Node look = Look(garment, OutfitMaterial(garment, entry.at("colors")));
    out.Write(entry.at("model").get<std::string>(),
              entry.contains("attachPoint") ? WornOnHead(look, garment.underHat) : WornOnBody(look));
    out.Write(entry.at("pickup").get<std::string>(), Pickup(look, entry.at("slot")));
}

}  // namespace

void Bake(Output& out) {
    const Json garments = Json::parse(out.ReadData("wardrobe.json")).at("garments");
    ParallelFor(static_cast<int>(garments.size()), [&](int i) {
        if (!garments[i].value("placeholder", false)) BakeGarment(garments[i], out);
    });
    WritePrints(out);
}

}  // namespace art
