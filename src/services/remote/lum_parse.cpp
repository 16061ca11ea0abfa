/*
 * Walks the configuration's JSON along a path of keys and hands out either the node or its trimmed
 * text. `LumParse` and `LumParseData` share one lookup, which has the configuration loaded before
 * it reads, whereas `StoredOffers` parses the stored copy.
 */
#include "services/remote/lum_parse.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "foundation/config/kelconfigs_handler.h"

namespace services {

using namespace engine;

namespace {

using foundation::KelconfigsHandler;

std::string TrimmedElement(std::string_view path, std::string_view trimmed) {
    try {
        // A string is dumped with its quotes, which is why they are trimmed: "7" with quotes gives
        // 7. The JSON null becomes the text "null", not the empty one. Dumping throws on invalid
        // UTF-8, and that ends as empty text.
        const std::string text = LumParseData::GetElementData(path).dump();
        const std::size_t first = text.find_first_not_of(trimmed);
        if (first == std::string::npos) return "";
        return text.substr(first, text.find_last_not_of(trimmed) + 1 - first);
    } catch (const std::exception& failure) {
        Log::Info("{}", failure.what());
        return "";
    }
}

}  // namespace

const Json& Descend(const Json& node, std::string_view path) {
    const std::size_t slash = path.find('/');
    // Without a slash, `substr` takes the whole path as the last key. "a/b" looks up "a", then "b"
    // inside it, and stops early if "a" is missing.
    const Json& next = Member(node, path.substr(0, slash));
    return slash == std::string_view::npos || next.is_null()
               ? next
               : Descend(next, path.substr(slash + 1));
}

Json StoredOffers() {
    // Returned by value, because the parsed document is gone when the function ends.
    return Member(ParseJsonOrNull(Preferences::GetString(KelconfigsHandler::cacheKey)),
                  LumParseData::PROVIDER);
}

const Json& LumParse::GetElementData(std::string_view path, std::string_view provider) {
    KelconfigsHandler::KelConfigs();
    return Descend(Member(KelconfigsHandler::jsonNode(), provider, LumParseData::CONFIG), path);
}

std::string LumParse::GetElement(std::string_view path) {
    return TrimmedElement(path, " '\"\\");
}

const Json& LumParseData::GetElementData(std::string_view path) {
    return LumParse::GetElementData(path, PROVIDER);
}

std::string LumParseData::GetElement(std::string_view path) {
    return TrimmedElement(path, " '\"");
}

std::string_view LanguageCode(SystemLanguage language) {
    using enum SystemLanguage;
    static constexpr std::pair<SystemLanguage, std::string_view> codes[] = {
        {German, "DE"},
        {Italian, "IT"},
        {Spanish, "ES"},
        {Portuguese, "PT"},
        {French, "FR"},
        {Chinese, "ZH"},
        {ChineseSimplified, "ZH"},
        {ChineseTraditional, "ZH"},
        {Japanese, "JA"},
        {Russian, "RU"},
        {Korean, "KO"},
    };
    for (const auto& [known, code] : codes) {
        if (known == language) return code;
    }
    return "EN";
}

}  // namespace services
