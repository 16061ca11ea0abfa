/// What is only looked at: texts, icons, badges and bars.
#pragma once

#include <string>
#include <string_view>

#include "content/theme/element.h"
#include "engine/input/input_event.h"
#include "engine/ui/screen_marker.h"
#include "engine/ui/text.h"

namespace content {

/// The words on an element: a localisation key, unless it is `Verbatim`. The element is named
/// after it. An empty one shows nothing, for a text that the game fills in.
struct Caption {
    Caption() = default;
    Caption(const char* key) : key(key) {}
    Caption(std::string key) : key(std::move(key)) {}

    std::string Words() const;

    std::string key;
    bool isVerbatim = false;
};

/// For what is the same in every language, such as a number.
Caption Verbatim(std::string words);

// All texts shrink before they would be cut off.
/// Condensed capitals: the largest for a page or a dialog, the others for what is on it.
engine::Text& Title(Element parent, const Caption& caption = {});
engine::Text& Heading(Element parent, const Caption& caption = {}, float size = 24);
engine::Text& Overline(Element parent, const Caption& caption = {});
engine::Text& Label(Element parent, const Caption& caption = {}, float size = 20);
/// Wraps, and is as tall as that makes it.
engine::Text& Paragraph(Element parent, const Caption& caption = {}, float size = 18);
/// A number that the game keeps up to date.
engine::Text& Figure(Element parent, std::string first = "0", float size = 24);

engine::Text& Aligned(engine::Text& text, engine::Align align);
/// Breaks into lines where it is too long for its room, before it shrinks.
engine::Text& Wrapped(engine::Text& text);
/// For a text with no panel behind it.
engine::Text& Shadowed(engine::Text& text);

/// By its name in assets/icons. Icons are white, and take the colour of their image.
engine::Sprite IconSprite(std::string_view name);
engine::Image& Icon(Element parent, std::string_view name, float side = 28);
/// A sprite in its own colours, as large as fits.
engine::Image& Illustration(Element parent, engine::Sprite sprite, engine::Vec2 size = {});

/// A small amber tag, such as "new".
engine::SceneObject& Badge(Element parent, const Caption& caption);
/// The picture of a key. A touch screen has none, and there it is switched off.
engine::SceneObject& KeyCap(Element parent, engine::Key key);
engine::SceneObject& Divider(Element parent);

/// Over an object in the world, so many metres above its origin. It starts hidden.
engine::ScreenMarker& Marker(engine::SceneObject& object, std::string_view icon, float height,
                             engine::Color color = palette::cream);

/// Both start full; see `Image::SetFill`.
engine::Image& ProgressBar(Element parent, engine::Color color = palette::amber, float height = 8);
engine::Image& ProgressRing(Element parent, float side, engine::Color color = palette::amber);

}  // namespace content
