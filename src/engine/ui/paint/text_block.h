/// A text turned into letters and broken into lines.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/paint/typeface.h"
#include "engine/ui/text_style.h"

namespace engine {

/// Every measure is kept until the text, the style or the room changes.
class TextBlock {
public:
    static constexpr float lineHeight = 1.25f;  ///< Ems.

    struct Letter {
        char32_t code;
        Typeface::Glyph glyph;
        float advance;               ///< Ems.
        std::optional<Color> color;  ///< From a colour tag.
    };
    struct Line {
        std::span<const Letter> letters;
        float width;  ///< Ems.
    };
    struct Setting {
        std::vector<Line> lines;
        float size = 0;  ///< Units to the em, after any shrinking.
        bool overflows = false;
    };

    TextBlock() = default;
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    /// `text` is UTF-8 and may hold "<color=#RRGGBB>" and "</color>".
    void Set(std::string_view text, const TextStyle& style);
    const TextStyle& Style() const { return style; }

    /// The width that needs no wrapping, and the height that the text needs at a given width.
    float NaturalWidth() const { return naturalEms * style.size; }
    float HeightAt(float width);
    const Setting& FitInto(Vec2 room);

private:
    Setting SetAt(float size, Vec2 room) const;

    std::string source;
    TextStyle style;
    std::vector<Letter> letters;
    float naturalEms = 0;

    std::optional<Vec2> measured;  ///< A width, and the height at it.
    std::optional<Vec2> fittedRoom;
    Setting fitted;
};

}  // namespace engine
