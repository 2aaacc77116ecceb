#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/game.h"

namespace engine {
class Texture;
}

namespace game {

// A remote-config key. Its `defaultValue` is the scene's until the key is read, and then the value last read.

struct BoolKeysAndType {
    std::string stringKey;
    bool defaultValue = false;
};

struct StringKeysAndType {
    std::string stringKey;
    std::string defaultValue;
};

/// An icon that promotes another game.
struct AdIconInformation {
    BoolKeysAndType iconStateKey;
    StringKeysAndType iconDropBoxLinkKey;  ///< where its picture is
    StringKeysAndType iconGameLinkKey;
    std::shared_ptr<Texture> iconTexture;
};

/// Fetches the promotion icons and the newest version's number, and stops an older game behind the update canvas.
/// Kept across scenes, and idle until `Init`. An index out of range reads as false, empty or none.
class FirebaseRemoteConfig final : public Component, public Singleton<FirebaseRemoteConfig> {
public:
    using OnInitlized = Callback<>;
    using OnCompleteFetch = Callback<>;

    std::vector<AdIconInformation> iconKeysAndValues;
    std::vector<BoolKeysAndType> boolBannerKeysAndValues;
    std::string versionKey;
    double appVersionNumber = 92;
    Ref<Object> canves;

    // Whether the first two icons are switched on, as last fetched
    bool Ad_Icon_1 = false;
    bool Ad_Icon_2 = false;

    /// Registers the defaults, waits a moment, fetches, and acts on what it got.
    void Init();
    /// Registers the defaults. A key that is there twice is an error, and then nothing is called.
    void Initlize(OnInitlized onInitlized);
    /// Fetches and activates; `_completeFetch` runs however that went.
    void FetchValues(OnCompleteFetch _completeFetch);
    void FetchValues();
    void FetchDataAsync();

    bool GetIconStateValues(int index);
    std::string GetIconDropBoxLink(int index);
    std::string GetIconGameLink(int index);
    bool GetAdStateValues(int index);
    bool RemoteAdsStateValue(int index) { return GetAdStateValues(index); }
    /// 0, and a line in the log, for a value that is not a number.
    double CheckDoubleValues(const std::string& str);

    /// A picture that is damaged or too large is logged, and the icon stays as it was.
    void ReadImageFromByteArray(std::span<const std::uint8_t> pngBytes, int index);
    std::shared_ptr<Texture> GetDownloadedImage(int index) const;

    void OnUpdateClick();

private:
    void OnCreate() override;
    void OnInilizedComplete();
    Sequence OnInilizedCompleteWait();
    void OnFetchComplete();
    Sequence GetAdIconImages();
    Sequence DownloadImage(int index);

    OnCompleteFetch onComplete;
};

}  // namespace game
