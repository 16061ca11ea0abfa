/// The shapes that rays hit, characters bump into and bodies fall on.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class HeightField;
struct Mesh;
class ShapeSet;

/// Follows its object's position, rotation and scale, and goes by its layer and tag. Its fields are
/// read when physics first needs it after it was enabled; call `Reshape` after changing one later.
class Collider : public Component {
public:
    enum class Role {
        Solid,    ///< Stops characters, bodies and rays.
        Target,   ///< Stops only rays, and is cheap to move: a hit zone, the surface of a lake.
        Trigger,  ///< Stops nothing, and notices characters coming and going.
    };
    Role role = Role::Solid;

    void Reshape();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class CollisionScene;
    friend class Dynamics;

    /// Describes the collider in its object's frame, stretched by `scale`.
    virtual void AddShapes(ShapeSet& shapes, Vec3 scale) const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 centre;
    Vec3 size{1};

private:
    void AddShapes(ShapeSet& shapes, Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    Vec3 centre;
    float radius = 0.5f;

private:
    void AddShapes(ShapeSet& shapes, Vec3 scale) const override;
};

/// All that lies within `radius` of the line between two points.
class CapsuleCollider : public Collider {
public:
    Vec3 from{0, -0.5f, 0};
    Vec3 to{0, 0.5f, 0};
    float radius = 0.5f;

private:
    void AddShapes(ShapeSet& shapes, Vec3 scale) const override;
};

/// A mesh's own triangles: a hollow shell, for what can be walked into or under.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const Mesh> mesh;

private:
    void AddShapes(ShapeSet& shapes, Vec3 scale) const override;
};

/// The land, which lies where its field says, wherever the object is. A character or a body that
/// finds itself under it is put back on top.
class HeightFieldCollider : public Collider {
public:
    std::shared_ptr<const HeightField> field;

private:
    void AddShapes(ShapeSet& shapes, Vec3 scale) const override;
};

/// Thousands of trunks, logs and rocks as one collider, which costs nothing until something comes
/// near a piece. The pieces are placed in the object's frame, and its scale is ignored.
class ScatterCollider : public Collider {
public:
    void AddCapsule(Vec3 from, Vec3 to, float radius);
    /// The mesh as if wrapped in cloth, without its hollows. Pieces share a mesh's outline.
    void AddHull(std::shared_ptr<const Mesh> mesh, Vec3 position, Quat rotation, Vec3 scale);

private:
    struct Capsule {
        Vec3 from;
        Vec3 to;
        float radius;
    };
    struct Hull {
        std::shared_ptr<const Mesh> mesh;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void AddShapes(ShapeSet& shapes, Vec3 scale) const override;

    std::vector<Capsule> capsules;
    std::vector<Hull> hulls;
};

}  // namespace engine
