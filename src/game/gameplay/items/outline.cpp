/*
 * Outlines are drawn by appending two materials, a mask and a fill, to the renderers of an object
 * while the component is enabled. Creation gathers the renderers, copies the materials and writes
 * smoothed normals into the `uv3` channel of the meshes. Enabling and disabling then only add and
 * remove the two materials. Meshes can be shared, so a registry common to all outlines lets each
 * be prepared only once. The setters merely raise a flag, which the next update turns into
 * material properties.
 */
#include "game/gameplay/items/outline.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <tuple>

#include "engine/assets/assets.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_scene.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace game {
namespace {

// Values of "_ZTest".
constexpr float kLessOrEqual = 4;
constexpr float kGreater = 5;
constexpr float kAlways = 8;

struct Look {
    float maskTest;
    float fillTest;
    bool hasWidth;
};

/// By `Outline::Mode`.
constexpr std::array<Look, 5> kLooks{{{kAlways, kAlways, true},
                                      {kAlways, kLessOrEqual, true},
                                      {kAlways, kGreater, true},
                                      {kLessOrEqual, kAlways, true},
                                      {kLessOrEqual, kGreater, false}}};

/// What all outlines share.
struct OutlinedMeshes {
    // Ordered by owner and not by address: an entry whose mesh is gone stays distinct, so a new
    // mesh that happens to get the same address still counts as new.
    std::set<std::weak_ptr<Mesh>, std::owner_less<>> registeredMeshes;
};

/// Whether no outline has met this mesh before.
bool Register(const std::shared_ptr<Mesh>& mesh) {
    return mesh && Service<OutlinedMeshes>().registeredMeshes.insert(mesh).second;
}

// Each outline gets copies of its own, because colour, width and depth tests are set on the
// material and would otherwise change for every outline at once.
std::shared_ptr<Material> CopyMaterial(const std::string& name) {
    const std::shared_ptr<Material> original = Service<Assets>().LoadMaterial("Materials/" + name);
    Service<RenderScene>().Announce(original);
    std::shared_ptr<Material> copy = original->Copy();
    copy->name = name + " (Instance)";
    return copy;
}

}  // namespace

void Outline::SetOutlineMode(Mode mode) {
    outlineMode = mode;
    needsUpdate = true;
}

void Outline::SetOutlineColor(Color color) {
    outlineColor = color;
    needsUpdate = true;
}

void Outline::SetOutlineWidth(float width) {
    outlineWidth = width;
    needsUpdate = true;
}

// A bake whose two lists match in length is kept as it stands; only an empty or uneven one is made
// afresh.
void Outline::OnValidate() {
    needsUpdate = true;
    if (!precomputeOutline) {
        bakeKeys.clear();
        bakeValues.clear();
    } else if (bakeKeys.empty() || bakeKeys.size() != bakeValues.size()) {
        bakeKeys.clear();
        bakeValues.clear();
        Bake();
    }
}

void Outline::OnCreate() {
    // The copy of a lit object arrives wearing the original's outline, which nobody would ever take off.
    RemoveMaterials();

    // This has to follow the removal above, which works through the list and the materials that
    // came with the copy; from here on they are replaced.
    renderers = GetObject().GetAllInChildren<Renderer>();
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) {
        return static_cast<bool>(renderer->GetObject().Get<ParticleSystem>());
    });
    for (const Ref<Renderer>& renderer : renderers) renderer->ReserveMaterials(2);
    outlineMaskMaterial = CopyMaterial("OutlineMask");
    outlineFillMaterial = CopyMaterial("OutlineFill");
    LoadSmoothNormals();
    needsUpdate = true;
}

void Outline::OnEnable() {
    UpdateMaterialProperties();  // or its first frame would have the material's own colour
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) continue;
        renderer->AppendOwnMaterial(outlineMaskMaterial);
        renderer->AppendOwnMaterial(outlineFillMaterial);
    }
}

void Outline::OnUpdate() {
    if (std::exchange(needsUpdate, false)) UpdateMaterialProperties();
}

void Outline::OnDisable() {
    RemoveMaterials();
}

void Outline::RemoveMaterials() {
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) continue;
        renderer->RemoveMaterial(outlineMaskMaterial);
        renderer->RemoveMaterial(outlineFillMaterial);
    }
}

void Outline::LoadSmoothNormals() {
    GetObject().ForEachInChildren<MeshRenderer>(Among::Active, [this](MeshRenderer& renderer) {
        if (!Register(renderer.mesh)) return;
        Mesh& mesh = *renderer.mesh;
        // Keys and values run in parallel, so the position of a mesh among the keys is also that
        // of its normals.
        const auto baked = std::ranges::find(bakeKeys, renderer.mesh);
        mesh.uv3 = baked != bakeKeys.end() ? At(bakeValues, baked - bakeKeys.begin()).data : SmoothNormals(mesh);
        CombineSubmeshes(mesh, renderer.SharedMaterials());
        mesh.Apply();
    });
    // Where the channel is zero, the shader falls back on the ordinary normals, which follow the blend shapes.
    GetObject().ForEachInChildren<SkinnedMeshRenderer>(Among::Active, [](SkinnedMeshRenderer& renderer) {
        // The static meshes went first, so a mesh that both kinds of renderer use keeps its smooth
        // normals and is not zeroed here.
        if (!Register(renderer.mesh)) return;
        Mesh& mesh = *renderer.mesh;
        mesh.uv3.assign(mesh.positions.size(), Vec3());
        CombineSubmeshes(mesh, renderer.SharedMaterials());
        mesh.Apply();
    });
}

void Outline::Bake() {
    GetObject().ForEachInChildren<MeshRenderer>(Among::Active, [this](MeshRenderer& renderer) {
        // One key for each mesh, however many renderers share it. Both lists grow together, which
        // the length check in `OnValidate` relies on.
        if (!renderer.mesh || std::ranges::count(bakeKeys, renderer.mesh) > 0) return;
        bakeKeys.push_back(renderer.mesh);
        bakeValues.push_back({SmoothNormals(*renderer.mesh)});
    });
}

void Outline::UpdateMaterialProperties() {
    Expect(outlineFillMaterial && outlineMaskMaterial, "the outline has no materials to set");
    outlineFillMaterial->SetColor("_OutlineColor", outlineColor);
    const auto mode = static_cast<std::size_t>(outlineMode);
    // A value outside the table leaves the depth tests and the width as they were; the colour has
    // been set by then.
    if (mode >= kLooks.size()) return;
    outlineMaskMaterial->SetFloat("_ZTest", kLooks[mode].maskTest);
    outlineFillMaterial->SetFloat("_ZTest", kLooks[mode].fillTest);
    outlineFillMaterial->SetFloat("_OutlineWidth", kLooks[mode].hasWidth ? outlineWidth : 0);
}

/// Vertices that share a position share their mean normal, so that the swollen mesh does not split at hard edges.
std::vector<Vec3> Outline::SmoothNormals(const Mesh& mesh) {
    // Only exactly equal coordinates count as the same place. The tuple refers into the mesh and
    // copies nothing. The mesh needs a position for every normal.
    const auto place = [&mesh](std::size_t vertex) {
        const Vec3& position = mesh.positions[vertex];
        return std::tie(position.x, position.y, position.z);
    };
    std::vector<Vec3> normals = mesh.normals;
    std::vector<std::size_t> byPlace(normals.size());
    std::iota(byPlace.begin(), byPlace.end(), 0);
    // Sorting brings equal positions together: for places A, B, A, with A before B, the order
    // becomes 0, 2, 1 and the groups are {0, 2} and {1}.
    std::ranges::stable_sort(byPlace, {}, place);

    for (auto first = byPlace.begin(); first != byPlace.end();) {
        const auto last =
            std::find_if(first + 1, byPlace.end(), [&](std::size_t i) { return place(i) != place(*first); });
        // The exchange also moves `first` on to the next group, so the `continue` below cannot
        // loop for ever.
        const std::span group(std::exchange(first, last), last);
        if (group.size() < 2) continue;
        Vec3 sum;
        for (const std::size_t vertex : group) sum += mesh.normals[vertex];
        // Normalizing the sum gives the direction of the mean: (1, 0, 0) and (0, 1, 0) both become
        // about (0.71, 0.71, 0).
        for (const std::size_t vertex : group) normals[vertex] = Normalized(sum);
    }
    return normals;
}

/// Appended materials draw the last sub-mesh, so that has to be the whole mesh.
void Outline::CombineSubmeshes(Mesh& mesh, const Materials& materials) {
    // Three sub-meshes with three materials get a fourth that covers all indices; with only two
    // materials nothing is added. A single sub-mesh is the whole mesh already.
    if (mesh.subMeshes.size() > 1 && mesh.subMeshes.size() <= materials.size()) mesh.AddSubMesh(mesh.indices);
}

}  // namespace game
