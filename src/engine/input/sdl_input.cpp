/*
 * Translates SDL's events by their type into the engine's own records and feeds them to the input
 * queue; types without a case are ignored. Positions are turned into pixels from the lower left on
 * the way. In the other direction, the wanted cursor lock is copied to SDL.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

Key KeyAt(SDL_Scancode place) {
    // Both lists run through the letters and digits, and on to the space bar, in the same order.
    static_assert(SDL_SCANCODE_SPACE - SDL_SCANCODE_A == int(Key::Space) - int(Key::A));
    // The run also holds Return, Escape, Backspace and Tab, so only keys beyond it need a case.
    // The digit 1 lies 26 places after A in both lists and gives `Digit1`.
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_SPACE) return Key(place - SDL_SCANCODE_A);
    switch (place) {
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        default: return Key::Other;
    }
}

Key MouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::Other;
    }
}

/// SDL counts from the upper left, in points that on a dense display are larger than pixels.
Vec2 MousePosition(Uint32 windowId, int x, int y) {
    // Without a window the screen's own size stands in, so the scale below is one.
    glm::ivec2 points(Screen::Size());
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &points.x, &points.y);
    }
    // The half takes the middle of the point. With 800 by 600 points on 1600 by 1200 pixels, the
    // upper left point (0, 0) becomes (0.5, 599.5) and then (1, 1199).
    return Vec2(float(x) + 0.5f, float(points.y - y) - 0.5f) * (Screen::Size() / Vec2(points));
}

void FeedFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    // SDL can make fingers out of the mouse and mouse events out of fingers; both are dropped,
    // here and below, or one act would count twice.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // Systems number fingers as they like; the low bits tell apart those that are down together.
    constexpr SDL_FingerID lowBits = 0x3fffffff;
    // Masked numbers are never negative and stay below `mouseFinger`.
    Input::Feed(TouchEvent{int(finger.fingerId & lowBits), phase,
                           Vec2(finger.x, 1 - finger.y) * Screen::Size()});
}

void FeedMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    Input::Feed(MouseMoveEvent{MousePosition(motion.windowID, motion.x, motion.y),
                               Vec2(motion.xrel, -motion.yrel)});
}

void FeedButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID) return;
    // A window that opens under a resting mouse has seen no motion yet.
    Input::Feed(MouseMoveEvent{MousePosition(button.windowID, button.x, button.y)});
    // Follows the move, so that the press is recorded at the place just fed.
    Input::Feed(KeyEvent{MouseButton(button.button), button.state == SDL_PRESSED});
}

}  // namespace

void FeedSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) return;
            return Input::Feed(
                KeyEvent{KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        case SDL_TEXTINPUT: return Input::Feed(TextEvent{event.text.text});
        case SDL_MOUSEMOTION: return FeedMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button);
        case SDL_MOUSEWHEEL: return Input::Feed(WheelEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN: return FeedFinger(event.tfinger, PointerPhase::Down);
        case SDL_FINGERMOTION: return FeedFinger(event.tfinger, PointerPhase::Move);
        case SDL_FINGERUP: return FeedFinger(event.tfinger, PointerPhase::Up);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Feed(FocusLostEvent{});
            return;
        default: return;
    }
}

void ApplyCursorLock() {
    const SDL_bool locked = Input::IsCursorLocked() ? SDL_TRUE : SDL_FALSE;
    if (SDL_GetRelativeMouseMode() != locked) SDL_SetRelativeMouseMode(locked);
}

}  // namespace engine
