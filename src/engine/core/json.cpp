/*
 * Reads JSON at three levels of strictness and looks values up without throwing. The tolerant
 * reader rewrites its text into plain JSON, then goes through the null-returning reader, which in
 * turn wraps the throwing one, so the nesting limit holds for all three.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

Json ParseJson(std::string_view text) {
    constexpr int deepest = 100;
    // The callback runs while the parser works, so a throw here stops it before a deeper value is
    // built. Returning true keeps the value.
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepest) throw std::runtime_error("the JSON text is nested too deeply");
        return true;
    });
}

Json ParseJsonOrNull(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const std::exception&) {
        // A failed parse and the valid text `null` look the same to the caller.
        return nullptr;
    }
}

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// The text with its comments blanked out and its trailing commas dropped; texts in quotes are
/// left as they are. What remains goes to the strict reader.
std::string WithoutLeniencies(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '"') {
            const std::size_t start = i;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // Steps over the escaped character, so that `\"` does not end the text. If the
                // quote is never closed, `substr` cuts the length to what is left and the strict
                // reader gets to reject it.
                if (text[i] == '\\') ++i;
            }
            plain.append(text.substr(start, i - start + 1));
        } else if (c == '/' && next == '/') {
            // Stops one short of the line break, so the loop's `++i` lands on it and it is kept.
            i = std::min(text.find('\n', i), text.size()) - 1;
        } else if (c == '/' && next == '*') {
            const std::size_t end = text.find("*/", i + 2);
            // An unclosed comment swallows the rest of the text.
            i = end == text.npos ? text.size() : end + 1;
            plain += ' ';
        } else if (c == ']' || c == '}') {
            // A comma that follows a value, with only blanks between it and the bracket.
            std::size_t comma = plain.size();
            while (comma > 0 && IsBlank(plain[comma - 1])) --comma;
            // For `[1, ]`, `plain` holds `[1, `, so `comma` is 3 and `before` is 2; the character
            // before the comma is `1`, and the result is `[1 ]`. In `[,]` or `[1,,]` no value
            // precedes the last comma, so it stays and the strict reader refuses the text.
            std::size_t before = comma > 0 ? comma - 1 : 0;
            while (before > 0 && IsBlank(plain[before - 1])) --before;
            if (comma > 1 && plain[comma - 1] == ',' && before > 0 &&
                std::string_view("[{,").find(plain[before - 1]) == std::string_view::npos) {
                plain.erase(comma - 1, 1);
            }
            plain += c;
        } else {
            plain += c;
        }
    }
    return plain;
}

}  // namespace

Json ParseTolerantJsonOrNull(std::string_view text) {
    return ParseJsonOrNull(WithoutLeniencies(text));
}

const Json& Member(const Json& value, std::string_view key) {
    // Shared by every failed look-up, so that a reference can be returned. A found member is a
    // reference into `value` and lives no longer than that.
    static const Json nothing;
    const auto member = value.find(key);
    return member == value.end() ? nothing : *member;
}

std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace engine
