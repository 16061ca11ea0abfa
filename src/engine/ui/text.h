/// Words in a widget's rectangle.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/text_style.h"
#include "engine/ui/widget.h"

namespace engine {

class TextBlock;

class Text : public Graphic {
public:
    /// UTF-8. What stands between "<color=#RRGGBB>" and "</color>" takes that colour.
    std::string text;
    TextStyle style;

    Text();
    ~Text() override;

    /// It passes its rectangle, or splits a word, even at its smallest size.
    bool Overflows();
    /// Units to the em, once shrunk to fit its rectangle.
    float FittedSize();

private:
    float WantedWidth() override;
    float WantedHeight(float width) override;
    void Paint(Painter& painter, const Rect& bounds) override;
    TextBlock& Block();

    std::unique_ptr<TextBlock> block;
};

}  // namespace engine
