/*
 * Decides which callbacks a component gets and when, by comparing its `Life` flags with the state
 * of its object. `Admit` and `Refresh` bring creation, enabling and disabling; enabling queues a
 * component that has not started for `StartComponents`, which puts it on the lists that `Send`
 * walks. Destruction is put off: `Doom` only records, and `CarryOutDestruction` gives the last
 * callbacks before it frees anything. The plain pointers held across callbacks here rely on that.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/scheduler.h"

namespace engine {
namespace {

PerRun<World> world;

}  // namespace

World& World::Current() {
    return *world;
}

void World::Build(const std::function<void()>& build) {
    ++buildDepth;
    try {
        build();
    } catch (...) {
        // A failed build must lower the depth as well, or components added later would stay held.
        Release();
        throw;
    }
    Release();
}

void World::Release() {
    // Only the outermost build lets go: at the end of a nested one the depth falls from 2 to 1 and
    // all stays held.
    if (--buildDepth > 0) return;
    for (Component* component : held) component->life.isHeld = false;
    // Emptied before the callbacks run, since they may build and hold components of their own.
    Refresh(std::exchange(held, {}));
}

void World::Admit(Component& component) {
    component.life.buildOrder = ++componentsBuilt;
    component.life.isHeld = buildDepth > 0;
    if (component.life.isHeld) held.push_back(&component);
    Refresh(component);
}

void World::Refresh(std::vector<Component*> components) {
    SortByBuildOrder(components);
    for (Component* component : components) Refresh(*component);
}

void World::Refresh(Component& component) {
    Component::Life& life = component.life;
    if (life.isHeld) return;
    const auto isPresent = [&] {
        return component.Object().IsActiveInHierarchy() && !life.isEnding;
    };
    // On an inactive object `OnCreated` waits until the object is active, and a component that is
    // already ending no longer gets it.
    if (!life.isCreated && isPresent()) {
        // Held meanwhile, so that nothing it does brings `OnEnabled` in before it has finished.
        life.isCreated = life.isHeld = true;
        component.Call([&] { component.OnCreated(); });
        life.isHeld = false;
    }
    const bool shouldRun = life.isEnabled && isPresent();
    if (shouldRun == life.isRunning) return;
    // Set before the callback: if `OnEnabled` leads to a nested `Refresh` with the component
    // switched off, that one sees it running and sends `OnDisabled`.
    life.isRunning = shouldRun;
    // Going off and on again before the start queues it twice; `StartComponents` skips the second
    // entry through `hasStarted`.
    if (shouldRun && !life.hasStarted) unstarted.emplace_back(component);
    component.Call([&] { shouldRun ? component.OnEnabled() : component.OnDisabled(); });
}

void World::StartComponents() {
    // `OnStarted` may enable more components, which fill a new queue and get their turn in the
    // next round.
    while (!unstarted.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (component) batch.push_back(component.Get());
        }
        SortByBuildOrder(batch);
        for (Component* component : batch) {
            // One that was switched off meanwhile is dropped here, and queued again when it is
            // next enabled.
            if (!component->life.isRunning || component->life.hasStarted) continue;
            component->life.hasStarted = true;
            for (auto* list : {&frameList, &physicsList, &overlayList}) {
                list->emplace_back(component);
            }
            component->Call([&] { component->OnStarted(); });
        }
    }
}

void World::SendFrame() {
    Send(frameList, &Component::Life::wantsFrames, &Component::OnFrame);
}

void World::SendPhysicsStep() {
    Send(physicsList, &Component::Life::wantsPhysicsSteps, &Component::OnPhysicsStep);
}

void World::SendOverlay() {
    Send(overlayList, &Component::Life::wantsOverlay, &Component::OnOverlay);
}

void World::Send(std::vector<Ref<Component>>& list, Wish wish, void (Component::*callback)()) {
    StartComponents();
    // Dropping is final, as a component is listed just once, when it starts. One that is merely
    // disabled stays listed and is passed over below.
    std::erase_if(list, [wish](const Ref<Component>& c) { return !c || !(c->life.*wish); });
    for (const Ref<Component>& entry : list) {
        Component& component = *entry;
        if (component.life.isRunning) component.Call([&] { (component.*callback)(); });
    }
}

void World::SendAppPaused(bool paused) {
    SendToAll([paused](Component& component) { component.OnAppPaused(paused); });
}

void World::SendFocusChanged(bool focused) {
    SendToAll([focused](Component& component) { component.OnFocusChanged(focused); });
}

void World::SendQuit() {
    SendToAll([](Component& component) { component.OnQuit(); });
}

void World::SendTriggerEntered(SceneObject& object, Collider& other) {
    SendToObject(object, [&other](Component& component) { component.OnTriggerEntered(other); });
}

void World::SendTriggerLeft(SceneObject& object, Collider& other) {
    SendToObject(object, [&other](Component& component) { component.OnTriggerLeft(other); });
}

void World::SendToObject(SceneObject& object, const std::function<void(Component&)>& send) {
    // Components that a callback adds lie beyond the count and miss this event. Activity is
    // checked anew for each, since a callback may deactivate the object.
    for (int i = 0, count = object.ComponentCount(); i < count; ++i) {
        Component& component = object.ComponentAt(i);
        if (component.life.isCreated && object.IsActiveInHierarchy()) {
            component.Call([&] { send(component); });
        }
    }
}

void World::SendToAll(const std::function<void(Component&)>& send) {
    std::vector<Component*> components = root.FindAllInChildren<Component>();
    SortByBuildOrder(components);
    for (Component* component : components) {
        if (component->life.isRunning) component->Call([&] { send(*component); });
    }
}

void World::SortByBuildOrder(std::vector<Component*>& components) {
    std::sort(components.begin(), components.end(), [](const Component* a, const Component* b) {
        return a->life.buildOrder < b->life.buildOrder;
    });
}

void World::CarryOutDestruction() {
    // The last callbacks may doom more, or add to what is doomed: go round until all have ended.
    for (std::vector<Component*> dying = Dying(); !dying.empty(); dying = Dying()) {
        // All are marked before any callback, so none can be enabled again, and within a round
        // `OnDisabled` reaches all of them before the first `OnDestroyed`.
        for (Component* component : dying) component->life.isEnding = true;
        for (Component* component : dying) Refresh(*component);
        for (Component* component : dying) {
            // A component is listed twice when, say, its object and that object's parent are both
            // doomed, yet its end must come once.
            if (std::exchange(component->life.hasEnded, true)) continue;
            component->StopRoutines();
            component->StopTimedCalls();
            if (component->life.isCreated) component->Call([&] { component->OnDestroyed(); });
        }
    }
    // Ended routines go first, while the objects that their locals may refer to still exist.
    Scheduler::Current().Sweep();
    FreeDoomed();
}

std::vector<Component*> World::Dying() const {
    std::vector<Component*> dying;
    for (const Ref<SceneObject>& object : doomedObjects) {
        const auto components = object->FindAllInChildren<Component>(Inactive::Include);
        dying.insert(dying.end(), components.begin(), components.end());
    }
    for (const Ref<Component>& component : doomedComponents) dying.push_back(component.Get());
    std::erase_if(dying, [](const Component* component) { return component->life.hasEnded; });
    SortByBuildOrder(dying);
    return dying;
}

void World::FreeDoomed() {
    for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
        if (Component* component = doomed.Get()) {
            std::erase_if(component->Object().components,
                          [component](const auto& owned) { return owned.get() == component; });
        }
    }
    for (const Ref<SceneObject>& doomed : std::exchange(doomedObjects, {})) {
        // Freeing a parent takes a doomed child with it, so the child's reference may be empty by
        // now.
        if (doomed) doomed->Detach();
    }
}

void World::EndScene() {
    DestroyTopLevel(false);
}

void World::EndRun() {
    DestroyTopLevel(true);
}

void World::DestroyTopLevel(bool keptToo) {
    // What the last callbacks create belongs to the scene that is ending, too.
    while (true) {
        for (const auto& object : root.children) {
            if (keptToo || !object->isKept) Doom(*object);
        }
        if (doomedObjects.empty()) return;
        CarryOutDestruction();
    }
}

}  // namespace engine
