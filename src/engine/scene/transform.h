/// Where an object stands. "Local" is relative to its parent; everything else is world space,
/// worked out when it is asked for and kept until the object or one above it moves.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const;
    /// Exact unless a parent is stretched unevenly and this object is turned against it.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Forward() const { return Rotation() * axis::forward; }
    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }

    /// Turns by Euler angles about the object's own axes.
    void Rotate(Vec3 degrees);
    /// Swings position and rotation about an axis through `pivot`.
    void RotateAround(Vec3 pivot, Vec3 about, float degrees);
    void LookAt(Vec3 point, Vec3 up = axis::up);

    Vec3 TransformPoint(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Directions are turned, but not scaled.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// From local to world space.
    const Mat4& Matrix() const {
        if (isStale) Refresh();
        return matrix;
    }
    /// Differs from an earlier answer if the object may have moved in the world since.
    std::uint32_t Revision() const {
        if (isStale) Refresh();
        return revision;
    }

private:
    friend class SceneObject;

    explicit Transform(SceneObject& object) : object(object) {}
    const Transform* Parent() const;
    void Invalidate();
    void Refresh() const;

    SceneObject& object;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};

    mutable Mat4 matrix;
    mutable Quat worldRotation;
    mutable std::uint32_t revision = 0;
    mutable bool isStale = true;  ///< Below a stale transform, all are stale.
};

}  // namespace engine
