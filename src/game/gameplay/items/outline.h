#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "game/game.h"

namespace game {

/// Draws a coloured line round the meshes at and below its object while it is enabled. Only those that are active
/// when it is created take part.
class Outline final : public Component {
public:
    enum class Mode { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };

    struct ListVector3 {
        std::vector<Vec3> data;
    };

    bool precomputeOutline = false;  ///< keeps smooth normals in the component; see `OnValidate`

    // A change shows in the next frame.
    Mode OutlineMode() const { return outlineMode; }
    Color OutlineColor() const { return outlineColor; }
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineMode(Mode mode);
    void SetOutlineColor(Color color);
    void SetOutlineWidth(float width);

    /// For a scene's set-up, once it has changed the settings: bakes or drops the smooth normals accordingly.
    void OnValidate();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void RemoveMaterials();
    void LoadSmoothNormals();
    void Bake();
    void UpdateMaterialProperties();
    static std::vector<Vec3> SmoothNormals(const Mesh& mesh);
    static void CombineSubmeshes(Mesh& mesh, const Materials& materials);

    Mode outlineMode = Mode::OutlineAll;
    Color outlineColor{0, 1, 0, 1};
    float outlineWidth = 7;  ///< about so many pixels of a picture 720 high

    std::vector<std::shared_ptr<Mesh>> bakeKeys;
    std::vector<ListVector3> bakeValues;
    std::vector<Ref<Renderer>> renderers;
    std::shared_ptr<Material> outlineMaskMaterial;
    std::shared_ptr<Material> outlineFillMaterial;
    bool needsUpdate = false;
};

}  // namespace game
