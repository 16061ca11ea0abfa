/*
 * Turns a recipe into the files of one ground. The Plan shapes the Terrain, and one Scatter places
 * things on it in order of precedence: the camp, the areas of the clearings, the spawn points,
 * then the plants in recipe order. Each step reserves room that later ones must respect, and the
 * shade of sown plants goes back into the terrain. The images are therefore written after the last
 * plant, and the layout, which gathers facts all along the way, comes last.
 */
#include "bake/land/ground.h"

#include <nlohmann/json.hpp>

#include "bake/land/plants.h"
#include "bake/land/scatter.h"
#include "bake/land/surface.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

// These three counts are upper limits, since Scatter leaves out a sector where it finds no place.
constexpr int waypointsPerClearing = 8;
constexpr int refugesPerClearing = 6;
constexpr int spawnPointCount = 16;
// Least and greatest distance from the camp's centre.
const Vec2 spawnRing{48, 72};

/// To the centimetre, which keeps the file short.
double Rounded(float value) {
    // The sum is done in double because a float such as 0.1f would be written out with its binary
    // error, as 0.10000000149.
    return std::round(double(value) * 100) / 100;
}

Json ToJson(Vec2 point) {
    return {Rounded(point.x), Rounded(point.y)};
}

Json ToJson(const std::vector<Vec2>& points) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json list = Json::array();
    for (const Vec2& point : points) list.push_back(ToJson(point));
    return list;
}

Json CampLayout(const Plan& plan) {
    // Plan insists on at least one clearing and rejects one centred on the camp, so there is a
    // first clearing and the outlook has a direction.
    const Vec2 outlook = plan.clearings.front().centre - plan.camp.centre;
    // With x before z, the angle matches Heading: an outlook of (10, 0) gives a yaw of 90, to the
    // right.
    return {{"position", ToJson(plan.camp.centre)},
            {"yaw", Rounded(glm::degrees(std::atan2(outlook.x, outlook.y)))}};
}

Json AreaLayout(const Clearing& clearing, Scatter& scatter, const Random& random) {
    // For a radius of 40, waypoints lie 6 to 28 from the centre and refuges 55 to 90, outside the
    // clearing. The braces are evaluated in order, so the waypoints get their room before the
    // refuges.
    const Vec2 open = Vec2(0.15f, 0.7f) * clearing.radius;
    const Vec2 beyond = Vec2(15, 50) + clearing.radius;
    return {{"name", clearing.name},
            {"centre", ToJson(clearing.centre)},
            {"radius", clearing.radius},
            {"waypoints",
             ToJson(scatter.Waypoints(clearing.centre, open, waypointsPerClearing, random))},
            {"refuges",
             ToJson(scatter.Waypoints(clearing.centre, beyond, refugesPerClearing, random))}};
}

Json PlantLayout(const std::string& name, const Plant& plant,
                 const std::vector<Placement>& placements) {
    // Indexed by the value of Stance, so the names must keep the order of that enum.
    constexpr const char* stances[] = {"upright", "sloped", "afloat"};
    Json layout{{"model", name}, {"stance", stances[int(plant.stance)]}};
    if (plant.trunk) layout["trunk"] = ToJson(*plant.trunk);
    layout["solid"] = plant.solid;
    layout["drawDistance"] = Rounded(plant.drawing.distance);
    layout["detail"] = Rounded(plant.drawing.detail);
    layout["sway"] = Rounded(plant.drawing.sway);
    layout["castsShadow"] = plant.drawing.castsShadow;
    // Four numbers for each: x, z, yaw, scale. The height is the terrain's.
    Json numbers = Json::array();
    for (const Placement& placement : placements) {
        numbers.push_back(Rounded(placement.position.x));
        numbers.push_back(Rounded(placement.position.y));
        // Yaw is cut to whole degrees.
        numbers.push_back(int(placement.yaw));
        numbers.push_back(Rounded(placement.scale));
    }
    layout["placements"] = std::move(numbers);
    return layout;
}

}  // namespace

void BakeGround(const Recipe& recipe, const Output& output) {
    const Random random(recipe["seed"].Integer(0, 1'000'000));
    const Plan plan(recipe);
    Terrain terrain(plan, random);
    Scatter scatter(terrain);
    // Comes before any other placement, so that nothing that needs room lands in the inner four
    // fifths of the camp.
    scatter.Reserve(plan.camp.centre, plan.camp.radius * 0.8f);

    Json layout{{"size", plan.size},
                {"heightRange", ToJson(HeightRange(terrain))},
                {"camp", CampLayout(plan)},
                {"fence", ToJson(plan.Fence())}};
    for (const Clearing& clearing : plan.clearings) {
        // Pushing to a missing key creates the array, which is enough here because there is at
        // least one clearing. Lakes and plants may be absent, so their arrays are created first.
        layout["areas"].push_back(AreaLayout(clearing, scatter, random.For(clearing.name)));
    }
    layout["spawnPoints"] =
        ToJson(scatter.Waypoints(plan.camp.centre, spawnRing, spawnPointCount, random));

    layout["lakes"] = Json::array();
    for (const Place& lake : plan.lakes) {
        layout["lakes"].push_back({{"centre", ToJson(lake.centre)}, {"radius", lake.radius}});
    }

    layout["plants"] = Json::array();
    for (const Recipe& species : recipe["plants"].Items()) {
        const Random own = random.For(species.Name());
        const Plant plant = GrowPlant(species, own.For("shape"));
        const std::vector<Placement> placements = scatter.Sow(species, own);
        // The shade must be cast before the next species is sown, because a habitat may depend on
        // it. It grows with the scale of the placement.
        for (const Placement& placement : placements) {
            if (plant.shadeRadius == 0) break;
            terrain.CastShade(placement.position, plant.shadeRadius * placement.scale);
        }
        (output / species.Name()).Write(WithDetailLevels(plant.levels, plant.material));
        layout["plants"].push_back(PlantLayout(species.Name(), plant, placements));
    }

    const Mesh water = WaterSheet(terrain);
    // The flag is written either way, and tells whether there is a water model to load.
    layout["water"] = !water.Triangles().empty();
    if (!water.Triangles().empty()) {
        const Material material{.name = "water", .blended = true};
        (output / "water").Write(Model{.nodes = {{.name = "water", .parts = {{water, material}}}}});
    }
    (output / "height").Write(HeightImage(terrain));
    (output / "colour").Write(ColourImage(terrain, recipe["soil"], random));
    (output / "layout").Write(".json", layout.dump());
}

}  // namespace bake
