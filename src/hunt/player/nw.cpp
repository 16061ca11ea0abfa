/*
 * Switches the night-vision effects and plays their clip, telling `VelGameLogics` of each change
 * after the effects have followed it.
 */
#include "hunt/player/nw.h"

#include "hunt/inventory/inventory.h"
#include "hunt/quests/vel_game_logics.h"

namespace hunt {

bool NW::IsCarried() const {
    return Inventory::Instance->GetQuestItem(*nightVisionItem, 1);
}

void NW::LightOn() {
    if (!IsCarried()) return;
    Switch(true);
    VelGameLogics::instance->NightVisionOn();
}

// Asks nothing about the item, so the effects can go off even when the goggles are no longer
// carried.
void NW::LightOff() {
    Switch(false);
    VelGameLogics::instance->NightVisionOff();
}

void NW::OnCreated() {
    if (!Instance) Instance = this;
}

void NW::OnStarted() {
    if (!IsCarried()) return;
    VelGameLogics::instance->nightVisionButtonOn->SetActive(true);
    VelGameLogics::instance->nightVisionBuyButton->SetActive(false);
}

void NW::Switch(bool on) {
    isActive = on;
    for (const auto& effect : nv) effect->SetEnabled(on);
    ase->PlayOneShot(clip);
}

}  // namespace hunt
