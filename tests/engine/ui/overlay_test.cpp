/*
 * Draws overlay controls from a callback and checks how they share input with the interface behind
 * them. Drawer calls a test's function each time the overlay is drawn, so values such as the
 * window's area or a field's text live in the test and are passed in anew. Show also lays a button
 * over the whole screen, which counts clicks that slip through.
 */
#include "engine/ui/overlay.h"

#include "engine/ui/controls/button.h"
#include "ui_test.h"

namespace engine {
namespace {

class Drawer : public Component {
public:
    std::function<void()> draw;

private:
    void OnOverlay() override { draw(); }
};

class OverlayTest : public UiTest {
protected:
    void Show(std::function<void()> draw) {
        Put<Button>("Behind", {{0, 0}, {1280, 720}}).clicked.Add([this] { ++clicksBehind; });
        Spawn<Drawer>().draw = std::move(draw);
        Step(3);
    }

    int clicksBehind = 0;
};

TEST_F(OverlayTest, AWindowTakesClicksAndMovesByItsTitle) {
    OverlayArea area{20, 20, 400, 300};
    int clears = 0;
    bool isOn = false;
    Show([&] {
        Overlay::Window(1, "Log", area, [&] {
            // The percent sign must appear as it is and not be taken for a format.
            Overlay::ScrollArea(60, [] { Overlay::Line("100% hit"); });
            isOn = Overlay::Toggle("Collapse", isOn);
            Overlay::SameLine();
            // Button is true just when it is clicked, so one click adds 1.
            clears += Overlay::Button("Clear");
        });
    });
    EXPECT_TRUE(ShowsText("100% hit"));
    ClickOverlay("Clear");
    ClickOverlay("Collapse");
    Drag({200, 690}, {300, 640});
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(isOn);
    // The area counts y downwards and the pointer upwards: a drag by (100, -50) moves it from (20,
    // 20) to (120, 70).
    EXPECT_EQ(Vec2(area.x, area.y), Vec2(120, 70));
    EXPECT_EQ(clicksBehind, 0);
}

TEST_F(OverlayTest, ATextFieldCountsLettersAndCanBeEmptiedByTheGame) {
    std::string text;
    Show([&] { Overlay::TextField({10, 10, 200, 40}, text, 4, 30); });
    // The limit of 4 is in letters. These take two bytes each in UTF-8, and Backspace must remove
    // a whole one.
    Type("ёжик!");
    Type("?");
    EXPECT_EQ(text, "ёжик");
    Press(Key::Backspace);
    EXPECT_EQ(text, "ёжи");

    // The field has focus and must accept the emptied string instead of restoring its own copy.
    text.clear();
    Step(4);
    Type("a");
    EXPECT_EQ(text, "a");
}

TEST_F(OverlayTest, APictureButtonAnswersAnyFinger) {
    int presses = 0;
    Show([&] { presses += Overlay::PictureButton({600, 300}, 80, Sprite("icons/use_touch")); });
    // This finger stays down elsewhere, so the tap comes from a second one.
    Touch(0, PointerPhase::Down, {100, 100});
    Tap({630, 330});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicksBehind, 0);
}

TEST_F(OverlayTest, AControlWithoutAWindowIsAnErrorAndNoCrash) {
    ExpectError("inside Overlay::Window");
    Show([] { Overlay::Button("Lost"); });
}

}  // namespace
}  // namespace engine
