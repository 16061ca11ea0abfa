/*
 * Turns XML tables into a map from key to translations by language, and answers look-ups from it.
 * Init settles the languages from the preferences, the build's tokens and the device, then imports
 * the base table and its extensions, sets isInited and raises onInitedEvent. GetString and
 * HasString run Init themselves if nobody has; Localize and Format build on GetString. All state
 * is static and shared, so another Init replaces the strings for every caller.
 */
#include "foundation/localisation/localizator.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/unicode.h"
#include "engine/platform/xml.h"
#include "engine/scene/resources.h"
#include "foundation/config/kio_app_params.h"

namespace foundation {
namespace {

using namespace engine;
using enum SystemLanguage;
using LanguageTags = std::map<std::string, SystemLanguage, std::less<>>;

/// The tokens that "app_config.json" may use, and with them the supported languages.
const LanguageTags LanguageKeyCompare = {
    {"US", English}, {"EN", English},  {"GB", English},  {"AU", English},
    {"DE", German},  {"ES", Spanish},  {"FR", French},   {"CN", Chinese},
    {"ZH", Chinese}, {"JP", Japanese}, {"JA", Japanese}, {"RU", Russian},
    {"KR", Korean},  {"KO", Korean},   {"IT", Italian},  {"PT", Portuguese},
};

/// The texts that were no pattern, so that a timer that formats one each second says so once.
PerRun<std::set<std::string, std::less<>>> faultyPatterns;

template <class... Args>
void Say(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    // Silences the line, but the caller has already evaluated the arguments by then.
    if (!*Localizator::DebugMode) return;
    Log::Write(level, "Localizator: " + fmt::format(format, std::forward<Args>(args)...));
}

SystemLanguage DeviceLanguage() {
    // Both Chinese variants become plain Chinese, the only one that LanguageKeyCompare holds.
    // Without this CheckLang would turn them into English.
    const SystemLanguage language = Device::Current().language;
    return language == ChineseSimplified || language == ChineseTraditional ? Chinese : language;
}

std::string TablePath(std::string_view name) {
    return fmt::format("localisation/{}", name);
}

LanguageTags ReadLanguageTags(const XmlElement& body) {
    LanguageTags languageTags;
    const XmlElement* list = body.LastChild("Languages");
    if (!list) throw std::runtime_error("there is no <Languages> element");
    for (const XmlElement& entry : list->children) {
        const auto language = LanguageNamed(entry.name);
        // An unknown language name abandons the whole import: the exception reaches Init, which
        // clears the strings.
        if (!language) throw std::runtime_error(entry.name + " is no language");
        // emplace keeps the first entry, so a tag listed twice stays with its first language.
        languageTags.emplace(entry.Attribute("tag"), *language);
    }
    languageTags.emplace("", English);
    return languageTags;
}

/// Only ever adds, and goes from the last line to the first: so the last line of a key wins.
void ReadLines(const XmlElement& body, const LanguageTags& tags, Localizator::Strings& strings) {
    const XmlElement* text = body.LastChild("Text");
    if (!text) return;
    for (auto line = text->children.rbegin(); line != text->children.rend(); ++line) {
        if (line->name != "Line") continue;
        const std::string key = line->Attribute("text");
        // Creates the entry even if no translation follows. Such a key counts as existing, and
        // GetString yields the key itself for it.
        auto& translations = strings[key];
        for (const XmlElement& translation : line->children) {
            const auto tag = tags.find(translation.name);
            // Translations under a tag that the base table does not list are skipped without a
            // word.
            if (tag == tags.end()) continue;
            // An existing translation is kept, language by language. If an early line of a key has
            // German and English and a later one only English, the result is the later English and
            // the early German. An empty translation is stored as the key.
            translations.emplace(tag->second, translation.text.empty() ? key : translation.text);
        }
    }
}

/// Letters, digits, underscores and white space, and nothing else.
bool CanBeKey(std::string_view text) {
    // Decoded first, so that a letter of several bytes is judged as one character. An empty text
    // passes, so "[]" is looked up as well.
    const std::u32string characters = DecodeUtf8(text);
    return std::all_of(characters.begin(), characters.end(),
                       [](char32_t c) { return IsWordCharacter(c) || IsWhiteSpace(c); });
}

}  // namespace

void Localizator::Init() {
    // The preference counts as on when it has never been set.
    if (Device::Current().isEditor && Preferences::GetInt(EditorDebugEntry, 1) == 1) {
        ChooseDebugLanguage();
    }
    // Must come before ChooseDefaultLanguage, which picks from the list that this fills.
    ConvertLanguages();
    ChooseDefaultLanguage();
    try {
        ImportTables();
    } catch (const std::exception& failure) {
        // Drops what was read before the failure, so that no half-filled table remains. Init still
        // finishes, so later look-ups report missing keys and do not try to load again.
        strings->clear();
        Say(LogLevel::Error, "Can't load loc file! ({})", failure.what());
    }
    *isInited = true;
    // Raised last, because listeners such as LocalizeUIText look up strings at once and need
    // isInited to be set; otherwise their look-ups would start Init again.
    onInitedEvent->Raise();
}

std::string Localizator::GetString(std::string_view key) {
    if (!*isInited) Init();
    *defaultLanguage = CheckLang(DeviceLanguage());
    return GetString(key, Device::Current().isEditor ? *DebugLanguage : *defaultLanguage);
}

std::string Localizator::GetString(std::string_view key, Language language) {
    if (!*isInited) Init();
    const auto entry = strings->find(key);
    if (entry == strings->end()) {
        std::string complaint =
            fmt::format("String '{}' not found (dl: {})", key, *DefLangLoaded ? "True" : "False");
        Say(LogLevel::Error, "{}", complaint);
        // The complaint is returned whether or not it was logged, so a missing key shows on the
        // screen.
        return complaint;
    }
    // With German asked for and French as the default, the order is German, French, English.
    for (const Language candidate : {language, *defaultLanguage, English}) {
        const auto translation = entry->second.find(candidate);
        if (translation != entry->second.end()) return translation->second;
    }
    return std::string(key);
}

std::string Localizator::Localize(std::string_view source) {
    // A key holds no bracket, so each piece up to a "]" has one candidate: after its last "[".
    std::string result;
    for (auto close = source.find(']'); close != source.npos; close = source.find(']')) {
        // For "Hi [NAME]!" close is 8 and open is 3, so the key is NAME; "Hi " and its text go to
        // the result, and "!" is left for the next round.
        const std::size_t open = source.rfind('[', close);
        // Without a "[" open is npos, and open + 1 wraps to 0: the key is then the whole piece
        // before the "]", which stays within the text. The test below rejects it.
        const std::string_view key = source.substr(open + 1, close - open - 1);
        if (open != source.npos && CanBeKey(key)) {
            // The text goes straight to the result and is not searched again, so brackets inside a
            // translation stay as they are.
            result.append(source.substr(0, open)).append(GetString(key));
        } else {
            result.append(source.substr(0, close + 1));
        }
        source.remove_prefix(close + 1);
    }
    return result.append(source);
}

std::string Localizator::Format(std::string_view key, const std::vector<std::string>& values) {
    const std::string pattern = GetString(key);
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : values) arguments.push_back(value);
    try {
        // Throws if the pattern asks for a value that is not there. "{0} of {1}" with 3 and 5
        // gives "3 of 5"; with 3 alone it ends in the handler and gives "{0} of {1} 3".
        return fmt::vformat(pattern, arguments);
    } catch (const fmt::format_error& failure) {
        // The insertion succeeds only for a pattern not seen before, which limits the log to one
        // line for each.
        if (faultyPatterns->emplace(pattern).second) {
            Say(LogLevel::Error, "The text \"{}\" of '{}' is no pattern for {} values: {}", pattern,
                key, values.size(), failure.what());
        }
        std::string text = pattern;
        for (const std::string& value : values) text += ' ' + value;
        return text;
    }
}

bool Localizator::HasString(std::string_view key) {
    if (!*isInited) Init();
    return strings->contains(key);
}

bool Localizator::HasString(std::string_view key, Language language) {
    // HasString comes first: it loads the tables if need be and ensures that find has a result. No
    // fallback language is considered here.
    return HasString(key) && strings->find(key)->second.contains(language);
}

SystemLanguage Localizator::CheckLang(Language language) {
    // Searches the values, since the map is ordered by token and not by language.
    for (const auto& [token, supported] : LanguageKeyCompare) {
        if (supported == language) return language;
    }
    return English;
}

bool Localizator::IsEastLanguage(Language language) {
    return language == Chinese || language == Japanese || language == Korean;
}

void Localizator::SetEditorDebug(bool state) {
    Log::Info("Editor Debug Set State: {}", state ? "True" : "False");
    // Only stored here; Init reads it, so a change takes effect at the next Init.
    Preferences::SetInt(EditorDebugEntry, state ? 1 : 0);
}

std::string Localizator::GetArrayString(const std::vector<std::string>& array) {
    std::string text;
    for (const std::string& element : array) text += element + "; ";
    return text;
}

std::string Localizator::WriteArray(const std::vector<std::string>& array) {
    std::string text = "[";
    for (const std::string& element : array) text += '"' + element + "\"; ";
    return text + ']';
}

void Localizator::WriteArrayToLog(std::string_view prefix, const std::vector<std::string>& array) {
    if (!*DebugMode) return;
    for (const std::string& element : array) Log::Info("{} {}", prefix, element);
}

void Localizator::ChooseDebugLanguage() {
    const auto language = LanguageNamed(Preferences::GetString(DebugLanguageEntry, "English"));
    // An unknown name leaves DebugLanguage as it was.
    if (!language) return Say(LogLevel::Error, "Cant set debug language");
    *DebugLanguage = *language;
}

void Localizator::ConvertLanguages() {
    const std::vector<std::string>& tokens = *KioAppParamsInside::availableLanguages;
    Say(LogLevel::Info, "available_tokens (app_config.txt): {}", GetArrayString(tokens));
    // Init may run more than once, and the list would otherwise grow each time.
    languages->clear();
    std::vector<std::string> names;
    for (const std::string& token : tokens) {
        // The match is exact, so "en" is invalid while "EN" is English. Tokens for the same
        // language, such as US and GB, enter it twice.
        const auto known = LanguageKeyCompare.find(token);
        if (known == LanguageKeyCompare.end()) {
            Say(LogLevel::Error, "Language token {} is invalid!", token);
            continue;
        }
        languages->push_back(known->second);
        names.emplace_back(NameOf(known->second));
    }
    Say(LogLevel::Info, "Languages converted: {}", GetArrayString(names));
}

void Localizator::ChooseDefaultLanguage() {
    *DefLangLoaded = !languages->empty();
    if (!*DefLangLoaded) {
        *defaultLanguage = Unknown;
        Say(LogLevel::Error, "Can't load default language!");
        return Say(LogLevel::Error, "The build offers no language");
    }

    const auto isOffered = [](Language language) {
        return std::find(languages->begin(), languages->end(), language) != languages->end();
    };
    Say(LogLevel::Info, "Real SystemLanguage is {}", NameOf(Device::Current().language));
    Say(LogLevel::Info, "Safe SystemLanguage is {}", NameOf(DeviceLanguage()));
    // The folded language is compared, since the list can hold Chinese but neither of its
    // variants.
    if (isOffered(DeviceLanguage())) {
        *defaultLanguage = DeviceLanguage();
        return Say(LogLevel::Info, "Default Language is {}", NameOf(*defaultLanguage));
    }

    // From here English is taken if offered, else the first in the build's order: an Italian
    // device with Japanese and German on offer gets Japanese. DebugLanguage is overwritten too.
    // The list is not empty here, so front() has an element.
    Say(LogLevel::Info, "Default Language not loaded;");
    Say(LogLevel::Info, "Inconsistent: {}",
        isOffered(English) ? "Can set English" : "Can't set English, get first");
    *DebugLanguage = *defaultLanguage = isOffered(English) ? English : languages->front();
    Say(LogLevel::Info, "Inconsistent: DefaultLanguage is {}", NameOf(*defaultLanguage));
}

void Localizator::ImportTables() {
    // ReadLines never replaces a translation, so old strings left here would win over those of a
    // reload.
    strings->clear();
    const XmlElement base = ParseXml(Resources::Load<TextAsset>(TablePath(basic_filename))->text);
    const XmlElement* body = base.LastChild("body");
    if (!body) return Say(LogLevel::Error, "<body> tag in loc file could not found!");
    const LanguageTags languageTags = ReadLanguageTags(*body);
    ReadLines(*body, languageTags, *strings);

    // Order decides: a table can only fill gaps left by those before it. The tags come from the
    // base table, so an extension cannot bring in a language of its own.
    for (const std::string_view name : ext_filenames) {
        const auto asset = Resources::Find<TextAsset>(TablePath(name));
        // Extensions are optional, and a missing one is passed over silently.
        if (!asset) continue;
        const XmlElement extension = ParseXml(asset->text);
        if (const XmlElement* extensionBody = extension.LastChild("body")) {
            ReadLines(*extensionBody, languageTags, *strings);
        } else {
            Say(LogLevel::Error, "<body> tag in user_loc file could not found!");
        }
    }
}

}  // namespace foundation
