/*
 * Stands the models of the command line in the world and puts them into the state of one moment at
 * a time. The constructor does what holds for the whole run: it places models, then changes
 * materials, hides nodes and binds the clip. Show then sets what varies, namely pose, shape
 * weights and turns. Only placed models are listed and numbered, while garments hang below their
 * wearer.
 */
#include "showroom.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/core/parse.h"
#include "engine/render/instantiate.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/world.h"
#include "words.h"

namespace view {
namespace {

using namespace engine;

/// A path may start from the working folder as well as from the assets.
std::string Locate(const std::string& path) {
    return std::filesystem::exists(path) ? std::filesystem::absolute(path).string() : path;
}

const Model& LoadModel(const std::string& path) {
    return *Service<Assets>().LoadModel(Locate(path));
}

/// "Body.Smile" also answers to "Smile".
bool SetShapeWeight(Object& model, const std::string& name, float weight) {
    bool found = false;
    model.ForEachInChildren<SkinnedMeshRenderer>(Among::All, [&](SkinnedMeshRenderer& renderer) {
        for (int shape = 0; shape < renderer.BlendShapeCount(); ++shape) {
            const std::string& full = renderer.mesh->blendShapes[shape].name;
            // The dot is part of the test, so Smile does not match Body.BigSmile. The loop goes on
            // after a match, so each mesh that has the shape is set.
            if (full != name && !full.ends_with("." + name)) continue;
            renderer.SetBlendShapeWeight(shape, weight);
            found = true;
        }
    });
    return found;
}

void Assign(Material& material, const std::string& property, const std::string& value) {
    if (value.starts_with('#')) {
        material.SetColor(property, HexColor(value));
    } else if (value.ends_with(".png")) {
        material.SetTexture(property, Service<Assets>().LoadTexture(Locate(value)));
    } else {
        material.SetVector(property, Vector(Numbers(value)));
    }
}

}  // namespace

Showroom::Showroom(const Options& options) : options_(options), times_(options.times) {
    for (const std::string& model : options.models) Place(model);
    for (const std::string& property : options.properties) SetProperty(property);
    for (const std::string& node : options.hidden) Hide(node);
    if (!options.clip.empty()) LoadClip(options.clip);
}

int Showroom::MomentCount() const {
    int count = std::max(static_cast<int>(times_.size()), 1);
    // The longest list decides: with three times, Smile=0,1 leaves 3 moments, while
    // Smile=0,0.3,0.6,1 has three commas and makes 4.
    for (const std::string& shape : options_.shapes) {
        count = std::max(count, 1 + static_cast<int>(std::ranges::count(shape, ',')));
    }
    return count;
}

void Showroom::Show(int moment) {
    // Takes back the turns of the last call, newest first, so that a node turned twice ends at its
    // first rotation. Otherwise turns would pile up on nodes that the clip does not move.
    for (; !unturned_.empty(); unturned_.pop_back()) unturned_.back().first->SetLocalRotation(unturned_.back().second);
    for (Puppet& puppet : puppets_) {
        // Moments beyond the last time hold it. Without a clip there are no puppets, so an empty
        // times_ is not read.
        puppet.Take(0, times_[std::min<std::size_t>(moment, times_.size() - 1)]);
        puppet.Show(Puppet::Unkeyed::Stays);
    }
    for (const std::string& shape : options_.shapes) SetShape(shape, moment);
    // Turns follow the clip, whose pose would otherwise overwrite them.
    for (const std::string& turn : options_.turns) Turn(turn);
}

Bounds Showroom::Bounds() const {
    engine::Bounds bounds;
    for (Object* model : models_) {
        model->ForEachInChildren<Renderer>(Among::Active,
                                           [&](Renderer& renderer) { bounds.Enclose(renderer.WorldBounds()); });
    }
    return bounds;
}

void Showroom::Place(std::string argument) {
    const bool worn = argument.starts_with('+');
    if (worn) argument.erase(0, 1);
    // From "+hat.glb:Brim@Head" the cuts leave hat.glb as the file, Brim as the node and Head as
    // the place. For a worn model the place names a bone, otherwise it holds numbers.
    const std::string place = CutSuffix(argument, '@');
    const std::string node = CutSuffix(argument, ':');
    const Model& model = LoadModel(argument);
    Object& root = World::Current().NewObject(model.name + ".glb");
    if (node.empty()) {
        InstantiateInto(model, root);
    } else {
        InstantiateNode(model, node, root).SetLocalPosition({});
    }
    if (worn) return Wear(root, place);

    // In "1,0,2,90,0.5" the first three are the position, 90 is the yaw, read as w, and 0.5 is the
    // scale.
    const std::vector<float> numbers = Numbers(place);
    root.SetLocalPose({Vector(numbers), Euler(0, Vector(numbers).w, 0)});
    if (numbers.size() > 4) root.SetLocalScale(Vec3(numbers[4]));
    models_.push_back(&root);
}

void Showroom::Wear(Object& garment, const std::string& bone) {
    Expect(!models_.empty(), "nobody to wear " + garment.Name());
    Object& wearer = *models_.back();
    garment.ForEachInChildren<SkinnedMeshRenderer>(Among::All, [&](SkinnedMeshRenderer& renderer) {
        if (renderer.bones.empty()) return;
        // Bones are swapped by name for the wearer's own, so that the garment bends with the
        // wearer's pose.
        for (Ref<Object>& own : renderer.bones) own = wearer.Require(own->Name());
        renderer.rootBone = wearer.Require(renderer.rootBone->Name());
    });
    garment.SetParent(bone.empty() ? wearer : wearer.Require(bone), Keep::Local);
}

void Showroom::LoadClip(std::string argument) {
    std::string file = CutPrefix(argument, ':');
    // Without a file the clip comes from that of the first model: man.glb:Body@0,0,1 is cut to
    // man.glb.
    if (file.empty()) file = options_.models.front().substr(0, options_.models.front().find_first_of(":@"));
    const ClipPtr clip = LoadModel(file).GetClip(argument);
    const auto clips = std::make_shared<ClipSet>();
    clips->Add(clip);
    for (Object* model : models_) puppets_.emplace_back().Bind(*model, clips);

    if (!times_.empty()) return;
    // A looping clip ends as it began, so its end is left out: 2 s in 5 frames give 0 to 1.6,
    // otherwise 0 to 2. The lower limit of 1 keeps a single frame from dividing by zero.
    const int steps = std::max(clip->loop ? options_.frames : options_.frames - 1, 1);
    for (int i = 0; i < options_.frames; ++i) {
        times_.push_back(clip->length * static_cast<float>(i) / static_cast<float>(steps));
    }
}

void Showroom::SetProperty(std::string argument) {
    // "1/Skin.Tint=#FF0000" gives the value #FF0000, model 1 and materials whose names start with
    // Skin, and leaves Tint in `argument`. Without a dot the name is empty and fits every
    // material.
    const std::string value = CutSuffix(argument, '=');
    const std::vector<Object*> models = Pick(argument);
    const std::string name = CutPrefix(argument, '.');
    for (Object* model : models) {
        model->ForEachInChildren<Renderer>(Among::All, [&](Renderer& renderer) {
            for (const auto& material : renderer.OwnMaterials()) {
                if (material && material->name.starts_with(name)) Assign(*material, argument, value);
            }
        });
    }
}

void Showroom::SetShape(std::string argument, int moment) {
    const std::vector<float> weights = Numbers(CutSuffix(argument, '='));
    // The last weight holds for later moments: Smile=0,1 gives 1 from moment 1 on.
    const float weight = At(weights, std::min<std::size_t>(moment, weights.size() - 1));
    bool found = false;
    // One model with the shape is enough, but |= still sets it on the others.
    for (Object* model : Pick(argument)) found |= SetShapeWeight(*model, argument, weight);
    Expect(found, "no blend shape " + argument);
}

void Showroom::Turn(std::string argument) {
    const Quat turn = Euler(Vector(Numbers(CutSuffix(argument, '='))));
    for (Object* model : Pick(argument)) {
        Object& node = model->Require(argument);
        unturned_.emplace_back(&node, node.LocalRotation());
        // Multiplied on the right, so that the turn is about the node's own axes as posed.
        node.SetLocalRotation(node.LocalRotation() * turn);
    }
}

void Showroom::Hide(std::string argument) {
    for (Object* model : Pick(argument)) {
        // Every node of that name is switched off, and a name that fits none is passed over.
        model->ForEachInTree(Among::All, [&](Object& node) {
            if (node.Name() == argument) node.SetActive(false);
        });
    }
}

std::vector<Object*> Showroom::Pick(std::string& argument) const {
    // The number is cut off the caller's string too, so callers must read the name only after this
    // call. 2/Hat picks the third placed model and leaves Hat.
    const std::string number = CutPrefix(argument, '/');
    return number.empty() ? models_ : std::vector{At(models_, std::stoi(number))};
}

}  // namespace view
