/*
 * Turns a model file into an item that can be picked up and thrown. MakeItem loads the model as a
 * child, measures it with ModelBounds and derives both colliders and the fit in the hand from that
 * box. AddItem stands the result on its spot and adds Tidiness, which checks each frame whether
 * the item has strayed.
 */
#include "scenes/items/item.h"

#include "engine/assets/mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/instantiate.h"
#include "engine/render/renderer.h"
#include "game/gameplay/items/outline.h"
#include "game/layers.h"

namespace scenes {
namespace {

constexpr float kThrowForcePerKilogram = 480;
constexpr float kLookMargin = 0.06f;  ///< metres by which the trigger box is larger than the model
constexpr float kSmallestTarget = 0.18f;
constexpr float kHandful = 0.2f;  ///< what is longer is shown smaller in the hand
constexpr float kOutlineWidth = 4.5f;
constexpr Color kOutlineColor = Rgb(0x8CFFB4);

/// Sends an item back to its place once something has knocked it aside and it has come to rest.
class Tidiness final : public Component {
private:
    static constexpr float kAstrayMetres = 0.15f;
    static constexpr float kAstrayDegrees = 40;
    static constexpr float kAtRest = 0.05f;  ///< metres a second

    void OnStart() override { place_ = GetObject().WorldPose(); }

    void OnUpdate() override {
        InteractableItem& item = *GetObject().Get<InteractableItem>();
        const Rigidbody& body = *item._rigidbody;
        // An item still moving is left alone, so that a fall or a slide can finish first.
        if (!item.isDashboardItem || body.IsKinematic() || glm::length(body.Velocity()) > kAtRest) return;
        if (glm::distance(GetObject().Position(), place_.position) > kAstrayMetres ||
            Angle(GetObject().Rotation(), place_.rotation) > kAstrayDegrees)
            item.OnThrowItem();
    }

    Pose place_;
};

}  // namespace

Bounds ModelBounds(Object& object) {
    // Takes each mesh box from its renderer's space through the world into the space of `object`.
    const Mat4 toLocal = glm::inverse(object.WorldMatrix());
    Bounds bounds;
    object.ForEachInChildren<Renderer>(Among::Active, [&](const Renderer& renderer) {
        bounds.Enclose(renderer.mesh->LocalBounds().Transformed(toLocal * renderer.GetObject().WorldMatrix()));
    });
    return bounds;
}

void AddOutline(Object& object) {
    auto& outline = object.Add<Outline>();
    outline.SetEnabled(false);
    outline.SetOutlineMode(Outline::Mode::OutlineVisible);
    outline.SetOutlineWidth(kOutlineWidth);
    outline.SetOutlineColor(kOutlineColor);
}

InteractableItem& MakeItem(Object& object, std::string_view modelPath, float kilograms) {
    Object& model = Instantiate(modelPath, object);
    model.SetName("Model");
    // Measured in the model's space but also used for the trigger box on `object`, so the model
    // must keep no offset, turn or scale of its own.
    const Bounds bounds = ModelBounds(model);
    const Vec3 size = bounds.Size();

    object.SetTag(tags::kInteractable);
    AddOutline(object);
    auto& item = object.Add<InteractableItem>();
    item._rigidbody = object.Add<Rigidbody>(kilograms);
    item._innerCollider = model.Add<BoxCollider>(size, bounds.Center());
    // A side of 0.3 becomes 0.36; one of 0.05 would be 0.11 and is raised to 0.18.
    item._outerCollider = object.Add<BoxCollider>(glm::max(size + kLookMargin, kSmallestTarget), bounds.Center());
    item._outerCollider->isTrigger = true;
    item.throwForce = kThrowForcePerKilogram * kilograms;
    // A longest side of 0.4 gives 0.5; at 0.2 or less the scale stays 1.
    item.pickedScale = Vec3(std::min(1.0f, kHandful / std::max({size.x, size.y, size.z})));
    // Brings the middle of the box's underside, once scaled, to the origin.
    item.pickedOffset = (kUp * size.y / 2.0f - bounds.Center()) * item.pickedScale;
    return item;
}

InteractableItem& AddItem(Object& parent, std::string name, std::string_view modelPath, Pose spot, float kilograms) {
    Object& object = parent.NewChild(std::move(name));
    InteractableItem& item = MakeItem(object, modelPath, kilograms);
    object.Add<Tidiness>();
    object.SetWorldPose(spot);
    // Lifts the item by as much as its solid box reaches below the spot. The box is measured in
    // the world, so the pose must be set first.
    object.SetPosition(spot.position + kUp * (spot.position.y - item._innerCollider->WorldBounds().min.y));
    return item;
}

}  // namespace scenes
