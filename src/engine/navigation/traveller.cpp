#include "engine/navigation/traveller.h"

#include <array>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr float arrivalDistance = 0.05f;
/// A destination may stray this far before the way is searched anew; from afar, farther.
constexpr float longestBend = 3;
constexpr float longestBendShare = 0.2f;
constexpr float shortcutInterval = 0.2f;
constexpr float shortcutReach = 30;
constexpr float leastTurningSpeed = 0.2f;

}  // namespace

Traveller::Traveller(NavAgent& agent, std::shared_ptr<const NavMesh> navMesh)
    : agent(agent), mesh(std::move(navMesh)), graph(mesh->Graph()) {
    // Detour wants room to spare beyond a full route.
    way.init(NavGraph::longestRoute + 1);
}

bool Traveller::Locate() {
    const Vec3 position = Flat(agent.Object().transform.Position());
    if (position == placedAt) return true;
    const auto spot = graph.Nearest(position, NavMesh::anyDistance);
    if (!spot) return false;
    way.reset(spot->polygon, &spot->point.x);
    routedTo.reset();
    corner = spot->point;
    return true;
}

bool Traveller::NeedsRoute() {
    if (!agent.Destination()) {
        routedTo.reset();
        return false;
    }
    return !routedTo || !BendTowards(Flat(*agent.Destination()));
}

bool Traveller::BendTowards(Vec3 destination) {
    if (destination == bentTo) return true;
    const float farness = glm::distance(Position(), destination) * longestBendShare;
    if (glm::distance(destination, *routedTo) > std::max(longestBend, farness)) return false;

    bentTo = destination;
    const auto goal = graph.Nearest(destination, NavMesh::anyDistance, way.getFirstPoly());
    if (!goal) return true;
    way.moveTargetPosition(&goal->point.x, &graph.query, &graph.filter);
    return glm::distance(End(), goal->point) < arrivalDistance;
}

void Traveller::FindRoute() {
    const NavGraph::Spot start{way.getFirstPoly(), Position()};
    routedTo = bentTo = Flat(*agent.Destination());
    const auto goal = graph.Nearest(bentTo, NavMesh::anyDistance, start.polygon).value_or(start);
    const std::vector<dtPolyRef> route = graph.Route(start, goal);
    way.setCorridor(&goal.point.x, route.data(), int(route.size()));
    sinceShortcut = shortcutInterval;
}

void Traveller::Steer(float seconds) {
    desiredVelocity = {};
    corner = Position();
    if (!routedTo) return;

    // The next corner gives the heading and the one after it the shortcut's aim. Beyond them what
    // is left of the way is reckoned as the crow flies, which matters only for braking in the last
    // few metres. Each corner more costs a longer walk along the corridor, in every frame, for
    // every agent.
    constexpr int lookAhead = 2;
    std::array<Vec3, lookAhead> corners;
    std::array<unsigned char, lookAhead> flags{};
    std::array<dtPolyRef, lookAhead> polygons{};
    const int count = way.findCorners(&corners[0].x, flags.data(), polygons.data(), lookAhead,
                                      &graph.query, &graph.filter);
    if (count == 0) return;
    corner = corners[0];

    // A route hops from the middle of one polygon's edge to the next, and so makes needless bends.
    sinceShortcut += seconds;
    if (count > 1 && sinceShortcut >= shortcutInterval) {
        sinceShortcut = 0;
        way.optimizePathVisibility(&corners[1].x, shortcutReach, &graph.query, &graph.filter);
    }

    float left = glm::distance(Position(), corners[0]) + glm::distance(corners[count - 1], End());
    for (int i = 1; i < count; ++i) left += glm::distance(corners[i - 1], corners[i]);
    left -= agent.stoppingDistance;
    if (left < arrivalDistance) return;

    // It plans to brake at half its strength, and so never overshoots.
    const float brakingSpeed = std::sqrt(agent.acceleration * left);
    desiredVelocity = Normalized(corner - Position()) * std::clamp(agent.speed, 0.0f, brakingSpeed);
}

void Traveller::Move(float seconds, Vec3 shove) {
    if (agent.isStopped) {
        velocity = desiredVelocity = {};
        return Place(seconds);
    }
    velocity = MoveTowards(velocity, desiredVelocity, agent.acceleration * seconds);
    const Vec3 step = velocity * seconds + shove;
    if (step != Vec3(0)) {
        const Vec3 wanted = Position() + step;
        way.movePosition(&wanted.x, &graph.query, &graph.filter);
    }
    Place(seconds);
}

void Traveller::Place(float seconds) {
    Transform& transform = agent.Object().transform;
    const Vec3 position = mesh->OnLand(Position()) + axis::up * agent.baseOffset;
    if (position != transform.Position()) transform.SetPosition(position);
    if (agent.turnSpeed > 0 && glm::length(velocity) > leastTurningSpeed) {
        transform.SetRotation(
            RotateTowards(transform.Rotation(), LookRotation(velocity), agent.turnSpeed * seconds));
    }
    placedAt = Flat(transform.Position());
}

Vec3 Traveller::Position() const {
    return Flat(glm::make_vec3(way.getPos()));
}

Vec3 Traveller::End() const {
    return Flat(glm::make_vec3(way.getTarget()));
}

}  // namespace engine
