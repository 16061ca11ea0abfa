/// Between our mathematics and Bullet's, which is the same in either handedness.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"
#include "engine/scene/transform.h"

namespace engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// A place and an attitude, without scale.
struct Pose {
    Vec3 position;
    Quat rotation;

    static Pose Of(const Transform& transform) {
        return {transform.Position(), transform.Rotation()};
    }
    /// From `local`, given in this pose's frame, to the frame that this pose is given in.
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    Pose Inverse() const {
        const Quat back = glm::conjugate(rotation);
        return {back * -position, back};
    }
};

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace engine
