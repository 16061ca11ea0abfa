/*
 * Fills the uniform block from the state of the scene. Daylight is a set of smooth ramps over the
 * sine of the sun's elevation, which blend day, dusk and night into the key light, the ambient
 * light and the sky's colours. Lamps are gathered from the scene's lights, sorted by distance from
 * the eye and cut to the places in the block. The lamp queries read what the last pick stored, so
 * they come after it.
 */
#include "engine/render/gl/view_block.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace engine {
namespace {

/// Seconds after which the shaders' clock starts again, before a float gets too coarse for ripples.
constexpr double clockPeriod = 20000;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// `zeroAt` may be the greater of the two, and the ramp then falls as the value grows: dusk, from
// 0.42 to 0.04, is 0 at a height of 0.42, a half at 0.23 and 1 at 0.04.
float Ease(float zeroAt, float oneAt, float value) {
    return SmoothStep(0, 1, InverseLerp(zeroAt, oneAt, value));
}

float RangeOf(const ViewBlock::Lamp& lamp) {
    return 1 / std::sqrt(lamp.place.w);
}

// The dot product comes to (cos of the angle off the axis − rim) / (inner cos − rim): 0 at the
// rim, 1 where full light begins. A spot of 90° has its rim at 45° and is fully lit within 24.75°.
// Anything but a spot gets 1 in every direction.
Vec4 ConeOf(const Light& light) {
    if (light.kind != Light::Kind::Spot) return {0, 0, 0, 1};
    constexpr float fullyLitShare = 0.55f;
    const float halfAngle = glm::radians(std::max(light.spotAngle, 1.0f)) / 2;
    const float rim = std::cos(halfAngle);
    return Vec4(light.Object().transform.Forward(), -rim) /
           (std::cos(halfAngle * fullyLitShare) - rim);
}

}  // namespace

Vec3 LightOf(Color color) {
    return Rgb(color) * Rgb(color);
}

void ViewBlock::SetDaylight(const Environment& air, Vec3 towardsSun, Vec3 sunlight,
                            float exposure) {
    // All of these follow the sine of the sun's elevation.
    const float height = towardsSun.y;
    const float day = Ease(-0.2f, 0.22f, height);
    const float dusk = Ease(0.42f, 0.04f, height);
    const float afterglow = Ease(-0.28f, -0.02f, height);
    // Both ramps of the key light are 0 at this height, so its direction can flip from sun to moon
    // without a visible jump.
    const bool isSunUp = height > -0.03f;

    const Vec3 sun = sunlight * Lerp(Vec3(1), LightOf(air.sunset) * 1.3f, dusk * 0.85f);
    const Vec3 key = isSunUp ? sun * Ease(-0.03f, 0.05f, height)
                             : LightOf(air.moonlight) * Ease(-0.03f, -0.25f, height);
    toKeyLight = {isSunUp ? towardsSun : -towardsSun, 0};
    keyLight = {key * exposure, 0};
    skyLight = {LightOf(air.ambientSky) * air.ambientIntensity * exposure, 0};
    groundLight = {LightOf(air.ambientGround) * air.ambientIntensity * exposure, 0};

    // The sky's colours are not squared as light is, so they take the root of the exposure: 7
    // scales them by about 2.65.
    const float gain = std::sqrt(exposure);
    const Vec3 glow = Lerp(Vec3(0.3f, 0.26f, 0.17f), Rgb(air.sunset) * 0.8f, dusk) * afterglow;
    const Vec3 sunlitCloud = Lerp(Vec3(1), Lerp(Rgb(air.sunset), Vec3(1), 0.35f), dusk);
    toSun = {towardsSun, Ease(0.0f, -0.25f, height)};
    horizon = {Rgb(air.fogColor) * gain, 0};
    zenith = {Lerp(Rgb(air.nightZenith), Rgb(air.dayZenith), day) * gain, 0};
    sunGlow = {glow * gain, 0};
    cloud = {Lerp(Rgb(air.moonlight) * 0.42f, sunlitCloud, afterglow) * gain, air.cloudCover};
    fogDensity = air.fogDensity;
    mountainHeight = std::sin(glm::radians(air.mountainHeight));
    mountainSnow = air.mountainSnow;
    wind = air.wind;
    seconds = float(std::fmod(Time::Now(), clockPeriod));
}

void ViewBlock::SetDaylight(float exposure) {
    const Light* sun = nullptr;
    Light::ForEach([&](const Light& light) {
        if (!sun && light.kind == Light::Kind::Sun) sun = &light;
    });
    // Without a sun the sky is that of noon, but the key light is black.
    SetDaylight(Environment::Current(), sun ? -sun->Object().transform.Forward() : axis::up,
                sun ? LightOf(sun->color) * sun->intensity : Vec3(), exposure);
}

void ViewBlock::SetLamps(const Sight& sight, float exposure) {
    std::vector<Lamp> found;
    Light::ForEach([&](const Light& light) {
        const Vec3 position = light.Object().transform.Position();
        if (light.kind == Light::Kind::Sun || light.intensity <= 0 || light.range <= 0) return;
        if (!sight.Sees(position, light.range)) return;
        found.push_back({{position, 1 / (light.range * light.range)},
                         {LightOf(light.color) * light.intensity * exposure, 0},
                         ConeOf(light)});
    });
    std::ranges::stable_sort(
        found, {}, [&](const Lamp& lamp) { return glm::distance(Vec3(lamp.place), sight.eye); });
    lampCount = std::min(int(found.size()), maxLamps);
    std::copy_n(found.begin(), lampCount, lamps.begin());
}

bool ViewBlock::AnyLampTouches(Vec3 centre, float radius) const {
    return std::any_of(lamps.begin(), lamps.begin() + lampCount, [&](const Lamp& lamp) {
        return glm::distance(Vec3(lamp.place), centre) < RangeOf(lamp) + radius;
    });
}

// Measured from `eye`, which must be set first; 0 without lamps.
float ViewBlock::LampReach() const {
    float reach = 0;
    for (int i = 0; i < lampCount; ++i) {
        reach = std::max(reach, glm::distance(Vec3(lamps[i].place), Vec3(eye)) + RangeOf(lamps[i]));
    }
    return reach;
}

}  // namespace engine
