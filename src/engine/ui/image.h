/// A picture, or a plain shape, over a widget's rectangle.
#pragma once

#include <optional>

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace engine {

class Image : public Graphic {
public:
    Sprite sprite;
    /// Otherwise the sprite is stretched over the whole rectangle.
    bool keepsAspect = true;
    /// Above 0 the sprite is sliced: it fills the rectangle, and a rim this wide keeps its size.
    float border = 0;
    Shape shape;  ///< What is drawn while there is no sprite.
    /// The colour at the right or the bottom edge.
    std::optional<Color> fadeTo;
    Direction fadeDirection = Direction::Vertical;
    FillMode fillMode = FillMode::Horizontal;

    /// The share that is drawn, kept within 0..1.
    float Fill() const { return fill; }
    void SetFill(float share) { fill = std::isnan(share) ? 0 : Clamp01(share); }

private:
    float WantedWidth() override { return sprite.Size().x; }
    float WantedHeight(float) override { return sprite.Size().y; }
    void Paint(Painter& painter, const Rect& bounds) override;

    float fill = 1;
};

}  // namespace engine
