#include "content/hunt/forage.h"

#include <algorithm>

#include "content/hunt/use_point.h"
#include "engine/render/mesh_renderer.h"
#include "hunt/player/energy_controll.h"
#include "hunt/world/movers.h"
#include "hunt/world/props.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

constexpr float energy = 15;      ///< Of the hunter's 100.
constexpr float regrowth = 180;   ///< Seconds of game time.
constexpr float reach = 2.2f;     ///< Metres.
constexpr float sunk = 0.5f;      ///< How far below the land it starts to grow back.
constexpr float growth = 0.004f;  ///< Metres a frame, so about two seconds to come up.
const Vec3 besideTheWay{1.6f, 0, 1.2f};

/// Lets the plant come up out of the ground whenever it is back, though not at the start.
class Regrowth : public Component {
public:
    Ref<VelTweener> plant;

private:
    void OnEnabled() override {
        if (std::exchange(isFirst, false)) return;
        plant->PlayTween(-axis::up * sunk, {}, growth);
    }

    bool isFirst = true;
};

const Planting* ForagePlant(const Ground& ground) {
    const auto& plantings = ground.layout.plantings;
    const auto planting = std::ranges::find(plantings, ground.record.forage, &Planting::name);
    if (planting != plantings.end()) return &*planting;
    Log::Error("The {} has no plant called \"{}\" to forage", ground.name, ground.record.forage);
    return nullptr;
}

}  // namespace

std::vector<Vec3> ForagePlaces(const GroundLayout& layout) {
    std::vector<Vec3> places;
    for (const Area& area : layout.areas) {
        if (area.waypoints.empty()) continue;
        for (const std::size_t index : {std::size_t(0), area.waypoints.size() / 2}) {
            const Vec3 beside = layout.OnLand(area.waypoints[index] + besideTheWay);
            // Not in the water, nor against the fence: the way-point itself is open ground.
            const bool isDry = beside.y > GroundLayout::waterLevel + 0.3f;
            places.push_back(isDry && layout.IsInsideFence(beside) ? beside
                                                                   : area.waypoints[index]);
        }
    }
    return places;
}

void BuildForage(HuntScene& scene) {
    const Ground& ground = *scene.ground.ground;
    const Planting* plant = ForagePlant(ground);
    if (!plant) return;
    SceneObject& all = CreateObject("Forage");
    for (const Vec3& place : ForagePlaces(ground.layout)) {
        SceneObject& spot = all.AddChild(plant->name, place);
        SceneObject& body = spot.AddChild("Plant");
        AddModel(body, *plant->model);
        spot.Add<Regrowth>().plant = body.Add<VelTweener>();

        auto& bonus = spot.Add<DornBonus>();
        bonus.ActiveTime = regrowth;
        UsePoint(spot, reach).onUse.Add(bonus, [&bonus] {
            EnergyControll::Instance->AddEnergy(energy);
            bonus.DisableBonus();
        });
    }
}

}  // namespace content
