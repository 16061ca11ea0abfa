/// Moves all agents through a frame, and keeps them out of each other's way. Private to this
/// folder.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <DetourObstacleAvoidance.h>

#include "engine/navigation/traveller.h"

namespace engine {

/// Made of the parts of Detour's own crowd, which as a whole cannot follow a way across a ground
/// and starts its search over whenever a destination moves.
class Crowd {
public:
    Crowd();

    void Advance(std::span<Traveller* const> travellers, float seconds);

private:
    /// An agent as the others see it at the start of the frame's moves.
    struct Member {
        Traveller* traveller;
        Vec3 position;
        Vec3 velocity;
        Vec3 desiredVelocity;
        float radius;
        std::uint64_t cell;  ///< Of a grid whose side is the neighbour distance.
    };

    void FindRoutes(std::span<Traveller* const> travellers);
    void FindNeighbours(const Member& member);
    Vec3 Dodge(const Member& member);
    Vec3 Shove(const Member& member) const;

    dtObstacleAvoidanceQuery avoidance;
    std::size_t firstInLine = 0;
    std::vector<Member> members;  ///< By cell, row after row.
    std::vector<const Member*> neighbours;
};

}  // namespace engine
