/*
 * Builds the rectangles and coloured layers that other elements are made of. `Box` adds a sized
 * child, `Coat` stretches a child image over its parent, and `Shade` and `Surface` are variations
 * on a coat.
 */
#include "content/theme/element.h"

namespace content {

using namespace engine;

SceneObject& Box(Element parent, std::string name, Vec2 size) {
    return Sized(parent.object.AddChild(std::move(name)), size);
}

Image& Coat(Element parent, std::string name, Color color, Shape shape) {
    auto& image = Filling(Box(parent, std::move(name))).Add<Image>();
    image.shape = shape;
    return Tinted(image, color);
}

Image& Shade(Element parent, Direction direction) {
    Image& shade = Coat(parent, "Shade", palette::panel);
    // The same colour at zero alpha, so that only the opacity changes along the fade.
    shade.fadeTo = palette::panel.WithAlpha(0);
    shade.fadeDirection = direction;
    return shade;
}

Image& Surface(Element element, Color color, float cornerRadius) {
    auto& image = element.object.Add<Image>();
    image.shape.cornerRadius = cornerRadius;
    Coat(element, "Outline", palette::line, {cornerRadius, measure::hairline});
    return Tinted(image, color);
}

}  // namespace content
