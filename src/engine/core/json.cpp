#include "engine/core/json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

Json ParseJson(std::string_view text) {
    constexpr int deepest = 100;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepest) throw std::runtime_error("the JSON text is nested too deeply");
        return true;
    });
}

Json ParseJsonOrNull(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

const Json& Member(const Json& value, std::string_view key) {
    static const Json nothing;
    const auto member = value.find(key);
    return member == value.end() ? nothing : *member;
}

std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace engine
