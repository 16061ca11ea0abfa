/// Objects that find their own way over the ground.
#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Traveller;

/// Gives its scene's agents a mesh to walk on. Without one they stand still.
class NavSurface : public Component {
public:
    std::shared_ptr<const NavMesh> mesh;

    /// That of the enabled surface, or null.
    static std::shared_ptr<const NavMesh> CurrentMesh();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Moves its object, after the frame's `OnFrame` calls, and turns it to face the way it goes. An
/// object that is put somewhere else goes on from the nearest walkable point.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 20;
    float turnSpeed = 360;  ///< Degrees a second; 0 leaves the rotation to the game.
    float stoppingDistance = 0;
    float baseOffset = 0;  ///< How high above the land it hovers.
    /// The room that it wants from other agents. With 0, as for one that flies, it ignores them and
    /// they it.
    float radius = 0.5f;
    /// It stands where it is, at once, though it keeps its destination, and others still go round.
    bool isStopped = false;

    NavAgent();
    ~NavAgent() override;

    /// It goes to the nearest point that it can reach. Cheap enough to call in every frame, also
    /// with a point that moves.
    void SetDestination(Vec3 point) { destination = point; }
    void ClearDestination() { destination.reset(); }
    std::optional<Vec3> Destination() const { return destination; }

    Vec3 Velocity() const;
    /// The velocity that it is working towards; zero once it has arrived.
    Vec3 DesiredVelocity() const;
    /// The next corner of its way, on the land; without a way, where it is.
    Vec3 SteeringTarget() const;

private:
    friend class Application;

    static void AdvanceAll();

    void OnEnabled() override;
    void OnDisabled() override;

    std::optional<Vec3> destination;
    std::unique_ptr<Traveller> traveller;  ///< While it is on a mesh.
};

}  // namespace engine
