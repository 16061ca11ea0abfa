/*
 * Turns a player's actions into input events, each fed to `Input` and followed by a frame in which
 * the game can react. Clicks by name or element first look up what is shown, then check that the
 * pointer would reach its middle, and end as a mouse move, a press and a release. The driver keeps
 * the pointer's position between calls, and works out each motion from it. The queries at the end
 * step no frames, so they see the screen as the last action left it.
 */
#include "support/input_driver.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/overlay.h"
#include "engine/ui/text.h"

namespace support {
namespace {

using namespace engine;

// Compares a path from its end. For "Pause/Resume" the object itself has to be a "Resume", and
// then each ancestor is tried against "Pause", so other objects may lie between the two. The whole
// name is tried first, which also finds an object whose own name has a slash in it.
bool Matches(const SceneObject& object, std::string_view name) {
    if (object.name == name) return true;
    const std::size_t slash = name.rfind('/');
    if (slash == name.npos || object.name != name.substr(slash + 1)) return false;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, name.substr(0, slash))) return true;
    }
    return false;
}

std::vector<SceneObject*> AllShown(std::string_view name) {
    std::vector<SceneObject*> shown;
    SceneRoot().Search(Inactive::Skip, [&](SceneObject& object) {
        if (Matches(object, name) && Interface::IsShown(object)) shown.push_back(&object);
        return false;
    });
    return shown;
}

Vec2 Middle(SceneObject& element) {
    return Widget::Of(element).ScreenBounds().Centre();
}

bool IsOnTop(SceneObject& element) {
    const SceneObject* onTop = Interface::ObjectAt(Middle(element));
    // A hit on something inside the element, such as the label of a button, counts as a hit on the
    // element.
    return onTop && onTop->IsWithin(element);
}

}  // namespace

void InputDriver::Press(Key key) {
    Hold(key);
    Release(key);
}

void InputDriver::Hold(Key key) {
    Input::Feed(KeyEvent{key, true});
    Step();
}

void InputDriver::Release(Key key) {
    Input::Feed(KeyEvent{key, false});
    Step();
}

void InputDriver::Type(std::string_view text) {
    Input::Feed(TextEvent{std::string(text)});
    Step();
}

void InputDriver::MoveMouse(Vec2 motion) {
    // A locked cursor stays where it is while the motion still goes out, so turning the view does
    // not shift where later pointing starts.
    if (!Input::IsCursorLocked()) mouse += motion;
    Input::Feed(MouseMoveEvent{mouse, motion});
    Step();
}

void InputDriver::MoveMouseTo(Vec2 point) {
    if (Input::IsCursorLocked()) throw std::runtime_error("Cannot point: the cursor is locked");
    MoveMouse(point - mouse);
}

void InputDriver::TurnWheel(float notches) {
    Input::Feed(WheelEvent{notches});
    Step();
}

void InputDriver::Click(std::string_view name) {
    Step();  // What has only just been switched on is not on the screen yet.
    std::vector<SceneObject*> shown = AllShown(name);
    if (shown.empty()) throw std::runtime_error(fmt::format("No \"{}\" is on the screen", name));
    // Moves the reachable elements to the front, in the order they were found, so `covered` marks
    // how many there are. With two reachable and one covered, the count is 2 and the name is
    // ambiguous. With none reachable, the first covered one goes on to `PointOn`, which throws and
    // says what is in the way.
    const auto covered = std::stable_partition(shown.begin(), shown.end(),
                                               [](SceneObject* one) { return IsOnTop(*one); });
    if (covered - shown.begin() > 1) {
        throw std::runtime_error(
            fmt::format("\"{}\" could be {} or {}", name, shown[0]->Path(), shown[1]->Path()));
    }
    ClickAt(PointOn(*shown.front()));
}

void InputDriver::Click(SceneObject& element) {
    // Held by a `Ref`, because the game runs during the step and may change the scene.
    const Ref<SceneObject> kept = element;
    Step();
    ClickAt(PointOn(*kept));
}

void InputDriver::ClickAt(Vec2 point, Key button) {
    // Takes three frames: one for the move, one with the button down and one for its release.
    MoveMouseTo(point);
    Press(button);
}

void InputDriver::ClickOverlay(std::string_view caption) {
    Step();
    for (const Overlay::Item& item : Overlay::Items()) {
        if (item.text == caption) return ClickAt(item.bounds.Centre());
    }
    throw std::runtime_error(fmt::format("No \"{}\" is on the overlay", caption));
}

void InputDriver::Drag(Vec2 from, Vec2 to, int frames) {
    MoveMouseTo(from);
    Hold(Key::MouseLeft);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last fraction exactly 1, so the pointer is at `to` before the
        // button comes up. Ten frames from x = 0 to x = 100 stop at 10, 20 and so on up to 100.
        MoveMouseTo(Lerp(from, to, float(frame) / float(frames)));
    }
    Release(Key::MouseLeft);
}

void InputDriver::Drag(SceneObject& from, SceneObject& to) {
    // Both ends are looked up before the button goes down, so a hidden or covered target throws
    // without leaving a drag half done.
    Drag(PointOn(from), PointOn(to));
}

void InputDriver::Touch(int finger, PointerPhase phase, Vec2 point) {
    Input::Feed(TouchEvent{finger, phase, point});
    Step();
}

void InputDriver::Tap(Vec2 point) {
    // Well clear of the fingers that a caller numbers by hand, and may be holding down.
    constexpr int tappingFinger = 99;
    Touch(tappingFinger, PointerPhase::Down, point);
    Touch(tappingFinger, PointerPhase::Up, point);
}

SceneObject* InputDriver::FindShown(std::string_view name) {
    const std::vector<SceneObject*> shown = AllShown(name);
    return shown.empty() ? nullptr : shown.front();
}

bool InputDriver::ShowsText(std::string_view words) {
    const auto hasWords = [&](const std::string& text) { return text.find(words) != text.npos; };
    for (const Text* text : FindComponents<Text>()) {
        if (hasWords(text->text) && text->IsEnabled() && Interface::IsShown(text->Object())) {
            return true;
        }
    }
    const auto items = Overlay::Items();
    return std::any_of(items.begin(), items.end(), [&](auto& item) { return hasWords(item.text); });
}

Vec2 InputDriver::PointOn(SceneObject& element) {
    if (!Interface::IsShown(element)) throw std::runtime_error(element.Path() + " is hidden");
    if (!IsOnTop(element)) {
        // Asked again only to name the culprit; null means that nothing at that point takes the
        // pointer.
        const SceneObject* onTop = Interface::ObjectAt(Middle(element));
        throw std::runtime_error(element.Path() + (onTop ? " is covered by " + onTop->Path()
                                                         : " does not take the pointer"));
    }
    return Middle(element);
}

}  // namespace support
