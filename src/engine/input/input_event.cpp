/*
 * Turns a key into its printed name, cut from a string for letters and digits and taken from a
 * word table for the rest.
 */
#include "engine/input/input_event.h"

#include <iterator>
#include <string_view>

namespace engine {

std::string KeyName(Key key) {
    constexpr std::string_view symbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    constexpr std::string_view words[] = {"Enter", "Esc",  "Backspace", "Tab", "Space",
                                          "Del",   "Left", "Right",     "Up",  "Down",
                                          "Shift", "?",    "LMB",       "RMB", "MMB"};
    // This checks the count but not the order: Space, number 40, must find `words[4]`.
    static_assert(symbols.size() + std::size(words) == std::size_t(Key::MouseMiddle) + 1);
    const auto index = std::size_t(key);
    return std::string(index < symbols.size() ? symbols.substr(index, 1)
                                              : words[index - symbols.size()]);
}

}  // namespace engine
