/*
 * Encrypt scrambles the bytes through Encode and writes them as Base64 digits; Decrypt reads the
 * digits back and applies the same Encode again.
 */
#include "foundation/save/b64x.h"

#include <stdexcept>

namespace foundation {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string B64X::Encrypt(std::string_view value, std::string_view key) {
    std::string bytes(value);
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : Encode(bytes, key)) {
        bits = bits << 8 | byte;
        // Digits already written stay in the upper bits, and the mask with 63 cuts them off.
        for (count += 8; count >= 6; count -= 6) text += alphabet[bits >> (count - 6) & 63];
    }
    // One input byte leaves 2 bits over; they are shifted left by 4 to fill a second digit, and
    // two '=' complete the group.
    if (count > 0) text += alphabet[bits << (6 - count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> B64X::Decrypt(std::string_view value, std::string_view key) {
    if (value.size() % 4 != 0) return std::nullopt;
    for (int i = 0; i < 2 && value.ends_with('='); ++i) value.remove_suffix(1);
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : value) {
        const std::size_t six = alphabet.find(digit);
        if (six == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | unsigned(six);
        // Fewer than 8 bits may remain at the end; they are padding and are dropped.
        for (count += 6; count >= 8; count -= 8) bytes += char(bits >> (count - 8));
    }
    return Encode(bytes, key);
}

std::string& B64X::Encode(std::string& bytes, std::string_view key) {
    if (key.empty()) throw std::invalid_argument("The scrambling key is empty");
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

}  // namespace foundation
