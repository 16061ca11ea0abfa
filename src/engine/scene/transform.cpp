#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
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
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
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
    if (isStale) return;
    isStale = true;
    for (const auto& child : object.children) child->transform.Invalidate();
}

void Transform::Refresh() const {
    matrix = glm::mat4_cast(localRotation);
    for (int column = 0; column < 3; ++column) matrix[column] *= localScale[column];
    matrix[3] = Vec4(localPosition, 1);
    worldRotation = localRotation;
    if (const Transform* parent = Parent()) {
        matrix = parent->Matrix() * matrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    ++revision;
    isStale = false;
}

}  // namespace engine
