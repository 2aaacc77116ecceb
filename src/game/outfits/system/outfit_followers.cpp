/*
 * Two components that tie a garment to its wearer through the OutfitSystem above it.
 * OutfitFollowBlendShapes pairs shapes by name once at the start and copies the body's weights in
 * every update; OutfitHeightChange moves the whole character up.
 */
#include "game/outfits/system/outfit_followers.h"

#include "engine/assets/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/outfits/system/outfit_system.h"

namespace game::Halvard::Garmentry {
namespace {

/// Shapes are named "Owner.Shape". -1 when the body has none with the same second piece.
int MatchingShape(const Mesh& body, std::string_view garmentShape) {
    const std::size_t dot = garmentShape.find('.');
    if (dot == std::string_view::npos || body.blendShapes.empty()) return -1;
    const std::string_view rest = garmentShape.substr(dot + 1);
    const std::string& first = body.blendShapes.front().name;
    // The owner is taken from the body's first shape: with "Body.Smile" first, "Shirt.Chest.001"
    // is looked up as "Body.Chest".
    return body.BlendShapeIndex(first.substr(0, first.find('.')) + '.' + std::string(rest.substr(0, rest.find('.'))));
}

}  // namespace

void OutfitFollowBlendShapes::OnStart() {
    const Ref<OutfitSystem> system = GetObject().GetInParents<OutfitSystem>();
    mesh = GetObject().GetInChildren<SkinnedMeshRenderer>();
    if (!system || !mesh) return;
    character = system->GetCharacterBody();
    shapes.clear();
    Expect(mesh->mesh && character && character->mesh, "a garment that follows the body's shapes needs both meshes");
    for (const BlendShape& shape : mesh->mesh->blendShapes)
        shapes.push_back(MatchingShape(*character->mesh, shape.name));
}

void OutfitFollowBlendShapes::OnUpdate() {
    // The index is the garment's own shape, which is why unmatched ones keep a -1 entry. Without a
    // system or mesh the list stays empty and `mesh` is not touched.
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i] >= 0) mesh->SetBlendShapeWeight(static_cast<int>(i), character->BlendShapeWeight(shapes[i]));
}

void OutfitHeightChange::OnStart() {
    const Ref<OutfitSystem> system = GetObject().GetInParents<OutfitSystem>();
    if (!system) return;
    Object& character = system->GetObject();
    character.SetLocalPosition(character.LocalPosition() + kUp * HeightOffset);
}

}  // namespace game::Halvard::Garmentry
