/*
 * Builds a Bullet shape from a geometry and a scale, and measures the gap between two placed
 * shapes. The scaled size is worked out first, because spheres, capsules and boxes are made from
 * it, while hulls and triangle meshes are made from scaled vertices. A triangle mesh shape reads
 * the form's own vertex and index buffers, so these must stay unchanged and outlive it. Gaps
 * between convex shapes come from Bullet's GJK detector, and a mesh is searched one triangle at a
 * time.
 */
#include "engine/physics/internal/form.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/assets/mesh.h"

namespace engine::physics {
namespace {

constexpr float kMargin = 0.002f;         ///< Bullet's own would round off small things
constexpr float kThinnest = 4 * kMargin;  ///< whatever is flat or scaled to nothing is made this thick
constexpr float kScaleTolerance = 0.001f;

float Greatest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

// A sphere takes its greatest extent as diameter. A capsule takes the greater of the two across
// its axis, and is at least that long: (1, 3, 1) along Y at scale (2, 1, 1) becomes (2, 3, 2).
Vec3 ScaledSize(const Geometry& geometry, Vec3 scale) {
    Vec3 size = glm::max(glm::abs(geometry.size) * scale, kThinnest);
    if (geometry.kind == Geometry::Kind::Sphere) return Vec3(Greatest(size));
    if (geometry.kind != Geometry::Kind::Capsule) return size;

    const int axis = static_cast<int>(geometry.axis);
    // Taken out, so that the greatest of what is left is the diameter.
    const float length = std::exchange(size[axis], 0);
    size = Vec3(Greatest(size));
    size[axis] = std::max(size[axis], length);
    return size;
}

Gap GapBetweenConvex(const PlacedForm& a, const PlacedForm& b) {
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector detector(static_cast<const btConvexShape*>(&a.shape), static_cast<const btConvexShape*>(&b.shape),
                               &simplex, /*penetrationDepthSolver=*/nullptr);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    btPointCollector nearest;
    detector.getClosestPoints(input, nearest, nullptr);
    // Without a penetration solver the detector cannot tell how deep an overlap is, so no result
    // and a distance of 0 or less both count as touching.
    if (!nearest.m_hasResult || nearest.m_distance <= 0) return {0, FromBullet(a.pose.getOrigin())};
    return {nearest.m_distance, FromBullet(nearest.m_pointInWorld)};
}

Gap GapToTriangles(const PlacedForm& convex, const PlacedForm& mesh, float within) {
    struct Search final : btTriangleCallback {
        Search(const PlacedForm& convex, const btTransform& meshPose) : convex(convex), meshPose(meshPose) {}

        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
            // Nothing can be nearer than an overlap, so the remaining triangles are passed over.
            if (nearest.distance == 0) return;
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // A margin would thicken the triangle and make the gap too small.
            triangle.setMargin(0);
            const Gap gap = GapBetweenConvex(convex, {triangle, meshPose});
            if (gap.distance < nearest.distance) nearest = gap;
        }

        const PlacedForm& convex;
        const btTransform& meshPose;
        Gap nearest{kInfinity};
    } search(convex, mesh.pose);

    btVector3 min, max;
    // The triangles are looked up in the mesh's own space, so the box has to be in it too.
    convex.shape.getAabb(mesh.pose.inverseTimes(convex.pose), min, max);
    // `within` may be infinite; the cap keeps the corners of the box finite.
    const btVector3 reach = ToBullet(Vec3(std::min(within, BT_LARGE_FLOAT)));
    static_cast<const btConcaveShape&>(mesh.shape).processAllTriangles(&search, min - reach, max + reach);
    return search.nearest;
}

}  // namespace

Form::Form(const Geometry& geometry, Vec3 scale)
    : geometry_(geometry), scale_(scale), size_(ScaledSize(geometry, scale)) {
    shape_ = MakeShape();
}

// Defined here because the header only declares btStridingMeshInterface, which must be complete to
// be deleted.
Form::~Form() = default;

// The tolerance is a share of the old scale on each axis: at 2, a change of 0.001 still fits and
// one of 0.003 does not.
bool Form::Fits(const Geometry& geometry, Vec3 scale) const {
    return geometry == geometry_ && Greatest(glm::abs(scale - scale_) - scale_ * kScaleTolerance) <= 0;
}

std::unique_ptr<btCollisionShape> Form::MakeShape() {
    if (geometry_.kind == Geometry::Kind::Sphere) return std::make_unique<btSphereShape>(size_.x / 2);
    if (geometry_.kind == Geometry::Kind::Capsule) return MakeCapsule();

    auto shape = geometry_.mesh ? MakeMeshShape() : std::make_unique<btBoxShape>(ToBullet(size_ / 2.0f));
    shape->setMargin(kMargin);
    return shape;
}

std::unique_ptr<btCollisionShape> Form::MakeCapsule() const {
    // Bullet wants the length without the caps: a size of 3 by 2 gives radius 1 and length 1.
    // ScaledSize keeps this from going negative.
    if (geometry_.axis == Axis::X) return std::make_unique<btCapsuleShapeX>(size_.y / 2, size_.x - size_.y);
    if (geometry_.axis == Axis::Z) return std::make_unique<btCapsuleShapeZ>(size_.y / 2, size_.z - size_.y);
    return std::make_unique<btCapsuleShape>(size_.x / 2, size_.y - size_.x);
}

std::unique_ptr<btCollisionShape> Form::MakeMeshShape() {
    const Mesh& mesh = *geometry_.mesh;
    // The centre is taken off before scaling, so that the shape lies round its own middle.
    for (const Vec3& position : mesh.positions) vertices_.push_back((position - geometry_.center) * scale_);
    const auto vertexCount = static_cast<int>(vertices_.size());

    if (geometry_.kind == Geometry::Kind::Hull) {
        auto hull = std::make_unique<btConvexHullShape>(&vertices_[0].x, vertexCount, sizeof(Vec3));
        hull->optimizeConvexHull();
        hull->setMargin(kMargin);
        // The cached box includes the margin, so it is worked out again after the margin is set.
        hull->recalcLocalAabb();
        return hull;
    }
    indices_.assign(mesh.indices.begin(), mesh.indices.end());
    triangles_ =
        std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(indices_.size() / 3), indices_.data(),
                                                     3 * sizeof(int), vertexCount, &vertices_[0].x, sizeof(Vec3));
    return std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), /*useQuantizedAabbCompression=*/true);
}

Vec2 Form::TextureCoord(int triangle, Vec3 point) const {
    if (!triangles_ || geometry_.mesh->uvs.size() < vertices_.size()) return {};
    const int* corners = &indices_[3 * static_cast<std::size_t>(triangle)];
    Vec2 sum;
    float area = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec3 b = vertices_[corners[(i + 1) % 3]], c = vertices_[corners[(i + 2) % 3]];
        // Twice the area of the triangle between the point and the other two corners, which is
        // this corner's weight. At a corner the other two weights are 0, and the doubling cancels
        // out in the division.
        const float opposite = glm::length(glm::cross(b - point, c - point));
        sum += geometry_.mesh->uvs[corners[i]] * opposite;
        area += opposite;
    }
    return area > 0 ? sum / area : Vec2();
}

std::optional<Gap> FindGap(const PlacedForm& a, const PlacedForm& b, float within) {
    // The triangle search wants the convex form first, so a mesh in first place is swapped to
    // second.
    if (!a.shape.isConvex()) return b.shape.isConvex() ? FindGap(b, a, within) : std::nullopt;
    const Gap gap = b.shape.isConvex() ? GapBetweenConvex(a, b) : GapToTriangles(a, b, within);
    return gap.distance <= within ? std::optional(gap) : std::nullopt;
}

std::optional<Gap> FindGap(Vec3 point, const PlacedForm& form, float within) {
    const btSphereShape dot(0);
    return FindGap({dot, ToBullet(Pose{point})}, form, within);
}

}  // namespace engine::physics
