#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_math.h"

class btStridingMeshInterface;

namespace engine::physics {

/// A geometry at one scale, as a Bullet shape round its own middle.
class Form {
public:
    Form(const Geometry& geometry, Vec3 scale);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    bool Fits(const Geometry& geometry, Vec3 scale) const;
    btCollisionShape& Bullet() const { return *shape_; }
    Vec3 Size() const { return size_; }

    /// The texture coordinate at a point, given from the form's middle, of one of its triangles.
    Vec2 TextureCoord(int triangle, Vec3 point) const;

private:
    std::unique_ptr<btCollisionShape> MakeShape();
    std::unique_ptr<btCollisionShape> MakeCapsule() const;
    std::unique_ptr<btCollisionShape> MakeMeshShape();

    Geometry geometry_;
    Vec3 scale_;
    Vec3 size_;
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btStridingMeshInterface> triangles_;
    std::unique_ptr<btCollisionShape> shape_;
};

struct PlacedForm {
    const btCollisionShape& shape;
    btTransform pose;
};

struct Gap {
    float distance = 0;  ///< 0 when the two overlap
    Vec3 point;          ///< on the second; where they overlap deeply, the first one's middle
};

/// How far apart two forms are, if no further than `within`. Two triangle meshes never meet.
std::optional<Gap> FindGap(const PlacedForm& a, const PlacedForm& b, float within);
std::optional<Gap> FindGap(Vec3 point, const PlacedForm& form, float within);

}  // namespace engine::physics
