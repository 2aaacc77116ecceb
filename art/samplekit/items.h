// Everything that the kit has to offer.
#pragma once

#include <optional>

#include "art/samplekit/cloth.h"
#include "art/samplekit/physique.h"
#include "art/samplekit/rig.h"

namespace art::doll {

/// Something rigid that a bone carries, modelled where it sits on the doll at rest.
struct Prop {
    std::string bone;
    Part part;
};

struct Item {
    std::vector<Part> skinned{};
    std::vector<std::string> hides{};  ///< pieces of the body that it covers altogether
    std::optional<Prop> prop{};
};

inline constexpr Finish kSkinFinish{0.22f, 0.24f};

/// The pieces of a body, each named after its part, with the skeleton and the idle clip.
Model Body(const Physique& physique);
Material SkinMaterial();
/// The skin from the collar up, without a face, and the bodysuit within the vest's neckline: every head brings both.
Mesh BareHead(const Physique& physique);
Mesh SuitCollar(const Physique& physique);

Item BrightFace(const Physique& physique);
Item FreckledFace(const Physique& physique);
Item WhiskeredFace(const Physique& physique);

Item Bob(const Physique& physique);
Item Chignon(const Physique& physique);
Item Quiff(const Physique& physique);
Item Curls(const Physique& physique);

Item Glasses(const Physique& physique);
Item Headphones(const Physique& physique);
Item Crown(const Physique& physique);

Item Hoodie(const Physique& physique);
Item StripedTee(const Physique& physique);
Item Jeans(const Physique& physique);
Item Shorts(const Physique& physique);
Item Skirt(const Physique& physique);
Item Sneakers(const Physique& physique);
Item Boots(const Physique& physique);
Item SpaceSuit(const Physique& physique);
Item EveningGown(const Physique& physique);
Item Tuxedo(const Physique& physique);

}  // namespace art::doll
