/// Keys, named axes and buttons, pointers and the cursor, as they stand in this frame.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/input_event.h"

namespace engine {

/// One thing that a finger or the free mouse did.
struct PointerChange {
    static constexpr int mouse = -1;

    int pointer;  ///< A finger, or `mouse`.
    PointerPhase phase;
    Vec2 position;                ///< Screen pixels, from the lower left.
    Key button = Key::MouseLeft;  ///< A finger counts as the left button.
};

class Input {
public:
    /// Queues an event for the next frame.
    static void Feed(InputEvent event);

    /// Inside a physics step, presses and releases are those that no step has seen yet, and a
    /// key that went down and up between two steps counts as held.
    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    /// A key, a mouse button or a finger went down.
    static bool WasAnythingPressed();

    /// "Horizontal" and "Vertical" (keys or a stick) and "HorizontalX" and "VerticalY" (a stick)
    /// run from -1 to 1. "Mouse X" and "Mouse Y" are a tenth of this frame's pixels, and
    /// "Mouse ScrollWheel" a tenth of its notches. Any other name throws.
    static float Axis(std::string_view name);
    /// An on-screen stick's share of an axis; it stays until it is set again.
    static void SetStickAxis(std::string_view name, float value);
    /// The key behind "Fire1", "Fire2" or "Jump". Any other name throws.
    static Key Button(std::string_view name);
    static bool WasPressed(std::string_view button) { return WasPressed(Button(button)); }

    /// Where the mouse, or the finger that came first, is or last was. Screen pixels.
    static Vec2 PointerPosition();
    /// A finger is on the screen, or the left mouse button is down.
    static bool IsPointerHeld();
    /// In the order in which they happened. The mouse makes none while the cursor is locked.
    static std::span<const PointerChange> PointerChanges();
    static float WheelNotches();
    static const std::string& TypedText();

    /// The game is played by fingers: the mouse acts as one, and the cursor is never locked.
    static bool IsTouchScreen();
    /// A locked cursor is hidden, and the mouse only turns the view.
    static void SetCursorLocked(bool locked);
    static bool IsCursorLocked();

private:
    friend class Application;

    static void SetTouchScreen(bool touch);
    static void BeginFrame();
    static void EndPhysicsStep();
};

}  // namespace engine
