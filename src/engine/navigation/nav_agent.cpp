/*
 * Moves the enabled agents together over the mesh of the surface that was enabled last. Each agent
 * gets a traveller on that mesh, which does its walking, and those that can be located there are
 * handed to the crowd in one call.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/core/roster.h"
#include "engine/navigation/crowd.h"

namespace engine {
namespace {

PerRunRef<NavSurface> surface;
PerRun<Roster<NavAgent>> agents;
PerRun<Crowd> crowd;

}  // namespace

std::shared_ptr<const NavMesh> NavSurface::CurrentMesh() {
    return surface ? surface->mesh : nullptr;
}

void NavSurface::OnEnabled() {
    surface = this;
}

void NavSurface::OnDisabled() {
    // If B was enabled after A, disabling A must leave B in place.
    if (surface.Get() == this) surface = nullptr;
}

// Defined here because the header knows `Traveller` only by name, and unique_ptr needs the whole
// type to delete it.
NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

Vec3 NavAgent::Velocity() const {
    return traveller ? traveller->velocity : Vec3(0);
}

Vec3 NavAgent::DesiredVelocity() const {
    return traveller ? traveller->desiredVelocity : Vec3(0);
}

Vec3 NavAgent::SteeringTarget() const {
    return traveller ? traveller->SteeringTarget() : Object().transform.Position();
}

void NavAgent::AdvanceAll() {
    const std::shared_ptr<const NavMesh> mesh = NavSurface::CurrentMesh();
    std::vector<Traveller*> travellers;
    agents->ForEach([&](NavAgent& agent) {
        // A new mesh means a new traveller in the same pass; the destination is the agent's own
        // and survives the change.
        if (agent.traveller && !agent.traveller->IsOn(mesh.get())) agent.traveller.reset();
        if (mesh && !agent.traveller) agent.traveller = std::make_unique<Traveller>(agent, mesh);
        if (mesh && agent.traveller->Locate()) travellers.push_back(agent.traveller.get());
    });
    if (!travellers.empty()) crowd->Advance(travellers, Time::Delta());
}

void NavAgent::OnEnabled() {
    agents->Add(*this);
}

void NavAgent::OnDisabled() {
    agents->Remove(*this);
    traveller.reset();
    destination.reset();
}

}  // namespace engine
