/// The SQLite file behind `Preferences`.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

class PreferenceFile {
public:
    /// Claims the folder for this process; throws `SaveFolderTaken` if another has.
    explicit PreferenceFile(std::filesystem::path saveFolder);
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;
    ~PreferenceFile();

    /// A damaged file is set aside and reads as empty. Throws if it cannot be read for any other
    /// reason, because playing on from nothing would write over progress that may well be sound.
    PreferenceValues Read();
    /// Where `Read` moved a damaged file, or empty.
    const std::filesystem::path& SetAsideAs() const { return aside; }
    /// Writes the changed keys in one transaction, deleting those without a value. Throws.
    void Commit(const PreferenceValues& values, const std::set<std::string>& changedKeys);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void ClaimFolder();
    void Connect();
    PreferenceValues ReadRows();
    void SetAside(const std::string& reason);

    std::filesystem::path folder;
    std::filesystem::path path;
    std::filesystem::path aside;
    int claim = -1;  ///< The folder's descriptor, which holds the lock.
    std::unique_ptr<sqlite3, Close> database;
};

}  // namespace engine
