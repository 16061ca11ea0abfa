/*
 * Checks the geometry that widgets become: triangle area, vertex positions, colours, texture
 * coordinates and batches. Tests put images or texts on the canvas, change their fields and read
 * the list that Interface::Draw returns, mostly through a helper that runs a step first. Expected
 * numbers are in pixels, because the fixture's screen gives one pixel to a unit until a test
 * resizes it.
 */
#include <set>

#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/tween.h"
#include "ui_test.h"

namespace engine {
namespace {

class PaintingTest : public UiTest {
protected:
    // The step comes first so that fields set just before the call show in the list. The result is
    // a reference, so copy out a value that has to be compared with a later draw.
    const DrawList& Drawn() {
        Step();
        return Interface::Draw();
    }

    /// Of all triangles, in pixels.
    static float Area(const DrawList& list) {
        float area = 0;
        for (std::size_t i = 0; i < list.indices.size(); i += 3) {
            const auto corner = [&](int n) { return list.vertices[list.indices[i + n]].position; };
            // The determinant of two edge vectors is twice the signed area of the triangle. Taking
            // the absolute value makes the winding irrelevant, and the halving is left to the end.
            // Overlapping triangles count twice.
            area +=
                std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0))));
        }
        return area / 2;
    }
};

TEST_F(PaintingTest, AFillDrawsItsShare) {
    auto& image = Put<Image>("Bar", {{0, 0}, {100, 100}});
    for (const FillMode mode : {FillMode::Horizontal, FillMode::Vertical, FillMode::Radial}) {
        // Shares outside 0 to 1 are clamped, so the five areas are 0, 1250, 5000, 8750 and 10000
        // square pixels in each mode.
        for (const float share : {-1.0f, 0.125f, 0.5f, 0.875f, 2.0f}) {
            image.fillMode = mode;
            image.SetFill(share);
            EXPECT_NEAR(Area(Drawn()), 10000 * Clamp01(share), 1) << int(mode) << " " << share;
        }
    }
    // The mode is still Radial from the last pass of the loop. A quarter swept clockwise from the
    // top lies in the upper right, so no vertex may fall below or left of the centre at (50, 50).
    image.SetFill(0.25f);
    for (const auto& vertex : Drawn().vertices) {
        EXPECT_GT(std::min(vertex.position.x, vertex.position.y), 49.9f) << "not clockwise";
    }
}

TEST_F(PaintingTest, AnAlphaTweenPrefersItsGroupToItsGraphic) {
    auto& alone = Put<Image>("Alone", {{0, 0}, {10, 10}});
    auto& grouped = Put<Image>("Grouped", {{0, 0}, {10, 10}});
    const auto& group = grouped.Object().Add<FadeGroup>();
    // Both images get the same tween and differ just in the FadeGroup, which must take the fade
    // while the colour of its image keeps alpha 1.
    for (Image* image : {&alone, &grouped}) {
        auto& tween = image->Object().Add<AlphaTween>();
        tween.to = 0.25f;
        tween.PlayForward();
    }
    Pass(2);
    EXPECT_FLOAT_EQ(alone.color.a, 0.25f);
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
    EXPECT_FLOAT_EQ(grouped.color.a, 1);
}

TEST_F(PaintingTest, ASlicedImageKeepsItsRim) {
    auto& image = Put<Image>("Frame", {{0, 0}, {100, 100}});
    image.sprite = Sprite("icons/pause");
    image.border = 8;
    for (const float width : {100.0f, 300.0f}) {
        Widget::Of(image.Object()).size.x = width;
        // The set drops repeated columns and sorts the rest. At width 300 they lie 0, 8, 292 and
        // 300 from the left edge: the middle stretches and the rim stays 8 wide.
        std::set<long> columns;
        for (const auto& vertex : Drawn().vertices) columns.insert(std::lround(vertex.position.x));
        const long left = *columns.begin(), right = left + long(width);
        EXPECT_THAT(columns, testing::ElementsAre(left, left + 8, right - 8, right));
    }
}

TEST_F(PaintingTest, IconsHaveOneTexelToAPixelAtAnyScreenSize) {
    Put<Image>("Icon", {{10, 10}, {50, 50}}).sprite = Sprite("icons/pause");
    // The icon is 40 units of a 720 unit high screen, thus height / 18 pixels: 25, 40 and 120. The
    // atlas must hold it at that very size, or the texels would differ from the pixels covered.
    // The screens are 2:1, so the scale has to follow the height.
    for (const int height : {450, 720, 2160}) {
        Screen::SetSize(height * 2, height);
        const DrawList& list = Drawn();
        ASSERT_EQ(list.vertices.size(), 4);
        const float texels =
            (list.vertices[2].uv.x - list.vertices[0].uv.x) * float(list.batches[0].texture->width);
        EXPECT_NEAR(texels, float(height) / 18, 0.01);
        EXPECT_NEAR(Area(list), texels * texels, 0.5);
    }
}

TEST_F(PaintingTest, AScreenIsOneBatchAndUploadsNothingWhileItStandsStill) {
    Put<Image>("Panel", {{0, 0}, {300, 200}}).shape.cornerRadius = 12;
    Put<Image>("Icon", {{10, 10}, {50, 50}}).sprite = Sprite("icons/pause");
    // A rounded shape, an icon and letters of three scripts must all come from one texture, or the
    // list would split into several batches.
    Put<Text>("Words", {{60, 10}, {290, 50}}).text = "Pause 暂停 일시";
    const DrawList& list = Drawn();
    ASSERT_EQ(list.batches.size(), 1);
    const int revision = list.batches[0].texture->revision;
    EXPECT_EQ(Drawn().batches[0].texture->revision, revision);
}

TEST_F(PaintingTest, AFullAtlasLosesNoLetter) {
    constexpr int lines = 12;
    // The twelve sizes run from 200 to 211, so the lines cannot share letters of one size. The
    // texture has to outgrow 1024 while all 120 letters keep their four vertices.
    for (int i = 0; i < lines; ++i) {
        auto& text = Put<Text>("Large", {{0, 0}, {1280, 720}});
        text.text = "ABCDEFGHIJ";
        text.style.size = 200 + float(i);
    }
    const DrawList& list = Drawn();
    EXPECT_GT(list.batches.at(0).texture->width, 1024);
    EXPECT_EQ(list.vertices.size(), lines * 10 * 4);
}

TEST_F(PaintingTest, TagsColourTheirLettersAndGroupsFadeThem) {
    canvas->Object().Add<FadeGroup>().alpha = 0.5f;
    Put<Text>("Words", {{0, 0}, {200, 50}}).text = "<color=#FF0000>a</color>b";
    const DrawList& list = Drawn();
    // The tag itself draws nothing: two letters make eight vertices. The first four belong to the
    // red letter, the last four to the white one, and both carry the canvas group's alpha.
    ASSERT_EQ(list.vertices.size(), 8);
    EXPECT_EQ(list.vertices.front().color, Color::Hex(0xFF0000, 0.5f));
    EXPECT_EQ(list.vertices.back().color, colors::white.WithAlpha(0.5f));
}

TEST_F(PaintingTest, AMissingPictureIsNamedInTheLog) {
    ExpectError("icons/unicorn");
    EXPECT_FALSE(Sprite("icons/unicorn"));
}

}  // namespace
}  // namespace engine
