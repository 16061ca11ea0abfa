/// The hunting dog. It keeps to heel or, on command, leads the hunter to the nearest animal and
/// holds that at bay. It never does any harm.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_marker.h"
#include "hunt/sound/sound_player.h"

namespace hunt {

using StateEvent = engine::Event<>;

class VelDogControll : public engine::Component {
public:
    /// At heel; searching; at bay; going back to the car, since nothing is left to find.
    enum class State { Normal = 0, Search = 1, Attack = 2, End = 3 };

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> carTransform;
    engine::Vec3 offset;  ///< From the hunter's "DogPoint".
    float normalSpeed = 0;
    float searchSpeed = 0;
    /// It waits for a hunter ten times the root of this away, and gives up at 14 times the root.
    float waitDistance = 0;
    float attackDistance = 0;  ///< It bays within ten times the root of this.
    bool ActiveTest = false;   ///< A designer's switch: gives the command once.

    /// Animals enter themselves here while they live.
    std::vector<engine::Ref<engine::SceneObject>> targetsAttack;
    State state = State::Normal;

    static inline engine::PerRunRef<VelDogControll> instance;
    /// After every change of state.
    static inline engine::PerRun<StateEvent> dogevent;

    /// The command: search, or come back.
    void SwichState() { state == State::Normal ? OnSearch() : OnNormal(); }
    void OnNormal();
    void OnSearch();
    void OnAttack() { Become(State::Attack); }
    void OnEnd() { Become(State::End); }
    /// The nearest living animal within a kilometre, or null. With none alive, the search ends.
    engine::SceneObject* GetTarget();

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnFrame() override;

    void Become(State next);
    void Follow(const engine::SceneObject& point);
    void Search();
    void Attack();
    void CheckDistance();
    void Move(float speed, State look);
    float SquaredDistanceTo(const engine::SceneObject& object) const;

    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::SceneObject> animalsTarget;
    engine::Ref<engine::SceneObject> attackAnimalsTarget;
    engine::Ref<engine::ScreenMarker> hud;
};

/// The dog's button in the hunt display.
class VelDogInterfaceControll : public engine::Component {
public:
    engine::Ref<VelDogControll> DC;  ///< Unless it is set, the scene's.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> dogImage;
    engine::Sprite ActiveButton;
    engine::Sprite InactiveButton;

    void Click() { DC->SwichState(); }

private:
    void OnStarted() override;
    void SwichButton();
};

/// Barks at every change of the dog's state, through the audio source on its object.
class DogSound : public engine::Component {
public:
    Clips clip;

private:
    void OnStarted() override;
};

}  // namespace hunt
