/*
 * Drains the hunter's energy in a routine that runs until the game is lost, and sets the slider,
 * the motor's top speeds and the warning from what is left. The full speeds are read from the
 * motor once at the start, before the first drain lowers them.
 */
#include "hunt/player/energy_controll.h"

#include "hunt/display/gates.h"
#include "hunt/player/character_motor.h"
#include "hunt/state/n_game_menu.h"

namespace hunt {

using namespace engine;

void EnergyControll::AddEnergy(float value) {
    // Energy of 90 and food worth 30 make 100, not 120, when the slider ends at 100.
    curEnergy = std::min(curEnergy + value, energySlider->Max());
}

void EnergyControll::OnCreated() {
    if (!Instance) Instance = this;
}

void EnergyControll::OnStarted() {
    curEnergy = energySlider->Max();
    maxForwardSpeed = playerSpeed->maxForwardSpeed;
    maxSidewaySpeed = playerSpeed->maxSidewaysSpeed;
    maxBackwardSpeed = playerSpeed->maxBackwardsSpeed;
    Run(Drain());
}

Routine EnergyControll::Drain() {
    do {
        co_await RealSeconds(0.5f);
        if (curEnergy > 0) DrainOnce();
    } while (NGameMenu::State() != MenuState::Loss);
}

void EnergyControll::DrainOnce() {
    curEnergy = MoveTowards(curEnergy, 0, speed * Time::Delta());
    energySlider->SetValue(curEnergy);

    // An exhausted hunter still makes a metre a second.
    const auto tired = [this](float fresh) { return curEnergy * (fresh - 1) / 100 + 1; };
    // A full speed of 5 stays 5 at energy 100, falls to 3 at 50 and to 1 at 0.
    playerSpeed->maxForwardSpeed = tired(maxForwardSpeed);
    playerSpeed->maxSidewaysSpeed = tired(maxSidewaySpeed);
    playerSpeed->maxBackwardsSpeed = tired(maxBackwardSpeed);

    if (curEnergy < 50) {
        alpha->startPing = true;
    } else {
        alpha->Reset();
    }
}

}  // namespace hunt
