/*
 * Sets out the places that animals move between and are released at, puts each clearing's
 * residents on the ground, and builds the warning ring on the display. BuildWildlife starts with
 * LayWayPoints, because that creates the object in scene.logics.spawnSlot which Populate then
 * passes on with each animal. Both take their places from the clearings of the ground's layout and
 * filter them by where the camp lies, each by a rule of its own.
 */
#include "content/animals/wildlife.h"

#include <algorithm>

#include "content/animals/species.h"
#include "content/theme/theme.h"
#include "engine/core/random.h"
#include "engine/scene/data_node.h"
#include "hunt/animals/vel_danger.h"
#include "hunt/animals/vel_points.h"
#include "hunt/quests/vel_game_logics.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

// Metres.
constexpr float campPeace = 45;    ///< Farther than any wandering predator sees.
constexpr float nearestGame = 52;  ///< Farther than any prey does.
constexpr float herdSpread = 3;

constexpr std::size_t releasePoints = 10;

/// Beyond one straight line, so that the way between two such points keeps clear of the camp too.
bool IsAwayFromCamp(const GroundLayout& layout, Vec3 point) {
    // The dot product is how many metres the point lies ahead of the camp, whatever its distance
    // to the side. A point 40 m ahead and 60 m aside is 72 m away and still fails, as 40 is not
    // over 45.
    const Vec3 ahead = Euler(0, layout.campYaw, 0) * axis::forward;
    return glm::dot(point - layout.camp, ahead) > campPeace;
}

void SortByDistance(std::vector<Vec3>& points, Vec3 from) {
    std::ranges::stable_sort(points, {}, [from](Vec3 point) { return glm::distance(point, from); });
}

/// Those nearest to the camp come first.
std::vector<Vec3> GrazingOf(const Area& area, const GroundLayout& layout) {
    // Distance alone counts here, not IsAwayFromCamp, so residents may start beside or behind the
    // camp. The result is empty if every way-point is nearer than 52 m.
    std::vector<Vec3> places = area.waypoints;
    std::erase_if(places,
                  [&](Vec3 place) { return glm::distance(place, layout.camp) < nearestGame; });
    SortByDistance(places, layout.camp);
    return places;
}

/// In the clearings nearest to the camp, so that a quest's time goes on the hunt and not the walk.
void LayReleasePoints(HuntScene& scene, SceneObject& parent) {
    const GroundLayout& layout = scene.ground.ground->layout;
    std::vector<Vec3> places;
    for (const Area& area : layout.areas) std::ranges::copy(area.waypoints, back_inserter(places));
    std::erase_if(places, [&](Vec3 place) {
        return !IsAwayFromCamp(layout, place) ||
               glm::distance(place, layout.camp) < 1.5f * nearestGame;
    });
    SortByDistance(places, layout.camp);
    // With fewer than ten places, a bare resize would pad the list with points that no clearing
    // has.
    places.resize(std::min(places.size(), releasePoints));
    for (const Vec3& place : places) {
        scene.logics.respawns.emplace_back(parent.AddChild("Release point", place));
    }
}

void Populate(HuntScene& scene, const std::string& areaName, const DataNode& residents) {
    const GroundLayout& layout = scene.ground.ground->layout;
    const auto area = std::ranges::find(layout.areas, areaName, &Area::name);
    if (area == layout.areas.end()) residents.Fail("is no clearing of this ground");
    const std::vector<Vec3> places = GrazingOf(*area, layout);
    // The loop below takes `next` modulo the number of places, so an empty list must not get past
    // here.
    if (places.empty()) residents.Fail("is too near the camp");

    // Runs on from one species to the next, so that they share out the places: with three places,
    // two deer take the first and second, and two foxes the third and then the first again.
    std::size_t next = 0;
    for (const auto& [name, count] : residents.Members()) {
        for (int i = 0; i < count.As<int>(); ++i) {
            const Vec3& place = places[next++ % places.size()];
            Instantiate(AnimalTemplate(name),
                        layout.OnLand(place + VelPoints::GetRandomPoint(place, herdSpread)),
                        Euler(0, Random::Range(0.0f, 360.0f), 0), scene.logics.spawnSlot.Get());
        }
    }
}

}  // namespace

void LayWayPoints(HuntScene& scene) {
    const GroundLayout& layout = scene.ground.ground->layout;
    SceneObject& parent = CreateObject("Way-points");
    auto& points = parent.Add<VelPoints>();
    for (const Area& area : layout.areas) {
        for (const std::vector<Vec3>* places : {&area.waypoints, &area.refuges}) {
            for (const Vec3& place : *places) {
                if (IsAwayFromCamp(layout, place))
                    points.AddPoint(parent.AddChild(area.name, place));
            }
        }
    }
    // These places pass IsAwayFromCamp too, so each has a way-point object already; the second
    // object goes into respawns and not into `points`.
    LayReleasePoints(scene, parent);
    scene.logics.spawnSlot = CreateObject("Animals");
}

void BuildWildlife(HuntScene& scene) {
    LayWayPoints(scene);
    const DataNode ground = DataNode::Load("data/wildlife")[scene.ground.ground->name];
    for (const auto& [area, residents] : ground.Members()) Populate(scene, area, residents);
}

void BuildDangerIndicator(HuntScene& scene) {
    constexpr float ringSide = 250;
    SceneObject& indicator = At(Box(scene.hud, "Danger", Vec2(ringSide)), anchor::centre);
    auto& group = indicator.Add<FadeGroup>();
    group.alpha = 0;
    Image& outerRing = At(ProgressRing(indicator, ringSide, palette::danger), anchor::centre);
    // Thin, because the hunter has to aim through it.
    for (Image* ring : outerRing.Object().FindAllInChildren<Image>()) ring->shape.outline = 4;

    // At rest it points to the right.
    SceneObject& arrow = Filling(Box(indicator, "Arrow"));
    // Icon and badge hang from the right edge of a box that fills the indicator, so that turning
    // the box about its middle carries both round the ring.
    At(Tinted(Icon(arrow, "danger", 48), palette::danger), anchor::right, {-74, 0});
    SceneObject& badge = At(Box(arrow, "Warning", Vec2(52)), anchor::right, {-26, 0});
    Surface(badge, palette::panel, measure::pill);
    At(Tinted(Icon(badge, "paw", 28), palette::danger), anchor::centre);

    auto& danger = arrow.Add<Vel_Danger>();
    danger.dangerIndicator = group;
    danger.inidicator01 = outerRing;
    danger.inidicator02 = At(ProgressRing(badge, 52, palette::danger), anchor::centre);
    danger.Ticone = badge;
}

}  // namespace content
