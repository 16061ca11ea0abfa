/*
 * Checks where a ScreenMarker puts its badge for an object in the world, and when it shows none. A
 * test moves the marker's object, calls Locate and compares the pixel, the arrow and the opacity.
 * The first fixture has no canvas, so the marker is alone on the screen. The second adds one, with
 * shields that the badge must avoid and a layer whose visibility it shares.
 */
#include "engine/ui/screen_marker.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/interface.h"
#include "engine/ui/widget.h"
#include "ui_test.h"

namespace engine {
namespace {

using ScreenMarkerTest = support::EngineTest;

TEST_F(ScreenMarkerTest, SitsOverItsObjectOrPointsTheShortWayRoundToIt) {
    auto& marker = Spawn<ScreenMarker>();
    // There is no camera yet, so there is no place to give.
    EXPECT_FALSE(marker.Locate());
    Spawn<Camera>([](Camera& camera) { camera.Object().tag = Camera::mainTag; });

    struct Case {
        Vec3 place;
        Vec2 position;
        bool hasArrow;
    };
    // The camera looks along +z. In view, the badge sits on the object; otherwise it waits 60
    // pixels from the left or right edge, or 140 below the top, with an arrow. {-9, 0, 0} has
    // depth zero, where a perspective division would fail. {-1, 0, -40} is behind and slightly
    // left, so it goes left. Straight behind, neither side is nearer and the right one is taken.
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

    // The last object is out of view, yet its badge is drawn until Hide.
    EXPECT_FALSE(Interface::Draw().indices.empty());
    marker.Hide();
    EXPECT_TRUE(Interface::Draw().indices.empty());
}

class MarkerOnScreenTest : public UiTest {
protected:
    void OnRunStarted() override {
        // The base creates the canvas that Put needs, so it has to run.
        UiTest::OnRunStarted();
        camera = Spawn<Camera>([](Camera& camera) { camera.Object().tag = Camera::mainTag; });
        marker = Spawn<ScreenMarker>();
    }

    /// Where the badge goes for an object that would be seen at that pixel, 20 m off.
    Vec2 SpotFor(Vec2 pixel) {
        // Reverses the projection: a point on the ray through the pixel is seen at that pixel.
        // With no shield near, the result therefore equals the argument. Locate must have a result
        // here, as it is used unchecked.
        const Ray ray = camera->ScreenRay(pixel);
        marker->Object().transform.SetPosition(ray.origin + ray.direction * 20.0f);
        return marker->Locate()->position;
    }

    Ref<Camera> camera;
    Ref<ScreenMarker> marker;
};

TEST_F(MarkerOnScreenTest, AMarkerKeepsClearOfTheDisplaysRowsTheShortWayToTheMiddle) {
    auto& topRow = Put<MarkerShield>("Top row", {{900, 640}, {1260, 700}});
    // The cap hangs 14 below the row, down to 626. The badge's centre must stay another 16 + 23
    // lower, which gives 587.
    Child(topRow, {20, 14}, "Key cap").AnchorAt(anchor::bottom, {0, -14});
    Put<MarkerShield>("Foot row", {{20, 20}, {400, 100}});
    Put<MarkerShield>("Zoom column", {{1200, 200}, {1250, 520}});
    // Lies over the middle of the screen, where the last two cases expect the badge to stay put:
    // an inactive shield pushes nothing away.
    Put<MarkerShield>("Hidden row", {{500, 300}, {800, 400}}).Object().SetActive(false);
    Step();
    // The badge is 46 pixels wide, and keeps 16 from a shield and from what hangs out of it.
    struct Case {
        const char* where;
        Vec2 pixel;
        Vec2 spot;
    };
    // From the foot row the badge goes up to 100 + 39 = 139, from the column left to 1200 - 39 =
    // 1161. Beside the top row's end, 880 + 23 reaches past 900, so it moves down as if it were on
    // the row.
    for (const Case& c : {Case{"on the top row", {1000, 670}, {1000, 587}},
                          Case{"just beside its end", {880, 670}, {880, 587}},
                          Case{"on the foot row", {200, 60}, {200, 139}},
                          Case{"on the column", {1220, 300}, {1161, 300}},
                          Case{"clear of them all", {640, 360}, {640, 360}},
                          Case{"beside a hidden one", {650, 350}, {650, 350}}}) {
        SCOPED_TRACE(c.where);
        EXPECT_LT(glm::distance(SpotFor(c.pixel), c.spot), 0.5f);
    }
    // Off to the right, at the column's height, it waits at the edge clear of the column.
    marker->Object().transform.SetPosition({40, 0, 1});
    // Without the column the badge would wait further right, at 1220 as in the first test.
    EXPECT_LT(marker->Locate()->position.x, 1200 - 16 - 23 + 0.5f);
}

TEST_F(MarkerOnScreenTest, AMarkerIsSeenOnlyAsMuchAsTheDisplayItBelongsTo) {
    auto& display = Put<MarkerLayer>("Display", {{0, 0}, {1280, 720}});
    auto& fade = display.Object().Add<FadeGroup>();
    marker->Object().transform.SetPosition({0, 0, 20});
    struct Case {
        float alpha;
        bool isActive;
        // Empty means that Locate gives no spot at all, which is expected for a fully faded
        // display as well as for an inactive one.
        std::optional<float> opacity;
    };
    for (const Case& c : {Case{1, true, 1}, Case{0.5f, true, 0.5f}, Case{0, true, std::nullopt},
                          Case{1, false, std::nullopt}}) {
        SCOPED_TRACE(fmt::format("alpha {}, {}", c.alpha, c.isActive ? "active" : "inactive"));
        fade.alpha = c.alpha;
        display.Object().SetActive(c.isActive);
        Step();
        const auto spot = marker->Locate();
        ASSERT_EQ(spot.has_value(), c.opacity.has_value());
        if (spot) {
            EXPECT_FLOAT_EQ(spot->opacity, *c.opacity);
        }
        // Nothing else on this canvas draws, so an empty list and a missing spot must go together.
        EXPECT_EQ(Interface::Draw().indices.empty(), !spot);
    }
}

}  // namespace
}  // namespace engine
