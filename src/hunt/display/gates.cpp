/*
 * Shows or hides parts of the display on events from the hunter and the menu, blinks a group, and
 * blanks the display for good on death.
 */
#include "hunt/display/gates.h"

#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"

namespace hunt {

using namespace engine;

void DisplayGate::OnCreated() {
    VelWeaponEventAggregator::stateEvent->Add(
        *this, [this](HunterState state) { Show(state == HunterState::normal); });
    NGameMenu::NEvent->Add(*this, [this](MenuState state) { Show(state == MenuState::Normal); });
}

void DisabledInterface::OnCreated() {
    // Found before the base class subscribes, since Show dereferences it.
    if (!G) G = Object().Get<FadeGroup>();
    DisplayGate::OnCreated();
}

void Alpha::Reset() {
    startPing = false;
    Object().Get<FadeGroup>().alpha = 0;
}

void Alpha::OnFrame() {
    if (NGameMenu::IsNormal() && startPing)
        canvasGroup->alpha = PingPong(float(2 * Time::Now()), 1);
}

void VelDeathControll::OnDeath() {
    // A second death changes nothing.
    if (std::exchange(death, true)) return;
    for (const Ref<Component>& script : scripts) {
        if (script) script->SetEnabled(false);
    }
    OnFrame();
}

void VelDeathControll::OnFrame() {
    if (!death) return;
    // Repeated each frame, because a gate's event could set the opacity back to 1.
    for (const Ref<FadeGroup>& group : EnableInterface) group->alpha = 0;
}

}  // namespace hunt
