/*
 * Turns a baked folder into a `GroundLayout`. The file gives points as x and z only, so the land
 * is read first and every later point takes its height from it. `Load` passes the half-filled
 * layout down to the readers, which use nothing of it but `land`. Plants also carry a stance, from
 * which `Place` chooses their height and tilt.
 */
#include "content/grounds/ground_layout.h"

#include "engine/render/texture.h"
#include "engine/scene/data_node.h"
#include "engine/scene/resources.h"

namespace content {
namespace {

using namespace engine;

enum class Stance { Upright, Sloped, Afloat };

std::shared_ptr<const HeightField> ReadLand(const DataNode& data, const Texture& picture) {
    const float size = data.Get<float>("size");
    const Vec2 range = data.Get<Vec2>("heightRange");
    // A row of pixels has one gap fewer than it has pixels: 101 pixels across a size of 200 stand
    // 2 apart. The corner at minus half the size puts the middle of the land at x = z = 0, and the
    // lowest height at `range.x`.
    return std::make_shared<const HeightField>(
        HeightField::FromPicture(picture, size / float(picture.width - 1), range.y - range.x,
                                 {-size / 2, range.x, -size / 2}));
}

// The second number of the pair is the world's z, not a height.
Vec3 ReadPoint(const DataNode& data, const GroundLayout& layout) {
    const Vec2 point = data.As<Vec2>();
    return layout.OnLand({point.x, 0, point.y});
}

std::vector<Vec3> ReadPoints(const DataNode& data, const GroundLayout& layout) {
    std::vector<Vec3> points;
    for (const DataNode& item : data.Items()) points.push_back(ReadPoint(item, layout));
    return points;
}

Stance ReadStance(const DataNode& data) {
    const std::string name = data.As<std::string>();
    if (name == "upright") return Stance::Upright;
    if (name == "sloped") return Stance::Sloped;
    if (name == "afloat") return Stance::Afloat;
    data.Fail("must be upright, sloped or afloat");
}

// Only a sloped plant leans. The other two stay vertical and differ in height: one that is afloat
// ignores the land beneath it and sits at the water level.
Placement Place(const GroundLayout& layout, Stance stance, Vec3 point, float yaw) {
    if (stance == Stance::Sloped) return layout.OnSlope(point, yaw);
    point.y = stance == Stance::Afloat ? GroundLayout::waterLevel : layout.land->HeightAt(point);
    return {point, Euler(0, yaw, 0)};
}

Planting ReadPlanting(const DataNode& data, const std::string& folder, const GroundLayout& layout) {
    Planting planting{.name = data.Get<std::string>("model"),
                      .solid = data.Get<bool>("solid"),
                      .drawDistance = data.Get<float>("drawDistance"),
                      .detail = data.Get<float>("detail"),
                      .sway = data.Get<float>("sway"),
                      .castsShadow = data.Get<bool>("castsShadow")};
    planting.model = Resources::Load<Model>(folder + "/" + planting.name);
    // Without this entry `trunk` stays empty, and the plant gets neither a capsule to bump into
    // nor a round obstacle in the navigation plan.
    if (data.Has("trunk")) {
        const Vec2 trunk = data.Get<Vec2>("trunk");
        planting.trunk = {trunk.x, trunk.y};
    }
    const Stance stance = ReadStance(data["stance"]);

    constexpr std::size_t stride = 4;
    const std::vector<float> numbers = data["placements"].AsList<float>();
    // Checked before the loop, which reads up to `i + 3`: eight numbers make two placements, ten
    // are refused.
    if (numbers.size() % stride != 0) data["placements"].Fail("must be fours of x, z, yaw, scale");
    for (std::size_t i = 0; i < numbers.size(); i += stride) {
        planting.placements.push_back(
            Place(layout, stance, {numbers[i], 0, numbers[i + 1]}, numbers[i + 2]));
        // `Place` knows nothing of scale and leaves it at 1.
        planting.placements.back().scale = numbers[i + 3];
    }
    return planting;
}

}  // namespace

GroundLayout GroundLayout::Load(const std::string& folder) {
    const DataNode data = DataNode::Load(folder + "/layout");
    GroundLayout layout;
    // Must come before the first `ReadPoint`, since `OnLand` reads through this pointer.
    layout.land = ReadLand(data, *Resources::Load<Texture>(folder + "/height"));
    layout.colours = Resources::Load<Texture>(folder + "/colour");
    if (data.Get<bool>("water")) layout.water = Resources::Load<Model>(folder + "/water");
    for (const DataNode& lake : data["lakes"].Items()) {
        // The centre lies on the bed of the lake, not on its surface.
        layout.lakes.push_back({ReadPoint(lake["centre"], layout), lake.Get<float>("radius")});
    }
    layout.camp = ReadPoint(data["camp"]["position"], layout);
    layout.campYaw = data["camp"].Get<float>("yaw");
    layout.fence = ReadPoints(data["fence"], layout);
    layout.spawnPoints = ReadPoints(data["spawnPoints"], layout);
    for (const DataNode& area : data["areas"].Items()) {
        layout.areas.push_back({area.Get<std::string>("name"), ReadPoint(area["centre"], layout),
                                area.Get<float>("radius"), ReadPoints(area["waypoints"], layout),
                                ReadPoints(area["refuges"], layout)});
    }
    if (layout.areas.empty()) data["areas"].Fail("must not be empty");
    for (const DataNode& planting : data["plants"].Items()) {
        layout.plantings.push_back(ReadPlanting(planting, folder, layout));
    }
    return layout;
}

Vec3 GroundLayout::OnLand(Vec3 point) const {
    return {point.x, land->HeightAt(point), point.z};
}

Placement GroundLayout::OnSlope(Vec3 point, float yaw) const {
    // The yaw is applied first, about the vertical, and the tilt after it. The other way round,
    // the yaw would swing the lean away from the slope.
    return {OnLand(point), FromToRotation(axis::up, land->NormalAt(point)) * Euler(0, yaw, 0)};
}

// Tests that the point is on the inner side of each edge, which works only for a convex, clockwise
// ring. For an edge from (0, 0) to x = 0, z = 10, a point at x = 3 gives +30 and one at x = -3
// gives -30. Heights don't matter, as the y of the cross product comes from x and z alone. A point
// on the edge counts as inside, and so does every point when there is no fence.
bool GroundLayout::IsInsideFence(Vec3 point) const {
    for (std::size_t i = 0; i < fence.size(); ++i) {
        const Vec3 side = fence[(i + 1) % fence.size()] - fence[i];
        if (glm::cross(side, point - fence[i]).y < 0) return false;
    }
    return true;
}

}  // namespace content
