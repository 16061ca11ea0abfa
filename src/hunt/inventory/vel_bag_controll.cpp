/*
 * Counts carcasses into a bag of limited size and shows the bag filling up. AddToBackpack does the
 * counting at once; Fill and ShowPanel then run over several frames, Fill moving the bar while
 * ShowPanel fades the panel in and out and returns the hunter to the normal state.
 */
#include "hunt/inventory/vel_bag_controll.h"

#include "engine/platform/numbers.h"
#include "hunt/animals/vel_animals_logic.h"
#include "hunt/display/fading.h"
#include "hunt/player/camera_animation.h"
#include "hunt/progress/statistic_events.h"
#include "hunt/state/vel_weapon_event_aggregator.h"
#include "hunt/world/pick_up_events.h"
#include "hunt/world/useable.h"

namespace hunt {

using namespace engine;

void VelBagControll::AddToBackpack(VelAnimalsLogic& animal) {
    // The carcass lies there for a moment more, but can only be taken once.
    Useable* use = animal.Object().FindInChildren<Useable>(Inactive::Include);
    if (!use || use->isDisabled) return;
    // With slots at 0 this returns too, so Fill never divides by zero.
    if (items >= slots) {
        Run(ShowPanel());
        return;
    }
    use->isDisabled = true;

    StatisticEvents::SetSkins(animal);
    items += 1;
    capacityText->text = FormatNumber(items) + " / " + FormatNumber(slots);
    // Ends a Fill or ShowPanel from the previous carcass, which would otherwise move the same bar
    // and panel.
    StopRoutines();
    Run(Fill());
    Destroy(animal.Object(), 1.5f);
    CameraAnimation::p = use->Object();
    VelWeaponEventAggregator::SwichState(HunterState::addToBackpack);
}

Routine VelBagControll::Fill() {
    Run(ShowPanel());
    co_await GameSeconds(0.5f);
    const Ref<Image> bar = backpackInterface.progress;
    // Both numbers are floats, so 1 of 4 is 0.25, which a progressSpeed of 1 reaches from 0 in a
    // quarter of a second.
    while (bar->Fill() != Clamp01(items / slots)) {
        const float step = backpackInterface.progressSpeed * Time::Delta();
        bar->SetFill(MoveTowards(bar->Fill(), items / slots, step));
        PickUpMassage->SetActive(bar->Fill() < 1);
        BagDoneMassage->SetActive(bar->Fill() == 1);
        co_await NextFrame();
    }
}

Routine VelBagControll::ShowPanel() {
    co_await FadeTo(backpackInterface.backpack, 1, backpackInterface.alphaSpeed);
    co_await GameSeconds(2);
    if (pickup) PickUpEvents::BackDoorEvent->Raise(false);
    VelWeaponEventAggregator::SwichState(HunterState::normal);
    co_await GameSeconds(2);
    co_await FadeTo(backpackInterface.backpack, 0, backpackInterface.alphaSpeed);
}

}  // namespace hunt
