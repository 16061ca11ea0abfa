/*
 * Checks where widgets end up: anchored to the screen, stacked in rows, columns and grids, fitted
 * to an aspect ratio, sized by their text or moved by tweens. Rectangles are given as least and
 * greatest corner, with y pointing up. Some tests ask for sizes without a Step, so a layout must
 * be worked out on demand. The tween tests pass time instead and look at the values on the way.
 */
#include "engine/ui/layout.h"

#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/tween.h"
#include "ui_test.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ACornerWidgetKeepsToItsCornerAtAnyScreenShape) {
    Widget& widget = Child(*canvas, {100, 50});
    widget.AnchorAt(anchor::topRight, {-10, -10});
    struct Case {
        int width, height;
        Rect expected;
    };
    // The interface scales by the smaller of width / 1280 and height / 720. At 640 by 480 that is
    // 0.5, so the widget is 50 by 25 with a margin of 5; at 3360 by 1440 it is 2.
    for (const Case& c :
         {Case{1280, 720, {{1170, 660}, {1270, 710}}}, Case{640, 480, {{585, 450}, {635, 475}}},
          Case{3360, 1440, {{3140, 1320}, {3340, 1420}}}}) {
        Screen::SetSize(c.width, c.height);
        Step();
        EXPECT_TRUE(Covers(widget, c.expected)) << c.width;
    }
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndSkipsWhatIsOff) {
    auto& row = Put<StackLayout>("Row", {{0, 0}, {460, 100}});
    row.direction = Direction::Horizontal;
    row.padding = {20, 10};
    row.spacing = 10;
    Widget& fixed = Child(row, {100, 40});
    // Either of the two wide children would overfill the row if it were counted.
    Child(row, {999, 40}).Object().SetActive(false);
    Child(row, {999, 40}).floats = true;
    Widget& one = Child(row);
    Widget& two = Child(row);
    one.grow = 1;
    two.grow = 2;

    // No frame has passed: a component may ask for sizes when it starts.
    EXPECT_TRUE(Covers(fixed, {{20, 30}, {120, 70}}));
    // Of 460, the padding takes 40, the fixed child 100 and two gaps 20. The remaining 300 is
    // shared 1 to 2, giving 100 and 200.
    EXPECT_TRUE(Covers(one, {{130, 10}, {230, 90}}));
    EXPECT_TRUE(Covers(two, {{240, 10}, {440, 90}}));
}

TEST_F(LayoutTest, AGridWrapsAndIsAsTallAsItsRows) {
    auto& grid = Put<GridLayout>("Grid", {{0, 0}, {170, 0}});
    grid.cellSize = {50, 40};
    grid.spacing = 10;
    for (int i = 0; i < 4; ++i) Child(grid);
    // Three cells and two gaps fill the width of 170, so the fifth child is second in the second
    // row. Two rows and a gap make the height 2 * 40 + 10 = 90.
    EXPECT_TRUE(Covers(Child(grid), {{60, 0}, {110, 40}}));
    EXPECT_TRUE(Covers(grid, {{0, 0}, {170, 90}}));
}

TEST_F(LayoutTest, AspectFittingResizesTheWidgetAndWhatIsInIt) {
    using enum AspectFitter::Mode;
    Widget& widget = Child(Put<FadeGroup>("Frame", {{0, 0}, {400, 100}}), {60, 60});
    Widget& inner = Child(widget);
    inner.Stretch();
    auto& fitter = widget.Object().Add<AspectFitter>();
    fitter.aspectRatio = 2;
    // Each mode starts from the widget's own 60 by 60, not from the last result: otherwise
    // BasedOnWidth would follow 120 by 60 and give that again. In the 400 by 100 frame, a ratio of
    // 2 fits at 200 by 100 and covers at 400 by 200.
    for (const auto& [mode, size] :
         {std::pair(Free, Vec2(60, 60)), std::pair(BasedOnHeight, Vec2(120, 60)),
          std::pair(BasedOnWidth, Vec2(60, 30)), std::pair(FitInParent, Vec2(200, 100)),
          std::pair(CoverParent, Vec2(400, 200))}) {
        fitter.mode = mode;
        Step();
        // Measured on the stretched inner widget, which shows that the new size is passed on.
        EXPECT_EQ(inner.Size(), size) << int(mode);
    }
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedTextInAnyScript) {
    auto& column = Put<StackLayout>("Column", {{0, 0}, {110, 0}});
    auto& text = Child(column).Object().Add<Text>();
    text.style = {.size = 20, .wraps = true};
    // The expected number of lines, each 25 high. Colour tags take no room, an empty line counts,
    // text without spaces must still wrap, and malformed bytes must not break the layout.
    const std::pair<const char*, float> cases[] = {{"deer", 1},
                                                   {"<color=#FF0000>deer</color>", 1},
                                                   {"deer\n\nfox", 3},
                                                   {"autumn clearing morning", 3},
                                                   {"森林里的鹿和狐狸", 2},
                                                   {"シカとキツネとクマ", 3},
                                                   {"\xff\xc3 ok", 1}};
    for (const auto& [words, lines] : cases) {
        text.text = words;
        Step();
        EXPECT_EQ(Widget::Of(column.Object()).Size().y, lines * 25) << words;
        EXPECT_FALSE(text.Overflows()) << words;
    }
}

TEST_F(LayoutTest, ATextShrinksToFitAsFarAsItMay) {
    auto& text = Put<Text>("Caption", {{0, 0}, {100, 30}});
    text.text = "Einstellungen";
    // A least size of 0 switches shrinking off, 19 does not shrink the word enough, and 10 does.
    for (const auto& [minSize, overflows] : {std::pair(0.0f, true), {19, true}, {10, false}}) {
        text.style.minSize = minSize;
        EXPECT_EQ(text.Overflows(), overflows) << minSize;
    }
}

TEST_F(LayoutTest, APanelSlidesInAnewEachTimeEvenWhileTimeStandsStill) {
    // The tween has to run on real time, or it would stand still here.
    Time::SetScale(0);
    auto& tween = Put<PositionTween>("Panel", {{0, 0}, {10, 10}});
    const Widget& panel = Widget::Of(tween.Object());
    tween.from = {-100, 0};
    tween.duration = 0.5f;
    for (int showing = 0; showing < 2; ++showing) {
        tween.Object().SetActive(true);
        tween.PlayForward();
        Pass(0.25);
        EXPECT_NEAR(panel.Offset().x, -50, 1);
        Pass(0.3);
        EXPECT_EQ(panel.Offset().x, 0);
        EXPECT_FALSE(tween.IsEnabled());

        // Hidden right after the reverse begins, so the second showing must start from the
        // beginning and not from what was left over.
        tween.PlayReverse();
        tween.Object().SetActive(false);
    }
}

TEST_F(LayoutTest, APulseGoesOnUntilItIsDisabledAndLeavesNoTrace) {
    auto& text = Put<Text>("Health", {{0, 0}, {10, 10}});
    auto& pulse = text.Object().Add<ColorTween>();
    pulse.to = colors::black;
    pulse.style = Tween::Style::PingPong;
    // The colour must land exactly on each end, since the comparison has no tolerance.
    for (const float goal : {0.0f, 1.0f, 0.0f}) {
        ASSERT_TRUE(StepUntil([&] { return text.color.r == goal; }, 0.3));
    }
    // Disabled while the text is black, so white can only come from the tween putting the original
    // colour back.
    pulse.SetEnabled(false);
    EXPECT_EQ(text.color, colors::white);
}

}  // namespace
}  // namespace engine
