/*
 * Builds pages from the theme's controls on an empty canvas and uses them as a player would. One
 * test clicks each control at several screen widths and measures controls and texts; the other
 * checks that an open dialog keeps clicks and shortcuts from what lies behind it.
 */
#include "content/theme/theme.h"

#include "engine/platform/screen.h"
#include "support/engine_test.h"

namespace content {
namespace {

using namespace engine;

class ThemeTest : public support::EngineTest {
protected:
    void OnRunStarted() override { canvas = ScreenCanvas("Canvas"); }

    Ref<SceneObject> canvas;
};

TEST_F(ThemeTest, EveryControlIsATouchTargetThatSoundsAndNoTextIsCutOff) {
    const Caption wordy = Verbatim("Einstellungen für Grafik und Ton ändern");
    SceneObject& body = Page(*canvas, wordy).body;
    Tabs(body, {wordy, wordy, wordy, wordy});
    auto& panel = Sized(Panel(body), {420, 0});
    TextButton(panel, wordy, Emphasis::Accent, "play");
    Switch(SettingRow(panel, "eye", wordy));
    SliderBar(panel);
    Paragraph(ChoiceCard(Grid(panel, 2), "Choice"), wordy);
    int sounds = 0;
    ControlUsed().Add([&] { ++sounds; });

    // With a height of 720 these widths give the shapes 4:3, 16:9 and 21:9.
    for (const int width : {960, 1280, 1680}) {
        Screen::SetSize(width, 720);
        for (Control* control : FindComponents<Control>()) {
            SCOPED_TRACE(control->Object().Path());
            // Set back before each click, so a silent control cannot be covered by another that
            // sounds twice.
            sounds = 0;
            Click(control->Object());
            EXPECT_EQ(sounds, 1);
            const Vec2 size = Widget::Of(control->Object()).Size();
            // The shorter side decides, with a hair's breadth allowed for rounding.
            EXPECT_GT(std::min(size.x, size.y), measure::touchTarget - 0.01f);
        }
        for (Text* text : FindComponents<Text>()) {
            EXPECT_FALSE(text->Overflows()) << text->Object().Path();
        }
    }
}

TEST_F(ThemeTest, ADialogBlocksTheDisplayBehindItUntilItIsHidden) {
    int uses = 0;
    Button& drone = At(WithShortcut(IconButton(*canvas, "drone"), Key::G), anchor::topRight);
    drone.clicked.Add([&] { ++uses; });
    SceneObject& dialog = Dialog(*canvas, Verbatim("Pause"));
    TextButton(dialog, Verbatim("Resume")).clicked.Add([&] { dialog.SetActive(false); });

    EXPECT_THROW(Click("drone"), std::runtime_error);
    Press(Key::G);
    Click("Pause/Resume");
    // The first press of the key meets the open dialog and must do nothing; this one follows
    // Resume, so exactly one use is counted.
    Press(Key::G);
    EXPECT_EQ(uses, 1);
}

}  // namespace
}  // namespace content
