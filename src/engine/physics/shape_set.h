/// The Bullet shapes that stand for one collider. Private to this folder.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/bullet_math.h"

class btCollisionShape;

namespace engine {

class HeightField;
struct Mesh;

class ShapeSet {
public:
    struct Part {
        btCollisionShape* shape;
        Pose offset;  ///< From the collider's object.
    };

    void AddBox(Vec3 centre, Vec3 size);
    /// A sphere when the ends meet.
    void AddCapsule(Vec3 from, Vec3 to, float radius);
    void AddHull(const Mesh& mesh, const Pose& offset, Vec3 scale);
    void AddTriangles(const Mesh& mesh, Vec3 scale);
    void AddLand(std::shared_ptr<const HeightField> field);
    /// Joins neighbouring parts. Bullet walks all its objects several times a step, and all the
    /// pieces of an object that a body touches, so neither list should be long.
    void GatherIntoPatches();

    const std::vector<Part>& Parts() const { return parts; }
    /// Null unless this is the land.
    const HeightField* Land() const { return land.get(); }

private:
    template <class T, class... Args>
    T& Make(Args&&... args);
    std::vector<btVector3>& Outline(const Mesh& mesh);

    std::vector<Part> parts;
    std::vector<std::shared_ptr<void>> owned;  ///< Bullet's shapes only point at what they use.
    std::map<const Mesh*, std::vector<btVector3>> outlines;
    std::shared_ptr<const HeightField> land;
};

}  // namespace engine
