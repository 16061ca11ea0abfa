/*
 * Builds Bullet shapes and lists each with its offset in `parts`, while `owned` keeps alive the
 * shapes and the triangle data that they point at. Hulls of one mesh share an outline. Gathering
 * comes after adding, as it replaces the parts listed so far with one compound per occupied map
 * square.
 */
#include "engine/physics/shape_set.h"

#include <utility>

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/land_shape.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr float edgeRounding = 0.005f;  ///< Bullet's own 4 cm would show on a step or a small box.
constexpr float patchSize = 32;

}  // namespace

template <class T, class... Args>
T& ShapeSet::Make(Args&&... args) {
    // Each object has its own allocation, so references to it survive growth of `owned`, and the
    // pointer to void still runs T's destructor.
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    owned.push_back(made);
    return *made;
}

void ShapeSet::AddBox(Vec3 centre, Vec3 size) {
    // Bullet takes half extents. A side of 0 becomes 0.005 either way, so 1 cm thick.
    auto& box = Make<btBoxShape>(ToBullet(glm::max(size / 2.0f, edgeRounding)));
    box.setMargin(edgeRounding);
    parts.push_back({&box, {centre}});
}

void ShapeSet::AddCapsule(Vec3 from, Vec3 to, float radius) {
    if (from == to) {
        parts.push_back({&Make<btSphereShape>(radius), {from}});
        return;
    }
    // Bullet's height leaves out the round ends: ends 2 apart with radius 0.5 make a capsule 3
    // long.
    parts.push_back({&Make<btCapsuleShape>(radius, glm::distance(from, to)),
                     {(from + to) / 2.0f, FromToRotation(axis::up, to - from)}});
}

void ShapeSet::AddHull(const Mesh& mesh, const Pose& offset, Vec3 scale) {
    if (mesh.positions.empty()) return;
    // The shape points into this vector without copying, so it must not change afterwards. Scale
    // stays with the shape, letting differently scaled hulls share it.
    std::vector<btVector3>& outline = Outline(mesh);
    auto& hull =
        Make<btConvexPointCloudShape>(outline.data(), int(outline.size()), ToBullet(scale));
    hull.setMargin(edgeRounding);
    parts.push_back({&hull, offset});
}

std::vector<btVector3>& ShapeSet::Outline(const Mesh& mesh) {
    std::vector<btVector3>& outline = outlines[&mesh];
    if (outline.empty()) {
        btConvexHullComputer hull;
        hull.compute(&mesh.positions[0].x, sizeof(Vec3), int(mesh.positions.size()), 0, 0);
        for (int i = 0; i < hull.vertices.size(); ++i) outline.push_back(hull.vertices[i]);
    }
    return outline;
}

void ShapeSet::AddTriangles(const Mesh& mesh, Vec3 scale) {
    if (mesh.indices.size() < 3) return;
    auto& triangles = Make<btTriangleMesh>();
    const auto corner = [&](std::size_t index) {
        return ToBullet(mesh.positions[mesh.indices[index]] * scale);
    };
    // Leftover indices are dropped: 7 make two triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    parts.push_back({&Make<btBvhTriangleMeshShape>(&triangles, true), {}});
}

void ShapeSet::AddLand(std::shared_ptr<const HeightField> field) {
    land = std::move(field);
    parts.push_back({&Make<LandShape>(*land), {}});
}

void ShapeSet::GatherIntoPatches() {
    std::map<std::pair<int, int>, btCompoundShape*> patches;
    // Emptying `parts` first lets the loop refill it with compounds while it walks the old list.
    for (const Part& part : std::exchange(parts, {})) {
        // Flooring keeps x = -5 and x = 5 in squares -1 and 0, where a bare cast would merge them.
        // Height is ignored.
        const Vec3 cell = glm::floor(part.offset.position / patchSize);
        btCompoundShape*& patch = patches[{int(cell.x), int(cell.z)}];
        if (!patch) {
            patch = &Make<btCompoundShape>();
            parts.push_back({patch, {}});
        }
        patch->addChildShape(ToBullet(part.offset), part.shape);
    }
}

}  // namespace engine
