/// Vectors, rotations and the small numeric functions that game code leans on.
/// Space is left-handed and in metres: x right, y up, z forward. Angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;  ///< Vectors start as zero; rotations and matrices as the identity.
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

/// A half-line. The direction has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle; y grows upwards, so `min` is its lower left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends numbers, vectors or colours. Like every interpolation here, it clamps `t` to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr float Lerp(float from, float to, float t) {
    return Lerp<float>(from, to, t);
}

/// Where `value` lies between the two, as 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Like `Lerp`, easing in and out.
float SmoothStep(float from, float to, float t);
/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);
/// Halves go to the even neighbour.
int RoundToInt(float value);

/// Steps towards the target by at most `maxStep`, and lands on it exactly.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The direction of `vector`, or zero when it is too short to have one.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// The vector without its height.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
Vec3 Project(Vec3 vector, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
/// 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);

/// Turns about z, then x, then y. A positive x angle tips forward down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of `Euler`, with each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 about);
/// The rotation that faces along `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);
/// The shortest rotation that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
/// Rotations blend along the shorter arc: `Lerp` cheaply, `Slerp` at an even pace.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace engine
