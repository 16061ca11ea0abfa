/// A height field as Bullet and rays meet it. Bullet's own terrain shape would need a copy of the
/// heights and decides for itself how a cell is split; this one uses the triangles that are drawn.
#pragma once

#include <optional>

#include <BulletCollision/CollisionShapes/btConcaveShape.h>

#include "engine/render/height_field.h"

namespace engine {

class LandShape final : public btConcaveShape {
public:
    explicit LandShape(const HeightField& field);

    void processAllTriangles(btTriangleCallback* callback, const btVector3& min,
                             const btVector3& max) const override;
    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override;
    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return unscaled; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Land"; }

private:
    const HeightField& field;
    btVector3 unscaled{1, 1, 1};
};

/// How far along the ray it first comes down on the land, between two distances.
std::optional<float> DistanceToLand(const HeightField& field, const Ray& ray, float from, float to);

}  // namespace engine
