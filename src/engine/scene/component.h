/// A piece of behaviour on a scene object. This header is all that most game code needs.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Collider;

/// Made by `SceneObject::Add` and owned by its object. A constructor only sets fields: the object
/// and its neighbours are there from `OnCreated` on.
class Component : public Referent {
public:
    SceneObject& Object() const { return *ownObject; }

    /// The component's own switch.
    bool IsEnabled() const { return life.isEnabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnabled` and `OnDisabled`: switched on, on an object that is active.
    bool IsActiveAndEnabled() const { return life.isRunning; }
    bool HasStarted() const { return life.hasStarted; }

    /// Runs the first step at once. The routine ends when the object is deactivated or the
    /// component destroyed, not when it is disabled. On an inactive object it never begins.
    RoutineHandle Run(Routine routine);
    void StopRoutines();

    /// Timed calls count game time and go on while the object is inactive.
    RoutineHandle After(float seconds, std::function<void()> call);
    /// At most once a frame; the beat does not drift.
    RoutineHandle Every(float firstSeconds, float intervalSeconds, std::function<void()> call);
    void StopTimedCalls();

    /// How an engine system calls into a component: an exception is logged, with the component's
    /// name, and ends this call alone. Returns whether there was none.
    template <class Function>
    bool Call(Function&& function) {
        const Log::Scope scope(Describe, this);
        return Guarded(std::forward<Function>(function));
    }

private:
    friend class SceneObject;
    friend class World;

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first frame or physics step in which the component is enabled.
    virtual void OnStarted() {}
    // A component that does not override one of these three is struck from its list at once.
    virtual void OnFrame() { life.wantsFrames = false; }
    virtual void OnPhysicsStep() { life.wantsPhysicsSteps = false; }
    virtual void OnOverlay() { life.wantsOverlay = false; }
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerLeft(Collider& /*other*/) {}
    virtual void OnAppPaused(bool /*paused*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisabled() {}
    /// Only if `OnCreated` was called.
    virtual void OnDestroyed() {}

    static std::string Describe(const void* component);

    struct Life {
        long buildOrder = 0;
        bool isEnabled = true;
        bool isHeld = false;  ///< Its scene or template is still being built.
        bool isCreated = false;
        bool isRunning = false;
        bool hasStarted = false;
        bool isEnding = false;  ///< Being destroyed: it will never be enabled again.
        bool hasEnded = false;
        bool hasRunRoutines = false;
        bool wantsFrames = true;
        bool wantsPhysicsSteps = true;
        bool wantsOverlay = true;
    };

    SceneObject* ownObject = nullptr;
    Life life;
};

/// Takes effect at the end of the frame. The object stays.
void Destroy(Component& component);

}  // namespace engine
