/// What a component inherits to hear of fingers and the mouse. An event goes to the topmost widget
/// under the pointer or, failing that, to the nearest parent with a listener of its kind, and there
/// to every such listener that is enabled.
#pragma once

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace engine {

struct PointerEvent {
    int pointer = 0;  ///< Tells fingers apart.
    Key button = Key::MouseLeft;
    Vec2 position;  ///< Screen pixels, like the next two.
    Vec2 motion;    ///< Since the last event.
    Vec2 pressPosition;

    /// A finger, or the left mouse button.
    bool IsPrimary() const { return button == Key::MouseLeft; }
};

class PointerListener {
public:
    virtual ~PointerListener() = default;
};

class PressListener : public virtual PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Ends every press, wherever the pointer has gone.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Let go over the same object, without a drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class HoverListener : public virtual PointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Only the primary button drags.
class DragListener : public virtual PointerListener {
public:
    /// Otherwise a drag begins once the pointer has moved further than a tap would.
    virtual bool DragsFromPress() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class DropListener : public virtual PointerListener {
public:
    /// A drag has ended over this object. Its `OnEndDrag` comes afterwards.
    virtual void OnDrop(const PointerEvent&) = 0;
};

class WheelListener : public virtual PointerListener {
public:
    virtual void OnWheel(float notches) = 0;
};

}  // namespace engine
