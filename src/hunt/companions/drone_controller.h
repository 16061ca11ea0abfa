/// The scouting drone. It follows the hunter or, on command, climbs, flies to the nearest animal,
/// and blinks its marker for as long as it can stay above that.
#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/ui/screen_marker.h"

namespace hunt {

class DroneController : public engine::Component {
public:
    enum class State { Normal = 0, Search = 1, Signal = 2 };

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::ScreenMarker> hud;
    float followSpeed = 0;  ///< Near the hunter, or over an animal.
    float baseSpeed = 0;
    float valueChangeSpeed = 0.5f;  ///< Of the speed, each second.
    /// Both count the drone's height, too.
    float showSignalDistance = 0;
    float followPlayerDistance = 0;
    float normalBaseOffset = 20;  ///< Metres above the land.
    float searchBaseOffset = 35;
    float offsetChangeSpeed = 0;
    float currentOffset = 0;
    float blinkSpeed = 0.5f;  ///< Seconds on, and as many off.

    State state = State::Normal;

    void OnSearch() { Become(State::Search); }
    void OnNormal() { Become(State::Normal); }
    /// The nearest living animal, or null.
    engine::SceneObject* GetTarget();
    /// Begins to signal if the chosen animal is near.
    void CheckDistance();

private:
    void OnStarted() override;
    void OnFrame() override;
    void Become(State next);
    void Follow();
    void Search();
    void Signal();
    void EaseSpeedTo(float speed);
    void ClimbTo(float height);
    float DistanceTo(const engine::SceneObject& object) const;
    engine::Routine Blink();

    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::SceneObject> animalsTarget;
    engine::Ref<engine::SceneObject> signalAnimalsTarget;
    engine::RoutineHandle blinking;
};

/// Lets a button show or hide whichever drone is listening.
class ShowDroneButton : public engine::Component {
public:
    static inline engine::PerRun<engine::Event<bool>> onActivateDrone;

    void OnShowDroneButtonClick(bool isActivate) const { onActivateDrone->Raise(isActivate); }
};

}  // namespace hunt
