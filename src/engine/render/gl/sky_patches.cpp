#include "engine/render/gl/sky_patches.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Pixels to a cell's side: fine enough that the parts follow the horizon's curve closely, coarse
/// enough that the rays at the corners cost nothing. A renderer shades pixels in small square
/// blocks, which a cell's edge should not cut, or both sides would pay for them.
constexpr int cellSide = 16;

}  // namespace

void SkyPatches::Cut(const Mat4& toDirection, float mountainHeight, glm::ivec2 pixels) {
    std::array<std::vector<Vec2>, 4> rectangles;
    pixels = glm::max(pixels, glm::ivec2(1));
    const int columns = (pixels.x + cellSide - 1) / cellSide;
    const int rows = (pixels.y + cellSide - 1) / cellSide;
    const auto cornerAt = [&](int column, int row) {
        const glm::ivec2 pixel = glm::min(glm::ivec2(column, row) * cellSide, pixels);
        return Vec2(pixel) / Vec2(pixels) * 2.0f - 1.0f;
    };
    std::vector<Vec3> rays((columns + 1) * (rows + 1));
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 corner = cornerAt(column, row);
            rays[row * (columns + 1) + column] =
                glm::normalize(Vec3(toDirection * Vec4(corner, 0, 1)));
        }
    }
    const float mountainTop = mountainsReach * mountainHeight;
    // Runs of cells of one kind along a row, and those of the rows before that match them: each
    // becomes one rectangle, whose diagonal is the only seam where blocks are shaded twice.
    struct Run {
        int kind, start, end;
        int firstRow = 0;
        bool Matches(const Run& other) const {
            return kind == other.kind && start == other.start && end == other.end;
        }
    };
    std::vector<Run> open, found;
    const auto close = [&](const Run& run, int endRow) {
        rectangles[run.kind].insert(
            rectangles[run.kind].end(),
            {cornerAt(run.start, run.firstRow), cornerAt(run.end, run.firstRow),
             cornerAt(run.end, endRow), cornerAt(run.start, endRow)});
    };
    for (int row = 0; row < rows; ++row) {
        found.clear();
        for (int column = 0; column < columns; ++column) {
            const int at = row * (columns + 1) + column;
            const std::array<Vec3, 4> corners = {rays[at], rays[at + 1], rays[at + columns + 1],
                                                 rays[at + columns + 2]};
            // Every ray through the cell lies within its widest angle of each corner, and the sine
            // of the elevation changes no faster than the angle.
            float nearest = 1, lowest = 1, highest = -1;
            for (int i = 0; i < 4; ++i) {
                lowest = std::min(lowest, corners[i].y);
                highest = std::max(highest, corners[i].y);
                for (int j = i + 1; j < 4; ++j) {
                    nearest = std::min(nearest, glm::dot(corners[i], corners[j]));
                }
            }
            const float widest = std::acos(std::clamp(nearest, -1.0f, 1.0f));
            lowest -= widest;
            highest += widest;
            const bool hasMountains = mountainTop > 0 && highest > 0 && lowest < mountainTop;
            const bool isBehindMountains = lowest > 0 && highest < mountainsHide * mountainHeight;
            const bool hasClouds = highest > starsFrom && !isBehindMountains;
            const int kind = int(hasMountains) | int(hasClouds) << 1;
            if (!found.empty() && found.back().kind == kind) {
                found.back().end = column + 1;
            } else {
                found.push_back(
                    {.kind = kind, .start = column, .end = column + 1, .firstRow = row});
            }
        }
        std::erase_if(open, [&](const Run& run) {
            const auto same =
                std::ranges::find_if(found, [&](const Run& next) { return run.Matches(next); });
            if (same != found.end()) {
                same->firstRow = run.firstRow;
                return false;
            }
            close(run, row);
            return true;
        });
        for (const Run& run : found) {
            if (std::ranges::none_of(open, [&](const Run& kept) { return kept.Matches(run); })) {
                open.push_back(run);
            }
        }
    }
    for (const Run& run : open) close(run, rows);

    corners.clear();
    indices.clear();
    for (int kind = 0; kind < int(parts.size()); ++kind) {
        parts[kind] = {.hasMountains = (kind & 1) != 0,
                       .hasClouds = (kind & 2) != 0,
                       .firstIndex = int(indices.size())};
        for (std::size_t at = 0; at < rectangles[kind].size(); at += 4) {
            const auto first = std::uint32_t(corners.size());
            corners.insert(corners.end(), rectangles[kind].begin() + std::ptrdiff_t(at),
                           rectangles[kind].begin() + std::ptrdiff_t(at + 4));
            indices.insert(indices.end(),
                           {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        parts[kind].indexCount = int(indices.size()) - parts[kind].firstIndex;
    }
}

}  // namespace engine
