/*
 * Puts a ground into the scene in two stages. `BuildScenery` sets the environment and hangs sun,
 * land, camp, plants and water under one root; `BuildGround` calls it and then adds the fence
 * walls, the plant colliders and the navigation mesh. Both work from the `Ground` that
 * `Ground::Named` keeps, and the `GroundScene` they return holds on to it.
 */
#include "content/grounds/ground_scene.h"

#include "content/grounds/obstacles.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scatter.h"
#include "engine/render/terrain.h"
#include "hunt/world/movers.h"

namespace content {
namespace {

using namespace engine;

Light& AddSun(SceneObject& root, const GroundRecord& record) {
    SceneObject& object = root.AddChild("Sun");
    object.transform.SetLocalRotation(record.sunRotation);
    auto& sun = object.Add<Light>();
    sun.kind = Light::Kind::Sun;
    sun.color = record.sunColor;
    sun.intensity = record.sunIntensity;
    return sun;
}

SceneObject& AddLand(SceneObject& root, const GroundLayout& layout) {
    SceneObject& land = root.AddChild("Land");
    land.tag = "ground";
    land.Add<Terrain>(layout.land, layout.colours);
    land.Add<HeightFieldCollider>().field = layout.land;
    return land;
}

void AddWater(SceneObject& root, const Model& model, const GroundRecord& record) {
    SceneObject& water = *AddModel(root, model).at(0);
    water.tag = "water";
    auto& renderer = water.Get<MeshRenderer>();
    renderer.castsShadow = false;
    renderer.MainMaterial().color = record.waterColor;

    auto& surface = water.Add<MeshCollider>();
    surface.mesh = renderer.levels.at(0);
    // The same role as the thin stems in the plant colliders: it stops a bullet but not the
    // hunter.
    surface.role = Collider::Role::Target;

    // The ripples drift by a share of the current in every physics step.
    water.Add<hunt::WaterSimpleScript>().offestValue = record.current * Time::physicsStep;
}

/// A little lighter or darker, and a little yellower or redder, so that no two neighbours match.
Color Tint(RandomStream& random, float hueSpread) {
    // Red and blue stay equal and only green strays, towards yellow when raised and red when
    // lowered. At a brightness of 1 and a spread of 0.1, green lies between 0.9 and 1.1.
    const float brightness = random.Range(0.9f, 1.08f);
    return {brightness, brightness * (1 + random.Range(-hueSpread, hueSpread)), brightness};
}

void AddPlants(SceneObject& root, const GroundLayout& layout, float hueSpread) {
    SceneObject& plants = root.AddChild("Plants");
    RandomStream random;
    for (const Planting& planting : layout.plantings) {
        std::vector<Scatter::Placement> placements;
        for (const auto& [position, rotation, scale] : planting.placements) {
            // Whatever doesn't sway counts as stone and goes untinted.
            const bool isStone = planting.sway == 0;
            // Scale comes before rotation here, the reverse of the layout's own `Placement`.
            placements.push_back(
                {position, scale, rotation, isStone ? colors::white : Tint(random, hueSpread)});
        }
        auto& scatter = plants.AddChild(planting.name).Add<Scatter>(*planting.model, placements);
        scatter.drawDistance = planting.drawDistance;
        scatter.detail = planting.detail;
        scatter.sway = planting.sway;
        scatter.castsShadow = planting.castsShadow;
        // Too low to cast a shadow is low enough to be thinned out.
        scatter.isGroundCover = !planting.castsShadow;
    }
}

}  // namespace

GroundScene BuildScenery(const std::string& name) {
    const std::shared_ptr<Ground> ground = Ground::Named(name);
    const GroundLayout& layout = ground->layout;
    Environment::Current() = ground->record.environment;

    SceneObject& root = CreateObject("Ground");
    // The initialisers run in the order written, so the children are added to the root as sun,
    // land, fence and camp. The fence is still an empty object at this point.
    GroundScene scene{.ground = ground,
                      .sun = AddSun(root, ground->record),
                      .land = AddLand(root, layout),
                      .fence = root.AddChild("Fence"),
                      .camp = BuildCamp(root, layout)};
    AddPlants(root, layout, ground->record.hueSpread);
    if (layout.water) AddWater(root, *layout.water, ground->record);
    return scene;
}

// Everything solid is added to objects that `BuildScenery` has already made, so it has to run
// first.
GroundScene BuildGround(const std::string& name) {
    GroundScene scene = BuildScenery(name);
    SceneObject& root = scene.land.Root();
    AddFence(scene.fence, scene.ground->layout);
    // Found by the name that `AddPlants` gives it, so the two must change together.
    AddPlantColliders(root.GetChild("Plants"), scene.ground->layout);
    // Asks for the ground again because `scene.ground` is const and `Navigation` is not. This is
    // the step that may wait, if the mesh is still being worked out.
    root.Add<NavSurface>().mesh = Ground::Named(name)->Navigation();
    return scene;
}

}  // namespace content
