/*
 * Events wait in a queue until `BeginFrame` empties last frame's record and applies them in order
 * to one shared `devices` state, which the queries then read without changing it. Key edges are
 * written twice: into the frame's record, cleared by the next `BeginFrame`, and into a record for
 * physics steps, cleared by `EndPhysicsStep`. A query picks between them by whether a physics step
 * is running, so a press can wait through frames that have no step. In touch mode the mouse is
 * turned into a finger before it reaches the rest.
 */
#include "engine/input/input.h"

#include <array>
#include <bitset>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Keys = std::bitset<std::size_t(Key::MouseMiddle) + 1>;

constexpr float axisPerPixel = 0.1f;
constexpr float axisPerNotch = 0.1f;
/// The finger that the mouse plays on a touch screen; no real one is numbered so high.
constexpr int mouseFinger = 0x40000000;

constexpr std::array<std::string_view, 4> stickAxes{"Horizontal", "Vertical", "HorizontalX",
                                                    "VerticalY"};

struct AxisKey {
    std::string_view axis;
    Key key;
    float push;
};
constexpr AxisKey axisKeys[] = {
    {"Horizontal", Key::A, -1},    {"Horizontal", Key::D, 1}, {"Horizontal", Key::Left, -1},
    {"Horizontal", Key::Right, 1}, {"Vertical", Key::S, -1},  {"Vertical", Key::W, 1},
    {"Vertical", Key::Down, -1},   {"Vertical", Key::Up, 1},
};

constexpr std::pair<std::string_view, Key> buttons[] = {
    {"Fire1", Key::MouseLeft}, {"Fire2", Key::MouseRight}, {"Jump", Key::Space}};

bool IsMouseButton(Key key) {
    return key >= Key::MouseLeft;
}

struct Edges {
    Keys pressed;
    Keys released;
};

/// What lasts for one frame.
struct Happenings {
    Edges keys;
    bool fingerLanded = false;
    Vec2 mouseMotion;
    float wheelNotches = 0;
    std::string text;
    std::vector<PointerChange> pointerChanges;
};

struct Devices {
    void Apply(const KeyEvent& event);
    void Apply(const TextEvent& event) { frame.text += event.text; }
    void Apply(const MouseMoveEvent& event);
    void Apply(const WheelEvent& event) { frame.wheelNotches += event.notches; }
    void Apply(const TouchEvent& event);
    void Apply(const FocusLostEvent& event);

    void SetKey(Key key, bool isDown);
    void NoteMouse(PointerPhase phase, Key button = Key::MouseLeft);
    // A step that runs after a frame without steps can still see that earlier frame's edges here,
    // though `frame.keys` has been emptied.
    const Edges& VisibleEdges() const { return Time::InPhysicsStep() ? unseenBySteps : frame.keys; }

    std::vector<InputEvent> queue;
    Happenings frame;
    Edges unseenBySteps;
    Keys held;
    std::vector<int> fingers;  ///< The oldest first.
    std::array<float, stickAxes.size()> sticks{};
    Vec2 mousePosition{-1, -1};
    Vec2 pointerPosition;
    bool isTouchScreen = false;
    bool isCursorLocked = false;
    bool hasJustLocked = false;
};

PerRun<Devices> devices;

void Devices::Apply(const KeyEvent& event) {
    const PointerPhase phase = event.isDown ? PointerPhase::Down : PointerPhase::Up;
    // In touch mode the left button becomes a finger, and the other mouse buttons do nothing; none
    // reaches `held`.
    if (isTouchScreen && IsMouseButton(event.key)) {
        if (event.key == Key::MouseLeft) Apply(TouchEvent{mouseFinger, phase, mousePosition});
    } else if (held[std::size_t(event.key)] != event.isDown) {
        // Only real changes get here: the release of a key that losing the focus has already let
        // go makes no second edge.
        SetKey(event.key, event.isDown);
        if (IsMouseButton(event.key)) NoteMouse(phase, event.key);
    }
}

void Devices::Apply(const MouseMoveEvent& event) {
    if (!isCursorLocked) mousePosition = event.position;
    if (isTouchScreen) return Apply(TouchEvent{mouseFinger, PointerPhase::Move, mousePosition});
    frame.mouseMotion += event.motion;
    NoteMouse(PointerPhase::Move);
}

void Devices::Apply(const TouchEvent& event) {
    const bool isKnown = std::find(fingers.begin(), fingers.end(), event.finger) != fingers.end();
    // Drops a second `Down` of a known finger, and a move or release of an unknown one. A mouse
    // that hovers without its button down is such an unknown finger in touch mode.
    if (isKnown == (event.phase == PointerPhase::Down)) return;

    if (event.phase == PointerPhase::Down) {
        fingers.push_back(event.finger);
        frame.fingerLanded = true;
    }
    // Comes before the erasing, so the list is not empty and the place of lifting is kept. When
    // the first finger lifts, the next in line takes over with its next event.
    if (event.finger == fingers.front()) pointerPosition = event.position;
    if (event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel) {
        std::erase(fingers, event.finger);
    }
    frame.pointerChanges.push_back({event.finger, event.phase, event.position});
}

void Devices::Apply(const FocusLostEvent&) {
    for (std::size_t key = 0; key < held.size(); ++key) {
        if (held[key]) SetKey(Key(key), false);
    }
    // Each `Cancel` removes its finger, which ends the loop. Going from the newest back leaves the
    // first finger in front, so `pointerPosition` does not change.
    while (!fingers.empty()) {
        Apply(TouchEvent{fingers.back(), PointerPhase::Cancel, pointerPosition});
    }
    NoteMouse(PointerPhase::Cancel);
}

void Devices::SetKey(Key key, bool isDown) {
    held[std::size_t(key)] = isDown;
    for (Edges* edges : {&frame.keys, &unseenBySteps}) {
        (isDown ? edges->pressed : edges->released).set(std::size_t(key));
    }
}

void Devices::NoteMouse(PointerPhase phase, Key button) {
    // A cancel passes even while the cursor is locked, so that whoever follows a press of the
    // mouse hears that it is over.
    if (isCursorLocked && phase != PointerPhase::Cancel) return;
    // Fingers take precedence over the mouse: it moves the shared position only while none is
    // down.
    if (fingers.empty() && phase != PointerPhase::Cancel) pointerPosition = mousePosition;
    frame.pointerChanges.push_back({PointerChange::mouse, phase, mousePosition, button});
}

float& StickShare(std::string_view axis) {
    const auto found = std::find(stickAxes.begin(), stickAxes.end(), axis);
    if (found == stickAxes.end()) {
        throw std::invalid_argument(fmt::format("There is no input axis \"{}\"", axis));
    }
    return devices->sticks[found - stickAxes.begin()];
}

}  // namespace

void Input::Feed(InputEvent event) {
    devices->queue.push_back(std::move(event));
}

bool Input::IsHeld(Key key) {
    return devices->held[std::size_t(key)] || (Time::InPhysicsStep() && WasPressed(key));
}

bool Input::WasPressed(Key key) {
    return devices->VisibleEdges().pressed[std::size_t(key)];
}

bool Input::WasReleased(Key key) {
    return devices->VisibleEdges().released[std::size_t(key)];
}

bool Input::WasAnythingPressed() {
    return devices->VisibleEdges().pressed.any() || devices->frame.fingerLanded;
}

float Input::Axis(std::string_view name) {
    if (name == "Mouse X") return devices->frame.mouseMotion.x * axisPerPixel;
    if (name == "Mouse Y") return devices->frame.mouseMotion.y * axisPerPixel;
    if (name == "Mouse ScrollWheel") return WheelNotches() * axisPerNotch;

    // Rejects an unknown name before the keys are looked at. With the stick at 0.5 and D held, the
    // sum is 1.5 and the clamp gives 1; A and D together cancel out.
    float value = StickShare(name);
    for (const AxisKey& binding : axisKeys) {
        if (binding.axis == name && IsHeld(binding.key)) value += binding.push;
    }
    return std::clamp(value, -1.0f, 1.0f);
}

void Input::SetStickAxis(std::string_view name, float value) {
    StickShare(name) = value;
}

Key Input::Button(std::string_view name) {
    for (const auto& [button, key] : buttons) {
        if (button == name) return key;
    }
    throw std::invalid_argument(fmt::format("There is no input button \"{}\"", name));
}

Vec2 Input::PointerPosition() {
    return devices->pointerPosition;
}

bool Input::IsPointerHeld() {
    return !devices->fingers.empty() || IsHeld(Key::MouseLeft);
}

// The span views the frame's own list, which `BeginFrame` replaces, so it must not be kept for the
// next frame.
std::span<const PointerChange> Input::PointerChanges() {
    return devices->frame.pointerChanges;
}

float Input::WheelNotches() {
    return devices->frame.wheelNotches;
}

const std::string& Input::TypedText() {
    return devices->frame.text;
}

bool Input::IsTouchScreen() {
    return devices->isTouchScreen;
}

void Input::SetCursorLocked(bool locked) {
    if (devices->isTouchScreen || devices->isCursorLocked == locked) return;
    // Unlocking again before the next frame also clears the pending flag.
    devices->isCursorLocked = devices->hasJustLocked = locked;
}

bool Input::IsCursorLocked() {
    return devices->isCursorLocked;
}

void Input::SetTouchScreen(bool touch) {
    devices->isTouchScreen = touch;
}

void Input::BeginFrame() {
    Devices& state = *devices;
    // The reset must precede the events, or it would wipe what they record; held keys, fingers and
    // sticks live outside it and carry over.
    state.frame = {};
    for (const InputEvent& event : std::exchange(state.queue, {})) {
        std::visit([&](const auto& which) { state.Apply(which); }, event);
    }

    if (std::exchange(state.hasJustLocked, false)) {
        // This motion belongs to the cursor's last way across a menu; it must not jerk the view.
        state.frame.mouseMotion = {};
        state.NoteMouse(PointerPhase::Cancel);
    }
    // A key pressed in a menu must not make the hunter jump when the game goes on.
    if (Time::Scale() == 0) state.unseenBySteps.pressed.reset();
}

void Input::EndPhysicsStep() {
    devices->unseenBySteps = {};
}

}  // namespace engine
