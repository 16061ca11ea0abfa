/*
 * Translates between languages, their names and their codes by searching one table from the top.
 * LanguageOfCode first brings a locale into the table's spelling, lower case with an underscore,
 * then tries it with its region and without. An enumerator added to SystemLanguage needs a row
 * here, or NameOf calls it "Unknown" and neither of the other lookups can return it.
 */
#include "engine/platform/language.h"

#include <string>

#include "engine/platform/unicode.h"

namespace engine {
namespace {

using enum SystemLanguage;

// The code must be in lower case with '_' before the region, since it is compared as it stands
// with a normalised one.
struct Entry {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;
};

// clang-format off
constexpr Entry entries[] = {
    {Unknown, "Unknown", ""},         {Arabic, "Arabic", "ar"},       {Chinese, "Chinese", "zh"},
    {ChineseSimplified, "ChineseSimplified", "zh_cn"},
    {ChineseTraditional, "ChineseTraditional", "zh_tw"},
    {Czech, "Czech", "cs"},           {Danish, "Danish", "da"},       {Dutch, "Dutch", "nl"},
    {English, "English", "en"},       {Finnish, "Finnish", "fi"},     {French, "French", "fr"},
    {German, "German", "de"},         {Greek, "Greek", "el"},         {Hungarian, "Hungarian", "hu"},
    {Indonesian, "Indonesian", "id"}, {Italian, "Italian", "it"},     {Japanese, "Japanese", "ja"},
    {Korean, "Korean", "ko"},         {Norwegian, "Norwegian", "nb"}, {Polish, "Polish", "pl"},
    {Portuguese, "Portuguese", "pt"}, {Romanian, "Romanian", "ro"},   {Russian, "Russian", "ru"},
    {Spanish, "Spanish", "es"},       {Swedish, "Swedish", "sv"},     {Thai, "Thai", "th"},
    {Turkish, "Turkish", "tr"},       {Ukrainian, "Ukrainian", "uk"}, {Vietnamese, "Vietnamese", "vi"},
};
// clang-format on

}  // namespace

std::string_view NameOf(SystemLanguage language) {
    for (const Entry& entry : entries) {
        if (entry.language == language) return entry.name;
    }
    // Relies on the Unknown row being the first in the table.
    return entries[0].name;
}

std::optional<SystemLanguage> LanguageNamed(std::string_view name) {
    for (const Entry& entry : entries) {
        if (entry.name == name) return entry.language;
    }
    return std::nullopt;
}

SystemLanguage LanguageOfCode(std::string_view code) {
    // Drops the encoding and the modifier: "zh_TW.UTF-8" becomes "zh_tw", and "de_DE@euro" becomes
    // "de_de".
    std::string withRegion = ToLower(code.substr(0, code.find_first_of(".@")));
    const std::size_t separator = withRegion.find_first_of("-_");
    if (separator != std::string::npos) withRegion[separator] = '_';
    // The full code goes first, or "zh_tw" would end as plain Chinese. "pt-BR" has no row as
    // "pt_br" and is found as "pt". Without a separator both candidates are the same, as substr
    // takes npos to mean the whole text.
    for (const std::string& candidate : {withRegion, withRegion.substr(0, separator)}) {
        for (const Entry& entry : entries) {
            if (entry.code == candidate) return entry.language;
        }
    }
    return Unknown;
}

}  // namespace engine
