/*
 * Reads the designer's map from a recipe, checks it, and answers questions of distance about it.
 * Courses are smoothed once, when they are read, and then measured leg by leg. Outwardness is the
 * shared measure of nearness to the border: the constructor uses it to reject clearings beyond the
 * fence, and Fence uses it to draw that same line.
 */
#include "bake/land/plan.h"

#include <limits>

namespace bake {
namespace {

// Compared with Outwardness, so it is a share of the way to the border and not a length.
constexpr float fenceOutwardness = 0.83f;
constexpr int fenceCorners = 24;

/// Rounds a line off by cutting every corner.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& points) {
    // The two ends stay put, while each leg gives the points at its quarter and three quarters.
    // The number of points doubles: 3 become 6, and a second round makes 12.
    std::vector<Vec2> cut{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        cut.push_back(Mix(points[i - 1], points[i], 0.25f));
        cut.push_back(Mix(points[i - 1], points[i], 0.75f));
    }
    cut.push_back(points.back());
    return cut;
}

Place ReadPlace(const Recipe& recipe) {
    return {recipe["at"].Pair(), recipe["radius"].Number(5, 300), recipe.NumberOr("height", 0)};
}

}  // namespace

Course::Course(const Recipe& recipe) {
    for (const Recipe& item : recipe.Items(2)) {
        // A repeated point would make a leg of no length, for which DistanceTo would divide zero
        // by zero.
        if (!points.empty() && item.Pair() == points.back()) item.Fail("repeats the point before");
        points.push_back(item.Pair());
    }
    points = CutCorners(CutCorners(points));
}

float Course::DistanceTo(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 leg = points[i] - points[i - 1];
        // Where the point falls along the leg, which Mix clamps to its ends. For a leg from (0, 0)
        // to (10, 0) and the point (13, 4) this is 1.3, so the gap runs from (10, 0) and is 5
        // long.
        const float along = glm::dot(point - points[i - 1], leg) / glm::dot(leg, leg);
        const Vec2 gap = point - Mix(points[i - 1], points[i], along);
        nearest = std::min(nearest, glm::dot(gap, gap));
    }
    return std::sqrt(nearest);
}

Plan::Plan(const Recipe& recipe)
    : size(recipe["size"].Number(100, 2000)),
      level(recipe["relief"]["level"].Number(1, 100)),
      roll(recipe["relief"]["roll"].Number(0, 50)),
      ridges(recipe["relief"]["ridges"].Number(0, 50)),
      rim(recipe["relief"]["rim"].Number(0, 300)),
      woodland(recipe["woodland"].Number(0, 1)),
      camp(ReadPlace(recipe["camp"])) {
    for (const Recipe& item : recipe["clearings"].Items(1)) {
        const Place place = ReadPlace(item);
        // Size and camp are already set here, as both of these checks require.
        if (Outwardness(place.centre) > fenceOutwardness) item["at"].Fail("is outside the fence");
        if (place.centre == camp.centre) item["at"].Fail("is where the camp stands");
        clearings.push_back({place, item.Name()});
    }
    for (const Recipe& item : recipe["hills"].Items()) hills.push_back(ReadPlace(item));
    for (const Recipe& item : recipe["lakes"].Items()) lakes.push_back(ReadPlace(item));
    for (const Recipe& item : recipe["streams"].Items()) {
        streams.push_back({Course(item["course"]), item["width"].Number(2, 50)});
    }
    for (const Recipe& item : recipe["trails"].Items()) trails.emplace_back(item);
}

float Plan::Outwardness(Vec2 point) const {
    const Vec2 share = point / (size / 2);
    // The fourth root of x⁴ + z⁴. On a map of size 400, (200, 0) gives 1 and the corner (200, 200)
    // about 1.19.
    return std::sqrt(glm::length(share * share));
}

std::vector<Vec2> Plan::Fence() const {
    std::vector<Vec2> corners;
    for (int i = 0; i < fenceCorners; ++i) {
        const Vec3 heading = Heading(360.0f * float(i) / fenceCorners);
        const Vec2 direction{heading.x, heading.z};
        // Outwardness grows in proportion to distance, so dividing by it puts the corner exactly
        // on the fence. At size 400, the direction (0, 1) has outwardness 0.005 and gives (0,
        // 166).
        corners.push_back(direction * fenceOutwardness / Outwardness(direction));
    }
    return corners;
}

}  // namespace bake
