/// Owns every object and walks each component through its life. Only the engine includes this.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Nothing is freed except by `CarryOutDestruction`, `EndScene` and `EndRun`, which the frame loop
/// calls between callbacks. That is why callbacks may do anything, and plain pointers do in here.
class World {
public:
    static World& Current();

    SceneObject& Root() { return root; }
    static void KeepAcrossScenes(SceneObject& object) { object.isKept = true; }

    void Build(const std::function<void()>& build);
    /// Takes in a component that has just been added.
    void Admit(Component& component);
    /// Gives components the callbacks that their switches now call for, in build order.
    void Refresh(std::vector<Component*> components);
    void Refresh(Component& component);

    void StartComponents();
    void SendFrame();
    void SendPhysicsStep();
    void SendOverlay();
    void SendAppPaused(bool paused);
    void SendFocusChanged(bool focused);
    void SendQuit();
    /// Triggers reach every component of an active object, disabled ones too.
    static void SendTriggerEntered(SceneObject& object, Collider& other);
    static void SendTriggerLeft(SceneObject& object, Collider& other);

    void Doom(SceneObject& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    void CarryOutDestruction();
    /// Destroys all but the objects that are kept across scenes.
    void EndScene();
    void EndRun();

private:
    using Wish = bool Component::Life::*;

    void Release();
    void Send(std::vector<Ref<Component>>& list, Wish wish, void (Component::*callback)());
    static void SendToObject(SceneObject& object, const std::function<void(Component&)>& send);
    void SendToAll(const std::function<void(Component&)>& send);
    static void SortByBuildOrder(std::vector<Component*>& components);
    std::vector<Component*> Dying() const;
    void FreeDoomed();
    void DestroyTopLevel(bool keptToo);

    SceneObject root{SceneObject::Permit{}, "", nullptr};
    long componentsBuilt = 0;
    int buildDepth = 0;
    std::vector<Component*> held;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> frameList;
    std::vector<Ref<Component>> physicsList;
    std::vector<Ref<Component>> overlayList;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace engine
