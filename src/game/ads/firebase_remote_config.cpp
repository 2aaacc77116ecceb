/*
 * Registers defaults for the remote-config keys, fetches and activates the current values, then
 * acts on them. `Init` starts a chain of callbacks: defaults set, a half-second wait, fetch,
 * activate, `OnFetchComplete`. That last step reads two icon switches, starts a sequence that
 * downloads the icons one after another, and shows the update canvas if the game is older than the
 * configured version. The getters write what they read back into the key's `defaultValue`, so the
 * key lists serve both as the source of defaults and as a store of the last values.
 */
#include "game/ads/firebase_remote_config.h"

#include <optional>

#include "engine/assets/texture.h"
#include "engine/core/log.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "platform/web.h"

namespace game {
namespace {

constexpr float kFetchDelay = 0.5f;
// Below the header's `appVersionNumber` of 92, so with both left as they are 92 < 90 is false and
// the update canvas stays away until a higher number is fetched.
constexpr const char* kDefaultVersion = "90";
constexpr std::size_t kMaxIconBytes = std::size_t{2} << 20;
constexpr int kMaxIconSide = 1024;

platform::RemoteConfig& Config() {
    return Service<platform::RemoteConfig>();
}

void DebugException(const std::exception& e) {
    LogError("{}", e.what());
}

// `std::ssize` is signed, so the comparison with `index` stays signed too. A list of two accepts 0
// and 1, and refuses -1 and 2.
template <class List>
bool Holds(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// Where `GetBool` throws, the assignment does not happen: the caller gets false, but
// `defaultValue` keeps what it held before.
bool Read(BoolKeysAndType& key) {
    try {
        return key.defaultValue = Config().GetBool(key.stringKey);
    } catch (const platform::BadConfigValue& problem) {
        DebugException(problem);
        return false;
    }
}

std::string Read(StringKeysAndType& key) {
    return key.defaultValue = Config().GetString(key.stringKey);
}

/// Empty until the answer has come.
using AwaitedResponse = std::shared_ptr<std::optional<platform::WebResponse>>;

// The callback and the caller share ownership of the holder, so an answer that comes after the
// waiting sequence has ended still has somewhere to be written.
AwaitedResponse RequestIcon(const std::string& url) {
    auto awaited = std::make_shared<std::optional<platform::WebResponse>>();
    Service<platform::Web>().Get(url, kMaxIconBytes,
                                 [awaited](const platform::WebResponse& response) { *awaited = response; });
    return awaited;
}

}  // namespace

// The first component created becomes `instance`. A later one destroys itself and leaves
// `instance` pointing at the first.
void FirebaseRemoteConfig::OnCreate() {
    if (instance) {
        DestroyComponent();
    } else {
        instance = this;
    }
    GetObject().KeepAcrossScenes();
}

void FirebaseRemoteConfig::Init() {
    Initlize({this, &FirebaseRemoteConfig::OnInilizedComplete});
}

// Gathers the keys in one list of text pairs, switches becoming "true" or "false", so that a
// single loop can check them for duplicates.
void FirebaseRemoteConfig::Initlize(OnInitlized onInitlized) {
    std::vector<StringKeysAndType> keys;
    const auto addSwitch = [&](const BoolKeysAndType& key) {
        keys.push_back({key.stringKey, key.defaultValue ? "true" : "false"});
    };
    for (const AdIconInformation& icon : iconKeysAndValues) {
        addSwitch(icon.iconStateKey);
        keys.insert(keys.end(), {icon.iconDropBoxLinkKey, icon.iconGameLinkKey});
    }
    keys.push_back({versionKey, kDefaultVersion});
    for (const BoolKeysAndType& key : boolBannerKeysAndValues) addSwitch(key);

    platform::RemoteConfig::Values defaults;
    // `emplace` refuses a key that is already there. Leaving here, before `SetDefaults`, means
    // that a duplicate among icons, version and banners keeps the whole set from being registered.
    for (const auto& [key, value] : keys)
        if (!defaults.emplace(key, value).second) return LogError("The remote-config key '{}' is listed twice", key);
    Config().SetDefaults(defaults, std::move(onInitlized));
}

void FirebaseRemoteConfig::OnInilizedComplete() {
    StartSequence(OnInilizedCompleteWait());
}

Sequence FirebaseRemoteConfig::OnInilizedCompleteWait() {
    co_await WaitSeconds(kFetchDelay);
    FetchValues();
}

void FirebaseRemoteConfig::FetchValues() {
    FetchValues({this, &FirebaseRemoteConfig::OnFetchComplete});
}

// One callback is held at a time. It has to be stored before the fetch starts, because the
// activation handler calls whatever `onComplete` holds at that moment.
void FirebaseRemoteConfig::FetchValues(OnCompleteFetch _completeFetch) {
    onComplete = std::move(_completeFetch);
    FetchDataAsync();
}

void FirebaseRemoteConfig::FetchDataAsync() {
    // The outcome is ignored so that the chain goes on after a failed fetch too, with whatever
    // values the config then has.
    const auto activate = [this](platform::FetchOutcome /*any*/) {
        Config().Activate({this, [this] { onComplete(); }});
    };
    Config().Fetch({this, activate});
}

void FirebaseRemoteConfig::OnFetchComplete() {
    Ad_Icon_1 = GetIconStateValues(0);
    Ad_Icon_2 = GetIconStateValues(1);
    // An unreadable version comes back as 0, and 92 < 0 is false, so a bad value does not stop the
    // game. A fetched 93 would.
    const double newestVersion = CheckDoubleValues(versionKey);
    StartSequence(GetAdIconImages());
    if (appVersionNumber < newestVersion) {
        canves->SetActive(true);
        Time().scale = 0;
    }
}

Sequence FirebaseRemoteConfig::GetAdIconImages() {
    for (int i = 0; Holds(iconKeysAndValues, i); ++i) {
        co_await DownloadImage(i);
        // The returned link is dropped on purpose: the call matters because it stores the fetched
        // link in the icon's `defaultValue`.
        GetIconGameLink(i);
    }
}

// Asks for the picture and then looks once a frame whether the answer has come. An empty link or a
// failed download ends this sequence normally, so `GetAdIconImages` moves on to the next icon.
Sequence FirebaseRemoteConfig::DownloadImage(int index) {
    const std::string url = GetIconDropBoxLink(index);
    if (url.empty()) {
        LogInfo("Promotion icon {} has no picture to download", index + 1);
        co_return;
    }
    const AwaitedResponse awaited = RequestIcon(url);
    while (!awaited->has_value()) co_await NextFrame();

    // A reference into the shared holder, valid because `awaited` lives until the sequence ends.
    const platform::WebResponse& response = awaited->value();
    if (response.error.empty()) {
        ReadImageFromByteArray({reinterpret_cast<const std::uint8_t*>(response.body.data()), response.body.size()},
                               index);
    } else {
        LogWarning("Cannot download promotion icon {}: {}", index + 1, response.error);
    }
}

void FirebaseRemoteConfig::ReadImageFromByteArray(std::span<const std::uint8_t> pngBytes, int index) {
    std::optional<Image> picture = DecodeImage(pngBytes, kMaxIconSide);
    if (!picture)
        return LogWarning("Promotion icon {} is not a PNG or JPEG picture of at most {} pixels a side", index + 1,
                          kMaxIconSide);
    auto texture = std::make_shared<Texture>(std::move(*picture));
    // Clamping keeps filtering at the picture's edges from blending in the opposite side.
    texture->wrap = TextureWrap::Clamp;
    At(iconKeysAndValues, index).iconTexture = std::move(texture);
}

std::shared_ptr<Texture> FirebaseRemoteConfig::GetDownloadedImage(int index) const {
    return Holds(iconKeysAndValues, index) ? At(iconKeysAndValues, index).iconTexture : nullptr;
}

bool FirebaseRemoteConfig::GetIconStateValues(int index) {
    return Holds(iconKeysAndValues, index) && Read(At(iconKeysAndValues, index).iconStateKey);
}

std::string FirebaseRemoteConfig::GetIconDropBoxLink(int index) {
    return Holds(iconKeysAndValues, index) ? Read(At(iconKeysAndValues, index).iconDropBoxLinkKey) : "";
}

std::string FirebaseRemoteConfig::GetIconGameLink(int index) {
    return Holds(iconKeysAndValues, index) ? Read(At(iconKeysAndValues, index).iconGameLinkKey) : "";
}

// `&&` checks the index first, so `At` is not reached with one outside the list.
bool FirebaseRemoteConfig::GetAdStateValues(int index) {
    return Holds(boolBannerKeysAndValues, index) && Read(At(boolBannerKeysAndValues, index));
}

double FirebaseRemoteConfig::CheckDoubleValues(const std::string& str) {
    try {
        return Config().GetDouble(str);
    } catch (const platform::BadConfigValue& problem) {
        DebugException(problem);
        return 0;
    }
}

void FirebaseRemoteConfig::OnUpdateClick() {
    Service<platform::Store>().OpenAppPage();
}

}  // namespace game
