/// Plays the game as a person does: by keys, mouse and fingers, and only on what is in sight.
/// It knows nothing of the test framework, so a tool can drive the game with it too.
#pragma once

#include <string_view>

#include "engine/input/input_event.h"
#include "engine/scene/scene_object.h"

namespace support {

/// Every action steps the frames that it needs, so its effect is there when it returns. One that
/// a player could not do throws, and says why. Points are screen pixels from the lower left.
class InputDriver {
public:
    virtual ~InputDriver() = default;
    virtual void Step(int frames = 1) = 0;

    /// Down for a frame, then up.
    void Press(engine::Key key);
    void Hold(engine::Key key);
    void Release(engine::Key key);
    void Type(std::string_view text);

    /// By so many pixels: how the view is turned.
    void MoveMouse(engine::Vec2 motion);
    void MoveMouseTo(engine::Vec2 point);
    void TurnWheel(float notches);

    /// The one element of that name that the pointer can reach. "Pause/Resume" is a "Resume"
    /// somewhere below a "Pause".
    void Click(std::string_view name);
    void Click(engine::SceneObject& element);
    void ClickAt(engine::Vec2 point, engine::Key button = engine::Key::MouseLeft);
    /// A button or a toggle of the overlay.
    void ClickOverlay(std::string_view caption);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    void Drag(engine::SceneObject& from, engine::SceneObject& to);

    void Touch(int finger, engine::PointerPhase phase, engine::Vec2 point);
    void Tap(engine::Vec2 point);

    /// The first element of that name that is on the screen, covered or not.
    static engine::SceneObject* FindShown(std::string_view name);
    static bool IsShown(std::string_view name) { return FindShown(name) != nullptr; }
    /// Whether a text on the screen, or on the overlay, contains these words.
    static bool ShowsText(std::string_view words);
    /// The middle of the element. Throws if it is hidden, or something else takes the pointer.
    static engine::Vec2 PointOn(engine::SceneObject& element);

private:
    engine::Vec2 mouse;
};

}  // namespace support
