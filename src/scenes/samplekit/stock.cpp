/*
 * Turns the baked models into templates and item records, and fills the loader with one group for
 * each doll. Both groups come from one Stockroom, so the materials it collects by name are shared
 * between the dolls and all their items. A doll is tagged with its body parts and given an
 * animator and a spring, while an item's record lists what it hides and points at the parts of its
 * template to be worn.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/animation/animator.h"
#include "engine/animation/controller_builder.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/render/instantiate.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/outfits/samplekit/customization_demo.h"
#include "scenes/samplekit/pieces.h"

namespace scenes::samplekit {
namespace {

// The keys are names of nodes in the models. Body requires each of them in a doll, and Item
// accepts no other name under "Hides".
const std::map<std::string, BodyPartType> kBodyParts{
    {"Torso_Hips", BodyPartType::Torso_Hips},       {"Torso_Spine01", BodyPartType::Torso_Spine01},
    {"Torso_Spine02", BodyPartType::Torso_Spine02}, {"Torso_Shoulders", BodyPartType::Torso_Shoulders},
    {"Torso_Head", BodyPartType::Torso_Head},       {"Arms_Lower", BodyPartType::Arms_Lower},
    {"Arms_Upper", BodyPartType::Arms_Upper},       {"Arms_Hand", BodyPartType::Arms_Hand},
    {"Legs_Upper", BodyPartType::Legs_Upper},       {"Legs_Knees", BodyPartType::Legs_Knees},
    {"Legs_Lower", BodyPartType::Legs_Lower},       {"Legs_Feet", BodyPartType::Legs_Feet},
};

/// Makes a doll grow out of the turntable when it appears, and wobble whenever it puts something on.
class Springy final : public Component, public EquipListener {
public:
    void OnChangeEquip(const std::string& /*category*/, std::span<const Ref<Object>> /*created*/) override {
        sinceChange_ = 0;
    }

private:
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kWobble = 0.05f;   ///< of its height
    static constexpr float kWobbleRate = 22;  ///< radians a second
    static constexpr float kDamping = 8;

    // Sets the small scale at once, so that the doll is not seen at full size before its first
    // update.
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override {
        age_ += Time().delta;
        sinceChange_ += Time().delta;
        // A positive squash makes the doll wider and shorter. About 0.07 seconds after a change
        // the sine is near 1 and the damping has left 0.57 of it, so the squash is 0.05 * 0.57, or
        // some 3 percent. After a second nothing visible remains.
        const float squash = kWobble * std::sin(sinceChange_ * kWobbleRate) * std::exp(-sinceChange_ * kDamping);
        const float size = Lerp(0.05f, 1.0f, SmoothStep(0, kGrowSeconds, age_));
        GetObject().SetLocalScale(size * Vec3(1 + squash, 1 - squash, 1 + squash));
    }

    float age_ = 0;
    // Starts at zero like the age, so a new doll also wobbles while it grows.
    float sinceChange_ = 0;
};

// Compares the name with that of each humanoid bone, and raises a fault when none matches, so a
// misnamed bone stops the stocking.
HumanBone BoneCalled(const std::string& name) {
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) {
        if (BoneName(static_cast<HumanBone>(i)) == name) return static_cast<HumanBone>(i);
    }
    RaiseFault(fmt::format("a prop hangs from \"{}\", which is no humanoid bone", name));
}

class Stockroom {
public:
    explicit Stockroom(World& world) : world_(world) {}

    FakeLoader::ItemGroup Group(std::string_view letter) {
        FakeLoader::ItemGroup group{.m_BaseBody = Body(fmt::format("models/samplekit/{}/body.glb", letter))};
        for (const auto& [word, items] : FakeLoader::kCategories) {
            // `items` is a pointer to a member, so each entry of kCategories decides which of the
            // group's lists gets the models found under its word.
            for (const std::string& path : Service<Assets>().List(fmt::format("models/samplekit/{}/{}", letter, word)))
                (group.*items).push_back(Item(path));
        }
        return group;
    }

private:
    Object& Template(const Model& model, std::string name) {
        Object& root = world_.NewTemplate(std::move(name));
        InstantiateInto(model, root);
        root.ForEachInChildren<Renderer>(Among::All, [&](Renderer& renderer) {
            Materials materials = renderer.SharedMaterials();
            // emplace leaves an existing entry alone and returns it. The first material of a name
            // therefore wins, and later ones are swapped for it even if they differ.
            for (auto& material : materials) material = materials_.emplace(material->name, material).first->second;
            renderer.SetSharedMaterials(std::move(materials));
        });
        return root;
    }

    Object& Body(const std::string& path) {
        const auto model = Service<Assets>().LoadModel(path);
        Object& body = Template(*model, "Doll");
        for (const auto& [name, type] : kBodyParts) body.Require(name).Add<BodyPartTag>().type = type;
        // Any piece may lend its bounds to the items, so each has those of the whole doll, dressed and waving.
        body.ForEachInChildren<SkinnedMeshRenderer>(Among::All, [&](SkinnedMeshRenderer& piece) {
            piece.rootBone = body.Require("Hips");
            piece.localBounds = {{-0.85f, -0.98f, -0.5f}, {0.85f, 1.1f, 0.5f}};
        });
        ControllerBuilder controller;
        controller.State("Idle", model->GetClip("Idle"));
        body.Add<Animator>(controller.Build());
        body.Add<Springy>();
        return body;
    }

    ItemAssetPtr Item(const std::string& path) {
        const auto model = Service<Assets>().LoadModel(path);
        Object& root = Template(*model, model->name);
        CustomizationItemAsset item{model->name};
        // Each item needs a "Hides" node, if only an empty one, whereas "Skinned" and "Prop" below
        // may be absent.
        for (const Object* part : root.Require("Hides").Children()) {
            // Checked before the lookup, so that a wrong name is reported in these words and not
            // as an out_of_range from at().
            Expect(kBodyParts.contains(part->Name()), "an item hides something that is no body part");
            item.bodyParts.push_back(kBodyParts.at(part->Name()));
        }
        if (const Ref<Object> skinned = root.Find("Skinned")) {
            skinned->SetName(item.name);
            item.meshes.push_back(skinned->Get<SkinnedMeshRenderer>());
        }
        if (const Ref<Object> prop = root.Find("Prop")) {
            prop->SetName(item.name + " prop");
            // The model tells the bone by the name of the node that the prop hangs from.
            item.objects.push_back({prop, BoneCalled(prop->Parent()->Name())});
        }
        // From here on the record is const, and whoever holds the pointer shares it.
        return std::make_shared<const CustomizationItemAsset>(std::move(item));
    }

    World& world_;
    std::map<std::string, std::shared_ptr<Material>> materials_;
};

}  // namespace

void StockLoader(World& world, FakeLoader& loader) {
    Stockroom stockroom(world);
    loader.m_MaleItems = stockroom.Group("m");
    loader.m_FemaleItems = stockroom.Group("f");
}

}  // namespace scenes::samplekit
