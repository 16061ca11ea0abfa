/// Single values of the remote configuration, by a path of keys with "/" between them. Whatever is
/// missing is the JSON null.
#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/platform/language.h"

namespace services {

/// These two fetch the configuration if nobody has yet.
struct LumParse {
    static const engine::Json& GetElementData(std::string_view path, std::string_view provider);
    /// Of the "offers" provider, as JSON text without the quotes and backslashes round it.
    static std::string GetElement(std::string_view path);
};

struct LumParseData {
    static constexpr std::string_view PROVIDER = "offers";
    static constexpr std::string_view CONFIG = "config";

    static const engine::Json& GetElementData(std::string_view path);
    /// As JSON text without the quotes round it.
    static std::string GetElement(std::string_view path);
};

const engine::Json& Descend(const engine::Json& node, std::string_view path);
/// The "offers" provider of the stored configuration; nothing is fetched.
engine::Json StoredOffers();

/// "DE", "ZH" and so on for the ten languages, and "EN" for any other.
std::string_view LanguageCode(engine::SystemLanguage language);

}  // namespace services
