/// The player's progress: preferences whose keys and values are scrambled with the device's
/// identifier. Every write is saved at once, so write on changes, not every frame; an
/// `engine::Preferences::Batch` makes several writes one commit.
#pragma once

#include <string>
#include <string_view>

namespace foundation {

class KeystashHelper {
public:
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    /// A plain preference that an older version left under the key is moved in first. A value
    /// that is absent or does not parse yields the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool GetBool(std::string_view key, bool defaultValue = false);

    /// These two see the plain form as well as the scrambled one.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Every preference of the application, whoever wrote it.
    static void DeleteAll();
};

}  // namespace foundation
