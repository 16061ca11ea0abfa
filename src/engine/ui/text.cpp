/*
 * Keeps a text's measuring block in step with its public fields: measuring and painting go through
 * Block(), which first passes on the current words and style.
 */
#include "engine/ui/text.h"

#include "engine/ui/paint/painter.h"
#include "engine/ui/paint/text_block.h"

namespace engine {

Text::Text() : block(std::make_unique<TextBlock>()) {}

// Defined here, where TextBlock is complete, because the unique_ptr has to delete it.
Text::~Text() = default;

bool Text::Overflows() {
    const Vec2 room = Widget::Of(Object()).Size();
    return Block().FitInto(room).overflows;
}

float Text::FittedSize() {
    return Block().FitInto(Widget::Of(Object()).Size()).size;
}

float Text::WantedWidth() {
    return Block().NaturalWidth();
}

float Text::WantedHeight(float width) {
    return Block().HeightAt(width);
}

void Text::Paint(Painter& painter, const Rect& bounds) {
    if (color.a > 0) painter.DrawText(bounds, Block(), color);
}

TextBlock& Text::Block() {
    block->Set(text, style);
    return *block;
}

}  // namespace engine
