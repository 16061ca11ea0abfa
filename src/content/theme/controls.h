/// What the player works. Each shows that it is hovered, pressed or disabled, and is at least
/// `measure::touchTarget` each way.
#pragma once

#include <vector>

#include "content/theme/containers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/stick.h"
#include "engine/ui/controls/toggle.h"

namespace content {

/// Raised whenever the player works one of the theme's controls: the cue for the click sound.
engine::Event<>& ControlUsed();

/// For a control that has a sound of its own, such as the trigger.
template <class T>
T& Silent(T& control) {
    control.used.Clear();
    return control;
}

/// A screen has one accented button at most: the thing that the player came to do.
enum class Emphasis { Plain, Accent };

/// Its text is the child "Text", and its icon, if it has one, the child "Icon".
engine::Button& TextButton(Element parent, const Caption& caption,
                           Emphasis emphasis = Emphasis::Plain, std::string_view icon = {});
/// Round, and named after its icon, which is the child "Icon".
engine::Button& IconButton(Element parent, std::string_view icon, float side = 56);
/// Makes a button of what has a look of its own, such as a picture.
engine::Button& AsButton(Element element);
/// Shows a key that the game reads by itself.
engine::Button& WithKeyCap(engine::Button& button, engine::Key key);
/// Shows a key, and lets it click the button.
engine::Button& WithShortcut(engine::Button& button, engine::Key key);

/// A row of equal tabs, the first of them on.
std::vector<engine::Ref<engine::Toggle>> Tabs(Element parent, const std::vector<Caption>& captions);
/// A card to fill, framed in amber while it is the one chosen among its siblings.
engine::Toggle& ChoiceCard(Element parent, std::string name);

engine::Slider& SliderBar(Element parent, float min = 0, float max = 1);
/// Its value is 0 or 1.
engine::Slider& Switch(Element parent);
/// A bar that only shows a value, such as health. It starts full.
engine::Slider& Gauge(Element parent, engine::Color color, float max);
/// An icon and a caption. Put the control into the row that is returned.
engine::SceneObject& SettingRow(Element parent, std::string_view icon, const Caption& caption);

/// Takes a thumb anywhere in a lower corner of the screen. Make it before the buttons near it.
engine::Stick& TouchStick(Element canvas, engine::Vec2 corner, std::string horizontalAxis,
                          std::string verticalAxis);

}  // namespace content
