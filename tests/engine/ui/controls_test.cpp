/*
 * Drives toggles, sliders, lists and sticks with simulated pointers and checks both their state
 * and the changes they announce. Widgets are placed in canvas units with y pointing up. A Step
 * lets the layout settle before positions matter to a pointer. Clicks, drags and touches then go
 * through the same input that the controls read.
 */
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/stick.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/interface.h"
#include "ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public UiTest {
protected:
    /// 200 units high, onto one button that is 1,000 high.
    ScrollView& PutList() {
        auto& view = Put<ScrollView>("List", {{0, 200}, {200, 400}});
        view.content = Child(view, {200, 1000});
        // Hung from the top, the content reaches from 400 down to -600, far below the visible
        // part.
        view.content->AnchorAt(anchor::top);
        view.content->Object().Add<Button>().clicked.Add([this] { ++clicks; });
        Step();
        return view;
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AGroupAlwaysHasOneChoice) {
    auto& first = Put<Toggle>("First", {{0, 0}, {50, 50}});
    auto& second = Put<Toggle>("Second", {{50, 0}, {100, 50}});
    first.group = second.group = canvas->Object().Add<ToggleGroup>();
    first.SetOn(true);
    std::vector<bool> secondWasOn;
    // Notes the second toggle's state at the moment the first goes off: the new choice must
    // already be on. The second click changes nothing, so there is one entry.
    first.changed.Add([&] { secondWasOn.push_back(second.IsOn()); });

    Click("Second");
    Click("Second");
    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(second.IsOn());
    EXPECT_THAT(secondWasOn, ElementsAre(true));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRangeAndASwitchFlips) {
    auto& slider = Put<Slider>("Slider", {{100, 0}, {300, 50}});
    slider.handle = Child(slider, {20, 20});
    slider.wholeNumbers = true;
    slider.SetRange(2, 6);
    std::vector<float> values;
    slider.changed.Add([&](float value) { values.push_back(value); });
    Step();
    // The press at 210 is 110 of 200 units along, 2 + 0.55 * 4 = 4.2, rounded to 4. The far end is
    // clamped to 6.
    Drag({210, 25}, {900, 400}, 1);
    EXPECT_TRUE(Covers(*slider.handle, {{290, 15}, {310, 35}}));

    slider.SetRange(0, 1);
    ClickAt({290, 25});
    ClickAt({110, 25});
    // Narrowing the range clamps 6 to 1 and announces it. With two values left a click flips the
    // slider wherever it lands, so the one at the right end gives 0.
    EXPECT_THAT(values, ElementsAre(4, 6, 1, 0, 1));
}

TEST_F(ControlsTest, ASwipeScrollsOnAndClicksNothing) {
    const Widget& content = *PutList().content;
    Drag({100, 220}, {150, 320});
    const float released = content.Offset().y;
    EXPECT_NEAR(released, 100, 15);
    Pass(3);
    // The list must coast on after the finger is lifted.
    EXPECT_GT(content.Offset().y, released + 100);
    EXPECT_EQ(content.Offset().x, 0);
    EXPECT_EQ(clicks, 0);

    ClickAt({100, 300});
    ClickAt({100, 100});  // The button reaches down here, but is clipped away.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListStopsAtItsEnds) {
    const Widget& content = *PutList().content;
    Drag({100, 390}, {100, 210});
    // A list can be pulled past its end while held, and springs back to 0 once released.
    EXPECT_LT(content.Offset().y, -10);
    Pass(1);
    EXPECT_NEAR(content.Offset().y, 0, 0.01);
    TurnWheel(-50);
    // The far end is the content's 1000 less the 200 in view.
    EXPECT_NEAR(content.Offset().y, 800, 0.01);
}

TEST_F(ControlsTest, TwoSticksServeTwoThumbsAndLetGoWhenHidden) {
    auto& move = Put<Stick>("Move", {{0, 0}, {400, 400}});
    Put<Stick>("Look", {{800, 0}, {1200, 400}}).horizontalAxis = "HorizontalX";
    FindComponents<Stick>().back()->verticalAxis = "VerticalY";
    Step();
    Touch(0, PointerPhase::Down, {100, 100});
    Touch(1, PointerPhase::Down, {900, 100});
    Touch(0, PointerPhase::Move, {100, 100 + move.radius / 2});
    // Passes far beyond the radius and over the other stick: the value is clamped to -1 and the
    // finger stays with its own stick.
    Touch(1, PointerPhase::Move, {100, 100});
    Tap({300, 300});  // A stray finger does not take the stick over.
    EXPECT_FLOAT_EQ(Input::Axis("Vertical"), 0.5f);
    EXPECT_FLOAT_EQ(Input::Axis("HorizontalX"), -1);

    // The first finger is never lifted, so hiding the stick has to reset its axis.
    move.Object().SetActive(false);
    Touch(1, PointerPhase::Up, {100, 100});
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_EQ(Input::Axis("HorizontalX"), 0);
}

}  // namespace
}  // namespace engine
