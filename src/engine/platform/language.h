/// The languages that a device can report.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class SystemLanguage {
    Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Czech, Danish, Dutch, English,
    Finnish, French, German, Greek, Hungarian, Indonesian, Italian, Japanese, Korean, Norwegian,
    Polish, Portuguese, Romanian, Russian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
};
// clang-format on

/// The name of the enumerator, and back.
std::string_view NameOf(SystemLanguage language);
std::optional<SystemLanguage> LanguageNamed(std::string_view name);

/// From a code or locale such as "de", "pt-BR" or "zh_TW.UTF-8", in either letter case.
SystemLanguage LanguageOfCode(std::string_view code);

}  // namespace engine
