/*
 * Steps a clock from 0 to 1 while the menu state is normal, sets fog, sun and ambient light from
 * it, and switches the night-vision button as darkness comes and goes.
 */
#include "hunt/world/real_time_day_controller.h"

#include "engine/core/random.h"
#include "engine/render/environment.h"
#include "hunt/player/nw.h"
#include "hunt/progress/first_start.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/state/n_game_menu.h"

namespace hunt {

using namespace engine;

void RealTimeDayController::OnStarted() {
    constexpr float morning = 0.13f;
    time = IsTutorialOver() ? Random::Value() : morning;
    // At once, or the hunt would be seen in the wrong light while its loader holds time back.
    Advance();
    Run(Cycle());
}

Routine RealTimeDayController::Cycle() {
    do {
        co_await GameSeconds(Time::physicsStep);
        // Here continue goes on to the loop's condition, so a loss ends the routine even though
        // the clock is standing still.
        if (!NGameMenu::IsNormal()) continue;
        Advance();
        WatchForNight();
    } while (NGameMenu::State() != MenuState::Loss);
}

void RealTimeDayController::Advance() {
    Environment& air = Environment::Current();
    air.fogColor = Grad.Evaluate(time);
    air.fogDensity = FogDistanse.Evaluate(time);
    sun->transform.SetRotation(Euler(SunRotation.Evaluate(time), 0, 45));
    sunLight->intensity = SunItensity.Evaluate(time);
    time += TS * Time::Delta() / 1000;
    air.ambientIntensity = AmbientItensity.Evaluate(time);
    if (time >= 1) time = 0;
}

void RealTimeDayController::WatchForNight() {
    const bool isDark = time > 0.5f && time < 0.9f;
    // The button is touched only when darkness changes. As isNight starts false, a hunt that
    // begins at 0.7 counts as nightfall on the first check.
    if (std::exchange(isNight, isDark) == isDark) return;
    VelGameLogics::instance->nightVisionBuyButton->SetActive(isDark && !NW::Instance->IsCarried());
}

}  // namespace hunt
