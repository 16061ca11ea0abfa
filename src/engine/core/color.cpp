/*
 * Reads the digits after '#' as one hexadecimal number, and refuses the text unless they reach its
 * very end.
 */
#include "engine/core/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#ff000080" splits into 0xff0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, float(value & 0xff) / 255);
}

}  // namespace engine
