#pragma once

#include <functional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's stored settings: a persistent key-value store in one SQLite database file,
// "settings.db", in the player's data folder. Every read and write goes to the store at once
// (nothing is cached here); a write is durable when it returns.
//
// A read of a key that was never written returns the default given. Each value is stored with
// the type it was written with, and a read with another type also returns the default (and is
// reported once per key): a boolean is not an integer, an integer is not a text. Writing a key
// with a new type replaces the old value.
//
// A database that fails SQLite's own checks (not a database, corrupt) is moved aside (renamed to
// "settings.db.broken-N", never deleted), reported, and a fresh store starts. A store that is
// sound but cannot be used as it is (its write-ahead log or shared-memory file is no usable
// file, the file is not writable, another copy holds it too long) is left untouched: it is
// reported, and the run keeps a copy of its values in memory, so nothing it changes is kept.
//
// One copy of the game owns a folder: the first to open it holds the kernel's lock on the folder
// until it closes the store. A second copy finds it taken and plays from a copy in memory,
// writing nothing. A write that fails (a full disk) moves the run onto a copy in memory that
// holds the failed step too, so that the run goes on from what it did; each later step then
// writes the whole copy back, and once that succeeds the run is on the disk again.
class Settings {
public:
    // Makes the writes done while it lives one step: all of them are kept, or none. A failed
    // write, or the process killed half-way, leaves the values from before the step. Writes
    // still go to the store at once (reads in the step see them) and become durable together
    // when the outermost transaction ends; transactions nest. It also holds the store's write
    // lock, so another copy of the game never sees half a step or writes in between.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

    // For tests: asked before every write to the disk with its key; false makes that write fail
    // as it would on a full disk. An empty hook removes it.
    using WriteHook = std::function<bool(const std::string& key)>;
    static void setWriteHookForTesting(WriteHook hook);

    static Settings& shared();

    // The folder of the database; call before the first use (a later call closes the open store
    // and the next use opens the one in the new folder). Empty means the default: the environment
    // variable BRINEHOOK_DATA_DIR, else SDL's preference path for "Tolvan"/"Brinehook". The folder
    // is created when missing.
    static void setDataDirectory(const std::string& dir);
    // The folder a configured one stands for: itself, or the default when it is empty.
    static std::string playerDirectory(const std::string& configured);
    // The folder in use (resolved on first use).
    static std::string dataDirectory();
    // The full path of the database file in use.
    static std::string databasePath();
    // Closes the database; the next use opens it again.
    static void close();
    // True when this run's values live in memory only (nothing written is kept).
    static bool isInMemory();

    // Whether this run's changes reach the disk, and why not when they do not.
    enum class Keeping { Saved, OtherCopyOpen, DiskFull, CannotSave };
    static Keeping keeping();
    // The problem that arose since the last call, once a run for each kind (Saved when nothing
    // new): the game shows it on screen. A host that finds a problem of its own (a web page
    // whose lock another tab holds) hands it in with reportKeepingProblem.
    static Keeping takeNewKeepingProblem();
    static void reportKeepingProblem(Keeping problem);
    // The key of the game's text that tells the player about a problem.
    static const char* noticeKey(Keeping problem);
    // True when this run changed something that is not on the disk now.
    static bool hasUnsavedChanges();

    bool getBool(const std::string& key, bool defaultValue);
    int getInt(const std::string& key, int defaultValue);
    std::string getString(const std::string& key, const std::string& defaultValue);
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);

    // True when a value of any type is stored under the key.
    bool contains(const std::string& key);
    // Removes the key (no error when it is absent).
    void remove(const std::string& key);

    // One stored value with its type, for copying the whole store (a recorded run keeps the
    // player's progress at its start so).
    struct Entry {
        enum class Kind { Bool, Int, Text };
        std::string key;
        Kind kind = Kind::Int;
        long long number = 0;  // a boolean or an integer
        std::string text;
    };
    // Every stored value, ordered by key; empty when the store cannot be read (reported).
    std::vector<Entry> entries();
    // Stores an entry with its own type.
    void put(const Entry& entry);

    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    Settings(Settings&&) = delete;

private:
    Settings() = default;
    ~Settings();

    enum class Type { Bool = 1, Int = 2, Text = 3 };
    struct Stored;
    // A write of the open step, kept so that the step can be done again in memory.
    struct StepWrite {
        std::string key;
        Type type = Type::Int;
        long long number = 0;
        std::string text;
        bool removed = false;
    };

    bool ensureOpen();
    bool openAt(const std::string& path);
    bool openFresh();
    bool openCopyInMemory(const std::string& path);
    void closeDatabase();
    void recoverFromCorruption(const std::string& why);
    bool read(const std::string& key, Type type, Stored& stored);
    void write(const std::string& key, Type type, long long number, const std::string* text);
    bool stepFailed(const std::string& key, int code, const std::string& message);
    void beginStep();
    void endStep();
    int prepare(sqlite3_stmt*& statement, const char* sql);
    bool lockFolder();
    bool openReadOnlyCopy(const std::string& path);
    void fallBackToMemory(const std::vector<StepWrite>& unsaved, int code, const std::string& why);
    bool applyWrites(sqlite3* db, const std::vector<StepWrite>& writes);
    void trySavingAgain();
    bool noteProblem(Keeping problem);

    sqlite3* db_ = nullptr;
    // Kept prepared while the database is open; a read costs a few microseconds that way.
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool inMemory_ = false;
    std::string directory_;
    std::string path_;
    std::string lastOpenError_;
    int lastOpenCode_ = 0;
    // The open transaction: how deeply nested, and whether a write in it has failed (then the
    // rest of the step is skipped and the whole step rolled back).
    int stepDepth_ = 0;
    bool stepFailed_ = false;
    bool stepCorrupt_ = false;
    int stepCode_ = 0;
    std::string stepError_;
    WriteHook writeHook_;
    // The lock on the folder while this copy owns it.
    int folderLock_ = -1;
    // The store on disk while the run plays from memory after a failed write.
    sqlite3* disk_ = nullptr;
    std::vector<StepWrite> stepWrites_;
    Keeping keeping_ = Keeping::Saved;
    // Outlive closing the store: told once a run, and unsaved until written.
    Keeping newProblem_ = Keeping::Saved;
    unsigned toldProblems_ = 0;
    bool unsavedChanges_ = false;
};

}  // namespace engine
