#include "scenes/shop/racks.h"

#include <fmt/core.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/instantiate.h"
#include "game/gameplay/tools/bat.h"
#include "scenes/effects/effects.h"
#include "scenes/items/hazards.h"
#include "scenes/items/prices.h"

namespace scenes {
namespace {

constexpr float kNicheWidth = 0.4f;    ///< metres that a garment on show is blown up to
constexpr float kOnTheHanger = 0.66f;  ///< metres from a slot up to the top of the clothes that hang over it
constexpr float kRaisedBelow = 0.35f;  ///< metres high: a smaller thing on show stands on a plinth, up in its niche
constexpr Pose kBatInTheFist{{0, -0.09f, 0}};
constexpr float kBatScaleInTheFist = 0.8f;

struct Club {
    std::string_view name;
    std::string_view model;
    SoundEffect sound;
    int effect;
};

constexpr Club kClubs[] = {
    {"Baguette", "baguette", SoundEffect::BatBonk, kBonkEffect},
    {"Wet Fish", "wet_fish", SoundEffect::BodyHit, kPowEffect},
    {"Rubber Chicken", "rubber_chicken", SoundEffect::DuckSqueak, kPowEffect},
    {"Frying Pan", "frying_pan", SoundEffect::PanClang, kBonkEffect},
    {"Mallet", "mallet", SoundEffect::GloveBoing, kBonkEffect},
};

struct Fruit {
    std::string_view name;
    std::string_view model;
    float impulse;  ///< newton seconds
    bool floors = false;
    bool bursts = false;
};

constexpr Fruit kFruit[] = {
    {"Apple", "apple", 14},
    {"Banana", "banana", 10},
    {"Orange", "orange", 14},
    {"Pineapple", "pineapple", 180, true},
    {"Melon", "melon", 260, true, true},
};

struct Clothes {
    OutfitType slot;
    std::vector<std::string_view> styles;
    float turn;  ///< degrees about the vertical, once it faces the customer
    bool hangs;  ///< on a hanger, or else it stands on the slot
};

std::vector<Clothes> ClothesRacks() {
    return {{OutfitType::Top, {"Tee01", "Shirt01", "Hoodie01", "Chef01", "Suit01"}, 0, true},
            {OutfitType::Bottom, {"Shorts01", "Skirt01", "Jeans01", "Checks01", "Cricket01"}, 0, true},
            {OutfitType::Hat, {"Cap01", "Beanie01", "Straw01", "Beret01", "Chef01"}, 20, false},
            {OutfitType::Face, {"Round01", "Square01", "CatEye01", "Goggles01", "Shades01"}, 12, false},
            {OutfitType::Feet, {"Trainers01", "Pumps01", "Boots01", "Brogues01", "Slippers01"}, 30, false}};
}

/// The catalogue knows a pick-up by its name, so what is taken from a rack is called after its garment.
class NamesItsCopies final : public Component {
public:
    explicit NamesItsCopies(std::string name) : name_(std::move(name)) {}

private:
    void OnCreate() override {
        if (!GetObject().Parent()) GetObject().SetName(name_);
    }

    std::string name_;
};

/// Shows and hides something else with its own object, which is not its child.
class Companion final : public Component {
public:
    explicit Companion(Object& other) : other_(other) {}

private:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

    void Show(bool shown) const {
        if (other_) other_->SetActive(shown);
    }

    Ref<Object> other_;
};

/// Fills one rack after another, each from its first slot on.
class Stocker {
public:
    Stocker(Gameplay& gameplay, Object& stand, std::span<const Pose> slots)
        : gameplay_(gameplay), stand_(stand), slots_(slots) {}

    /// A rack's children are its wares alone, so what they hang from or stand on is kept beside it.
    void BeginRack() {
        Object& rack = stand_.NewChild(fmt::format("Wares {}", racks.size() + 1));
        rack.SetActive(false);
        fixtures_ = stand_.NewChild(fmt::format("Fixtures {}", racks.size() + 1));
        fixtures_->SetActive(false);
        rack.Add<Companion>(*fixtures_);
        racks.emplace_back(rack);
    }

    void AddClub(const Club& club) {
        InteractableItem& item = AddWare(club.name, club.model);
        Object& held = gameplay_.officer.NewHeldTool(club.name, ModelPath(club.model), kBatInTheFist);
        held.SetLocalEuler({14, 10, -8});
        held.SetLocalScale(Vec3(kBatScaleInTheFist));
        auto& bat = held.Add<Bat>();
        bat.handsController = gameplay_.officer.gestures;
        WeaponObject& weapon = gameplay_.officer.AddWeapon(item, bat);
        weapon.effectIndex = club.effect;
        weapon.hitSoundIndex = static_cast<int>(club.sound);
    }

    void AddFruit(const Fruit& fruit) {
        InteractableItem& item = AddWare(fruit.name, fruit.model);
        if (fruit.bursts) MakeFragile(item, ModelPath(fmt::format("{}_pieces", fruit.model)));
        item.objectHitForce = fruit.impulse;
        item.throwHitRegdoll = fruit.floors;
        item.GetObject().SetLocalScale(Vec3(1.4f));
        Shelve(item);
        RaiseIfSmall(item);
    }

    void AddGarment(const Garment& garment, const Clothes& clothes) {
        Object& object = NewItemObject();
        InteractableItem& item = MakePickup(object, garment);
        object.Add<NamesItsCopies>(garment.name);
        const Vec3 size = ModelBounds(object).Size();
        object.SetLocalScale(Vec3(kNicheWidth / std::max({size.x, size.y * 0.75f, size.z})));
        object.SetLocalRotation(Euler(0, 180 + clothes.turn, 0));
        Shelve(item);
        if (clothes.hangs)
            Hang(item);
        else
            RaiseIfSmall(item);
    }

    std::vector<Ref<Object>> racks;

private:
    static std::string ModelPath(std::string_view model) { return fmt::format("models/shop/{}.glb", model); }

    Object& NewItemObject() {
        Object& rack = *racks.back();
        return rack.NewChild(fmt::format("Rack {} Item {}", racks.size(), rack.Children().size() + 1));
    }

    InteractableItem& AddWare(std::string_view name, std::string_view model) {
        InteractableItem& item = MakeItem(NewItemObject(), ModelPath(model));
        item.itemPrice = Service<Prices>().Of(name);
        Shelve(item);
        return item;
    }

    /// From a hanger on an arm out of the niche's wall, in place of standing on the slot. The hanger stays when the
    /// garment is taken.
    void Hang(InteractableItem& item) const {
        Object& object = item.GetObject();
        const Vec3 slot = At(slots_, object.SiblingIndex()).position;
        const Bounds bounds = ModelBounds(object).Transformed(Compose({}, object.LocalRotation(), object.LocalScale()));
        const Vec3 top{slot.x, slot.y + kOnTheHanger, slot.z};
        object.SetLocalPosition(top - Vec3(bounds.Center().x, bounds.max.y, bounds.Center().z));
        Instantiate("models/shop/hanger.glb", fixtures_).SetLocalPosition(top);
    }

    /// Onto a plinth on the slot, which stays when the thing is taken.
    void RaiseIfSmall(InteractableItem& item) const {
        Object& object = item.GetObject();
        const Bounds bounds = ModelBounds(object).Transformed(Compose({}, object.LocalRotation(), object.LocalScale()));
        if (bounds.Size().y >= kRaisedBelow) return;
        const Vec3 slot = At(slots_, object.SiblingIndex()).position;
        Object& plinth = Instantiate("models/shop/plinth.glb", fixtures_);
        plinth.SetLocalPosition(slot);
        object.SetLocalPosition(object.LocalPosition() + kUp * ModelBounds(plinth).max.y);
    }

    void Shelve(InteractableItem& item) const {
        Object& object = item.GetObject();
        const Bounds bounds = ModelBounds(object).Transformed(Compose({}, object.LocalRotation(), object.LocalScale()));
        object.SetLocalPosition(At(slots_, object.SiblingIndex()).position - kUp * bounds.min.y);
        item.isBoothItem = true;
        item.isDashboardItem = false;
        item._rigidbody->SetKinematic(true);
    }

    Gameplay& gameplay_;
    Object& stand_;
    std::span<const Pose> slots_;
    Ref<Object> fixtures_;  ///< the hangers and plinths of the rack being filled
};

}  // namespace

std::vector<Ref<Object>> AddRacks(Gameplay& gameplay, Object& stand, std::span<const Pose> slots) {
    Stocker stocker(gameplay, stand, slots);
    stocker.BeginRack();
    for (const Club& club : kClubs) stocker.AddClub(club);
    for (const Clothes& rack : ClothesRacks()) {
        stocker.BeginRack();
        for (const std::string_view style : rack.styles)
            stocker.AddGarment(gameplay.wardrobe.Named(fmt::format("Garment_{}_{}", OutfitTypeName(rack.slot), style)),
                               rack);
    }
    stocker.BeginRack();
    for (const Fruit& fruit : kFruit) stocker.AddFruit(fruit);
    return stocker.racks;
}

}  // namespace scenes
