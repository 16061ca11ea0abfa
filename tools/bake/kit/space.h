/// The baker works in the game's space: left-handed, in metres, x right, y up, z forward.
/// Angles are degrees, and colours are sRGB with a straight alpha, each channel 0..1.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bake {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;

inline const Vec3 up{0, 1, 0};

/// Successive turns by this angle never line up, which is how plants space their leaves.
inline constexpr float goldenAngle = 137.508f;

/// Turns about z, then x, then y, as the game does.
inline Quat Euler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, up) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

/// The level direction at this compass angle: 0 is forward, 90 is right.
inline Vec3 Heading(float degrees) {
    return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

/// Blends numbers, vectors or colours; `t` is clamped to 0..1.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

/// Eases from 0 where `value` is `zeroAt` to 1 where it is `oneAt`; either may be the greater.
inline float Ramp(float zeroAt, float oneAt, float value) {
    const float t = std::clamp((value - zeroAt) / (oneAt - zeroAt), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Darker below 1, lighter above.
inline Color Shade(Color color, float brightness) {
    return {glm::min(Vec3(color) * brightness, 1.0f), color.a};
}

}  // namespace bake
