/*
 * Runs wave and timer rules with nothing filled in and watches the bars that display them. Build
 * creates the rules and their views together, then a couple of seconds pass in which an endless
 * loop or a division by zero would show.
 */
#include "engine/ui/image.h"
#include "hunt/modes/spawn_waves_controller.h"
#include "hunt/modes/timer_controller.h"
#include "hunt/modes/wave_views.h"
#include "support/engine_test.h"

namespace hunt {
namespace {

using namespace engine;

/// Rules that a designer has left empty, which must be reported or shown as nothing, and never
/// hang the hunt or divide by zero.
using EmptyRulesTest = support::EngineTest;

TEST_F(EmptyRulesTest, LoopingWithNoWavesIsAnErrorAndItsBarStaysEmpty) {
    ExpectError("There is no last wave to loop");
    Image* bar = nullptr;
    bool isOver = false;
    Build([&] {
        SceneObject& object = CreateObject("Waves");
        auto& waves = object.Add<SpawnWavesController>();
        waves.containerPoints = object.Add<SpawnPointsContainer>();
        waves.loopLastWave = true;
        waves.onWaveEnded.Add([&] { isOver = true; });
        SceneObject& view = CreateObject("Bar");
        bar = &view.Add<Image>();
        view.Add<ViewProgressWaveFill>();
    });
    Pass(2);
    // A loop over no waves must not report a wave as ended either.
    EXPECT_FALSE(isOver);
    EXPECT_EQ(bar->Fill(), 0);
}

TEST_F(EmptyRulesTest, ACountdownFromNothingShowsAnEmptyBarAndEndsASecondLater) {
    // The bar may read the timer before or after the timer has started, so both orders are tried.
    for (const bool isViewFirst : {true, false}) {
        SCOPED_TRACE(isViewFirst ? "the bar starts first" : "the timer starts first");
        Image* bar = nullptr;
        double endedAt = 0;
        Build([&] {
            const auto addBar = [&] {
                SceneObject& view = CreateObject("Bar");
                bar = &view.Add<Image>();
                // Without easing the bar shows the raw progress, so a NaN from 0 / 0 would fail
                // the comparison with 0.
                view.Add<ViewTimerProgress>().lerpProgress = false;
            };
            if (isViewFirst) addBar();
            CreateObject("Timer").Add<TimerController>().onTimerEnded.Add(
                [&] { endedAt = Time::Now(); });
            if (!isViewFirst) addBar();
        });
        const double start = Time::Now();
        Pass(2);
        EXPECT_EQ(bar->Fill(), 0);
        // If the timer never ends, endedAt stays 0 and the difference cannot come near 1.
        EXPECT_NEAR(endedAt - start, 1, 0.05);
    }
}

}  // namespace
}  // namespace hunt
