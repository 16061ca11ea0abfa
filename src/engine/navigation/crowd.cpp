#include "engine/navigation/crowd.h"

namespace engine {
namespace {

/// A startled herd takes turns at searching, so that no frame stalls.
constexpr int routesPerFrame = 4;

constexpr std::size_t mostNeighbours = 4;
constexpr float neighbourDistance = 6;
constexpr float shoveSpeed = 4;  ///< The share of an overlap that is undone in a second.

constexpr dtObstacleAvoidanceParams dodging{.velBias = 0.5f,
                                            .weightDesVel = 2,
                                            .weightCurVel = 0.75f,
                                            .weightSide = 0.75f,
                                            .weightToi = 2.5f,
                                            .horizTime = 2.5f,
                                            .adaptiveDivs = 7,
                                            .adaptiveRings = 2,
                                            .adaptiveDepth = 3};

}  // namespace

Crowd::Crowd() {
    avoidance.init(mostNeighbours, 1);
}

void Crowd::Advance(std::span<Traveller* const> travellers, float seconds) {
    FindRoutes(travellers);

    members.clear();
    for (Traveller* traveller : travellers) {
        traveller->Steer(seconds);
        members.push_back({traveller, traveller->Position(), traveller->velocity,
                           traveller->desiredVelocity, traveller->agent.radius});
    }
    std::ranges::stable_sort(members, {}, [](const Member& member) { return member.position.x; });

    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member& member = members[i];
        FindNeighbours(i);
        member.traveller->desiredVelocity = Dodge(member);
        member.traveller->Move(seconds, Shove(member) * seconds);
    }
}

void Crowd::FindRoutes(std::span<Traveller* const> travellers) {
    const std::size_t first = firstInLine;
    int routes = 0;
    for (std::size_t i = 0; i < travellers.size() && routes < routesPerFrame; ++i) {
        const std::size_t index = (first + i) % travellers.size();
        if (!travellers[index]->NeedsRoute()) continue;
        travellers[index]->FindRoute();
        firstInLine = index + 1;
        ++routes;
    }
}

void Crowd::FindNeighbours(std::size_t index) {
    neighbours.clear();
    const Member& member = members[index];
    if (member.radius <= 0) return;

    const auto distance = [&](const Member* other) {
        return glm::distance(other->position, member.position);
    };
    auto other = std::ranges::lower_bound(members, member.position.x - neighbourDistance, {},
                                          [](const Member& m) { return m.position.x; });
    for (; other != members.end() && other->position.x < member.position.x + neighbourDistance;
         ++other) {
        if (&*other != &member && other->radius > 0 && distance(&*other) < neighbourDistance) {
            neighbours.push_back(&*other);
        }
    }
    if (neighbours.size() > mostNeighbours) {
        std::ranges::stable_sort(neighbours, {}, distance);
        neighbours.resize(mostNeighbours);
    }
}

Vec3 Crowd::Dodge(const Member& member) {
    if (neighbours.empty() || member.desiredVelocity == Vec3(0)) return member.desiredVelocity;
    avoidance.reset();
    for (const Member* other : neighbours) {
        avoidance.addCircle(&other->position.x, other->radius, &other->velocity.x,
                            &other->desiredVelocity.x);
    }
    Vec3 velocity;
    avoidance.sampleVelocityAdaptive(&member.position.x, member.radius,
                                     glm::length(member.desiredVelocity), &member.velocity.x,
                                     &member.desiredVelocity.x, &velocity.x, &dodging);
    return velocity;
}

/// The velocity with which an agent is pushed out of those that it overlaps.
Vec3 Crowd::Shove(const Member& member) const {
    Vec3 shove;
    for (const Member* other : neighbours) {
        const Vec3 away = member.position - other->position;
        const float overlap = member.radius + other->radius - glm::length(away);
        if (overlap <= 0) continue;
        // Two that were put on one spot part to either side.
        const Vec3 side = &member < other ? -axis::right : axis::right;
        shove += (Normalized(away) == Vec3(0) ? side : Normalized(away)) * overlap * shoveSpeed;
    }
    return shove;
}

}  // namespace engine
