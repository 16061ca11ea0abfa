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

constexpr float dodgeMargin = 0.5f;  ///< Metres of room beyond the two radii.

std::int32_t CellOf(float coordinate) {
    return std::int32_t(std::floor(coordinate / neighbourDistance));
}

/// Row by row, so that the cells of one row follow each other; the sign bits are turned over, so
/// that the keys keep the order of the numbers.
std::uint64_t CellKey(std::int32_t row, std::int32_t column) {
    constexpr std::uint32_t sign = 0x8000'0000;
    return std::uint64_t(std::uint32_t(row) ^ sign) << 32 | (std::uint32_t(column) ^ sign);
}

/// Whether the two come within reach of each other before the avoidance stops looking ahead, if the
/// agent goes as it wants and the other goes on as it goes.
bool IsInTheWay(Vec3 position, float radius, Vec3 desiredVelocity, Vec3 otherPosition,
                float otherRadius, Vec3 otherVelocity) {
    const Vec3 apart = Flat(otherPosition - position);
    const Vec3 closing = Flat(desiredVelocity - otherVelocity);
    const float closingSpeed = glm::dot(closing, closing);
    const float soonest = closingSpeed > 0 ? std::clamp(glm::dot(apart, closing) / closingSpeed,
                                                        0.0f, dodging.horizTime)
                                           : 0;
    const float reach = radius + otherRadius + dodgeMargin;
    const Vec3 nearest = apart - closing * soonest;
    return glm::dot(nearest, nearest) < reach * reach;
}

}  // namespace

Crowd::Crowd() {
    avoidance.init(mostNeighbours, 1);
}

void Crowd::Advance(std::span<Traveller* const> travellers, float seconds) {
    FindRoutes(travellers);

    members.clear();
    for (Traveller* traveller : travellers) {
        traveller->Steer(seconds);
        const Vec3 position = traveller->Position();
        members.push_back({traveller, position, traveller->velocity, traveller->desiredVelocity,
                           traveller->agent.radius,
                           CellKey(CellOf(position.x), CellOf(position.z))});
    }
    std::ranges::stable_sort(members, {}, &Member::cell);

    for (const Member& member : members) {
        FindNeighbours(member);
        // One that stands has nothing to dodge, though the others still go round it.
        if (!member.traveller->agent.isStopped) member.traveller->desiredVelocity = Dodge(member);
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

void Crowd::FindNeighbours(const Member& member) {
    neighbours.clear();
    if (member.radius <= 0) return;

    // Those within reach lie in the member's cell and the eight round it, three runs of the order.
    const auto squaredDistance = [&](const Member* other) {
        const Vec3 offset = other->position - member.position;
        return glm::dot(offset, offset);
    };
    const std::int32_t row = CellOf(member.position.x);
    const std::int32_t column = CellOf(member.position.z);
    for (std::int32_t r = row - 1; r <= row + 1; ++r) {
        auto other = std::ranges::lower_bound(members, CellKey(r, column - 1), {}, &Member::cell);
        for (; other != members.end() && other->cell <= CellKey(r, column + 1); ++other) {
            if (&*other != &member && other->radius > 0 &&
                squaredDistance(&*other) < neighbourDistance * neighbourDistance) {
                neighbours.push_back(&*other);
            }
        }
    }
    if (neighbours.size() > mostNeighbours) {
        std::ranges::partial_sort(neighbours, neighbours.begin() + mostNeighbours, {},
                                  squaredDistance);
        neighbours.resize(mostNeighbours);
    }
}

Vec3 Crowd::Dodge(const Member& member) {
    if (member.desiredVelocity == Vec3(0)) return member.desiredVelocity;
    avoidance.reset();
    for (const Member* other : neighbours) {
        if (!IsInTheWay(member.position, member.radius, member.desiredVelocity, other->position,
                        other->radius, other->velocity)) {
            continue;
        }
        avoidance.addCircle(&other->position.x, other->radius, &other->velocity.x,
                            &other->desiredVelocity.x);
    }
    // Not a sample is spent while the way ahead is clear.
    if (avoidance.getObstacleCircleCount() == 0) return member.desiredVelocity;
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
