#pragma once

#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/callback.h"
#include "platform/ad_types.h"

namespace platform {

struct MaxImpression {
    std::string networkName;
    std::string adUnit;
    std::string adFormat;
    double revenue = 0;  ///< US dollars
};

/// What happens to the ads of one format. The first argument is the unit's id, and a second text an error's name.
struct MaxEvents {
    engine::Event<const std::string&> loaded;
    engine::Event<const std::string&, const std::string&> loadFailed;
    engine::Event<const std::string&, const std::string&> displayFailed;
    engine::Event<const std::string&, const MaxImpression&> revenuePaid;
    engine::Event<const std::string&> clicked;
    engine::Event<const std::string&> rewardEarned;
    engine::Event<const std::string&> hidden;

    /// Drops every listener of that owner.
    void Forget(const engine::Entity* owner);
};

/// The first ad network. It owns its ads, which the game names by their unit ids. No call is answered before it has
/// returned, and one about a unit that does not exist does nothing.
class MaxSdk {
public:
    virtual ~MaxSdk() = default;

    MaxEvents& Events(AdFormat format) { return events_.at(static_cast<std::size_t>(format)); }

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void Initialize(const std::string& sdkKey, engine::Callback<> done) = 0;

    // Banners and the rectangle, at their standard sizes. A view starts hidden, and loads by itself.
    virtual void CreateView(AdFormat format, const std::string& unit, AdViewPosition position) = 0;
    virtual void SetViewBackground(const std::string& unit, engine::Color color) = 0;
    virtual void MoveView(const std::string& unit, AdViewPosition position) = 0;
    virtual void ShowView(const std::string& unit) = 0;
    virtual void HideView(const std::string& unit) = 0;
    virtual void DestroyView(const std::string& unit) = 0;

    // The full-screen formats. Each load is good for one show.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

private:
    std::array<MaxEvents, static_cast<std::size_t>(AdFormat::AppOpen) + 1> events_;
};

}  // namespace platform
