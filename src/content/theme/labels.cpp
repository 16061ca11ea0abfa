/*
 * Makes texts, pictures and bars out of boxes. The text functions all end in `Words`, which names,
 * fills and tints the element, and differ in the style and colour that they pass. Badges and key
 * caps put a heading on a tinted row, and both progress shapes share `Meter`. Functions hand back
 * the part that callers go on to change, so a later `Tinted` or `Named` replaces what was set
 * here.
 */
#include "content/theme/labels.h"

#include "content/theme/containers.h"
#include "engine/input/input.h"
#include "foundation/localisation/localizator.h"

namespace content {
namespace {

using namespace engine;

// A title of size 38 may shrink to 20.9.
constexpr float smallestShare = 0.55f;  ///< Of a text's size.

// The element is named after the caption's key, not the translated words, so its name is the same
// in every language.
Text& Words(Element parent, const Caption& caption, TextStyle style, Color color) {
    auto& text = Box(parent, caption.key.empty() ? "Text" : caption.key).Add<Text>();
    text.text = caption.Words();
    text.style = style;
    // Comes after the style is copied, since the copy would overwrite it.
    text.style.minSize = style.size * smallestShare;
    return Tinted(text, color);
}

TextStyle Capitals(float size, float letterSpacing) {
    return {
        .font = Font::Condensed, .size = size, .capitals = true, .letterSpacing = letterSpacing};
}

/// The track lies over the filling, where it is too faint to be seen.
Image& Meter(SceneObject& object, Color color, Shape shape) {
    // The filling sits on the object itself and is what is returned, so changing its fill leaves
    // the track whole.
    auto& filling = object.Add<Image>();
    filling.shape = shape;
    Coat(object, "Track", palette::cream.WithAlpha(0.14f), shape);
    return Tinted(filling, color);
}

}  // namespace

std::string Caption::Words() const {
    // An empty key is returned as it is and never looked up.
    return isVerbatim || key.empty() ? key : foundation::Localizator::GetString(key);
}

Caption Verbatim(std::string words) {
    Caption caption(std::move(words));
    caption.isVerbatim = true;
    return caption;
}

Text& Title(Element parent, const Caption& caption) {
    return Heading(parent, caption, 38);
}

Text& Heading(Element parent, const Caption& caption, float size) {
    return Words(parent, caption, Capitals(size, 0.05f), palette::cream);
}

Text& Overline(Element parent, const Caption& caption) {
    return Words(parent, caption, Capitals(15, 0.12f), palette::amber);
}

Text& Label(Element parent, const Caption& caption, float size) {
    return Words(parent, caption, {.size = size}, palette::cream);
}

Text& Paragraph(Element parent, const Caption& caption, float size) {
    return Words(parent, caption, {.size = size, .verticalAlign = Align::Start, .wraps = true},
                 palette::muted);
}

Text& Figure(Element parent, std::string first, float size) {
    // Without the new name the element would be called after its first number, such as "0".
    return Named(Words(parent, Verbatim(std::move(first)), {.font = Font::Condensed, .size = size},
                       palette::cream),
                 "Figure");
}

Text& Aligned(Text& text, Align align) {
    text.style.align = align;
    return text;
}

Text& Wrapped(Text& text) {
    text.style.wraps = true;
    return text;
}

Text& Shadowed(Text& text) {
    text.style.shadow = palette::shadow;
    return text;
}

Sprite IconSprite(std::string_view name) {
    return Sprite("icons/" + std::string(name));
}

Image& Icon(Element parent, std::string_view name, float side) {
    // The tint and the name are all that set an icon apart from an illustration, which keeps its
    // sprite's colours.
    return Tinted(Named(Illustration(parent, IconSprite(name), Vec2(side)), "Icon"),
                  palette::cream);
}

Image& Illustration(Element parent, Sprite sprite, Vec2 size) {
    auto& image = Box(parent, "Picture", size).Add<Image>();
    image.sprite = std::move(sprite);
    return image;
}

SceneObject& Badge(Element parent, const Caption& caption) {
    // The height is fixed at 22, while the width of 0 lets the tag grow with its caption, plus 9
    // on either side.
    auto& badge = Named(Sized(Padded(Row(parent), {9, 0}), {0, 22}), "Badge");
    Tinted(badge.Add<Image>(), palette::amber).shape.cornerRadius = measure::pill;
    Tinted(Heading(badge, caption, 14), palette::ink);
    return badge;
}

SceneObject& KeyCap(Element parent, Key key) {
    const std::string name = KeyName(key);
    // A one-character name such as "E" gets a cap of 20 by 20. A longer one such as "Space" gets a
    // width of 0, so the cap follows its text, and then needs the padding below.
    const float width = name.size() == 1 ? 20 : 0;
    auto& cap = Named(Sized(Row(parent, 0, Align::Centre), {width, 20}), "KeyCap");
    if (width == 0) Padded(cap, {6, 0});
    Tinted(cap.Add<Image>(), palette::cream).shape.cornerRadius = 5;
    Tinted(Heading(cap, Verbatim(name), 14), palette::ink);
    // Asked once, when the cap is made.
    cap.SetActive(!Input::IsTouchScreen());
    return cap;
}

SceneObject& Divider(Element parent) {
    auto& divider = Box(parent, "Divider", {0, measure::hairline});
    Tinted(divider.Add<Image>(), palette::line);
    return divider;
}

ScreenMarker& Marker(SceneObject& object, std::string_view icon, float height, Color color) {
    auto& marker = object.Add<ScreenMarker>();
    marker.icon = IconSprite(icon);
    marker.arrow = IconSprite("arrow");
    marker.color = color;
    marker.backing = palette::glass;
    marker.offset.y = height;
    marker.Hide();
    return marker;
}

Image& ProgressBar(Element parent, Color color, float height) {
    // The width of 0 leaves the bar's length to the parent's layout.
    return Meter(Box(parent, "ProgressBar", {0, height}), color, {measure::pill});
}

Image& ProgressRing(Element parent, float side, Color color) {
    // The line is a twelfth of the side: a ring of 60 is drawn 5 thick.
    Image& ring = Meter(Box(parent, "ProgressRing", Vec2(side)), color, {measure::pill, side / 12});
    // Set on the filling alone; the track stays a full ring.
    ring.fillMode = FillMode::Radial;
    return ring;
}

}  // namespace content
