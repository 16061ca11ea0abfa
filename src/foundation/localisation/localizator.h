/// Every text that a player reads, looked up by key in the device's language. The tables are XML
/// resources in the folder "localisation", and are loaded by the first look-up.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/platform/language.h"

namespace foundation {

class Localizator {
public:
    using Language = engine::SystemLanguage;
    using Strings = std::map<std::string, std::map<Language, std::string>, std::less<>>;

    /// The base table names the languages; the others only add strings that it lacks.
    static constexpr std::string_view basic_filename = "loc";
    static constexpr std::string_view ext_filenames[] = {"user_loc", "fake_update_loc"};
    /// Plain preferences that count only under an editor.
    static constexpr std::string_view DebugLanguageEntry = "debug_language";
    static constexpr std::string_view EditorDebugEntry = "localizator_editor_debug";

    static inline engine::PerRun<bool> isInited;
    static inline engine::PerRun<engine::Event<>> onInitedEvent;
    /// Those that the build offers.
    static inline engine::PerRun<std::vector<Language>> languages;
    static inline engine::PerRun<Language> defaultLanguage{Language::English};
    static inline engine::PerRun<bool> DefLangLoaded;
    /// Stands in for the device's language under an editor.
    static inline engine::PerRun<Language> DebugLanguage{Language::English};
    /// Writes the lines that begin "Localizator: ".
    static inline engine::PerRun<bool> DebugMode{true};

    /// Loads the tables anew, however often it is called.
    static void Init();

    /// Falls back to the default language, then to English, then to the key. A key that does not
    /// exist is logged, and yields a text that says so.
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, Language language);
    /// Replaces each key in square brackets, brackets and all.
    static std::string Localize(std::string_view source);
    /// The text of a key with its "{0}" and the like filled in. A text that is no such pattern for
    /// these values is logged once a run, and is shown as it is with the values after it.
    static std::string Format(std::string_view key, const std::vector<std::string>& values);

    static bool HasString(std::string_view key);
    static bool HasString(std::string_view key, Language language);
    static const Strings& GetStrings() { return *strings; }
    static void InitStringsHard() { strings->clear(); }

    /// `language` if it is one of the ten supported, otherwise English.
    static Language CheckLang(Language language);
    static bool IsEastLanguage(Language language);
    static void SetEditorDebug(bool state);

    /// `a; b; `
    static std::string GetArrayString(const std::vector<std::string>& array);
    /// `["a"; "b"; ]`
    static std::string WriteArray(const std::vector<std::string>& array);
    static void WriteArrayToLog(std::string_view prefix, const std::vector<std::string>& array);

private:
    static void ChooseDebugLanguage();
    static void ConvertLanguages();
    static void ChooseDefaultLanguage();
    static void ImportTables();

    static inline engine::PerRun<Strings> strings;
};

}  // namespace foundation
