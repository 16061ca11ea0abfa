/// One agent's way over the mesh. Private to this folder.
#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_graph.h"

namespace engine {

/// Works on the flat map: heights are added only when the object is placed.
class Traveller {
public:
    Traveller(NavAgent& agent, std::shared_ptr<const NavMesh> mesh);

    bool IsOn(const NavMesh* other) const { return mesh.get() == other; }
    /// Follows the object if the game has moved it. False if there is nowhere to stand.
    bool Locate();

    /// Bends the way towards a destination that has moved a little. True if that is not enough.
    bool NeedsRoute();
    void FindRoute();
    /// Sets `desiredVelocity` for following the way.
    void Steer(float seconds);
    /// Speeds up towards `desiredVelocity`, and moves by the result and by `shove`.
    void Move(float seconds, Vec3 shove);

    Vec3 Position() const;
    Vec3 SteeringTarget() const { return mesh->OnLand(corner); }

    NavAgent& agent;
    Vec3 velocity;
    Vec3 desiredVelocity;

private:
    Vec3 End() const;
    bool BendTowards(Vec3 destination);
    void Place(float seconds);

    std::shared_ptr<const NavMesh> mesh;
    NavGraph& graph;
    dtPathCorridor way;
    std::optional<Vec3> placedAt;  ///< Where it last left the object.
    std::optional<Vec3> routedTo;  ///< The destination when the way was searched.
    Vec3 bentTo;                   ///< And when it was last bent.
    Vec3 corner;
    float sinceShortcut = 0;
};

}  // namespace engine
