/*
 * Works out world matrices and rotations from local values when they are read. A setter that
 * changes something marks the object and all below it stale, and the next read calls `Refresh`,
 * which asks the parent first and so brings the chain above up to date. World-space setters
 * convert their value and go through the local ones.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    if (isStale) Refresh();
    return worldRotation;
}

Vec3 Transform::Scale() const {
    return Parent() ? Parent()->Scale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position) {
    // Under an unturned parent at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0,
    // 0).
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    if (Parent()) rotation = glm::conjugate(Parent()->Rotation()) * rotation;
    SetLocalRotation(glm::normalize(rotation));
}

void Transform::Rotate(Vec3 degrees) {
    SetLocalRotation(glm::normalize(localRotation * Euler(degrees)));
}

void Transform::RotateAround(Vec3 pivot, Vec3 about, float degrees) {
    const Quat turn = AngleAxis(degrees, about);
    SetPosition(pivot + turn * (Position() - pivot));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 basis(Matrix());
    // An object scaled to nothing has all of its space in one point.
    if (glm::determinant(basis) == 0) return {};
    return glm::inverse(basis) * (world - Position());
}

const Transform* Transform::Parent() const {
    return object.Parent() ? &object.Parent()->transform : nullptr;
}

void Transform::Invalidate() {
    // Stopping here is right only because everything below a stale transform is stale already.
    // `Refresh` keeps that true by refreshing the parent before it clears its own flag.
    if (isStale) return;
    isStale = true;
    for (const auto& child : object.children) child->transform.Invalidate();
}

void Transform::Refresh() const {
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns makes scale act before rotation, along the object's own axes.
    for (int column = 0; column < 3; ++column) local[column] *= localScale[column];
    local[3] = Vec4(localPosition, 1);
    worldRotation = localRotation;
    const Transform* parent = Parent();
    if (parent) worldRotation = parent->Rotation() * localRotation;
    const Mat4 world = parent ? parent->Matrix() * local : local;
    // A bone that a clip or the legs set back to where it was has not moved, and whatever follows
    // it need not move either.
    if (world != matrix || revision == 0) {
        // Revision 0 means that no matrix has been worked out yet, so the first refresh stores one
        // whatever it is.
        matrix = world;
        ++revision;
    }
    isStale = false;
}

}  // namespace engine
