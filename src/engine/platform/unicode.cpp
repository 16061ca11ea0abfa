/*
 * Turns UTF-8 into code points and back with utf8proc, and builds the text functions on that pair.
 * Case mapping and the reduction to Latin-1 decode, change whole characters and encode again, so a
 * result's length in bytes may differ. Broken input does not stop them, since decoding puts a
 * substitute in its place.
 */
#include "engine/platform/unicode.h"

#include <algorithm>

#include <utf8proc.h>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             utf8proc_ssize_t(text.size()), &character);
        characters += length > 0 ? char32_t(character) : U'\uFFFD';
        // A failed decode gives a negative length. Skipping one byte then keeps the loop moving
        // and picks up the next good character: an "a", a stray 0xFF and a "b" give three
        // characters.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(utf8proc_int32_t(character), bytes));
    }
    return text;
}

std::optional<std::string> InLatin1(std::string_view text) {
    std::u32string plain;
    for (const char32_t character : DecodeUtf8(text)) {
        switch (character) {
            case U'\u2018':
            case U'\u2019': plain += U'\''; break;
            case U'\u201C':
            case U'\u201D': plain += U'"'; break;
            case U'\u2013':
            case U'\u2014': plain += U'-'; break;
            case U'\u2026': plain += U"..."; break;
            default:
                // U+FFFD lies above 0xFF too, so a text with broken bytes yields nothing.
                if (character > 0xFF) return std::nullopt;
                plain += character;
        }
    }
    return EncodeUtf8(plain);
}

std::string ToUpper(std::string_view text) {
    std::u32string upper;
    for (const char32_t character : DecodeUtf8(text)) {
        // The library maps one character to one, which cannot give two letters: "Straße" must
        // become "STRASSE".
        if (character == U'ß') {
            upper += U"SS";
        } else {
            upper += char32_t(utf8proc_toupper(utf8proc_int32_t(character)));
        }
    }
    return EncodeUtf8(upper);
}

std::string ToLower(std::string_view text) {
    std::u32string lower = DecodeUtf8(text);
    for (char32_t& character : lower) character = utf8proc_tolower(utf8proc_int32_t(character));
    return EncodeUtf8(lower);
}

bool IsWordCharacter(char32_t character) {
    const std::string_view category = utf8proc_category_string(utf8proc_int32_t(character));
    return category[0] == 'L' || category == "Mn" || category == "Nd" || category == "Pc";
}

bool IsWhiteSpace(char32_t character) {
    // Tab to carriage return and U+0085 are control characters in Unicode, not separators, so the
    // test for Z alone would miss them.
    return (character >= U'\t' && character <= U'\r') || character == 0x85 ||
           utf8proc_category_string(utf8proc_int32_t(character))[0] == 'Z';
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), IsWhiteSpace);
}

}  // namespace engine
