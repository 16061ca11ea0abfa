/*
 * Checks where and when screen markers appear. One test moves a marker through a grid of places
 * ahead of and behind the camera and asks that its badge overlaps no shown button. The other
 * drives the pause menu, the hunter's state and his death, and asks after these changes whether
 * the dog's marker still has a place on the screen. Both read the marker through Locate, whose
 * empty result stands for a marker that is not seen.
 */
#include "content/theme/labels.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/screen_marker.h"
#include "hunt/companions/vel_dog_controll.h"
#include "hunt/player/vel_damage.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"
#include "support/hunt_test.h"

namespace hunt {
namespace {

using namespace engine;

class MarkersTest : public support::HuntTest {
protected:
    void OpenForest() {
        Open("Location01");
        AwaitWeapon();
    }

    /// The shown buttons that a badge at that spot would lie on.
    static std::string ButtonsUnder(Vec2 spot) {
        std::string names;
        const Rect badge = ScreenMarker::BadgeAt(spot);
        for (Button* button : FindComponents<Button>()) {
            if (!Interface::IsShown(button->Object())) continue;
            const Rect bounds = Widget::Of(button->Object()).ScreenBounds();
            // A shared area counts as a hit, however small. The names are joined so that a failure
            // tells which buttons were in the way, and an empty string means that the badge lies
            // clear.
            if (!bounds.Intersection(badge).IsEmpty()) names += button->Object().name + " ";
        }
        return names;
    }
};

TEST_F(MarkersTest, AMarkerOverTheWorldKeepsOffTheDisplaysButtonsByMouseAndByFinger) {
    for (const bool isTouch : {false, true}) {
        SCOPED_TRACE(isTouch ? "by finger" : "by mouse");
        // Set before Restart, so that the new run begins with this way of pointing.
        settings.touch = isTouch;
        Restart();
        OpenForest();
        ScreenMarker& marker = content::Marker(CreateObject("Something"), "drone", 0);
        marker.Show();
        Step();
        const Camera& camera = *Camera::Main();
        // Whatever is seen wherever on the screen, and whatever lies off it all round.
        int seen = 0;
        for (float x = 10; x < 1280; x += 30) {
            for (float y = 10; y < 720; y += 30) {
                const Ray ray = camera.ScreenRay({x, y});
                // The negative distance puts the marker on the same line, but behind the camera.
                for (const float distance : {20.0f, -20.0f}) {
                    marker.Object().transform.SetPosition(ray.PointAt(distance));
                    const auto spot = marker.Locate();
                    ASSERT_TRUE(spot);
                    ++seen;
                    const std::string under = ButtonsUnder(spot->position);
                    EXPECT_EQ(under, "") << "seen at " << x << ", " << y << " from "
                                         << (distance > 0 ? "ahead" : "behind");
                    if (!under.empty()) break;
                }
            }
        }
        // The grid has 43 columns and 24 rows, so 1032 points. Even if each stopped after its
        // first distance, the count would pass 1000.
        EXPECT_GT(seen, 1000);
    }
}

TEST_F(MarkersTest, TheMarkersGoWithTheDisplayWhileTheHunterIsBusyOrAMenuIsOpenAndAfterDeath) {
    OpenForest();
    ScreenMarker& dog = VelDogControll::instance->Object().Get<ScreenMarker>();
    dog.Show();
    const auto isSeen = [&] {
        // A frame has to run first, so that the marker is asked after the change has taken effect.
        Step();
        return dog.Locate().has_value();
    };
    ASSERT_TRUE(isSeen());

    NGameMenu::Instance->OnPauseButton_Click();
    EXPECT_FALSE(isSeen()) << "behind the pause panel";
    Click("Resume");
    EXPECT_TRUE(isSeen());

    VelWeaponEventAggregator::SwichState(HunterState::addToBackpack);
    EXPECT_FALSE(isSeen()) << "while the hunter walks to a carcass";
    VelWeaponEventAggregator::SwichState(HunterState::normal);
    EXPECT_TRUE(isSeen());

    VelDamage::Instance->TakeDamage(1000);
    ASSERT_TRUE(StepUntil([] { return NGameMenu::State() == MenuState::Loss; }));
    EXPECT_FALSE(isSeen()) << "behind the loss panel";
    // Should the hunt be let go on after all, the dead hunter's display stays down.
    NGameMenu::Instance->SetState(MenuState::Normal);
    EXPECT_FALSE(isSeen()) << "after death";
}

}  // namespace
}  // namespace hunt
