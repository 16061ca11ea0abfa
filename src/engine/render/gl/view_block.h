/// What every shader knows about the view being drawn: the uniform block of "shaders/view.glsl",
/// field for field. Light is the square of a colour, which is near enough to sRGB and cheap to
/// undo.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sight.h"

namespace engine {

struct Environment;

struct ViewBlock {
    static constexpr int maxLamps = 4;

    struct Lamp {
        Vec4 place;  ///< w: 1 / range².
        Vec4 light;
        Vec4 cone;  ///< Inside a spot's cone, dot(cone, (direction from the lamp, 1)) exceeds 0.
    };

    Mat4 viewProjection;
    Mat4 toShadowMap;
    Vec4 eye;
    Vec4 toKeyLight;  ///< Towards the sun or the moon. w: a shadow-map texel, in metres.
    Vec4 keyLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 toSun;    ///< w: how far night has fallen, 0..1.
    Vec4 horizon;  ///< Like the next three, a colour.
    Vec4 zenith;
    Vec4 sunGlow;
    Vec4 cloud;  ///< w: the cover.
    float fogDensity = 0;
    float farClip = 1;
    float seconds = 0;
    float wind = 0;
    float shadowRange = 0;
    int lampCount = 0;
    float mountainHeight = 0;
    float mountainSnow = 0;
    std::array<Lamp, maxLamps> lamps;

    /// Sets the sky, the fog and all light but the lamps'. `sunlight` is its colour times
    /// intensity.
    void SetDaylight(const Environment& environment, Vec3 towardsSun, Vec3 sunlight,
                     float exposure);
    /// Takes the sun from the scene.
    void SetDaylight(float exposure);
    /// Picks the nearest of the scene's points and spots that light anything in sight.
    void SetLamps(const Sight& sight, float exposure);

    bool AnyLampTouches(Vec3 centre, float radius) const;
    /// How far from the eye the light of the lamps extends.
    float LampReach() const;
};

Vec3 LightOf(Color color);

}  // namespace engine
