/// The pick-up truck's back door and its marker, which anything in the hunt may work.
#pragma once

#include "engine/ui/screen_marker.h"

namespace hunt {

using DoorEvents = engine::Event<bool>;
using Backpack = engine::Event<>;
using BackpackEvent = engine::Event<>;

class PickUpEvents : public engine::Component {
public:
    /// The scene binds the door's motion and sound to these.
    struct Events {
        engine::Event<> openBackDoor;
        engine::Event<> closeBackDoor;
    };
    struct HUD {
        engine::Ref<engine::ScreenMarker> backDorHUD;
    };

    Events events;
    HUD hud;

    /// True opens the door, or shows its marker.
    static inline engine::PerRun<DoorEvents> BackDoorEvent;
    static inline engine::PerRun<DoorEvents> ShowBackDoorHUD;
    /// The hunter has worked the door himself.
    static inline engine::PerRun<Backpack> FreeBackpack;

    static void EventBackDoor(bool value) {
        BackDoorEvent->Raise(value);
        FreeBackpack->Raise();
    }

private:
    void OnCreated() override {
        BackDoorEvent->Add(*this, &PickUpEvents::BackDoor);
        ShowBackDoorHUD->Add(*this, &PickUpEvents::ShowBackHUD);
    }
    void BackDoor(bool open) const { (open ? events.openBackDoor : events.closeBackDoor).Raise(); }
    void ShowBackHUD(bool shown) const { hud.backDorHUD->SetEnabled(shown); }
};

}  // namespace hunt
