/// Questions to the physical world. Colliders are always found where their objects are now, even
/// if those have moved since the last physics step.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Whether a ray notices triggers.
enum class Triggers { Skip, Include };

/// A ray passes out of any collider that it starts in, and never hits a character controller.
class Physics {
public:
    static constexpr float gravity = 9.81f;
    static constexpr float anyDistance = 10'000;

    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = anyDistance,
                                         LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Skip);
    /// Each collider on the way once, the nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = anyDistance,
                                          LayerMask layers = LayerMask::All(),
                                          Triggers triggers = Triggers::Include);

    /// The height field that reaches above or below a point, or null. Far cheaper than a ray.
    static const HeightField* LandAt(Vec3 point);

private:
    friend class Application;

    /// Moves the bodies on by one step, and sets off triggers.
    static void Step();
    /// Puts bodies and characters where this frame should show them, between the last two steps.
    static void Present();
};

}  // namespace engine
