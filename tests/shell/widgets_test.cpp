/*
 * Checks small widgets alone and two rules of the main menu. Three tests spawn components, let
 * frames or seconds pass and compare text, angle, fill or texture offset with what the speeds
 * predict. Setting the time scale to 0 separates what goes by game time from the stepping spinner,
 * which turns by real time. The last two tests use the game itself, for the favourite weapon and
 * the choice of the next level.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/save/keystash_helper.h"
#include "shell/menu/custom_menu_controller.h"
#include "shell/menu/n_menu.h"
#include "shell/trophies/vel_statictics.h"
#include "shell/widgets/loading_widgets.h"
#include "support/game_test.h"

namespace shell {
namespace {

using namespace engine;
using WidgetsTest = support::EngineTest;

TEST_F(WidgetsTest, TheNamedMenuGoesBackAlongTheItemsThatItRemembers) {
    struct Case {
        std::string_view steps;  ///< An item's name, or "<" for back. It starts at A.
        std::string_view shown;
    };
    // Items named C are not remembered, so back from C after B leads to A, and both of them show
    // for the one name. BA<< goes back to B and then to A; a repeated B is remembered once; back
    // at the start and an unknown name change nothing.
    for (const Case c : {Case{"BC", "CC"}, Case{"BC<", "A"}, Case{"BA<", "B"}, Case{"BA<<", "A"},
                         Case{"BB<", "A"}, Case{"<", "A"}, Case{"B?", "B"}}) {
        auto& menu = Spawn<CustomMenuController>([](CustomMenuController& menu) {
            menu.startState = "A";
            for (const std::string name : {"A", "B", "C", "C"}) {
                menu.menuItems.push_back({name, menu.Object().AddChild(name), name != "C", {}});
            }
        });
        Step();
        for (const char step : c.steps) {
            step == '<' ? menu.OnBack() : menu.SetState(std::string(1, step));
        }
        std::string shown;
        for (const MenuItems& item : menu.menuItems) {
            if (item.panel->IsActive()) shown += item.Name;
        }
        EXPECT_EQ(shown, c.shown) << c.steps;
    }
}

TEST_F(WidgetsTest, DotsGoByGameTimeAndTheSteppingSpinnerByRealTime) {
    const Text& label = Spawn<Text>([](Text& text) {
        text.text = "Wait";
        text.Object().Add<NULoadingLabel>();
    });
    Step(4);
    for (const char* expected : {"Wait.", "Wait..", "Wait...", "Wait", "Wait."}) {
        EXPECT_EQ(label.text, expected);
        // One dot more every 21 frames, and after three the row starts again without any.
        Step(21);
    }
    Time::SetScale(0);
    const std::string frozen = label.text;
    const Transform& spinner = Spawn<LoadingCircleAnim>().Object().transform;
    Pass(0.38);
    EXPECT_EQ(label.text, frozen);
    EXPECT_NEAR(DeltaAngle(0, EulerAngles(spinner.LocalRotation()).z), -90, 0.1f);
}

TEST_F(WidgetsTest, TheRingEmptiesAndThenFills) {
    const Image& ring = Spawn<Image>([](Image& image) {
        auto& rotator = image.Object().Add<NURotator>();
        rotator.speedFillDown = 2;
        rotator.speedFillUp = 1;
    });
    // Read every half second: 1 - 2 * 0.5 = 0, then 0 + 1 * 0.5 = 0.5, then 1, and the faster
    // emptying takes it to 0 again.
    for (const float fill : {0.0f, 0.5f, 1.0f, 0.0f}) {
        Pass(0.5);
        EXPECT_NEAR(ring.Fill(), fill, 0.11f);
    }
}

TEST_F(WidgetsTest, TheSmoothSpinnerAndTheSlidingTextureGoByGameTime) {
    const Transform& spinner =
        Spawn<LoadingIndicator>([](LoadingIndicator& indicator) { indicator.speed = 90; })
            .Object()
            .transform;
    const Material& surface = Spawn<MeshRenderer>([](MeshRenderer& renderer) {
                                  renderer.SetMesh(Mesh::Box(Vec3(1)));
                                  renderer.materials = {{}};
                                  renderer.Object().Add<ScrollingUVs>().scrollSpeed = 0.25f;
                              }).MainMaterial();
    const auto turned = [&] { return EulerAngles(spinner.LocalRotation()).z; };
    Step();
    const float angle = turned();
    const float offset = surface.textureOffset.x;
    Pass(0.5);
    // Half a second at 90 degrees a second is 45, and at a scroll speed of 0.25 it is 0.125.
    EXPECT_NEAR(DeltaAngle(angle, turned()), 45, 1);
    EXPECT_NEAR(surface.textureOffset.x - offset, 0.125f, 0.01f);
    EXPECT_EQ(surface.textureOffset.y, 0);

    Time::SetScale(0);
    Step();
    const float stoppedAngle = turned();
    const float stoppedOffset = surface.textureOffset.x;
    Pass(0.5);
    EXPECT_NEAR(turned(), stoppedAngle, 0.01f);
    EXPECT_EQ(surface.textureOffset.x, stoppedOffset);
}

using MainMenuTest = support::GameTest;

TEST_F(MainMenuTest, TheFavouriteWeaponIsTheEarlierOfThoseFiredMost) {
    Open("MainMenu");
    // Benelli and Crossbow tie at 30, and the label expected below is that of the first.
    for (const auto& [weapon, shots] :
         {std::pair{"Lee-Enfield SMLE", 12}, {"Benelli", 30}, {"Crossbow", 30}}) {
        foundation::KeystashHelper::SetInt(weapon, shots);
    }
    Click("close");
    Click("Records");
    EXPECT_EQ(FindComponent<FavoriteWeapon>()->text->text, "SHOTGUN");
}

TEST_F(MainMenuTest, TheNextLevelHasToBeInTheBuild) {
    // Both errors are announced before the calls that log them; the refused calls leave Location02
    // and its index 1 in place.
    ExpectError("Level 99 not found!");
    ExpectError("Level Atlantis not found!");
    Device::Current().isDevelopmentBuild = true;
    NMenu::SetNextLevelName("Location02");
    NMenu::SetNextLevelName("Atlantis");
    NMenu::SetNextLevelIndex(99);
    EXPECT_EQ(NMenu::NextLevelName(), "Location02");
    EXPECT_EQ(NMenu::NextLevelIndex(), 1);
}

}  // namespace
}  // namespace shell
