/// Letter case and classes of characters, as Unicode defines them. Texts are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A byte that is no part of a character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// The text as a font of Latin-1 letters alone can draw it, with its curly quotes, dashes and
/// ellipses made plain; nothing where a letter lies beyond such a font.
std::optional<std::string> InLatin1(std::string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Letters, their accents, decimal digits, and connectors such as the underscore.
bool IsWordCharacter(char32_t character);
bool IsWhiteSpace(char32_t character);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

}  // namespace engine
