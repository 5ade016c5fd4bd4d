#include "engine/storage/Settings.h"

#include <SDL.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* kDatabaseName = "settings.db";
// Long enough to ride out another copy of the game writing; a write never takes this long.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kBusyRetryMs = 5;

std::string& configuredDirectory() {
    static std::string dir;
    return dir;
}

enum class OpenResult { Ok, Broken, Failed };

bool isCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs statements that return nothing the caller needs.
int execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Runs a one-row pragma and hands back its first column as text.
int pragmaText(sqlite3* db, const char* sql, std::string& result) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        result.clear();
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

std::string defaultDirectory() {
    if (const char* configured = std::getenv("BRINEHOOK_DATA_DIR"); configured && *configured)
        return configured;
    std::string dir;
    if (char* pref = SDL_GetPrefPath("Tolvan", "Brinehook")) {
        dir = pref;
        SDL_free(pref);
    }
    return dir;
}

std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty() || dir.back() == '/' || dir.back() == '\\') return dir + name;
    return dir + "/" + name;
}

// Renames the database and its write-ahead log out of the way, to the first free
// "settings.db.broken-N", so that nothing the player had is deleted.
bool moveAside(const std::string& path, std::string& keptAs) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (int n = 1; n < 10000; ++n) {
        const std::string candidate = path + ".broken-" + std::to_string(n);
        if (fs::exists(candidate, error) || fs::exists(candidate + "-wal", error)) continue;
        if (fs::exists(path, error)) {
            fs::rename(path, candidate, error);
            if (error) return false;
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            if (fs::exists(path + suffix, error))
                fs::rename(path + suffix, candidate + suffix, error);
        }
        keptAs = candidate;
        return true;
    }
    return false;
}

// Makes a kept statement ready for the next use and lets go of the bound key.
void finish(sqlite3_stmt* statement) {
    if (!statement) return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

}  // namespace

struct Settings::Stored {
    Type type = Type::Int;
    long long number = 0;
    std::string text;
};

Settings& Settings::shared() {
    static Settings settings;
    return settings;
}

Settings::~Settings() {
    closeDatabase();
}

void Settings::setDataDirectory(const std::string& dir) {
    close();
    configuredDirectory() = dir;
}

std::string Settings::dataDirectory() {
    shared().ensureOpen();
    return shared().directory_;
}

std::string Settings::databasePath() {
    shared().ensureOpen();
    return shared().path_;
}

void Settings::close() {
    shared().closeDatabase();
}

void Settings::closeDatabase() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    select_ = nullptr;
    upsert_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    inMemory_ = false;
    directory_.clear();
    path_.clear();
}

bool Settings::openAt(const std::string& path) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code, const char* step) {
        lastOpenError_ =
            std::string(step) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        lastOpenCode_ = code;
        sqlite3_close_v2(db);
        return false;
    };
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Write-ahead log: a commit is one append to the log, readers never block the writer, and
    // several processes can share the file safely. FULL syncs the log at every commit, so a
    // value whose write returned survives a power cut, not only a crash.
    // Switching a new file to WAL takes a lock that SQLite will not wait for through the busy
    // handler, so a second copy of the game opening the same new file at the same moment gets
    // SQLITE_BUSY at once: retry for as long as the busy timeout allows.
    std::string mode;
    for (int waited = 0;; waited += kBusyRetryMs) {
        rc = pragmaText(db, "PRAGMA journal_mode=WAL", mode);
        if ((rc & 0xff) != SQLITE_BUSY || waited >= kBusyTimeoutMs) break;
        SDL_Delay(kBusyRetryMs);
    }
    if (rc != SQLITE_OK) return fail(rc, "journal mode");
    rc = execute(db, "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return fail(rc, "synchronous");

    std::string check;
    rc = pragmaText(db, "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return fail(rc, "check");
    if (check != "ok") {
        const std::string firstLine = check.substr(0, check.find('\n'));
        return fail(SQLITE_CORRUPT, ("check: " + firstLine).c_str());
    }

    rc = execute(db,
                 "CREATE TABLE IF NOT EXISTS settings ("
                 "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
    if (rc != SQLITE_OK) return fail(rc, "create");
    // A table of the same name with other columns is not ours to use.
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings LIMIT 0", -1, &probe,
                            nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) return fail(SQLITE_CORRUPT, "layout");

    db_ = db;
    return true;
}

bool Settings::openFresh() {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK ||
        execute(db,
                "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                "value)") != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    inMemory_ = true;
    return true;
}

bool Settings::ensureOpen() {
    if (db_) return true;
    directory_ = configuredDirectory().empty() ? defaultDirectory() : configuredDirectory();
    if (directory_.empty()) {
        reportAlways("no folder for the stored settings; progress will not be kept this session");
        return openFresh();
    }
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    path_ = joinPath(directory_, kDatabaseName);

    if (openAt(path_)) return true;
    const bool fileThere = std::filesystem::exists(path_, error);
    // Only a file that is there and is not a usable database is moved aside; a lock held too long
    // by another copy, or a folder we may not write, leaves the player's file alone.
    const int primary = lastOpenCode_ & 0xff;
    const bool broken = fileThere && (isCorruption(lastOpenCode_) || primary == SQLITE_CANTOPEN ||
                                      primary == SQLITE_ERROR || primary == SQLITE_FORMAT);
    if (broken) {
        std::string keptAs;
        if (moveAside(path_, keptAs)) {
            reportAlways("stored settings in \"" + path_ + "\" could not be used (" +
                         lastOpenError_ + "); kept as \"" + keptAs + "\", starting a fresh store");
            if (openAt(path_)) return true;
        }
    }
    reportAlways("stored settings in \"" + path_ + "\" cannot be opened (" + lastOpenError_ +
                 "); progress will not be kept this session");
    return openFresh();
}

void Settings::recoverFromCorruption(const std::string& why) {
    const std::string path = path_;
    const bool onDisk = !inMemory_;
    closeDatabase();
    std::string keptAs;
    if (onDisk && moveAside(path, keptAs))
        reportAlways("stored settings in \"" + path + "\" became corrupt (" + why +
                     "); kept as \"" + keptAs + "\", starting a fresh store");
}

int Settings::prepare(sqlite3_stmt*& statement, const char* sql) {
    if (statement) return SQLITE_OK;
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
}

bool Settings::read(const std::string& key, Type type, Stored& stored) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ensureOpen()) return false;
        int rc = prepare(select_, "SELECT type, value FROM settings WHERE key = ?1");
        sqlite3_stmt* statement = select_;
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            rc = sqlite3_step(statement);
        }
        if (rc == SQLITE_ROW) {
            stored.type = static_cast<Type>(sqlite3_column_int(statement, 0));
            const int storage = sqlite3_column_type(statement, 1);
            const bool wantsText = type == Type::Text;
            const bool fits = stored.type == type &&
                              (wantsText ? storage == SQLITE_TEXT : storage == SQLITE_INTEGER);
            if (fits) {
                if (wantsText) {
                    const auto* text = sqlite3_column_text(statement, 1);
                    stored.text.assign(
                        reinterpret_cast<const char*>(text),
                        static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)));
                } else {
                    stored.number = sqlite3_column_int64(statement, 1);
                }
            }
            finish(statement);
            if (!fits) {
                static const char* names[] = {"?", "boolean", "integer", "text"};
                const int storedIndex = static_cast<int>(stored.type);
                reportProblem("setting \"" + key + "\" is stored as " +
                              (storedIndex >= 1 && storedIndex <= 3 ? names[storedIndex] : "?") +
                              " and read as " + names[static_cast<int>(type)] +
                              "; the default is used");
            }
            return fits;
        }
        const std::string message = sqlite3_errmsg(db_);
        finish(statement);
        if (rc == SQLITE_DONE) return false;
        if (isCorruption(rc) && attempt == 0) {
            recoverFromCorruption(message);
            continue;
        }
        reportProblem("stored setting \"" + key + "\" could not be read: " + message);
        return false;
    }
    return false;
}

void Settings::write(const std::string& key, Type type, long long number, const std::string* text) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ensureOpen()) return;
        int rc = prepare(upsert_,
                         "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)");
        sqlite3_stmt* statement = upsert_;
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(statement, 2, static_cast<int>(type));
            if (text)
                sqlite3_bind_text(statement, 3, text->data(), static_cast<int>(text->size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_int64(statement, 3, number);
            rc = sqlite3_step(statement);
        }
        const std::string message = sqlite3_errmsg(db_);
        finish(statement);
        if (rc == SQLITE_DONE) return;
        if (isCorruption(rc) && attempt == 0) {
            recoverFromCorruption(message);
            continue;
        }
        reportAlways("stored setting \"" + key + "\" could not be saved: " + message);
        return;
    }
}

bool Settings::getBool(const std::string& key, bool defaultValue) {
    Stored stored;
    return read(key, Type::Bool, stored) ? stored.number != 0 : defaultValue;
}

int Settings::getInt(const std::string& key, int defaultValue) {
    Stored stored;
    return read(key, Type::Int, stored) ? static_cast<int>(stored.number) : defaultValue;
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) {
    Stored stored;
    return read(key, Type::Text, stored) ? stored.text : defaultValue;
}

void Settings::setBool(const std::string& key, bool value) {
    write(key, Type::Bool, value ? 1 : 0, nullptr);
}

void Settings::setInt(const std::string& key, int value) {
    write(key, Type::Int, value, nullptr);
}

void Settings::setString(const std::string& key, const std::string& value) {
    write(key, Type::Text, 0, &value);
}

bool Settings::contains(const std::string& key) {
    if (!ensureOpen()) return false;
    sqlite3_stmt* statement = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db_, "SELECT 1 FROM settings WHERE key = ?1", -1, &statement, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        found = sqlite3_step(statement) == SQLITE_ROW;
    }
    sqlite3_finalize(statement);
    return found;
}

void Settings::remove(const std::string& key) {
    if (!ensureOpen()) return;
    sqlite3_stmt* statement = nullptr;
    int rc =
        sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        rc = sqlite3_step(statement);
    }
    if (rc != SQLITE_DONE)
        reportAlways("stored setting \"" + key + "\" could not be removed: " + sqlite3_errmsg(db_));
    sqlite3_finalize(statement);
}

std::vector<Settings::Entry> Settings::entries() {
    std::vector<Entry> all;
    if (!ensureOpen()) return all;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings ORDER BY key", -1,
                                &statement, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        Entry entry;
        const auto* key = sqlite3_column_text(statement, 0);
        entry.key.assign(reinterpret_cast<const char*>(key),
                         static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        const auto type = static_cast<Type>(sqlite3_column_int(statement, 1));
        if (type == Type::Text) {
            entry.kind = Entry::Kind::Text;
            const auto* text = sqlite3_column_text(statement, 2);
            if (text) {
                entry.text.assign(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(statement, 2)));
            }
        } else {
            entry.kind = type == Type::Bool ? Entry::Kind::Bool : Entry::Kind::Int;
            entry.number = sqlite3_column_int64(statement, 2);
        }
        all.push_back(std::move(entry));
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) {
        reportProblem(std::string("the stored settings could not be listed: ") +
                      sqlite3_errmsg(db_));
        all.clear();
    }
    sqlite3_finalize(statement);
    return all;
}

void Settings::put(const Entry& entry) {
    switch (entry.kind) {
        case Entry::Kind::Bool:
            write(entry.key, Type::Bool, entry.number != 0 ? 1 : 0, nullptr);
            return;
        case Entry::Kind::Int:
            write(entry.key, Type::Int, entry.number, nullptr);
            return;
        case Entry::Kind::Text:
            write(entry.key, Type::Text, 0, &entry.text);
            return;
    }
}

}  // namespace engine
