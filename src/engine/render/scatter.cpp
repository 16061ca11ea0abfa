#include "engine/render/scatter.h"

#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

constexpr float cellSize = 32;  ///< Metres.
/// The last share of the draw distance, over which a copy shrinks away.
constexpr float shrinkingShare = 0.2f;

}  // namespace

Scatter::Scatter(const Model& model, std::span<const Placement> placements) {
    const auto node = std::ranges::find_if(
        model.nodes, [](const Model::Node& candidate) { return !candidate.levels.empty(); });
    if (node == model.nodes.end()) throw std::invalid_argument("A scattered model needs a mesh");
    levels = node->levels;
    materials = node->materials;
    modelBounds = levels[0]->bounds;

    std::map<std::pair<float, float>, Cell> grid;
    for (const Placement& placement : placements) {
        const Vec3 place = glm::floor(placement.position / cellSize);
        Cell& cell = grid[{place.x, place.z}];
        cell.placements.push_back(placement);
        cell.bounds.Hold(CentreOf(placement), modelBounds.Radius() * placement.scale);
    }
    for (auto& [place, cell] : grid) cells.push_back(std::move(cell));
}

Vec3 Scatter::CentreOf(const Placement& placement) const {
    return placement.position + placement.rotation * modelBounds.Centre() * placement.scale;
}

void Scatter::Gather(const Sight& sight, Gathering& gathering) const {
    // Growing with the root of the zoom, the wedge of ground in sight keeps its area. Detail grows
    // a little faster, but not by the whole zoom, as that of a single thing such as an animal
    // does: through a scope, copies by the hundred fill the view.
    const float zoom = std::max(sight.zoom, 1.0f);
    const float limit = drawDistance * sight.detail * std::sqrt(zoom);
    Sight scenery = sight;
    scenery.zoom = std::pow(zoom, 0.7f);
    const float modelRadius = modelBounds.Radius();

    std::vector<Batch>& batches = gathering.batches;
    std::vector<std::vector<float>>& distances = gathering.distances;
    batches.resize(levels.size());
    distances.resize(levels.size());
    for (std::size_t level = 0; level < levels.size(); ++level) {
        batches[level].placements.clear();
        batches[level].nearest = limit;
        distances[level].clear();
    }
    for (const Cell& cell : cells) {
        const Vec3 closest = glm::clamp(sight.eye, cell.bounds.min, cell.bounds.max);
        if (glm::distance(closest, sight.eye) > limit) continue;
        if (!sight.Sees(cell.bounds.Centre(), cell.bounds.Radius())) continue;

        for (std::size_t i = 0; i < cell.placements.size(); ++i) {
            // Steps of the golden ratio leave every stretch of a cell with its share.
            constexpr double goldenStep = 0.6180339887;
            const double rank = std::fmod(double(i) * goldenStep, 1.0);
            if (isGroundCover && rank >= double(sight.groundCover)) continue;
            const Placement& placement = cell.placements[i];
            const float distance = glm::distance(placement.position, sight.eye);
            const float radius = modelRadius * placement.scale;
            if (distance >= limit || !sight.Sees(CentreOf(placement), radius)) continue;

            const int level = scenery.LevelFor(radius * detail, distance, int(levels.size()));
            Batch& batch = batches[level];
            batch.nearest = std::min(batch.nearest, distance);
            batch.placements.emplace_back(placement).scale *=
                Clamp01((1 - distance / limit) / shrinkingShare);
            distances[level].push_back(distance);
        }
    }
    // Near to far, so that the depth of the first copies hides the pixels of those behind them.
    std::vector<std::uint32_t>& order = gathering.order;
    std::vector<Placement>& sorted = gathering.sorted;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        std::vector<Placement>& placements = batches[level].placements;
        order.resize(placements.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, {}, [&](std::uint32_t i) { return distances[level][i]; });
        sorted.clear();
        for (const std::uint32_t i : order) sorted.push_back(placements[i]);
        placements.swap(sorted);
    }
}

}  // namespace engine
