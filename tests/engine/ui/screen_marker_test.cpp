#include "engine/ui/screen_marker.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/interface.h"
#include "ui_test.h"

namespace engine {
namespace {

using ScreenMarkerTest = support::EngineTest;

TEST_F(ScreenMarkerTest, SitsOverItsObjectOrPointsTheShortWayRoundToIt) {
    auto& marker = Spawn<ScreenMarker>();
    EXPECT_FALSE(marker.Locate());
    Spawn<Camera>([](Camera& camera) { camera.Object().tag = Camera::mainTag; });

    struct Case {
        Vec3 place;
        Vec2 position;
        bool hasArrow;
    };
    for (const Case& c :
         {Case{{0, 0, 30}, {640, 360}, false}, Case{{50, 0, 10}, {1220, 360}, true},
          Case{{-9, 0, 0}, {60, 360}, true}, Case{{-1, 0, -40}, {60, 360}, true},
          Case{{0, 0, -40}, {1220, 360}, true}, Case{{0, 50, 5}, {640, 580}, true}}) {
        SCOPED_TRACE(fmt::format("at {} {} {}", c.place.x, c.place.y, c.place.z));
        marker.Object().transform.SetPosition(c.place);
        const auto spot = marker.Locate();
        ASSERT_TRUE(spot);
        EXPECT_LT(glm::distance(spot->position, c.position), 0.1f);
        EXPECT_EQ(spot->heading.has_value(), c.hasArrow);
    }

    EXPECT_FALSE(Interface::Draw().indices.empty());
    marker.Hide();
    EXPECT_TRUE(Interface::Draw().indices.empty());
}

TEST_F(UiTest, AMarkerIsMovedDownBelowAShieldThatItWouldShowThrough) {
    Spawn<Camera>([](Camera& camera) { camera.Object().tag = Camera::mainTag; });
    auto& marker = Spawn<ScreenMarker>();
    Put<MarkerShield>("Plates", {{0, 520}, {400, 720}});
    Step();
    struct Case {
        Vec3 place;
        Vec2 position;
    };
    // In view, under the plates; off to the left, at their height; and clear of them.
    for (const Case& c : {Case{{-10.264f, 7.698f, 20}, {320, 497}}, Case{{-9, 3, 1}, {60, 497}},
                          Case{{0, 0, 30}, {640, 360}}, Case{{-9, 0, 0}, {60, 360}}}) {
        SCOPED_TRACE(fmt::format("at {} {} {}", c.place.x, c.place.y, c.place.z));
        marker.Object().transform.SetPosition(c.place);
        EXPECT_LT(glm::distance(marker.Locate()->position, c.position), 0.5f);
    }
}

}  // namespace
}  // namespace engine
