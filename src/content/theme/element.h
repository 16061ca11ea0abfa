/// Placing whatever the theme's functions return. Each of these hands its element back, so they
/// nest: `At(Sized(Panel(canvas), {300, 0}), anchor::topRight)`.
#pragma once

#include <string>

#include "content/theme/palette.h"
#include "engine/ui/image.h"

namespace content {

/// An interface object, given as itself or as any of its components.
struct Element {
    Element(engine::SceneObject& object) : object(object) {}
    Element(engine::Component& component) : object(component.Object()) {}

    engine::Widget& Widget() const { return engine::Widget::Of(object); }

    engine::SceneObject& object;
};

/// An empty rectangle. A side of 0 is left to its contents, or to the parent's layout.
engine::SceneObject& Box(Element parent, std::string name, engine::Vec2 size = {});
/// A shape of one colour over the whole parent, outside its layout.
engine::Image& Coat(Element parent, std::string name, engine::Color color,
                    engine::Shape shape = {});
/// Darkens the parent from its left or its top edge, so that text reads over the scene.
engine::Image& Shade(Element parent, engine::Direction direction);
/// Gives the element itself a background, with a line round it.
engine::Image& Surface(Element element, engine::Color color, float cornerRadius);

/// At a point of the parent, outside its layout. `inset` counts inwards from an edge; along a
/// centred direction it counts to the right, or up.
template <class T>
T& At(T& element, engine::Vec2 anchor, engine::Vec2 inset = {}) {
    engine::Widget& widget = Element(element).Widget();
    widget.AnchorAt(anchor, glm::mix(inset, -inset, glm::equal(anchor, engine::Vec2(1))));
    widget.floats = true;
    return element;
}

/// Over the whole parent but for a margin, outside its layout.
template <class T>
T& Filling(T& element, engine::Vec2 margin = {}) {
    Element(element).Widget().Stretch(margin);
    Element(element).Widget().floats = true;
    return element;
}

template <class T>
T& Sized(T& element, engine::Vec2 size) {
    Element(element).Widget().size = size;
    return element;
}

/// Takes that share of the room which the rest of its row or column leaves.
template <class T>
T& Growing(T& element, float share = 1) {
    Element(element).Widget().grow = share;
    return element;
}

template <class T>
T& Named(T& element, std::string name) {
    Element(element).object.name = std::move(name);
    return element;
}

template <class T>
T& Hidden(T& element) {
    Element(element).object.SetActive(false);
    return element;
}

/// For a text or an image.
template <class T>
T& Tinted(T& graphic, engine::Color color) {
    graphic.color = color;
    return graphic;
}

}  // namespace content
