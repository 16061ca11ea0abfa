/*
 * Paints a widget's rectangle with a shape or a sprite, stretched, sliced or fitted.
 */
#include "engine/ui/image.h"

#include "engine/ui/paint/painter.h"

namespace engine {

void Image::Paint(Painter& painter, const Rect& bounds) {
    if (color.a <= 0 && !fadeTo) return;
    const Ink ink{color, fadeTo, fadeDirection, fill, fillMode};
    if (!sprite) return painter.DrawShape(bounds, shape, ink);
    if (border > 0 || !keepsAspect) return painter.DrawSprite(bounds, sprite, ink, border);

    // The smaller scale wins: 100 by 50 in 200 by 200 gives scales 2 and 4, so 200 by 100,
    // centred.
    const Vec2 scales = bounds.Size() / sprite.Size();
    const Vec2 half = sprite.Size() * std::min(scales.x, scales.y) / 2.0f;
    painter.DrawSprite({bounds.Centre() - half, bounds.Centre() + half}, sprite, ink);
}

}  // namespace engine
