/// The geometry of one move of a character's capsule. Private to this folder.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/collision_scene.h"

namespace engine {

/// A move is split into rising, going sideways and falling, so that gravity never pushes a capsule
/// along ground that it can stand on. Positions are those of the capsule's centre.
class Walker {
public:
    struct Outcome {
        Vec3 position;
        Vec3 pushedOut;     ///< The part of the way that only freed it from an overlap.
        Vec3 groundNormal;  ///< Zero in the air.
        Collider* ground = nullptr;
    };

    explicit Walker(const CharacterController& character);

    Outcome Walk(Vec3 from, Vec3 motion, bool wasGrounded);
    std::vector<Contact> TriggersAt(Vec3 position);

private:
    struct Slide {
        Vec3 position;
        bool metWall = false;
    };

    Vec3 Freed(Vec3 position);
    std::optional<Contact> Probe(Vec3 from, Vec3 direction, float distance);
    Vec3 Rise(Vec3 from, float distance);
    Slide GoSideways(Vec3 from, Vec3 motion);
    std::optional<Vec3> StepUp(Vec3 from, Vec3 motion);
    Outcome Fall(Vec3 from, float distance, float cling);
    Vec3 FootingNormal(const Contact& contact);
    bool IsGentle(Vec3 normal) const { return normal.y >= leastNormalY; }

    CollisionScene& scene = CollisionScene::Current();
    btCapsuleShape capsule;
    float halfHeight;
    float stepHeight;
    float leastNormalY;
};

}  // namespace engine
