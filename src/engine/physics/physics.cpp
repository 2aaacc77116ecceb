/*
 * Answers ray, sphere-cast and overlap queries, and passes the engine's step and update calls on
 * to the simulation. The queries search the simulation's shape table instead of Bullet's world, so
 * they also find triggers and need no step to have run. Each refreshes the table, rejects shapes
 * by their boxes, applies the layer and trigger selection, and only then tests the exact form.
 * Casts give Bullet just the stretch of the ray near a shape and turn its hit fraction back into a
 * distance from the origin.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/physics/internal/simulation.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using physics::FromBullet;
using physics::Shape;
using physics::ToBullet;

constexpr float kFarthest = 10000;  ///< stands in for a ray without end
constexpr float kRunUp = 0.05f;     ///< metres round a shape's box within which a cast is made

struct Selection {
    LayerMask layers;
    Triggers triggers;

    bool Takes(const Shape& shape) const {
        return layers.Has(shape.GetLayer()) && (triggers == Triggers::Include || !shape.IsTrigger());
    }
};

/// A stretch of a ray, by its distances from the origin.
struct Stretch {
    float from, to;

    bool IsEmpty() const { return from >= to; }
    float At(float share) const { return Lerp(from, to, share); }
};

/// The part of a ray that passes through a box. Casting only that keeps Bullet precise on long rays.
Stretch Clip(const Ray& ray, float length, const Bounds& box) {
    // An empty box gives an empty stretch. The distances are in metres only if the direction has
    // unit length, which the public casts see to first.
    Stretch inside{0, box.IsEmpty() ? 0 : std::min(length, kFarthest)};
    for (int axis = 0; axis < 3 && !inside.IsEmpty(); ++axis) {
        const float low = box.min[axis] - ray.origin[axis], high = box.max[axis] - ray.origin[axis];
        const float pace = ray.direction[axis];
        if (pace != 0) {
            // The ray enters by the low side when it runs up the axis and by the high side when it
            // runs down. From 0 along +x with length 10, a box from 4 to 6 leaves the stretch 4 to
            // 6; a box from -6 to -4 gives 0 to -4, which is empty.
            inside = {std::max(inside.from, (pace > 0 ? low : high) / pace),
                      std::min(inside.to, (pace > 0 ? high : low) / pace)};
        } else if (low > 0 || high < 0) {
            // A ray parallel to these faces never crosses them, so it misses unless it starts
            // between them.
            return {0, 0};
        }
    }
    return inside;
}

RaycastHit HitOn(const Shape& shape, Vec3 point, Vec3 normal, float distance) {
    return {shape.Owner(), shape.Owner().GetObject(), point, normal, distance};
}

bool Holds(const Shape& shape, Vec3 point) {
    // Only convex forms count as holding a point; the box test spares most shapes the exact one.
    return shape.GetForm().Bullet().isConvex() && shape.WorldBounds().Contains(point) &&
           physics::FindGap(point, shape.Placed(), 0);
}

/// Bullet wants one of these to name in its results.
btCollisionObject StandIn(const Shape& shape) {
    btCollisionObject object;
    object.setWorldTransform(ToBullet(shape.WorldPose()));
    return object;
}

struct RayResult final : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet passes on a triangle only if it is nearer than those before, so the last index
        // stored belongs to the closest hit. It stays -1 for forms without triangles.
        if (result.m_localShapeInfo) triangle = result.m_localShapeInfo->m_triangleIndex;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    int triangle = -1;
};

std::optional<RaycastHit> CastRay(const Ray& ray, float length, const Shape& shape) {
    // The margin starts the cast a little outside the shape: a box whose near face is at 4 m is
    // cast at from 3.95 m. A shape that holds the ray's origin is passed over.
    const Stretch stretch = Clip(ray, length, shape.WorldBounds().Grown(kRunUp));
    if (stretch.IsEmpty() || Holds(shape, ray.origin)) return {};

    const btTransform from = ToBullet(Pose{ray.At(stretch.from)}), to = ToBullet(Pose{ray.At(stretch.to)});
    RayResult result(from.getOrigin(), to.getOrigin());
    result.m_flags =
        btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionObject object = StandIn(shape);
    btCollisionWorld::rayTestSingle(from, to, &object, &shape.GetForm().Bullet(), object.getWorldTransform(), result);
    if (!result.hasHit()) return {};

    // The fraction counts along the stretch, not the whole ray: 0.5 of a stretch from 4 to 6 is a
    // distance of 5.
    RaycastHit hit = HitOn(shape, FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
                           stretch.At(result.m_closestHitFraction));
    if (result.triangle >= 0)
        hit.textureCoord = shape.GetForm().TextureCoord(
            result.triangle, FromBullet(object.getWorldTransform().invXform(result.m_hitPointWorld)));
    return hit;
}

std::optional<RaycastHit> CastSphere(const Ray& ray, float radius, float length, const Shape& shape) {
    // A sphere that touches at the start is a hit at distance 0, with a normal against the ray. If
    // its centre is inside the shape there is no nearest surface point to use, so the shape's
    // position stands in.
    if (const auto gap = physics::FindGap(ray.origin, shape.Placed(), radius))
        return HitOn(shape, gap->distance > 0 ? gap->point : shape.WorldPose().position, -ray.direction, 0);

    // Bullet moves the sphere's centre, which can be a whole radius away from the box when the
    // surfaces touch.
    const Stretch stretch = Clip(ray, length, shape.WorldBounds().Grown(radius + kRunUp));
    if (stretch.IsEmpty()) return {};
    const btTransform from = ToBullet(Pose{ray.At(stretch.from)}), to = ToBullet(Pose{ray.At(stretch.to)});
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    const btSphereShape sphere(radius);
    btCollisionObject object = StandIn(shape);
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, &shape.GetForm().Bullet(),
                                        object.getWorldTransform(), result, 0);
    if (!result.hasHit()) return {};
    return HitOn(shape, FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
                 stretch.At(result.m_closestHitFraction));
}

}  // namespace

Physics::Physics() : simulation_(std::make_unique<physics::Simulation>()) {}

Physics::~Physics() = default;

void Physics::OnPhysicsStep() {
    simulation_->Step(Time().fixedStep);
}

void Physics::OnBeforeUpdate() {
    // With a step of 0.02 s and 0.005 s gone since the last one, objects are shown a quarter of
    // the way.
    simulation_->Show(Time().sinceLastStep / Time().fixedStep);
}

void Physics::SetLayersMeet(Layer a, Layer b, bool meet) {
    simulation_->SetLayersMeet(a, b, meet);
}

void Physics::SetLayerShoves(Layer mover, Layer moved, bool shoves) {
    simulation_->SetLayerShoves(mover, moved, shoves);
}

bool Physics::LayersMeet(Layer a, Layer b) const {
    return simulation_->LayersMeeting(a).Has(b);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Meets looks only in its own shape's list, so each side has to be told.
    a.State().Ignore(b.State(), ignore);
    b.State().Ignore(a.State(), ignore);
}

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask layers, Triggers triggers) {
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vec3()) return {};

    std::optional<RaycastHit> nearest;
    // The reach shrinks to the nearest hit so far. After a hit at 3 m, a box that begins at 5 m
    // clips to an empty stretch and is skipped, and since CastRay finds nothing beyond the reach,
    // a new hit can replace the old one without a comparison.
    const auto reach = [&] { return nearest ? nearest->distance : maxDistance; };
    simulation_->Shapes().Refresh();
    simulation_->Shapes().Search([&](const Bounds& box) { return !Clip(ray, reach(), box.Grown(kRunUp)).IsEmpty(); },
                                 [&](const Shape& shape) {
                                     if (!Selection{layers, triggers}.Takes(shape)) return;
                                     if (auto hit = CastRay(ray, reach(), shape)) nearest = std::move(hit);
                                 });
    return nearest;
}

void Physics::RaycastAll(std::vector<RaycastHit>& hits, Ray ray, float maxDistance, LayerMask layers,
                         Triggers triggers) {
    // Clearing comes before the check of the direction, so a ray without one leaves no old hits
    // behind.
    hits.clear();
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vec3()) return;

    const auto collect = [&](const Shape& shape) {
        if (!Selection{layers, triggers}.Takes(shape)) return;
        // Inserting at the upper bound keeps the list sorted by distance, with equal distances in
        // the order found.
        if (const auto hit = CastRay(ray, maxDistance, shape))
            hits.insert(std::ranges::upper_bound(hits, hit->distance, {}, &RaycastHit::distance), *hit);
    };
    simulation_->Shapes().Refresh();
    simulation_->Shapes().Search(
        [&](const Bounds& box) { return !Clip(ray, maxDistance, box.Grown(kRunUp)).IsEmpty(); }, collect);
}

std::vector<RaycastHit> Physics::SphereCastAll(Ray ray, float radius, float maxDistance, LayerMask layers,
                                               Triggers triggers) {
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vec3()) return {};

    Bounds swept{ray.origin, ray.origin};
    // The cap keeps an infinite length from giving NaN on an axis where the direction is zero. The
    // box round a slanting path is loose, and CastSphere clips again for each shape.
    swept.Enclose(ray.At(std::min(maxDistance, kFarthest)));
    std::vector<RaycastHit> hits;
    simulation_->Shapes().Refresh();
    simulation_->Shapes().ForEachWithin(swept.Grown(radius), [&](const Shape& shape) {
        if (!Selection{layers, triggers}.Takes(shape)) return;
        if (auto hit = CastSphere(ray, radius, maxDistance, shape)) hits.push_back(std::move(*hit));
    });
    // Shapes touched at the start have distance 0 and so come first, in table order.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    simulation_->Shapes().Refresh();
    // Boxes reach further than round forms do at the corners, so FindGap still has to confirm each
    // shape. The result is in table order, not by distance.
    simulation_->Shapes().ForEachWithin(Bounds{center, center}.Grown(radius), [&](const Shape& shape) {
        if (Selection{layers, triggers}.Takes(shape) && physics::FindGap(center, shape.Placed(), radius))
            found.emplace_back(shape.Owner());
    });
    return found;
}

}  // namespace engine
