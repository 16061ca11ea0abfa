/// How a text is set.
#pragma once

#include "engine/core/color.h"

namespace engine {

/// Whatever a font lacks (Chinese, Japanese, Korean) comes from a fallback.
enum class Font { Regular, Bold, Condensed };

/// Start is the left, or the top.
enum class Align { Start, Centre, End };

/// The share of the spare room that comes before what is aligned.
constexpr float Lead(Align align) {
    return float(align) / 2;
}

struct TextStyle {
    Font font = Font::Regular;
    float size = 20;    ///< Canvas units to the em.
    float minSize = 0;  ///< Above 0, the text shrinks as far as this to fit its rectangle.
    Align align = Align::Start;
    Align verticalAlign = Align::Centre;
    bool wraps = false;
    bool capitals = false;
    float letterSpacing = 0;  ///< Ems.
    Color shadow = colors::clear;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
