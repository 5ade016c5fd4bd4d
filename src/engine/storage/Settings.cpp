#include "engine/storage/Settings.h"

#include <SDL.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/PlatformLoop.h"
#include "engine/storage/SettingsFiles.h"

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

// SQLite opens a file by its whole path, its links followed, and keeps every path in a buffer
// of a fixed size: that of the store's rollback journal, eight bytes longer, has to fit too.
std::size_t longestStorePath() {
    const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    const int room = files ? files->mxPathname : 0;
    return room > 8 ? static_cast<std::size_t>(room - 8) : 0;
}

// The length of the path SQLite works with: the whole one, from the root.
std::size_t pathBytes(const std::string& path) {
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::weakly_canonical(path, error);
    return error ? path.size() : whole.string().size();
}

// The damage that SQLite's own checks find: the file is no database or is corrupt.
bool failsOwnChecks(int code) {
    const int primary = code & 0xff;
    return isCorruption(code) || primary == SQLITE_FORMAT;
}

const char* typeName(int type) {
    switch (type) {
        case 1:
            return "boolean";
        case 2:
            return "integer";
        case 3:
            return "text";
        default:
            return nullptr;
    }
}

// What a stored row holds, in words: its type tag and the kind of value SQLite keeps.
std::string describeStored(int tag, int storage, int bytes) {
    const char* tagged = typeName(tag);
    const std::string tagText = tagged ? std::string("tagged ") + tagged
                                       : "with the unknown type tag " + std::to_string(tag);
    switch (storage) {
        case SQLITE_NULL:
            return "no value (NULL) " + tagText;
        case SQLITE_FLOAT:
            return "a real number " + tagText;
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(bytes) + " bytes " + tagText;
        case SQLITE_TEXT:
            return tag == 3 ? std::string("a text") : "a text " + tagText;
        default:
            if (tag == 1) return "a boolean";
            if (tag == 2) return "an integer";
            return "an integer " + tagText;
    }
}

// Makes a kept statement ready for the next use and lets go of the bound key.
void finish(sqlite3_stmt* statement) {
    if (!statement) return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

// A database in memory holding a copy of the source's settings table; null when it cannot be
// made or the copy is no store of ours.
sqlite3* copyIntoMemory(sqlite3* source) {
    sqlite3* memory = nullptr;
    if (sqlite3_open(":memory:", &memory) != SQLITE_OK) {
        sqlite3_close_v2(memory);
        return nullptr;
    }
    sqlite3_backup* backup = sqlite3_backup_init(memory, "main", source, "main");
    bool ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    sqlite3_backup_finish(backup);
    sqlite3_stmt* probe = nullptr;
    ok = ok && sqlite3_prepare_v2(memory, "SELECT key, type, value FROM settings LIMIT 0", -1,
                                  &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (!ok) {
        sqlite3_close_v2(memory);
        return nullptr;
    }
    return memory;
}

}  // namespace

namespace {
#ifdef __EMSCRIPTEN__
// The browser's folder lives in memory and is copied to IndexedDB between two frames, after a
// commit: a rollback journal leaves the database file whole after every commit, and there is
// no shared memory for a write-ahead log's index.
constexpr const char* kJournalModePragma = "PRAGMA journal_mode=DELETE";
#else
constexpr const char* kJournalModePragma = "PRAGMA journal_mode=WAL";
#endif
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
    Settings& settings = shared();
    settings.newProblem_ = Keeping::Saved;
    settings.toldProblems_ = 0;
    settings.unsavedChanges_ = false;
}

std::string Settings::playerDirectory(const std::string& configured) {
    return configured.empty() ? defaultDirectory() : configured;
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
    if (disk_) sqlite3_close_v2(disk_);
    disk_ = nullptr;
    settings_files::releaseFolder(folderLock_);
    folderLock_ = -1;
    keeping_ = Keeping::Saved;
    stepWrites_.clear();
    inMemory_ = false;
    directory_.clear();
    path_.clear();
    stepDepth_ = 0;
    stepFailed_ = false;
    stepCorrupt_ = false;
}

bool Settings::openAt(const std::string& path) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // What went wrong, in SQLite's words unless the step found it itself.
    auto fail = [&](int code, const std::string& step, const std::string& found = {}) {
        lastOpenError_ = step + ": " +
                         (!found.empty() ? found
                          : db           ? sqlite3_errmsg(db)
                                         : sqlite3_errstr(code));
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
        rc = pragmaText(db, kJournalModePragma, mode);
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
        // The check lists up to a hundred findings, one a line, after a line naming the
        // database: the first finding says enough.
        std::vector<std::string> findings;
        for (std::size_t start = 0; start < check.size();) {
            std::size_t end = check.find('\n', start);
            if (end == std::string::npos) end = check.size();
            const std::string line = check.substr(start, end - start);
            if (!line.empty() && line.rfind("*** in database", 0) != 0) findings.push_back(line);
            start = end + 1;
        }
        std::string found = findings.empty() ? check : findings.front();
        if (findings.size() > 1)
            found += " (and " + std::to_string(findings.size() - 1) + " more findings)";
        return fail(SQLITE_CORRUPT, "integrity check", found);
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
    if (rc != SQLITE_OK)
        return fail(SQLITE_CORRUPT, "layout",
                    "a table \"settings\" with other columns than key, type and value");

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

// A sound store that cannot be used as it is: its values are copied into memory (from a private
// copy of its files, so that the originals are never touched) and the run goes on with them.
bool Settings::openCopyInMemory(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "brinehook-settings-XXXXXX").string();
    sqlite3* copy = nullptr;
    bool copied = false;
    const bool madeFolder = !error && mkdtemp(folder.data());
    if (madeFolder) {
        const std::string copyPath = joinPath(folder, kDatabaseName);
        if (fs::is_regular_file(path, error) &&
            fs::copy_file(path, copyPath, fs::copy_options::overwrite_existing, error)) {
            // The log holds the latest writes when it is a readable file.
            if (fs::is_regular_file(path + "-wal", error))
                fs::copy_file(path + "-wal", copyPath + "-wal", error);
            copied = sqlite3_open_v2(copyPath.c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr) ==
                     SQLITE_OK;
        }
    }
    bool ok = false;
    if (copied && openFresh()) {
        sqlite3_backup* backup = sqlite3_backup_init(db_, "main", copy, "main");
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        sqlite3_backup_finish(backup);
        sqlite3_stmt* probe = nullptr;
        ok = ok && sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings LIMIT 0", -1,
                                      &probe, nullptr) == SQLITE_OK;
        sqlite3_finalize(probe);
        if (!ok) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            inMemory_ = false;
        }
    }
    sqlite3_close_v2(copy);
    if (madeFolder) fs::remove_all(folder, error);
    return ok;
}

bool Settings::lockFolder() {
    bool heldElsewhere = false;
    folderLock_ = settings_files::lockFolder(directory_, heldElsewhere);
    // A folder that cannot be locked at all (gone, not a folder) is left to the opening, which
    // says what is wrong with it.
    return folderLock_ >= 0 || !heldElsewhere;
}

// The store of the copy that owns the folder, read through SQLite (which knows how to read a
// store another process is writing) into memory.
bool Settings::openReadOnlyCopy(const std::string& path) {
    sqlite3* source = nullptr;
    if (sqlite3_open_v2(path.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(source);
        return false;
    }
    sqlite3_busy_timeout(source, kBusyTimeoutMs);
    db_ = copyIntoMemory(source);
    sqlite3_close_v2(source);
    inMemory_ = db_ != nullptr;
    return inMemory_;
}

bool Settings::noteProblem(Keeping problem) {
    keeping_ = problem;
    const unsigned bit = 1u << static_cast<unsigned>(problem);
    if ((toldProblems_ & bit) != 0) return false;
    toldProblems_ |= bit;
    newProblem_ = problem;
    return true;
}

bool Settings::applyWrites(sqlite3* db, const std::vector<StepWrite>& writes) {
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    bool ok = sqlite3_prepare_v2(db,
                                 "INSERT OR REPLACE INTO settings (key, type, value) "
                                 "VALUES (?1, ?2, ?3)",
                                 -1, &upsert, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db, "DELETE FROM settings WHERE key = ?1", -1, &erase, nullptr) ==
                  SQLITE_OK;
    for (const StepWrite& write : writes) {
        if (!ok) break;
        if (db != db_ && writeHook_ && !writeHook_(write.key)) {
            ok = false;
            break;
        }
        sqlite3_stmt* statement = write.removed ? erase : upsert;
        sqlite3_bind_text(statement, 1, write.key.data(), static_cast<int>(write.key.size()),
                          SQLITE_STATIC);
        if (!write.removed) {
            sqlite3_bind_int(statement, 2, static_cast<int>(write.type));
            if (write.type == Type::Text)
                sqlite3_bind_text(statement, 3, write.text.data(),
                                  static_cast<int>(write.text.size()), SQLITE_STATIC);
            else
                sqlite3_bind_int64(statement, 3, write.number);
        }
        ok = sqlite3_step(statement) == SQLITE_DONE;
        finish(statement);
    }
    sqlite3_finalize(upsert);
    sqlite3_finalize(erase);
    return ok;
}

// A write that did not reach the disk: the run goes on from a copy in memory of what the disk
// holds plus the writes that failed, so that it never plays a step again that it has played.
void Settings::fallBackToMemory(const std::vector<StepWrite>& unsaved, int code,
                                const std::string& why) {
    sqlite3* memory = copyIntoMemory(db_);
    if (!memory) {
        reportAlways("stored settings: a step was not saved (" + why +
                     "); the values from before it are kept");
        return;
    }
    std::swap(memory, db_);
    applyWrites(db_, unsaved);
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    select_ = nullptr;
    upsert_ = nullptr;
    disk_ = memory;
    inMemory_ = true;
    unsavedChanges_ = true;
    const bool full = (code & 0xff) == SQLITE_FULL;
    noteProblem(full ? Keeping::DiskFull : Keeping::CannotSave);
    reportAlways("stored settings in \"" + path_ + "\": a step could not be written (" + why +
                 "); the run plays on from memory, and the next step is written again when it "
                 "can be");
}

// After a step played from memory: the whole store is written back in one transaction, and
// once that works the run is on the disk again.
void Settings::trySavingAgain() {
    if (!disk_ || stepDepth_ > 0) return;
    std::vector<StepWrite> all;
    for (Entry& entry : entries()) {
        StepWrite write{entry.key, Type::Int, entry.number, std::move(entry.text), false};
        write.type = entry.kind == Entry::Kind::Text   ? Type::Text
                     : entry.kind == Entry::Kind::Bool ? Type::Bool
                                                       : Type::Int;
        all.push_back(std::move(write));
    }
    bool ok = execute(disk_, "BEGIN IMMEDIATE") == SQLITE_OK &&
              execute(disk_, "DELETE FROM settings") == SQLITE_OK && applyWrites(disk_, all) &&
              execute(disk_, "COMMIT") == SQLITE_OK;
    if (!ok) {
        if (!sqlite3_get_autocommit(disk_)) execute(disk_, "ROLLBACK");
        return;
    }
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    select_ = nullptr;
    upsert_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = disk_;
    disk_ = nullptr;
    inMemory_ = false;
    keeping_ = Keeping::Saved;
    unsavedChanges_ = false;
    reportAlways("stored settings in \"" + path_ +
                 "\" can be written again; the run's progress is "
                 "saved");
}

bool Settings::ensureOpen() {
    if (db_) return true;
    directory_ = configuredDirectory().empty() ? defaultDirectory() : configuredDirectory();
    if (directory_.empty()) {
        reportAlways("no folder for the stored settings; progress will not be kept this session");
        noteProblem(Keeping::CannotSave);
        return openFresh();
    }
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    path_ = joinPath(directory_, kDatabaseName);
    const std::filesystem::file_status folder = std::filesystem::status(directory_, error);
    if (std::filesystem::exists(folder) && !std::filesystem::is_directory(folder)) {
        // Nothing of the player's is in a file that stands where the folder should be: it is
        // left as it is.
        if (noteProblem(Keeping::CannotSave))
            reportAlways("the data folder \"" + quoteInput(directory_) +
                         "\" is a file, not a folder; progress will not be kept this session; the "
                         "file is left untouched");
        return openFresh();
    }
    if (!lockFolder()) {
        if (noteProblem(Keeping::OtherCopyOpen))
            reportAlways("the game is already open with the progress in \"" + directory_ +
                         "\"; this copy plays on from a copy in memory and writes nothing");
        if (openReadOnlyCopy(path_) || openCopyInMemory(path_)) return true;
        return openFresh();
    }

    // Another tab of the browser holds the store: its progress, read only.
    if (!platform::storeWritable()) return openCopyInMemory(path_) || openFresh();
    std::string problem = settings_files::accessProblem(path_);
    if (problem.empty()) {
        if (openAt(path_)) return true;
        // Only a file that is there and fails SQLite's own checks is moved aside (and a folder
        // in its place, so that progress can be kept again); a lock held too long by another
        // copy, or a folder we may not write, leaves the player's file alone.
        const bool fileThere = std::filesystem::exists(path_, error);
        if (fileThere &&
            (failsOwnChecks(lastOpenCode_) || std::filesystem::is_directory(path_, error))) {
            std::string keptAs;
            if (settings_files::moveAside(path_, keptAs)) {
                reportAlways("stored settings in \"" + path_ + "\" could not be used (" +
                             lastOpenError_ + "); kept as \"" + keptAs +
                             "\", starting a fresh store");
                if (openAt(path_)) return true;
            }
        }
        problem = lastOpenError_;
        if (const std::size_t longest = longestStorePath(); pathBytes(path_) > longest)
            problem = "its path is " + std::to_string(pathBytes(path_)) +
                      " bytes long, and SQLite opens no store whose path is longer than " +
                      std::to_string(longest) + " bytes";
    }
    const std::string path = path_;
    const bool firstTime = noteProblem(Keeping::CannotSave);
    if (openCopyInMemory(path)) {
        if (firstTime)
            reportAlways("stored settings in \"" + path + "\" cannot be written (" + problem +
                         "); this run plays on with the stored progress, but nothing it changes is "
                         "kept; the files are left untouched");
        return true;
    }
    if (firstTime)
        reportAlways("stored settings in \"" + path + "\" cannot be opened (" + problem +
                     "); progress will not be kept this session; the files are left untouched");
    return openFresh();
}

void Settings::recoverFromCorruption(const std::string& why) {
    const std::string path = path_;
    const bool onDisk = !inMemory_;
    closeDatabase();
    std::string keptAs;
    if (onDisk && settings_files::moveAside(path, keptAs))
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
            const int tag = sqlite3_column_int(statement, 0);
            stored.type = static_cast<Type>(tag);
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
            const int bytes = sqlite3_column_bytes(statement, 1);
            finish(statement);
            if (!fits) {
                reportProblem("stored setting \"" + quoteInput(key) + "\" holds " +
                              describeStored(tag, storage, bytes) + ", not " +
                              (type == Type::Int ? "an " : "a ") +
                              typeName(static_cast<int>(type)) + "; the default is used");
            }
            return fits;
        }
        const std::string message = sqlite3_errmsg(db_);
        finish(statement);
        if (rc == SQLITE_DONE) return false;
        if (isCorruption(rc) && stepDepth_ > 0) {
            // Recovering would close the store under the open step; the step's end does it.
            stepFailed(key, rc, message);
            return false;
        }
        if (isCorruption(rc) && attempt == 0) {
            recoverFromCorruption(message);
            continue;
        }
        reportProblem("stored setting \"" + quoteInput(key) + "\" could not be read: " + message);
        return false;
    }
    return false;
}

// A write of an open step failed: the rest of the step is skipped and the step rolled back at
// its end, so that no later write of it lands without this one.
bool Settings::stepFailed(const std::string& key, int code, const std::string& message) {
    if (!stepFailed_) {
        stepFailed_ = true;
        stepCode_ = code;
        stepError_ = "\"" + key + "\": " + message;
    }
    stepCorrupt_ = stepCorrupt_ || isCorruption(code);
    return false;
}

void Settings::write(const std::string& key, Type type, long long number, const std::string* text) {
    const StepWrite made{key, type, number, text ? *text : std::string(), false};
    if (stepDepth_ > 0) stepWrites_.push_back(made);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ensureOpen()) return;
        if (stepDepth_ > 0 && stepFailed_) return;
        if (!inMemory_ && writeHook_ && !writeHook_(key)) {
            const char* message = sqlite3_errstr(SQLITE_FULL);
            if (stepDepth_ > 0) {
                stepFailed(key, SQLITE_FULL, message);
                return;
            }
            fallBackToMemory({made}, SQLITE_FULL, "\"" + key + "\": " + message);
            return;
        }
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
        if (rc == SQLITE_DONE) {
            if (inMemory_) unsavedChanges_ = true;
            if (stepDepth_ == 0) {
                trySavingAgain();
                if (!inMemory_) platform::storeCommitted();
            }
            return;
        }
        if (stepDepth_ > 0) {
            stepFailed(key, rc, message);
            return;
        }
        if (isCorruption(rc) && attempt == 0) {
            recoverFromCorruption(message);
            continue;
        }
        if (!inMemory_) {
            fallBackToMemory({made}, rc, "\"" + key + "\": " + message);
            return;
        }
        reportAlways("stored setting \"" + quoteInput(key) + "\" could not be saved: " + message);
        return;
    }
}

void Settings::beginStep() {
    if (stepDepth_++ > 0) return;
    stepFailed_ = false;
    stepCorrupt_ = false;
    stepError_.clear();
    stepWrites_.clear();
    if (!ensureOpen()) {
        stepFailed_ = true;
        stepError_ = "no store";
        return;
    }
    // IMMEDIATE takes the write lock now (waiting through the busy timeout), so the step's reads
    // and writes are one unit for other copies of the game as well.
    const int rc = execute(db_, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) stepFailed("(start of the step)", rc, sqlite3_errmsg(db_));
}

void Settings::endStep() {
    if (stepDepth_ == 0) return;  // the store was closed under the step
    if (--stepDepth_ > 0) return;
    if (!db_) return;
    int code = SQLITE_OK;
    if (!stepFailed_) {
        code = execute(db_, "COMMIT");
        if (code != SQLITE_OK) stepFailed("(end of the step)", code, sqlite3_errmsg(db_));
    }
    if (!stepFailed_) {
        stepWrites_.clear();
        trySavingAgain();
        if (!inMemory_) platform::storeCommitted();
        return;
    }
    // SQLite may already have rolled the transaction back itself after an I/O error.
    if (!sqlite3_get_autocommit(db_)) execute(db_, "ROLLBACK");
    if (stepCorrupt_) {
        reportAlways("stored settings: a step was not saved (" + stepError_ +
                     "); the values from before it are kept");
        recoverFromCorruption(stepError_);
    } else if (!inMemory_) {
        fallBackToMemory(stepWrites_, stepCode_, stepError_);
    } else {
        reportAlways("stored settings: a step was not kept even in memory (" + stepError_ + ")");
    }
    stepWrites_.clear();
    stepFailed_ = false;
    stepCorrupt_ = false;
}

Settings::Transaction::Transaction() {
    shared().beginStep();
}

Settings::Transaction::~Transaction() {
    shared().endStep();
}

void Settings::setWriteHookForTesting(WriteHook hook) {
    shared().writeHook_ = std::move(hook);
}

bool Settings::isInMemory() {
    shared().ensureOpen();
    return shared().inMemory_;
}

Settings::Keeping Settings::keeping() {
    shared().ensureOpen();
    return shared().keeping_;
}

Settings::Keeping Settings::takeNewKeepingProblem() {
    const Keeping problem = shared().newProblem_;
    shared().newProblem_ = Keeping::Saved;
    return problem;
}

void Settings::reportKeepingProblem(Keeping problem) {
    if (problem != Keeping::Saved) shared().noteProblem(problem);
}

const char* Settings::noticeKey(Keeping problem) {
    switch (problem) {
        case Keeping::OtherCopyOpen:
            return "progress_in_memory_other_copy";
        case Keeping::DiskFull:
            return "progress_in_memory_disk_full";
        case Keeping::CannotSave:
            return "progress_in_memory_cannot_save";
        case Keeping::Saved:
            break;
    }
    return "";
}

bool Settings::hasUnsavedChanges() {
    return shared().unsavedChanges_;
}

bool Settings::getBool(const std::string& key, bool defaultValue) {
    Stored stored;
    if (!read(key, Type::Bool, stored)) return defaultValue;
    if (stored.number != 0 && stored.number != 1)
        reportProblem("stored setting \"" + quoteInput(key) + "\" holds " +
                      std::to_string(stored.number) +
                      " as a boolean, which is 0 or 1; read as true");
    return stored.number != 0;
}

int Settings::getInt(const std::string& key, int defaultValue) {
    Stored stored;
    if (!read(key, Type::Int, stored)) return defaultValue;
    if (stored.number < INT_MIN || stored.number > INT_MAX) {
        // Wrapping would turn 2^33 + 123 coins into 123: the nearest value that fits is kept.
        const int clamped = stored.number < 0 ? INT_MIN : INT_MAX;
        reportProblem("stored setting \"" + quoteInput(key) + "\" holds " +
                      std::to_string(stored.number) + ", beyond a 32-bit integer; read as " +
                      std::to_string(clamped));
        return clamped;
    }
    return static_cast<int>(stored.number);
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
    StepWrite made;
    made.key = key;
    made.removed = true;
    if (stepDepth_ > 0) stepWrites_.push_back(made);
    if (!ensureOpen()) return;
    if (stepDepth_ > 0 && stepFailed_) return;
    sqlite3_stmt* statement = nullptr;
    int rc =
        sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        rc = sqlite3_step(statement);
    }
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    if (rc == SQLITE_DONE) {
        if (inMemory_) unsavedChanges_ = true;
        if (stepDepth_ == 0) trySavingAgain();
    } else if (stepDepth_ > 0) {
        stepFailed(key, rc, message);
    } else if (!inMemory_) {
        fallBackToMemory({made}, rc, "\"" + key + "\": " + message);
    } else {
        reportAlways("stored setting \"" + quoteInput(key) + "\" could not be removed: " + message);
    }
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
