#pragma once

#include <functional>
#include <variant>

#include "game/outfits/samplekit/customization_item_asset.h"

namespace Ostrel::Lumaform::Customization {

using Keys = std::vector<std::string>;

/// Where the kit's assets come from, which may be far away: each request is a sequence for the caller to run.
/// Keys are "GROUP/body" and "GROUP/CATEGORY/NAME", the group being "m" or "f". A callback may be empty.
class IAssetLoader : public Component {
public:
    /// Delivers the keys under "body" or "GROUP/CATEGORY".
    virtual Sequence LoadAssetList(std::string path, Callback<Keys> onLoaded) = 0;

    /// `T` is `Ref<Object>` for a template, or `ItemAssetPtr`. Delivers an empty one if the key holds no `T`.
    template <class T>
    Sequence LoadAsset(std::string path, Callback<T> onLoaded) {
        return Fetch(std::move(path), [onLoaded](const Asset& asset) {
            const T* match = std::get_if<T>(&asset);
            onLoaded(match ? *match : T());
        });
    }

protected:
    using Asset = std::variant<Ref<Object>, ItemAssetPtr>;

    /// Delivers whatever the key holds; an empty asset when there is nothing.
    virtual Sequence Fetch(std::string path, std::function<void(const Asset&)> onLoaded) = 0;
};

}  // namespace Ostrel::Lumaform::Customization
