/// Where everything stands on a baked ground: its layout.json, laid onto its heights.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/height_field.h"
#include "engine/render/model.h"

namespace content {

struct Placement {
    engine::Vec3 position;
    engine::Quat rotation;
    float scale = 1;
};

/// All the plants, or rocks, of one model.
struct Planting {
    struct Trunk {
        float radius = 0;
        float height = 0;
    };

    std::string name;
    std::shared_ptr<const engine::Model> model;
    std::optional<Trunk> trunk;
    bool solid = false;  ///< Its whole outline is in the way, as a rock's is.
    // As in `engine::Scatter`.
    float drawDistance = 0;
    float detail = 1;
    float sway = 0;
    bool castsShadow = true;
    std::vector<Placement> placements;
};

/// A clearing, where game lives.
struct Area {
    std::string name;
    engine::Vec3 centre;
    float radius = 0;
    std::vector<engine::Vec3> waypoints;  ///< In the open, to graze and wander between.
    std::vector<engine::Vec3> refuges;    ///< In the country around, to flee to.
};

struct GroundLayout {
    struct Lake {
        engine::Vec3 centre;
        float radius = 0;
    };

    /// From a folder of the resources. Throws `ResourceError` for what is missing or damaged.
    static GroundLayout Load(const std::string& folder);

    static constexpr float waterLevel = 0;

    /// The point of the land above or below this one.
    engine::Vec3 OnLand(engine::Vec3 point) const;
    /// Stands on the land there, facing that way and leaning with the slope.
    Placement OnSlope(engine::Vec3 point, float yaw) const;
    bool IsInsideFence(engine::Vec3 point) const;

    std::shared_ptr<const engine::HeightField> land;
    std::shared_ptr<const engine::Texture> colours;
    std::shared_ptr<const engine::Model> water;  ///< Null on a dry ground.
    std::vector<Lake> lakes;
    engine::Vec3 camp;
    float campYaw = 0;                      ///< It looks out over the first area.
    std::vector<engine::Vec3> fence;        ///< The corners of a convex ring, clockwise.
    std::vector<Area> areas;                ///< At least one.
    std::vector<engine::Vec3> spawnPoints;  ///< All round the camp, for waves of enemies.
    std::vector<Planting> plantings;
};

}  // namespace content
