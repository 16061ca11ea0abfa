#include "engine/platform/screen.h"
#include "foundation/time/timer.h"
#include "foundation/views/fitting.h"
#include "foundation/views/lifetimes.h"
#include "foundation/views/motions.h"
#include "foundation/views/switches.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using namespace engine;
using ViewsTest = support::EngineTest;

TEST_F(ViewsTest, ATimerTicksInRealTimeAndOnlyWhileItIsShown) {
    Time::SetScale(0);
    std::string ticks;
    auto& timer = Spawn<Timer>([&](Timer& t) {
        t.startValue = 8;
        t.OnTick.Add([&](TimeSpan left) { ticks += FormatTimeSpan(left, "s"); });
        t.OnFiveSecondsLeft.Add([&] { ticks += '!'; });
    });
    Pass(1.5);
    timer.Object().SetActive(false);
    Pass(60);
    EXPECT_EQ(ticks, "76");
    timer.Object().SetActive(true);
    EXPECT_EQ(ticks, "765");
    Pass(10);
    EXPECT_EQ(ticks, "765!43210");
}

TEST_F(ViewsTest, ATimerViewDropsTheHours) {
    const auto& view = Spawn<TimerView>([](TimerView& v) {
        v.view = v.Object().Add<Text>();
        v.timer = v.Object().Add<Timer>();
        v.timer->startValue = 3726;
    });
    EXPECT_EQ(view.view->text, "02:05");
}

TEST_F(ViewsTest, ADelayedEventIsCalledOffByDisabling) {
    int raised = 0;
    auto& delayed = Spawn<OnEnableEvents>([&](auto& d) { d.events.Add([&] { ++raised; }); });
    Step(3);
    delayed.SetEnabled(false);
    Pass(1);
    delayed.SetEnabled(true);
    EXPECT_EQ(raised, 0);
    Pass(1);
    EXPECT_EQ(raised, 1);
}

TEST_F(ViewsTest, LifetimesCountGameTime) {
    const Ref<Cleanup> cleaned = Spawn<Cleanup>([](auto& c) { c.TimeBeforeCleanup = 2; });
    const Ref<LifetimeDestroyer> aged = Spawn<LifetimeDestroyer>([](auto& d) { d.LifeTime = 2; });
    Time::SetScale(0.5f);
    Pass(3.9);
    EXPECT_TRUE(cleaned && aged);
    Pass(0.2);
    EXPECT_FALSE(cleaned || aged);
}

TEST_F(ViewsTest, AFollowerArrivesWithoutOvershooting) {
    const auto& follower = Spawn<SmoothFollow2D>([](SmoothFollow2D& f) {
        f.target = CreateObject("target", {10, 4, 9});
        f.damperX = 0.3f;
    });
    const Transform& transform = follower.Object().transform;
    EXPECT_FALSE(StepUntil([&] { return transform.Position().x > 10; }, 3));
    EXPECT_LT(glm::distance(transform.Position(), Vec3(10, 4, 0)), 0.01f);
}

TEST_F(ViewsTest, OnlyThePanelNearestToTheScreensShapeIsShown) {
    Screen::SetSize(2340, 1080);
    const auto& choice = Spawn<AspectRatioVariations>([](AspectRatioVariations& v) {
        for (const float ratio : {1.33f, 2.0f, 1.78f})
            v.Configs.push_back({CreateObject(""), ratio});
    });
    Step();
    for (const auto& [panel, ratio] : choice.Configs) EXPECT_EQ(panel->IsActive(), ratio == 2);
}

}  // namespace
}  // namespace foundation
