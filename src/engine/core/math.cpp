/*
 * Numeric, vector and rotation helpers that settle their edge cases in a few shared places.
 * Directions go through `DirectionOf`, which yields zero for a vector too short to have one, and
 * callers compare with zero rather than divide by it. Rotations are built from unit directions,
 * and blends are normalised again so that rounding does not build up.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float tiny = 1e-5f;

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
    const float distance = glm::length(to - from);
    // The test for zero matters when `maxStep` is negative, since the division below would
    // otherwise be by zero. A negative step moves away from the target.
    if (distance == 0 || distance <= maxStep) return to;
    return from + (to - from) / distance * maxStep;
}

template <class Vector>
Vector DirectionOf(Vector vector) {
    const float length = glm::length(vector);
    return length > tiny ? vector / length : Vector(0);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Up is no use for a nearly vertical direction, as their cross product would almost vanish.
    const Vec3 other = std::abs(direction.y) < 0.9f ? axis::up : axis::forward;
    return glm::normalize(glm::cross(other, direction));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Rounding down handles negative values: -30 in 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to `length` itself; it becomes 0, so the result stays below
    // `length`.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference of 340 becomes -20; from 350 to 10, -340 wraps to 20. An exact
    // half turn comes out as 180, not -180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float MoveTowards(float from, float to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec2 Normalized(Vec2 vector) {
    return DirectionOf(vector);
}

Vec3 Normalized(Vec3 vector) {
    return DirectionOf(vector);
}

Vec3 Project(Vec3 vector, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * glm::dot(vector, direction);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - Project(vector, normal);
}

float Angle(Vec3 a, Vec3 b) {
    // Sine and cosine are both scaled by the two lengths, which cancel in `atan2`, so the vectors
    // need not be normalised. Unlike an arc cosine, this stays precise near 0 and 180.
    const float sine = glm::length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, axis::up) * AngleAxis(degrees.x, axis::right) *
           AngleAxis(degrees.z, axis::forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The matrix columns are the turned axes, so `m[2]` is forward and this is its horizontal
    // length, which is 0 when looking straight up or down.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, heading and roll turn about the same axis.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    // Rounding must not make 359.9999 of an angle that was 0.
    const auto wrap = [](float radians) {
        return std::abs(radians) < 1e-6f ? 0 : Repeat(glm::degrees(radians), 360);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat AngleAxis(float degrees, Vec3 about) {
    const Vec3 direction = Normalized(about);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // With `up` zero or parallel to `forward` there is no sideways axis to build from.
    if (x == Vec3(0)) return FromToRotation(axis::forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions both parts of the quaternion below vanish, so any perpendicular axis
    // serves for the half turn.
    if (cosine < -1 + 1e-6f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalising halves the angle: for directions 90 degrees apart, (1, axis) becomes (0.707,
    // 0.707 axis), a turn of 90. A zero direction gives the identity.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    const float sine = glm::length(Vec3(turn.x, turn.y, turn.z));
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180.
    return glm::degrees(2 * std::atan2(sine, std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A negative dot product means the long way round, so `to` is negated through its weight.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations return here, before a division by zero. With 90 degrees to go and 30
    // allowed, `t` is a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
