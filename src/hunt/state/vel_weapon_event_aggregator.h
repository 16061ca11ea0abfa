/// The hub of a hunt's weapon events, and the hunter's state: what a running game is busy with.
/// Whether it runs at all is `NGameMenu`'s state.
#pragma once

#include "engine/scene/component.h"

namespace hunt {

/// Everything here lasts for the run; the component only resets the state when its scene starts.
class VelWeaponEventAggregator : public engine::Component {
public:
    enum class State {
        normal = 0,
        action = 1,         ///< The bullet camera is running.
        addToBackpack = 2,  ///< The hunter is stepping up to a carcass.
        freeBackpack = 3,   ///< Never entered.
        death = 4,          ///< Announced, but never stored.
    };
    using WeaponEventBool = engine::Event<bool>;
    using ChooseWeaponEvent = engine::Event<int>;
    using StateEvents = engine::Event<State>;

    static inline engine::PerRunRef<VelWeaponEventAggregator> instance;
    static inline engine::PerRun<State> state;

    /// Whether the shot was aimed at a hit zone.
    static inline engine::PerRun<WeaponEventBool> weaponShotEvent;
    /// Carries the old flag, so false means that zooming has just begun.
    static inline engine::PerRun<WeaponEventBool> weaponZoomEvent;
    /// Every frame: whether the magazine has room.
    static inline engine::PerRun<WeaponEventBool> weaponReloadEvent;
    /// The weapon's index in the holder's list.
    static inline engine::PerRun<ChooseWeaponEvent> chooseWeaponEvent;
    static inline engine::PerRun<StateEvents> stateEvent;

    /// Announces the state even if it is the same as before.
    static void SwichState(State s) {
        *state = s;
        stateEvent->Raise(s);
    }

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override { *state = State::normal; }
};

using HunterState = VelWeaponEventAggregator::State;

}  // namespace hunt
