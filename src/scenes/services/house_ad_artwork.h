#pragma once

#include "platform/ad_artwork.h"

namespace scenes {

/// Ads for things that no traveller needs, each in its turn.
class HouseAdArtwork final : public platform::AdArtwork {
public:
    platform::AdControls Paint(engine::Object& space, platform::AdFormat format, std::string_view network) override;

private:
    std::size_t painted_ = 0;
};

}  // namespace scenes
