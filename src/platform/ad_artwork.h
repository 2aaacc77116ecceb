#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "platform/ad_types.h"

namespace engine {
class Button;
class Label;
class UiImage;
}  // namespace engine

namespace platform {

/// The parts of a painted ad that do something.
struct AdControls {
    engine::Ref<engine::Button> link;      ///< what the ad hopes will be clicked
    engine::Ref<engine::Button> close;     ///< on a full-screen ad
    engine::Ref<engine::Label> countdown;  ///< on a rewarded ad, as is the next
    engine::Ref<engine::UiImage> progress;
};

/// What the game's own ads look like, for platforms that have no real ad network.
class AdArtwork {
public:
    virtual ~AdArtwork() = default;

    /// Fills the element `space` with the next ad of that format, marked as a test ad from `network`.
    virtual AdControls Paint(engine::Object& space, AdFormat format, std::string_view network) = 0;
};

}  // namespace platform
