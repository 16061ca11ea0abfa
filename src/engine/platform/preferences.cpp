/*
 * Keeps the player's preferences in memory and writes the changed ones to a PreferenceFile.
 * Getters and setters touch only the map in Store, and each real change also notes its key. Save
 * hands the map and those keys to Commit, unless a Batch is open, in which case the last Batch to
 * end does it. Open must come first for anything to reach the disk.
 */
#include "engine/platform/preferences.h"

#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/platform/preference_file.h"

namespace engine {
namespace {

struct Store {
    std::optional<PreferenceFile> file;
    PreferenceValues values;
    // Keys that differ from the file, deleted ones included. A key listed here without an entry in
    // values tells Commit to delete its row.
    std::set<std::string> changedKeys;
    int batches = 0;
    bool isSaveDue = false;
    bool hasFailed = false;
    std::filesystem::path damagedSave;
};
PerRun<Store> store;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto entry = store->values.find(key);
    // The stored type must match exactly: a value set as an int and read with GetFloat gives the
    // fallback, with no conversion.
    const T* value = entry == store->values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, const PreferenceValue& value) {
    const auto [entry, isNew] = store->values.try_emplace(std::string(key), value);
    // Setting an equal value leaves nothing to save. The comparison covers the type too, so
    // replacing the int 3 by the float 3 counts as a change.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    store->changedKeys.emplace(key);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

bool Preferences::HasKey(std::string_view key) {
    return store->values.contains(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (store->values.erase(std::string(key))) store->changedKeys.emplace(key);
}

void Preferences::DeleteAll() {
    // The keys must be noted before the map is cleared, or their rows would stay in the file.
    for (const auto& [key, value] : store->values) store->changedKeys.insert(key);
    store->values.clear();
}

void Preferences::Save() {
    // Also resets the flag when no batch is open, so the call from the last Batch's destructor
    // does not leave a save due.
    store->isSaveDue = store->batches > 0;
    if (store->isSaveDue || store->changedKeys.empty() || !store->file) return;
    try {
        store->file->Commit(store->values, store->changedKeys);
        // Reached only if Commit did not throw. After a failure the keys remain, and the next Save
        // tries them again along with any newer ones.
        store->changedKeys.clear();
        if (std::exchange(store->hasFailed, false)) Log::Info("The game is being saved again");
    } catch (const std::exception& failure) {
        // Once for each spell of trouble: the game saves at every shot.
        if (!std::exchange(store->hasFailed, true)) {
            Log::Error("The game cannot be saved, and the last save stays as it was: {}",
                       failure.what());
        }
    }
}

bool Preferences::IsFailing() {
    return store->hasFailed;
}

std::filesystem::path Preferences::DamagedSaveKeptAs() {
    return store->damagedSave;
}

Preferences::Batch::Batch() {
    ++store->batches;
}

Preferences::Batch::~Batch() {
    // Batches nest: with two open, the inner one brings the count from 2 to 1 and saves nothing,
    // and the outer one saves once if Save was called in between.
    if (--store->batches == 0 && store->isSaveDue) Save();
}

void Preferences::Open(const std::filesystem::path& folder) {
    // Built in place, because a PreferenceFile can be neither copied nor moved. Its constructor
    // claims the folder before anything is read.
    PreferenceFile& file = store->file.emplace(folder);
    store->values = file.Read();
    store->damagedSave = file.SetAsideAs();
}

}  // namespace engine
