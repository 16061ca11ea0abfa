/*
 * Turns the frame's pointer changes into calls on the listener components under each pointer.
 * Route hands the changes to Apply in order, and Apply updates that pointer's stored state, then
 * passes on to Hover, Press, Drag or Release. The state lives in a map from one frame to the next,
 * which is how a release knows what was pressed and whether a drag had begun. A finger's entry
 * goes when it lifts, while the mouse keeps its entry and goes on hovering.
 */
#include "engine/ui/passes/pointer_router.h"

#include "engine/ui/interface.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float longestTap = 10;  ///< Canvas units.

template <class Listener>
Listener* AsListener(Component& component) {
    // Listener interfaces are not derived from Component, so this casts across to a sibling base.
    // A disabled component counts as no listener, which lets the search in Listening go on to the
    // parent.
    return component.IsActiveAndEnabled() ? dynamic_cast<Listener*>(&component) : nullptr;
}

/// The object, or its nearest parent, that has such a listener.
template <class Listener>
SceneObject* Listening(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            if (AsListener<Listener>(object->ComponentAt(i))) return object;
        }
    }
    return nullptr;
}

template <class Listener, class Method, class Argument>
void Send(Ref<SceneObject> object, Method Listener::*method, const Argument& argument) {
    // The object and the count are looked at again on each turn, because a listener may destroy
    // the object or remove components while it handles the event.
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        if (auto* listener = AsListener<Listener>(component)) {
            component.Call([&] { (listener->*method)(argument); });
        }
    }
}

}  // namespace

void PointerRouter::Route() {
    for (const PointerChange& change : Input::PointerChanges()) Apply(change);

    // Panels open and lists scroll under a mouse that lies still.
    const auto mouse = pointers.find(PointerChange::mouse);
    if (mouse != pointers.end()) {
        Hover(mouse->second, Interface::ObjectAt(mouse->second.event.position));
    }
    // The wheel is sent by position alone and needs no entry in the map.
    if (Input::WheelNotches() != 0 && !Input::IsCursorLocked()) {
        Send(Listening<WheelListener>(Interface::ObjectAt(Input::PointerPosition())),
             &WheelListener::OnWheel, Input::WheelNotches());
    }
}

void PointerRouter::Apply(const PointerChange& change) {
    Pointer& pointer = pointers[change.pointer];
    pointer.event.pointer = change.pointer;
    // Must come before the position is overwritten, as it is measured from the previous one.
    pointer.event.motion = change.position - pointer.event.position;
    pointer.event.position = change.position;

    const bool isCancelled = change.phase == PointerPhase::Cancel;
    // With nothing under it, a cancelled pointer leaves what it hovered and can neither click nor
    // drop.
    SceneObject* under = isCancelled ? nullptr : Interface::ObjectAt(change.position);
    Hover(pointer, under);

    // Only the button that began the press can end it. If the right button goes down and up while
    // the left is held, both changes are ignored.
    const bool isLifted = change.phase == PointerPhase::Up && change.button == pointer.event.button;
    if (change.phase == PointerPhase::Down && !pointer.isDown) {
        pointer.event.button = change.button;
        Press(pointer, under);
    } else if (change.phase == PointerPhase::Move && pointer.event.motion != Vec2()) {
        Drag(pointer);
    } else if (isLifted || isCancelled) {
        Release(pointer, under);
        if (isCancelled || change.pointer != PointerChange::mouse) {
            Hover(pointer, nullptr);
            // This ends the life of `pointer`, so nothing may use it afterwards.
            pointers.erase(change.pointer);
        }
    }
}

void PointerRouter::Hover(Pointer& pointer, SceneObject* under) {
    // Listeners are compared, not the objects hit, so moving between two children of one listener
    // sends neither an exit nor an enter.
    const Ref<SceneObject> hovered = Listening<HoverListener>(under);
    if (hovered == pointer.hovered) return;
    Send(std::exchange(pointer.hovered, hovered), &HoverListener::OnPointerExit, pointer.event);
    Send(hovered, &HoverListener::OnPointerEnter, pointer.event);
}

void PointerRouter::Press(Pointer& pointer, SceneObject* under) {
    pointer.isDown = true;
    pointer.event.pressPosition = pointer.event.position;
    // The jump from wherever the pointer was before is not part of this press.
    pointer.event.motion = {};
    pointer.pressed = Listening<PressListener>(under);
    // The two targets are sought separately: on a button inside a scrolling list, the button may
    // be pressed while the list is the one to be dragged.
    pointer.dragged = pointer.event.IsPrimary() ? Listening<DragListener>(under) : nullptr;
    Send(pointer.pressed, &PressListener::OnPointerDown, pointer.event);
    // Lets a listener that drags from the press begin at once. For others the distance is still 0,
    // and Drag returns.
    Drag(pointer);
}

void PointerRouter::Drag(Pointer& pointer) {
    if (!pointer.dragged) return;
    if (!pointer.isDragging) {
        const float moved = glm::distance(pointer.event.position, pointer.event.pressPosition);
        const auto* listener = pointer.dragged->Find<DragListener>();
        const bool isEager = listener && listener->DragsFromPress();
        // The limit is in canvas units and the distance in pixels. At a canvas scale of 2, 19
        // pixels is still a tap and 20 begins a drag.
        if (!isEager && moved < longestTap * Canvas::Scale()) return;

        pointer.isDragging = true;
        // A swipe that began on a button scrolls the list and lets the button go.
        if (pointer.pressed != pointer.dragged) {
            // Emptying `pressed` keeps Release from sending a second OnPointerUp.
            Send(std::exchange(pointer.pressed, {}), &PressListener::OnPointerUp, pointer.event);
        }
        Send(pointer.dragged, &DragListener::OnBeginDrag, pointer.event);
    }
    Send(pointer.dragged, &DragListener::OnDrag, pointer.event);
}

void PointerRouter::Release(Pointer& pointer, SceneObject* under) {
    const Pointer was = pointer;
    // The state is reset before any listener runs, and the calls below work from the copy. The
    // event stays, because the next motion is measured from its position, and so does the hover.
    pointer = {.event = was.event, .hovered = was.hovered};
    Send(was.pressed, &PressListener::OnPointerUp, was.event);
    if (was.isDragging) {
        Send(Listening<DropListener>(under), &DropListener::OnDrop, was.event);
        Send(was.dragged, &DragListener::OnEndDrag, was.event);
    } else if (was.pressed.Get() == Listening<PressListener>(under)) {
        Send(was.pressed, &PressListener::OnPointerClick, was.event);
    }
}

}  // namespace engine
