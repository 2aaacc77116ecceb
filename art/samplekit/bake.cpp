// Writes models/samplekit/GROUP/body.glb and models/samplekit/GROUP/CATEGORY/NAME.glb. In an item's model, "Skinned"
// is its mesh, "Prop" hangs from the bone that carries it, and the children of "Hides" name the parts that it covers.
#include <fmt/core.h>

#include "art/kit/output.h"
#include "art/kit/parallel.h"
#include "art/samplekit/items.h"
#include "art/samplekit/stature.h"

namespace art {
namespace {

using namespace doll;

// One row of the table below. The key is both the category and the file's name, so it must be
// unique within a group.
struct Offer {
    std::string_view groups;  ///< a letter for each
    std::string_view key;
    Item (*make)(const Physique&);
};

constexpr Offer kOffers[] = {
    {"fm", "head/bright", BrightFace},      {"f", "head/freckles", FreckledFace},
    {"m", "head/whiskers", WhiskeredFace},  {"f", "hairstyle/bob", Bob},
    {"f", "hairstyle/chignon", Chignon},    {"m", "hairstyle/quiff", Quiff},
    {"m", "hairstyle/curls", Curls},        {"fm", "acc_head/crown", Crown},
    {"fm", "acc_head/glasses", Glasses},    {"fm", "acc_head/headphones", Headphones},
    {"fm", "top/hoodie", Hoodie},           {"fm", "top/striped_tee", StripedTee},
    {"fm", "bottom/jeans", Jeans},          {"f", "bottom/skirt", Skirt},
    {"m", "bottom/shorts", Shorts},         {"fm", "shoes/boots", Boots},
    {"fm", "shoes/sneakers", Sneakers},     {"f", "outfit/evening_gown", EveningGown},
    {"fm", "outfit/space_suit", SpaceSuit}, {"m", "outfit/tuxedo", Tuxedo},
};

Physique PhysiqueOf(char group) {
    // Any letter but 'f' yields 0, so a new group needs its own case here.
    return {group == 'f' ? 1.0f : 0.0f};
}

Model ModelOf(const Physique& physique, Item item) {
    Model model = Skeleton(physique);
    if (!item.skinned.empty()) AddSkinned(model, physique, "Skinned", std::move(item.skinned));
    if (item.prop) {
        const NodeId bone = BoneIndex(item.prop->bone);
        Part& part = item.prop->part;
        part.mesh = DrawnOut(physique, part.mesh.BindTo(bone));
        // The prop will be a child of the bone, which adds its own transform. Taking that out
        // first leaves the prop where it was modelled: over an unturned bone 1 m up, a point at
        // 1.2 m becomes 0.2.
        part.mesh.BindTo(0).Transform(glm::inverse(model.WorldMatrix(bone))).Edit([](Vertex& vertex) {
            vertex.uv = {};
        });
        model.Add("Prop", part.mesh, part.material, bone);
    }
    // Made even if the item hides nothing, so the node can be relied on and merely has no
    // children.
    const NodeId hides = model.AddMarker("Hides");
    for (const std::string& part : item.hides) model.AddMarker(part, {}, {}, hides);
    return model;
}

}  // namespace

void Bake(Output& out) {
    for (const char group : {'f', 'm'})
        out.Write(fmt::format("models/samplekit/{}/body.glb", group), Body(PhysiqueOf(group)));
    // Each offer is a task of its own, so Write is called from several threads at once. Tasks
    // share only the constant table and the output. "fm" with "acc_head/crown" writes
    // f/acc_head/crown.glb and m/acc_head/crown.glb.
    ParallelFor(std::ssize(kOffers), [&](int index) {
        const Offer& offer = kOffers[index];
        for (const char group : offer.groups) {
            out.Write(fmt::format("models/samplekit/{}/{}.glb", group, offer.key),
                      ModelOf(PhysiqueOf(group), offer.make(PhysiqueOf(group))));
        }
    });
}

}  // namespace art
