/// Thousands of copies of one model, such as all the birches of a ground. They are culled by cell,
/// and each detail level in sight is one draw call for each of its materials.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/listed.h"
#include "engine/render/model.h"
#include "engine/render/sight.h"

namespace engine {

class Scatter : public Listed<Scatter> {
public:
    /// In world space, whatever the object's transform.
    struct Placement {
        Vec3 position;
        float scale = 1;
        Quat rotation;
        Color tint;  ///< Multiplies the model's colours; channels may exceed 1.
    };

    /// The placements in sight at one detail level.
    struct Batch {
        std::vector<Placement> placements;
        float nearest = 0;  ///< Metres from the eye.
    };

    /// Metres. Copies shrink into the ground as they near it. A scope and `Quality` stretch it.
    float drawDistance = 1000;
    float detail = 1;  ///< At 2, each level is kept twice as far away as at 1.
    float sway = 0;    ///< Metres by which the wind moves the model's top.
    bool castsShadow = true;
    /// Grass and the like, which `Quality::groundCover` thins out evenly.
    bool isGroundCover = false;

    /// Takes the levels and materials of the model's first node that has a mesh; throws if none
    /// has.
    Scatter(const Model& model, std::span<const Placement> placements);

    const std::vector<std::shared_ptr<const Mesh>>& Levels() const { return levels; }
    const std::vector<Material>& Materials() const { return materials; }

    /// What `Gather` fills, and the room that it works in. Kept from frame to frame, it lets a
    /// frame gather without allocating, once it has grown to what the views need.
    struct Gathering {
        std::vector<Batch> batches;  ///< One for each level.
        std::vector<std::vector<float>> distances;
        std::vector<std::uint32_t> order;
        std::vector<Placement> sorted;
    };

    /// Fills the gathering's batches with what this sight sees.
    void Gather(const Sight& sight, Gathering& gathering) const;

private:
    struct Cell {
        Bounds bounds;
        std::vector<Placement> placements;
    };

    Vec3 CentreOf(const Placement& placement) const;

    std::vector<std::shared_ptr<const Mesh>> levels;
    std::vector<Material> materials;
    Bounds modelBounds;
    std::vector<Cell> cells;
};

}  // namespace engine
