/*
 * Converts between pixels, viewport points and world space from the camera's transform and field
 * of view, without a projection matrix. Both directions share `HalfExtent`, so they agree.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"

namespace engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    ForEach([&](Camera& camera) {
        if (!main && camera.Object().tag == mainTag) main = &camera;
    });
    return main;
}

Vec2 Camera::HalfExtent() const {
    // At 60 degrees the half height is tan 30°, about 0.577.
    return Vec2(Screen::Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Ray Camera::ViewportRay(Vec2 viewportPoint) const {
    const Transform& transform = Object().transform;
    // Moves 0 to 1 onto -1 to 1, so (0.5, 0.5) looks straight ahead.
    const Vec3 ahead((viewportPoint * 2.0f - 1.0f) * HalfExtent(), 1);
    return {transform.Position(), transform.TransformDirection(glm::normalize(ahead))};
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    return ViewportRay(pixel / Screen::Size());
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    constexpr float leastDepth = 1e-5f;
    const Transform& transform = Object().transform;
    const Vec3 seen = transform.InverseTransformDirection(point - transform.Position());
    // Avoids dividing by zero beside the camera; the returned z stays exact.
    const float divisor = std::abs(seen.z) < leastDepth ? leastDepth : seen.z;
    return {Vec2(seen) / (HalfExtent() * divisor) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

}  // namespace engine
