#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "platform/ad_types.h"

namespace platform {

struct AdValue {
    std::int64_t micros = 0;  ///< millionths of the currency's unit
    std::string currency;
};

/// Who filled an ad.
struct AdapterResponse {
    std::string adSourceName;
};

struct AdapterStatus {
    std::string className;
    bool ready = false;
    std::string description;
};

/// An ad of the second network. It is destroyed by letting go of it, which may be done inside one of its callbacks.
class AdMobAd {
public:
    virtual ~AdMobAd() = default;

    engine::Callback<> onImpression;
    engine::Callback<const AdValue&> onPaid;
    engine::Callback<> onClicked;
    engine::Callback<> onOpened;  ///< it has covered the screen
    engine::Callback<> onClosed;

    /// Nothing until it has loaded.
    virtual std::optional<AdapterResponse> LoadedAdapter() const = 0;
};

/// Shows as soon as it has loaded, unless it was hidden.
class AdMobBanner : public AdMobAd {
public:
    engine::Callback<> onLoaded;
    engine::Callback<const std::string&> onLoadFailed;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(AdMobPosition position) = 0;
};

/// A loaded interstitial or app-open ad, good for one show.
class AdMobFullScreenAd : public AdMobAd {
public:
    engine::Callback<const std::string&> onShowFailed;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
};

/// The second ad network. No call is answered before it has returned.
class AdMobSdk {
public:
    /// The ad, or none and perhaps the reason.
    using LoadHandler = engine::Callback<std::shared_ptr<AdMobFullScreenAd>, const std::string&>;

    virtual ~AdMobSdk() = default;

    virtual void Initialize(engine::Callback<const std::vector<AdapterStatus>&> done) = 0;
    virtual std::shared_ptr<AdMobBanner> CreateBanner(const std::string& unit, AdMobSize size,
                                                      AdMobPosition position) = 0;
    virtual void Load(AdFormat format, const std::string& unit, LoadHandler done) = 0;
};

}  // namespace platform
