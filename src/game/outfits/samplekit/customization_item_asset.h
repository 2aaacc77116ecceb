#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/human_bone.h"
#include "game/outfits/samplekit/kit.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Ostrel::Lumaform::Customization {

enum class BodyPartType {
    Torso_Hips = 0,
    Torso_Spine01,
    Torso_Spine02,
    Torso_Shoulders,
    Torso_Head,
    Arms_Lower = 20,
    Arms_Upper,
    Arms_Hand,
    Legs_Upper = 30,
    Legs_Knees,
    Legs_Lower,
    Legs_Feet,
};

/// Marks a piece of a base body that an item can hide.
class BodyPartTag final : public Component {
public:
    BodyPartType type = BodyPartType::Torso_Hips;
};

/// Something to wear.
struct CustomizationItemAsset {
    struct Parentable {
        Ref<Object> prefab;
        HumanBone targetBone = HumanBone::Hips;
    };

    std::string name;
    std::vector<BodyPartType> bodyParts{};           ///< hidden while it is worn
    std::vector<Ref<SkinnedMeshRenderer>> meshes{};  ///< made for the base body's bones, in their order
    std::vector<Parentable> objects{};               ///< rigid props
};

using ItemAssetPtr = std::shared_ptr<const CustomizationItemAsset>;

}  // namespace Ostrel::Lumaform::Customization
