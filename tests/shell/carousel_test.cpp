/*
 * Drives the paging view and the two band carousels with simulated mouse input, and checks where
 * they come to rest and which page or row they report. One helper builds a snap view 600 wide and
 * records the pages it announces; the other spawns a carousel of either type with bare panels. The
 * stored gun is shared with the code under test, so a test that needs one sets it before building.
 */
#include "content/theme/theme.h"
#include "hunt/progress/vel_game_setting.h"
#include "hunt/sound/sound_player.h"
#include "shell/carousel/band_carousel.h"
#include "shell/carousel/snap_view.h"
#include "support/engine_test.h"

namespace {

using namespace content;
using namespace engine;
using namespace shell;
using hunt::VelGameSetting;

class CarouselTest : public support::EngineTest {
protected:
    ScrollSnapRect& WeaponPages(int count) {
        ScrollSnapRect* snap = nullptr;
        Build([&] {
            ScrollView& view = Carousel(ScreenCanvas("Screen"), {600, 300});
            for (int i = 0; i < count; ++i) Box(*view.content, "Page", {600, 300});
            snap = &view.Object().Add<ScrollSnapRect>();
            snap->weapon = true;
        });
        // The listener is added before the first frame, so that the page announced on opening is
        // recorded too.
        ScrollSnapRect::scrollWeaponEvent->Add([this](int page) { announced.push_back(page); });
        Step(2);
        return *snap;
    }

    /// How far the page is from the middle of the screen.
    static float OffCentre(ScrollSnapRect& snap, int page) {
        SceneObject& pages = snap.Object().Get<ScrollView>().content->Object();
        return Widget::Of(pages.Child(page)).ScreenBounds().Centre().x - 640;
    }

    template <class T>
    T& Bands(int count) {
        Spawn<hunt::SoundPlayer>();
        return Spawn<T>([count](T& carousel) {
            carousel.Content = Widget::Of(Box(ScreenCanvas("Screen"), "Content"));
            for (int i = 0; i < count; ++i) {
                carousel.panels.emplace_back(Box(*carousel.Content, "Panel"))
                    ->template Add<FadeGroup>();
            }
        });
    }

    std::vector<int> announced;
};

TEST_F(CarouselTest, AFlickTurnsThePageAndASlowDragSettlesOnTheNearest) {
    struct Case {
        int from;
        float distance;
        int frames, to;
    };
    ScrollSnapRect& snap = WeaponPages(4);
    // Pages are 600 wide, so a drag of 400 passes the half at 300 and turns the page even in 30
    // frames, while 200 does so only as a flick in 10. A drag of 80 in 5 frames is too short, and
    // page 3 is the last.
    for (const Case c : {Case{1, -200, 10, 2}, Case{1, 200, 10, 0}, Case{1, -200, 30, 1},
                         Case{1, -80, 5, 1}, Case{1, -400, 30, 2}, Case{3, -250, 10, 3}}) {
        SCOPED_TRACE(fmt::format("{} in {} frames", c.distance, c.frames));
        snap.JumpTo(c.from);
        // JumpTo may announce as well, and only the drag's page is to be compared.
        announced.clear();
        Drag({640, 360}, {640 + c.distance, 360}, c.frames);
        EXPECT_THAT(announced, testing::ElementsAre(c.to));
        Pass(1);
        EXPECT_NEAR(OffCentre(snap, c.to), 0, 0.5);
    }
}

TEST_F(CarouselTest, TheWeaponPagesOpenSquarelyOnTheStoredRowOrTheLast) {
    // Row 9 with five pages falls back to index 5 - 1 = 4.
    VelGameSetting::SetGun(9);
    ScrollSnapRect& snap = WeaponPages(5);
    EXPECT_THAT(announced, testing::ElementsAre(4));
    EXPECT_NEAR(OffCentre(snap, 4), 0, 0.5);
}

TEST_F(CarouselTest, AViewWithNoPagesDoesNothing) {
    ScrollSnapRect& snap = WeaponPages(0);
    snap.NextScreen();
    Drag({640, 360}, {400, 360});
    EXPECT_THAT(announced, testing::IsEmpty());
}

TEST_F(CarouselTest, TheWeaponBandsKeepTheStoredRowUntilAnotherIsChosen) {
    VelGameSetting::SetGun(3);
    // The button is already down when the carousel starts, so nothing may be chosen until it is
    // let go; offset 450 then belongs to row 1, which rests at 600.
    Hold(Key::MouseLeft);
    auto& carousel = Bands<VelScrollWeaponControll>(5);
    Step(5);
    EXPECT_EQ(VelGameSetting::Gun(), 3);

    carousel.Content->SetOffset({450, 0});
    Release(Key::MouseLeft);
    EXPECT_EQ(VelGameSetting::Gun(), 1);
    Step(30);
    EXPECT_EQ(carousel.Content->Offset().x, 600);
}

TEST_F(CarouselTest, ALocationBandPullsItsPanelInAndOutsideThemAllNothingMoves) {
    auto& carousel = Bands<VelScrollControll>(6);
    carousel.Content->SetOffset({1000, 0});
    Step(10);
    EXPECT_EQ(carousel.Content->Offset().x, 1050);
    EXPECT_GT(carousel.panels[1]->transform.LocalScale().x, 0.9f);
    EXPECT_LT(carousel.panels[0]->transform.LocalScale().x, 0.6f);

    carousel.Content->SetOffset({1600, 0});
    Step(10);
    EXPECT_EQ(carousel.Content->Offset().x, 1600);
}

}  // namespace
