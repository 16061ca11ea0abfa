/*
 * Enters colliders into the collision scene while they are enabled, and describes their shapes
 * when the scene asks for them. The object's scale is worked in here, except for land and
 * scattered pieces, which ignore it. Reshape makes the scene drop the shapes it holds, to be built
 * again when they are next needed.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_scene.h"
#include "engine/physics/shape_set.h"

namespace engine {
namespace {

/// Round shapes stay round, so they grow by the most that any axis does.
float Largest(Vec3 scale) {
    const Vec3 size = glm::abs(scale);
    return std::max({size.x, size.y, size.z});
}

}  // namespace

void Collider::Reshape() {
    CollisionScene::Current().Reshape(*this);
}

void Collider::OnEnabled() {
    CollisionScene::Current().Add(*this);
}

void Collider::OnDisabled() {
    CollisionScene::Current().Remove(*this);
}

void BoxCollider::AddShapes(ShapeSet& shapes, Vec3 scale) const {
    // A mirrored object has a negative scale, which may flip the centre but must not make the size
    // negative.
    shapes.AddBox(centre * scale, glm::abs(size * scale));
}

void SphereCollider::AddShapes(ShapeSet& shapes, Vec3 scale) const {
    shapes.AddCapsule(centre * scale, centre * scale, radius * Largest(scale));
}

void CapsuleCollider::AddShapes(ShapeSet& shapes, Vec3 scale) const {
    // Scaled by (1, 3, 1), a radius of 0.5 becomes 1.5, sideways too.
    shapes.AddCapsule(from * scale, to * scale, radius * Largest(scale));
}

void MeshCollider::AddShapes(ShapeSet& shapes, Vec3 scale) const {
    if (mesh) shapes.AddTriangles(*mesh, scale);
}

void HeightFieldCollider::AddShapes(ShapeSet& shapes, Vec3 /*scale*/) const {
    if (field) shapes.AddLand(field);
}

void ScatterCollider::AddCapsule(Vec3 from, Vec3 to, float radius) {
    capsules.push_back({from, to, radius});
    // While the collider still waits to be shaped this costs little more than a lookup, so pieces
    // can be added in a row.
    Reshape();
}

void ScatterCollider::AddHull(std::shared_ptr<const Mesh> mesh, Vec3 position, Quat rotation,
                              Vec3 scale) {
    hulls.push_back({std::move(mesh), position, rotation, scale});
    Reshape();
}

void ScatterCollider::AddShapes(ShapeSet& shapes, Vec3 /*scale*/) const {
    for (const Capsule& capsule : capsules) {
        shapes.AddCapsule(capsule.from, capsule.to, capsule.radius);
    }
    for (const Hull& hull : hulls) {
        shapes.AddHull(*hull.mesh, {hull.position, hull.rotation}, hull.scale);
    }
    shapes.GatherIntoPatches();
}

}  // namespace engine
