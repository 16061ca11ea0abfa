/*
 * Loads a ground's record and layout, keeps the latest ground for reuse, and splits the work on
 * its navigation into steps that can run one at a time. The steps and whoever asks for the ground
 * afterwards meet through Named, which returns the same object until a different name is asked
 * for.
 */
#include "content/grounds/ground.h"

#include "content/grounds/obstacles.h"
#include "engine/core/per_run.h"
#include "engine/scene/data_node.h"

namespace content {
namespace {

using namespace engine;

constexpr int navigationSteps = 20;

PerRun<std::shared_ptr<Ground>> lastGround;

}  // namespace

GroundRecord GroundRecord::Load(const std::string& name) {
    const DataNode data = DataNode::Load("data/grounds")[name];
    const DataNode sun = data["sun"];
    return {.environment = {.fogColor = data["fog"].Get<Color>("colour"),
                            .fogDensity = data["fog"].Get<float>("density"),
                            .ambientSky = data["ambient"].Get<Color>("sky"),
                            .ambientGround = data["ambient"].Get<Color>("ground"),
                            .dayZenith = data["sky"].Get<Color>("zenith"),
                            .cloudCover = data["sky"].Get<float>("clouds"),
                            .mountainHeight = data["mountains"].Get<float>("height"),
                            .mountainSnow = data["mountains"].Get<float>("snow"),
                            .wind = data.Get<float>("wind")},
            .sunColor = sun.Get<Color>("colour"),
            .sunIntensity = sun.Get<float>("intensity"),
            .sunRotation = Euler(sun.Get<float>("height"), sun.Get<float>("heading"), 0),
            .hueSpread = data.Get<float>("hueSpread"),
            .waterColor = data["water"].Get<Color>("colour"),
            .current = data["water"].Get<Vec2>("current"),
            .forage = data.Get<std::string>("forage")};
}

Ground::Ground(const std::string& name)
    : name(name), record(GroundRecord::Load(name)), layout(GroundLayout::Load("grounds/" + name)) {}

// Planned at the first call; later calls get the same build, so that each step goes on from where
// the last one stopped.
NavMeshBuild& Ground::NavigationWork() {
    return navigation ? *navigation : navigation.emplace(PlanNavigation(layout));
}

std::shared_ptr<Ground> Ground::Named(const std::string& name) {
    std::shared_ptr<Ground>& ground = *lastGround;
    // Only one ground is kept. Asking for another lets go of the old one, which then lives only as
    // long as someone else holds it.
    if (!ground || ground->name != name) ground = std::make_shared<Ground>(name);
    return ground;
}

SceneDefinition::Steps Ground::Preparation(const std::string& name) {
    SceneDefinition::Steps steps;
    for (int step = 0; step < navigationSteps; ++step) {
        // With 20 steps the shares run 0, 0.05 and so on up to 0.95, and the step after the loop
        // asks for the navigation itself.
        const float share = float(step) / navigationSteps;
        // The name is copied, since the steps run after this function has returned.
        steps.push_back([name, share] { Named(name)->NavigationWork().WorkUntil(share); });
    }
    steps.push_back([name] { Named(name)->Navigation(); });
    return steps;
}

}  // namespace content
