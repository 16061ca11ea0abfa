/// The map that a designer draws of a ground. Points are (x, z), with the origin in the middle;
/// heights count from the water, which has one level everywhere.
#pragma once

#include <string>
#include <vector>

#include "bake/recipe.h"

namespace bake {

/// A line that winds smoothly past its points.
class Course {
public:
    explicit Course(const Recipe& points);

    float DistanceTo(Vec2 point) const;

private:
    std::vector<Vec2> points;
};

struct Place {
    Vec2 centre;
    float radius = 0;
    float height = 0;
};

struct Clearing : Place {
    std::string name;
};

struct Stream {
    Course course;
    float width = 0;
};

struct Plan {
    explicit Plan(const Recipe& recipe);

    /// 0 in the middle, 1 on the largest rounded square that fits the map.
    float Outwardness(Vec2 point) const;
    /// The corners of the line, a little way up the closing hills, that nobody may cross.
    std::vector<Vec2> Fence() const;

    float size;
    float level;     ///< The mean height of the open land,
    float roll;      ///< how far it rolls above and below that,
    float ridges;    ///< how high the ridges on it stand,
    float rim;       ///< and the height of the hills that close it in.
    float woodland;  ///< 0..1: roughly the share of the land that groves cover.
    Place camp;
    std::vector<Clearing> clearings;  ///< The camp looks out over the first.
    std::vector<Place> hills;
    std::vector<Place> lakes;
    std::vector<Stream> streams;
    std::vector<Course> trails;
};

}  // namespace bake
