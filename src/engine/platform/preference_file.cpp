#include "engine/platform/preference_file.h"

#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int busyMilliseconds = 500;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& text) : runtime_error(text), code(code) {}

    /// The fault lies in what the file holds, not in the way to it. A save is a few kilobytes, so
    /// running out of memory while reading one means that a length in it is damaged.
    bool IsDamage() const {
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR ||
               code == SQLITE_NOMEM;
    }

    int code;
};

[[noreturn]] void ThrowLastError(sqlite3* database) {
    throw DatabaseError(sqlite3_errcode(database), sqlite3_errmsg(database));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int place, int value) { Check(sqlite3_bind_int(statement, place, value)); }
    void Bind(int place, float value) { Check(sqlite3_bind_double(statement, place, value)); }
    /// The text must last until the statement has run.
    void Bind(int place, const std::string& text) {
        Check(sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));
    }

    /// Returns whether there is a row to read.
    bool Step() {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) ThrowLastError(database);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
    }

    PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
            case SQLITE_FLOAT: return float(sqlite3_column_double(statement, column));
            default: return Text(column);
        }
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) ThrowLastError(database);
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

void Write(sqlite3* database, const std::string& key, const PreferenceValues& values) {
    const auto entry = values.find(key);
    Statement change(database, entry == values.end() ? "DELETE FROM preferences WHERE key = ?"
                                                     : "REPLACE INTO preferences VALUES (?, ?)");
    change.Bind(1, key);
    if (entry != values.end()) {
        std::visit([&](const auto& value) { change.Bind(2, value); }, entry->second);
    }
    change.Step();
}

}  // namespace

PreferenceFile::PreferenceFile(fs::path saveFolder)
    : folder(std::move(saveFolder)), path(folder / "preferences.db") {
    ClaimFolder();
}

PreferenceFile::~PreferenceFile() {
    database.reset();
    if (claim >= 0) close(claim);
}

PreferenceValues PreferenceFile::Read() {
    std::error_code unreachable;
    if (!fs::exists(path, unreachable) && !unreachable) return {};
    try {
        return ReadRows();
    } catch (const DatabaseError& failure) {
        database.reset();
        if (!failure.IsDamage()) {
            throw std::runtime_error(
                fmt::format("The save {} cannot be read: {}", path.string(), failure.what()));
        }
        SetAside(failure.what());
        return {};
    }
}

void PreferenceFile::Commit(const PreferenceValues& values,
                            const std::set<std::string>& changedKeys) {
    try {
        Connect();
        Statement(database.get(), "BEGIN IMMEDIATE").Step();
        Statement(database.get(),
                  "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)")
            .Step();
        for (const std::string& key : changedKeys) Write(database.get(), key, values);
        Statement(database.get(), "COMMIT").Step();
    } catch (const DatabaseError& failure) {
        // Closing rolls back, and lets the next try find a file that has become writable.
        database.reset();
        throw std::runtime_error(fmt::format("{}: {}", path.string(), failure.what()));
    }
}

void PreferenceFile::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void PreferenceFile::ClaimFolder() {
    if (claim >= 0) return;
    // A folder that cannot be made is reported by the first save.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    claim = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (claim >= 0 && flock(claim, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(std::exchange(claim, -1));
        throw SaveFolderTaken(
            fmt::format("Another copy of the game is using the saves in {}", folder.string()));
    }
}

void PreferenceFile::Connect() {
    if (database) return;
    ClaimFolder();
    sqlite3* connection = nullptr;
    // An absolute path can never be taken for one of SQLite's "file:" addresses.
    const int result = sqlite3_open_v2(fs::absolute(path).c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database.reset(connection);
    if (result != SQLITE_OK) ThrowLastError(connection);
    sqlite3_busy_timeout(connection, busyMilliseconds);
}

PreferenceValues PreferenceFile::ReadRows() {
    Connect();
    if (Statement check(database.get(), "PRAGMA integrity_check(1)");
        check.Step() && check.Text(0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT, "it fails its integrity check");
    }
    // A game that was killed in its very first save leaves a sound file with no table.
    if (!Statement(database.get(), "SELECT 1 FROM sqlite_master").Step()) return {};

    PreferenceValues values;
    Statement rows(database.get(), "SELECT key, value FROM preferences");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    // A header that forbids writing, as damage may leave it, would refuse every save to come. A
    // file that the system will not let us write is another matter: that is reported by a save.
    if (sqlite3_db_readonly(database.get(), "main") == 1 &&
        faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) {
        throw DatabaseError(SQLITE_CORRUPT, "its header forbids writing to it");
    }
    return values;
}

void PreferenceFile::SetAside(const std::string& reason) {
    aside.clear();
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    std::error_code failure;
    fs::rename(path, aside, failure);
    if (failure) {
        aside.clear();
        throw std::runtime_error(fmt::format("The save {} is damaged ({}) and cannot be moved: {}",
                                             path.string(), reason, failure.message()));
    }
    Log::Error("The save is damaged ({}). It is kept as {}, and a new one begins.", reason,
               aside.string());
}

}  // namespace engine
