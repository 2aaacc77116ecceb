/*
 * Sets up the services around the scenes: ads, promotions and reminders. The first call of
 * AddKeptServices creates the Firebase handler, the promotion client and, where the world has the
 * ad SDK, the ads manager; later calls find the handler and return. The client's remote config is
 * what the promotion tiles read at each update, so a scene may add its tiles before the config
 * exists or has downloaded anything.
 */
#include "scenes/services/services.h"

#include <fmt/core.h>

#include "engine/input/pointer_freer.h"
#include "engine/ui/controls/press_look.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_with_loading.h"
#include "game/ads/firebase_handler.h"
#include "game/ads/firebase_remote_config.h"
#include "game/ads/notification_manager.h"
#include "game/ui/menus/loading.h"
#include "platform/max_sdk.h"
#include "platform/store.h"
#include "scenes/common/loading_screen.h"
#include "scenes/common/ui_kit/sway.h"

namespace scenes {
namespace {

using Firebase::Sample::Analytics::Zelkov_FirebaseHandler;

// Above every scene's canvases, and below the ads.
constexpr int kLoadingOrder = 1'000'000;
// One step above the loading overlay, so that the call to update is not hidden behind it.
constexpr int kUpdateOrder = kLoadingOrder + 1;

// Sets the number of both the config's keys and the tiles. PromotionIcon knows two switches only,
// so a third tile would follow the second one's.
constexpr int kPromotions = 2;

Object& NewKeptCanvas(World& world, std::string name, int sortingOrder) {
    Object& canvas = ui::NewCanvas(world, std::move(name), sortingOrder);
    // Whatever is built under the canvas is kept along with it.
    canvas.KeepAcrossScenes();
    return canvas;
}

void AddWaitingMeter(Object& overlay) {
    auto& meter = overlay.Add<Loading>();
    // The bar has to last through both waits, the one before the ad and the one after it, hence
    // the sum.
    meter.loadingDuration = AdsWithLoading::kSecondsBeforeAd + AdsWithLoading::kSecondsAfterAd;
    meter.firstFillImage = ui::AddProgressBar(overlay, "Bar", Centered(anchor::kMiddle, {0, -170}, {470, 30}));
    meter.percentageText = ui::AddTitle(overlay, "0%", Centered(anchor::kMiddle, {0, -220}, {160, 44}), 32);
}

Object& AddLoadingOverlay(World& world) {
    Object& overlay = AddSky(NewKeptCanvas(world, "Ad Loading Canvas", kLoadingOrder), "Ad Loading");
    // The overlay stays hidden until it is switched on through the reference that the ads manager
    // gets as `Loading`.
    overlay.SetActive(false);
    overlay.Add<PointerFreer>();
    ui::AddBadge(overlay, "Badge", Centered(anchor::kMiddle, {0, 70}, Vec2(170)), ui::Tone::Yellow, ui::icon::kTakeOff)
        .GetObject()
        .Add<ui::Sway>(ui::Sway::Reach{.offset = {0, 12}, .degrees = 6}, 1.4f);
    ui::AddTitle(overlay, "A word from our sponsors...", Centered(anchor::kMiddle, {0, -90}, {900, 70}), 52);
    AddWaitingMeter(overlay);
    return overlay;
}

void AddAdManager(World& world) {
    auto& ads = world.NewObject("Ads Manager").Add<Ads_Manager>();
    ads.MaxSdkKey = "house";
    // The first banner is the one on the right and the second the one on the left, here and in the
    // AdMob ids below.
    ads.LovinBanner = "max-banner-right";
    ads.LovinBanner2 = "max-banner-left";
    ads.LovinMRec = "max-rectangle";
    ads.LovinInterstitial = "max-interstitial";
    ads.LovinRewarded = "max-rewarded";
    ads.LovinAppOpen = "max-app-open";
    ads.ADMOB_ID = {
        .ADMOB_APP_ID = "house",
        .ADMOB_BANNER_AD_ID = "admob-banner-right",
        .ADMOB_BANNER2_AD_ID = "admob-banner-left",
        .ADMOB_INTERTITIAL_AD_ID = "admob-interstitial",
        .ADMOB_AppOpen_AD_ID = "admob-app-open-1",
        .ADMOB_AppOpen_AD_ID2 = "admob-app-open-2",
        .ADMOB_AppOpen_AD_ID3 = "admob-app-open-3",
    };
    ads.Loading = AddLoadingOverlay(world);
}

// Returns the root of the modal and not its canvas, so that is what the config gets to show. The
// button calls back into the same config, which has to exist before the panel does.
Object& AddUpdatePanel(World& world, FirebaseRemoteConfig& config) {
    Object& canvas = NewKeptCanvas(world, "Update Canvas", kUpdateOrder);
    const ui::Modal panel = ui::AddModal(canvas, "Update Panel", "TIME TO UPDATE", {560, 420}, ui::Tone::Purple);
    ui::AddBadge(panel.card, "Badge", Centered(anchor::kTop, {0, -120}, Vec2(104)), ui::Tone::Blue,
                 ui::icon::kDownload);
    ui::AddParagraph(panel.card, "This version's passport has expired. Get the new one to carry on.",
                     Centered(anchor::kMiddle, {0, -20}, {480, 90}), 28);
    ui::AddMenuButton(panel.card, "Update", Centered(anchor::kBottom, {0, 72}, {280, 72}),
                      {ui::Tone::Green, ui::icon::kDownload, "Update"})
        .action = {config, &FirebaseRemoteConfig::OnUpdateClick};
    return panel.root;
}

// Puts Init off until the component starts. AddPromotionClient adds it last, when the keys, the
// version key and the update panel are all in place.
class InitAtStart final : public Component {
    void OnStart() override { GetObject().Get<FirebaseRemoteConfig>()->Init(); }
};

void AddPromotionClient(World& world) {
    Object& object = world.NewObject("Promotions Client");
    auto& config = object.Add<FirebaseRemoteConfig>();
    // The keys count from 1 but the list from 0, so the keys with "icon1" in them belong to the
    // tile with index 0.
    for (int number = 1; number <= kPromotions; ++number) {
        config.iconKeysAndValues.push_back({
            .iconStateKey = {fmt::format("Tarnwick_icon{}_state", number)},
            .iconDropBoxLinkKey = {fmt::format("Tarnwick_icon{}_image", number)},
            .iconGameLinkKey = {fmt::format("Tarnwick_icon{}_link", number)},
        });
    }
    config.versionKey = "Tarnwick_version";
    config.canves = AddUpdatePanel(world, config);
    object.Add<InitAtStart>();
}

/// Shows its tile once that promotion is switched on and has a picture.
class PromotionIcon final : public Component {
public:
    explicit PromotionIcon(int index) : index(index) {}

    int index;
    Ref<Object> tile;
    Ref<UiImage> picture;

    void OpenGame() const {
        // The config is not checked for here, because the tile can be touched only after OnUpdate
        // has found one and shown it.
        Service<platform::Store>().OpenLink(FirebaseRemoteConfig::Instance()->GetIconGameLink(index));
    }

private:
    void OnUpdate() override {
        const auto config = FirebaseRemoteConfig::Instance();
        // Without a config the tile stays as it is, which at first means hidden.
        if (!config) return;
        // Asked for again at each update, since a download can finish at any time. The tile shows
        // up by itself once the picture is there.
        picture->sprite.texture = config->GetDownloadedImage(index);
        tile->SetActive(picture->sprite && (index == 0 ? config->Ad_Icon_1 : config->Ad_Icon_2));
    }
};

}  // namespace

void AddKeptServices(World& world) {
    // The handler doubles as the sign that this has been done, so a scene can call this without
    // making second copies.
    if (Zelkov_FirebaseHandler::Instance()) return;
    world.NewObject("Firebase Handler").Add<Zelkov_FirebaseHandler>();
    AddPromotionClient(world);
    if (world.FindService<platform::MaxSdk>()) AddAdManager(world);
}

void AddReminders(World& world) {
    auto& reminders = world.NewObject("Reminders").Add<NotificationManager>();
    // There are three titles and four messages, so the two lists cannot be read as pairs.
    reminders.titles = {"Final call for one officer", "The queue has reached the car park", "Unattended passengers!"};
    reminders.messages = {
        "Your stamps are drying out. Come and approve of somebody.",
        "The robot has been left in charge. It is enjoying it far too much.",
        "Somebody just walked through with a whole fish. Nobody stopped him.",
        "Eight passengers are still sitting comfortably. You can change that.",
    };
}

Object& AddPromotionIcons(Object& parent, Vec2 anchor, Vec2 position) {
    constexpr float kSide = 110;
    constexpr float kStep = 132;
    // For two tiles the row is 132 * 1 + 110 = 242 wide. A step is 22 longer than a side, and that
    // is the gap between them.
    Object& row =
        NewElement(parent, "Promotions", Pinned(anchor, position, {kStep * (kPromotions - 1) + kSide, kSide}));
    for (int index = 0; index < kPromotions; ++index) {
        const Anchoring at = Pinned(anchor::kLeft, {kStep * static_cast<float>(index), 0}, Vec2(kSide));
        Object& tile =
            ui::AddImage(row, fmt::format("Promotion {}", index + 1), at, ui::ShapeSprite(ui::Shape::Tile)).GetObject();
        tile.SetActive(false);
        tile.Add<PressLook>();
        tile.Add<ui::Sway>(ui::Sway::Reach{.degrees = 3}, 2.2f);

        // The icon is on the row and not on its tile, because it has to go on updating while the
        // tile is switched off in order to switch it on.
        auto& icon = row.Add<PromotionIcon>(index);
        icon.tile = tile;
        icon.picture = ui::AddImage(tile, "Picture", Inset(8), Sprite());
        icon.picture->preserveAspect = true;
        // The action is bound to this tile's own icon, whose index decides which game is opened.
        tile.Add<Button>().action = {icon, &PromotionIcon::OpenGame};

        const Anchoring corner = Centered(anchor::kTopLeft, {10, -4}, {40, 22});
        Object& mark =
            ui::AddImage(tile, "Ad Mark", corner, ui::ShapeSprite(ui::Shape::Capsule), ui::kYellow).GetObject();
        ui::AddLabel(mark, "AD", {}, 14, ui::kNavy).bold = true;
    }
    return row;
}

}  // namespace scenes
