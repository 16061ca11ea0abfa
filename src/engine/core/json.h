/// The JSON value, with members in the order of the text. This header only declares it: the full
/// one, <nlohmann/json.hpp>, is slow to compile and belongs in source files.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

/// Throws an error that says where the text is wrong. Refuses nesting so deep that copying or
/// writing the value would overflow the stack.
Json ParseJson(std::string_view text);
/// Like `ParseJson`, but a text that does not parse yields null.
Json ParseJsonOrNull(std::string_view text);
/// Like `ParseJsonOrNull`, but forgives what a hand-edited file tends to hold: comments, from `//`
/// to the end of the line or between `/*` and `*/`, and one comma before a closing bracket.
Json ParseTolerantJsonOrNull(std::string_view text);

/// A member of an object; null if there is no such member, or if `value` is no object at all. So
/// look-ups can be chained through a document that cannot be trusted.
const Json& Member(const Json& value, std::string_view key);
template <class... Keys>
const Json& Member(const Json& value, std::string_view key, std::string_view next, Keys... rest) {
    return Member(Member(value, key), next, rest...);
}

/// A text as it is, without quotes; any other value as compact JSON.
std::string TextOf(const Json& value);

}  // namespace engine
