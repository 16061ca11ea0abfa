/*
 * Works out height, slope and ground cover for a square grid of points from a plan. The Terrain
 * constructor makes two passes: Surveyor shapes each point by itself, then slopes are read from
 * the heights of neighbouring points. The order of steps within a survey matters, since each
 * blends its own shape over the height so far, and Wood reads the `kept` and `shore` that others
 * have set. Once built, the sites change only through CastShade.
 */
#include "bake/land/terrain.h"

namespace bake {
namespace {

constexpr float wadingDepth = 0.9f;  ///< No water is deeper, so all of it can be crossed on foot.
// Both the floor of hollows in RaiseLand and the height at which banks level off in CarveWater, so
// low land and banks meet without a step.
constexpr float bankHeight = 0.9f;
constexpr float valleyWidth = 62;
constexpr float campDip = 0.055f;
constexpr float trailWidth = 1.5f;

/// Works out one site after another. Each step shapes what the steps before have left.
class Surveyor {
public:
    Surveyor(const Plan& plan, const Random& random)
        : plan(plan),
          rolling(random.For("rolling"), 210, 3),
          ridging(random.For("ridging"), 260),
          crags(random.For("crags"), 130, 3),
          bumps(random.For("bumps"), 17, 2),
          fringes(random.For("fringes"), 46, 2),
          groves(random.For("groves"), 105, 2) {}

    Site Survey(Vec2 position) const {
        Site site{.position = position, .outwardness = plan.Outwardness(position)};
        const float fringe = fringes(position);
        RaiseLand(site);
        for (const Clearing& clearing : plan.clearings) Clear(site, clearing, fringe);
        OpenOutlook(site, fringe);
        CarveWater(site, fringe);
        // Comes before the camp, so that the camp's plane smooths the bumps away. They grow
        // eightfold towards the rim, from 0.17 to 1.36 times the noise.
        site.height += 0.17f * bumps(position) * (1 + 7 * Ramp(0.8f, 0.95f, site.outwardness));
        PitchCamp(site, fringe);
        for (const Course& trail : plan.trails) {
            const float distance = trail.DistanceTo(position);
            // Full within 0.6 of the trail's line, gone at 3.1. The larger value wins, which keeps
            // the camp's own trodden ground; PitchCamp assigns that outright, so it has to run
            // first.
            site.trodden = std::max(site.trodden, Ramp(trailWidth + 1.6f, 0.6f, distance));
        }
        Wood(site);
        return site;
    }

private:
    // The blend bank + ln(1 + e^(h - bank)) leaves high land almost as it is and flattens low land
    // towards 0.9: a height of 0.9 becomes 1.59, one of -5 about 0.9. The cap at 80 keeps the
    // exponential within a float, so land levels off at 80.9 before the rim is added.
    void RaiseLand(Site& site) const {
        const Vec2 at = site.position;
        const float crest = Ramp(0.6f, 0, std::abs(ridging(at)));
        site.height = plan.level + plan.roll * rolling(at) + plan.ridges * crest;
        for (const Place& hill : plan.hills) {
            site.height += hill.height * Ramp(hill.radius, 0, glm::distance(at, hill.centre));
        }
        // Hollows bottom out above the water, which is only where the plan puts it.
        site.height = bankHeight + std::log1p(std::exp(std::min(site.height - bankHeight, 80.0f)));

        const float climb = Ramp(0.68f, 1.06f, site.outwardness);
        site.height += plan.rim * climb * std::sqrt(climb) * (1.15f - 0.5f * std::abs(crags(at)));
    }

    /// A clearing is a shallow dish, so that all of it can be seen from anywhere on its edge.
    static void Clear(Site& site, const Clearing& clearing, float fringe) {
        const float out = glm::distance(site.position, clearing.centre) / clearing.radius;
        const float dish = clearing.height + 2.2f * out * out + 0.3f * fringe;
        site.height = Mix(site.height, dish, Ramp(1.7f, 0.7f, out));
        site.kept = std::max(site.kept, Ramp(1.15f, 0.9f, out + 0.1f * fringe));
    }

    /// The land falls away from the camp to the first clearing, in a widening fan without trees.
    void OpenOutlook(Site& site, float fringe) const {
        // Needs at least one clearing, centred apart from the camp, since the projection divides
        // by the squared distance between the two.
        const Clearing& target = plan.clearings.front();
        const Vec2 line = target.centre - plan.camp.centre;
        const float along = std::clamp(
            glm::dot(site.position - plan.camp.centre, line) / glm::dot(line, line), 0.0f, 1.0f);
        const float aside = glm::distance(site.position, plan.camp.centre + line * along);
        const float width = Mix(plan.camp.radius, target.radius * 0.7f, along);
        // The cube makes the land drop early: halfway along, only 1/8 of the height difference is
        // left, so the ground sags below the line of sight.
        const float floor =
            Mix(target.height, plan.camp.height, (1 - along) * (1 - along) * (1 - along));
        site.height = Mix(site.height, floor, Ramp(width + 45, width * 0.5f, aside));
        site.kept = std::max(site.kept, Ramp(width + 5, width - 1, aside + 2 * fringe));
    }

    void CarveWater(Site& site, float fringe) const {
        site.shore = plan.size;
        for (const Stream& stream : plan.streams) {
            const float half = stream.width / 2 * (1 + 0.22f * fringe);
            site.shore = std::min(site.shore, stream.course.DistanceTo(site.position) - half);
        }
        for (const Place& lake : plan.lakes) {
            const float radius = lake.radius + 4 * fringe;
            site.shore = std::min(site.shore, glm::distance(site.position, lake.centre) - radius);
        }
        // Both branches reach 0 at the water's edge, the level of the water sheet, so bank and bed
        // join there. At 3.5 from the edge they are about 0.69 above or below it.
        const float bed = site.shore > 0 ? bankHeight * std::tanh(site.shore / 3.5f)
                                         : wadingDepth * std::tanh(site.shore / 3.5f);
        site.height = Mix(bed, site.height, Ramp(0, valleyWidth, site.shore));
    }

    /// The camp is a plane that dips a little and ends sooner in front, or it would hide the view.
    void PitchCamp(Site& site, float fringe) const {
        const Vec2 forward = glm::normalize(plan.clearings.front().centre - plan.camp.centre);
        const Vec2 offset = (site.position - plan.camp.centre) / plan.camp.radius;
        const float ahead = glm::dot(offset, forward);
        // The forward part counts twice, so a point half a radius ahead fades like one a full
        // radius to the side.
        const float out = glm::length(offset + forward * std::max(ahead, 0.0f));
        const float plane = plan.camp.height - campDip * ahead * plan.camp.radius;
        site.height = Mix(site.height, plane, Ramp(1.9f, 0.75f, out));
        site.trodden = Ramp(0.55f, 0.2f, out + 0.05f * fringe);
    }

    // Runs last because it multiplies by what other steps decided: ground fully kept free, or
    // within 1 of the water, gets no trees however strong the favour. A `woodland` of 0 lowers the
    // noise by 0.8, which the full favour of 1 near the camp still outweighs.
    void Wood(Site& site) const {
        // Trees always shelter the camp and climb the closing hills.
        const float fromCamp = glm::distance(site.position, plan.camp.centre);
        const float favour = Ramp(75, 35, fromCamp) + 0.6f * Ramp(0.7f, 0.85f, site.outwardness);
        const float growth = groves(site.position) + (plan.woodland - 0.5f) * 1.6f + favour;
        site.grove = Ramp(-0.25f, 0.25f, growth) * (1 - site.kept) * Ramp(1, 9, site.shore);
    }

    const Plan& plan;
    Noise rolling;
    Noise ridging;
    Noise crags;
    Noise bumps;
    Noise fringes;
    Noise groves;
};

}  // namespace

Terrain::Terrain(const Plan& plan, const Random& random) : size(plan.size) {
    const Surveyor surveyor(plan, random);
    for (int row = 0; row < resolution; ++row) {
        for (int column = 0; column < resolution; ++column) {
            sites.push_back(surveyor.Survey(Vec2(column, row) * Spacing() - size / 2));
        }
    }
    // A second pass, as a slope needs the final heights on both sides. With a spacing of 2, a rise
    // of 4 across two cells gives 45 degrees.
    for (Site& site : sites) {
        const glm::ivec2 cell = CellOf(site.position);
        const Vec2 rise{At(cell.x + 1, cell.y).height - At(cell.x - 1, cell.y).height,
                        At(cell.x, cell.y + 1).height - At(cell.x, cell.y - 1).height};
        site.slope = glm::degrees(std::atan(glm::length(rise) / (2 * Spacing())));
    }
}

std::size_t Terrain::IndexOf(int column, int row) {
    return std::clamp(row, 0, resolution - 1) * resolution + std::clamp(column, 0, resolution - 1);
}

glm::ivec2 Terrain::CellOf(Vec2 point) const {
    return glm::round((point + size / 2) / Spacing());
}

const Site& Terrain::At(int column, int row) const {
    return sites[IndexOf(column, row)];
}

const Site& Terrain::Nearest(Vec2 point) const {
    const glm::ivec2 cell = CellOf(point);
    return At(cell.x, cell.y);
}

void Terrain::CastShade(Vec2 centre, float radius) {
    const float reach = radius + Spacing() / 2;
    const glm::ivec2 min = CellOf(centre - reach);
    const glm::ivec2 max = CellOf(centre + reach);
    for (int row = min.y; row <= max.y; ++row) {
        for (int column = min.x; column <= max.x; ++column) {
            Site& site = sites[IndexOf(column, row)];
            const float depth = Ramp(reach, 0, glm::distance(site.position, centre));
            // Each plant takes a share of the light that is left, so shade does not pass 1: two
            // shares of one half give 0.75.
            site.shade = Mix(site.shade, 1.0f, depth * Ramp(0, 3.5f, radius));
        }
    }
}

}  // namespace bake
