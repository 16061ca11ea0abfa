/// What the player does, as plain records. The window makes them, and so do tests and tools.
#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

/// Keys go by their place on the keyboard, so W, A, S and D lie together under any layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Delete, Left, Right, Up, Down, LeftShift,
    Other,  ///< Any key without a name here; it still counts as "any key".
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

/// What is printed on it: "R", "1", "Esc".
std::string KeyName(Key key);

struct KeyEvent {
    Key key;
    bool isDown;
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

struct MouseMoveEvent {
    Vec2 position;  ///< Screen pixels, from the lower left.
    Vec2 motion;    ///< Pixels; it goes on at the window's edge and while the cursor is locked.
};

struct WheelEvent {
    float notches;  ///< Positive away from the player.
};

enum class PointerPhase { Down, Move, Up, Cancel };

struct TouchEvent {
    int finger;  ///< Not negative, and the same from `Down` to `Up`.
    PointerPhase phase;
    Vec2 position;  ///< Screen pixels, from the lower left.
};

/// The window will not hear of the releases, so everything held is let go.
struct FocusLostEvent {};

using InputEvent =
    std::variant<KeyEvent, TextEvent, MouseMoveEvent, WheelEvent, TouchEvent, FocusLostEvent>;

}  // namespace engine
