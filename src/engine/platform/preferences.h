/// The persistent key-value store. Reads come from memory; `Save` commits what has changed, wholly
/// or not at all. What is unsaved when the game pauses or quits is committed then.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Another copy of the game holds the save folder.
struct SaveFolderTaken : std::runtime_error {
    using runtime_error::runtime_error;
};

class Preferences {
public:
    /// An absent key, or one that holds another type, yields the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// A failure is logged, leaves the file as it was, and is tried again with the next save.
    static void Save();
    /// From a save that failed until one that works.
    static bool IsFailing();
    /// Where the damaged save that this run found was moved, or empty.
    static std::filesystem::path DamagedSaveKeptAs();

    /// While one lives, saves are put off; they become one commit when the outermost ends.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
    };

private:
    friend class Application;

    /// Throws `SaveFolderTaken` if another copy of the game uses the folder, and something else if
    /// a save in it cannot be got at.
    static void Open(const std::filesystem::path& folder);
};

}  // namespace engine
