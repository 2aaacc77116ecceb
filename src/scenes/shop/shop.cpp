#include "scenes/shop/shop.h"

#include "engine/assets/mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/instantiate.h"
#include "engine/render/renderer.h"
#include "game/gameplay/items/ad_canvas_intractable.h"
#include "game/gameplay/items/fun_booth.h"
#include "game/gameplay/player/player_detection.h"
#include "game/layers.h"
#include "scenes/common/ui_kit/pop_in.h"
#include "scenes/common/ui_kit/ui_kit.h"
#include "scenes/items/item.h"
#include "scenes/shop/racks.h"

namespace scenes {
namespace {

constexpr float kLookMargin = 0.08f;  ///< metres by which a fixture's trigger box is larger than its model

constexpr Vec2 kTagSize{150, 56};
constexpr float kTagMetresPerUnit = 0.003f;
constexpr Vec3 kTagFromSlot{0, -0.12f, -0.26f};
constexpr float kSecondsBetweenTags = 0.05f;

constexpr Vec2 kLockSize{150, 96};
constexpr float kLockMetresPerUnit = 0.0018f;
constexpr float kLockClearance = 0.13f;  ///< metres from the top of the item to the middle of its sign
constexpr float kLockScaleInTheFist = 0.3f;
constexpr float kLockClearanceInTheFist = 0.016f;

/// Something that the player works where it stands.
InteractableItem& MakeFixture(Object& object) {
    const Bounds bounds = ModelBounds(object);
    object.SetTag(tags::kInteractable);
    auto& item = object.Add<InteractableItem>();
    item.isPickable = item.isDashboardItem = item.hitEffect = false;
    item._outerCollider = object.Add<BoxCollider>(bounds.Size() + kLookMargin, bounds.Center());
    item._outerCollider->isTrigger = true;
    return item;
}

/// The last one closes the shop.
void WireButtons(std::span<Object* const> buttons) {
    for (Object* button : buttons) {
        AddOutline(*button);
        InteractableItem& item = MakeFixture(*button);
        item.isBoothButton = true;
        item.itemTypeIndex = button == buttons.back() ? 0 : button->SiblingIndex() + 1;
    }
}

Object& AddPriceTag(Object& stand, Vec3 slot, float delay) {
    Object& tag = NewWorldCanvas(stand, "Price Tag", kTagSize, kTagMetresPerUnit);
    tag.SetLocalPosition(slot + kTagFromSlot);
    Object& plate = ui::AddImage(tag, "Plate", {}, ui::ShapeSprite(ui::Shape::Pill)).GetObject();
    plate.Add<ui::PopIn>(0.3f).delay = delay;
    ui::AddLabel(plate, "", Inset(8), 32, ui::kYellow);
    Object& video = NewElement(plate, "Video Sign");
    ui::AddIcon(video, ui::icon::kVideo, Centered(anchor::kLeft, {36, 0}, Vec2(36)), 34, ui::kGreen);
    ui::AddLabel(video, "FREE", Inset(56, 8, 14, 8), 28);
    return tag;
}

/// Where what is drawn at and below `object` is, in the space of `toSpace`.
Bounds BoundsOf(Object& object, const Mat4& toSpace) {
    Bounds bounds;
    object.ForEachInChildren<Renderer>(Among::Active, [&](const Renderer& renderer) {
        if (renderer.IsShown())
            bounds.Enclose(renderer.mesh->LocalBounds().Transformed(toSpace * renderer.GetObject().WorldMatrix()));
    });
    return bounds;
}

/// Keeps a lock's sign over its item, also while the officer holds it, when the first-person view draws it at the
/// size of the things in the hand. It lives beside the item rather than under it, so that its clock goes on while a
/// held tool's own object is put away.
class LockSign final : public Component {
public:
    LockSign(InteractableItem& item, Vec3 lift, const Officer& officer)
        : item_(item), lift_(lift), detection_(officer.detection), eye_(officer.walker.eye) {}

private:
    void OnCreate() override { layer_ = GetObject().GetLayer(); }

    void OnLateUpdate() override {
        if (!item_) return GetObject().Destroy();
        const Bounds inHand = HeldBounds();
        const bool held = !inHand.IsEmpty();
        if (held != held_) {
            held_ = held;
            GetObject().SetLayerOfTree(held ? layers::kHeldItem : layer_);
            GetObject().SetLocalScale(Vec3(held ? kLockScaleInTheFist : 1));
        }
        if (held) {
            // Over its front: further back, perspective would lift the sign off what is held.
            const Vec3 top{inHand.Center().x, inHand.max.y + kLockClearanceInTheFist, inHand.min.z};
            GetObject().SetPosition(TransformPoint(eye_->WorldMatrix(), top));
        } else {
            GetObject().SetPosition(item_->GetObject().Position() + lift_);
        }
        GetObject().Child(0).SetActive(held || item_->GetObject().IsActive());
    }

    /// Where what shows in the officer's hand for the item is, in the eye's space: the item itself, or the tool that
    /// stands in for it. Empty while it is not held.
    Bounds HeldBounds() const {
        if (!detection_ || !eye_ || detection_->HeldItem() != item_) return {};
        const Mat4 toEye = glm::inverse(eye_->WorldMatrix());
        if (item_->GetObject().IsActive()) return BoundsOf(item_->GetObject(), toEye);
        Bounds bounds;
        if (item_->isWeaponObject && item_->weaponIndex >= 0 &&
            item_->weaponIndex < std::ssize(detection_->gunsObjects)) {
            for (const Ref<Object>& tool : detection_->gunsObjects[item_->weaponIndex].weaponObjects)
                if (tool && tool->IsActive()) bounds.Enclose(BoundsOf(*tool, toEye));
        }
        return bounds;
    }

    Ref<InteractableItem> item_;
    Vec3 lift_;  ///< from the item to the sign
    Ref<PlayerDetection> detection_;
    Ref<Object> eye_;
    Layer layer_;
    bool held_ = false;
};

}  // namespace

void AddTill(Object& parent, Pose spot) {
    Object& till = parent.NewChild("Sell Point");
    Object& model = Instantiate("models/shop/till.glb", till);
    const Bounds bounds = ModelBounds(model);
    model.Add<BoxCollider>(bounds.Size(), bounds.Center());
    MakeFixture(till).isSellItem = true;
    till.SetWorldPose(spot);
}

FunBooth& AddBooth(Gameplay& gameplay, Object& parent, Pose spot) {
    Object& root = Instantiate("models/shop/booth.glb", parent);
    root.SetName("Shop Booth");
    for (Object* obstacle : root.Require("Obstacles").Children()) obstacle->Add<BoxCollider>();
    WireButtons(root.Require("Buttons").Children());

    Object& stand = root.Require("Stand");
    std::vector<Pose> slots;
    for (const Object* slot : stand.Children()) slots.push_back({slot->LocalPosition()});

    auto& booth = root.Add<FunBooth>();
    booth.rack = stand;
    booth.table = root.Require("Table");
    booth.shopRacksObjects = AddRacks(gameplay, stand, slots);
    for (const Pose& slot : slots) {
        const float delay = kSecondsBetweenTags * static_cast<float>(booth.priceTags.size());
        booth.priceTags.emplace_back(AddPriceTag(stand, slot.position, delay));
    }
    booth.ShopState(false);
    root.SetWorldPose({spot.position, spot.rotation * Euler(0, 180, 0)});
    return booth;
}

void AddVideoLock(InteractableItem& item, const Officer& officer) {
    const Bounds bounds = item._innerCollider->WorldBounds();
    const Vec3 over{bounds.Center().x, bounds.max.y + kLockClearance, bounds.Center().z};
    Object& sign = item.GetObject().Parent()->NewChild(item.GetObject().Name() + " Lock");
    sign.SetPosition(over);
    sign.Add<LockSign>(item, over - item.GetObject().Position(), officer);
    Object& canvas = NewWorldCanvas(sign, "Canvas", kLockSize, kLockMetresPerUnit);
    canvas.SetLocalEuler({0, 180, 0});  // the sign points at the camera, and a canvas is read from behind

    auto& lock = sign.Add<ADCanvasIntractable>();
    lock.interractable = item;
    lock.fillImage = ui::AddProgressRing(canvas, "Ring", Sized(kLockSize.y, kLockSize.y));
    lock.adIcon = ui::AddBadge(canvas, "Video", Sized(68, 68), ui::Tone::Purple, ui::icon::kVideo);
    lock.adTimeText = ui::AddTitle(canvas, "", Inset(4), 50, ui::Tone::Navy);
    lock.adTimeText->GetObject().SetName("Countdown");
    item.adCanvasIntract = lock;
    item.isRewardedAdUnlock = true;
}

}  // namespace scenes
