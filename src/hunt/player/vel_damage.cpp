/*
 * Takes bites off the hunter's health and gives it back point by point until he dies, with the
 * slider following both.
 */
#include "hunt/player/vel_damage.h"

#include "hunt/display/fading.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"

namespace hunt {

using namespace engine;

void VelDamage::TakeDamage(float value) {
    health -= value;
    mobileHealthSlider->SetValue(health);
    healthTween->SetEnabled(true);
    // An earlier bite's flash must end first, or two fades would pull at `blood` at once.
    StopRoutines();
    Run(FlashBlood());
    // `std::exchange` sets `death` and returns its old value, so further bites at 0 or below stop
    // here.
    if (health > 0 || std::exchange(death, true)) return;
    source->Play();
    VelWeaponEventAggregator::stateEvent->Raise(HunterState::death);
}

void VelDamage::OnCreated() {
    if (!Instance) Instance = this;
}

void VelDamage::OnStarted() {
    mobileHealthSlider->SetRange(0, health);
    mobileHealthSlider->SetValue(health);
    Every(1, 2, [this] { AddHealth(); });
}

void VelDamage::AddHealth() {
    if (!NGameMenu::IsNormal() || health >= 100 || death) return;
    health += 1;
    mobileHealthSlider->SetValue(health);
    healthTween->SetEnabled(false);
}

Routine VelDamage::FlashBlood() {
    co_await FadeTo(blood, 1, 1);
    co_await FadeTo(blood, 0, 1);
}

}  // namespace hunt
