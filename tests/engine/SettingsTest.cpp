/*
 * Checks the settings store against real SQLite files in temporary folders: typed reads and
 * writes, recovery from damage, killed writers, two processes on one folder, and play from memory
 * when the disk cannot be used. The fixture points the process-wide Settings at a new folder, and
 * a test then goes through store(), which opens the file again after a close. Tests that need to
 * know what truly reached the disk go round the store, with their own SQLite handle or the raw
 * bytes of the file. Other processes are made with fork and leave through _exit, reporting by exit
 * code or pipe. Problems are judged by a count reset before each test, or by the text captured
 * from stderr.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

using engine::Settings;
namespace fs = std::filesystem;

namespace {

// The process id keeps test programs running side by side apart, and the counter keeps calls
// within one program apart, so two calls with the same name never share a folder.
fs::path freshFolder(const std::string& name) {
    static int counter = 0;
    fs::path dir =
        fs::temp_directory_path() /
        ("brinehook-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    // A process id can come round again, so a folder left by an earlier run is emptied before use.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Binary mode keeps the bytes exact for comparing files. A file that cannot be opened gives an
// empty string.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Overwrites bytes in place from offset at and leaves the rest of the file as it was. Writing 4096
// bytes at offset 4096 replaces the second 4 KiB and nothing else, so a caller who wants a whole
// new file must remove the old one first.
void writeBytes(const fs::path& path, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    // Opening for both reading and writing keeps the old contents but fails on a missing file.
    // Opening for output alone creates it.
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs one statement through a separate read-only connection and returns the first column of the
// first row as text. The result stays empty if the statement cannot be prepared or gives no row,
// so comparing with "ok" or "wal" fails in that case too.
std::string pragma(const fs::path& db, const char* sql) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return result;
}

// Gives each test its own folder and a problem count of zero. Settings is shared by the whole
// process, so whatever a test changes in it must be undone before the next test starts.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = freshFolder("settings");
        Settings::setDataDirectory(dir_.string());
        engine::resetReportedProblems();
    }
    void TearDown() override {
        // Closing comes before deleting, so that no connection is still open on files that are
        // about to go.
        Settings::close();
        Settings::setDataDirectory("");
        fs::remove_all(dir_);
    }
    // Only closes. The next call through store() does the opening, which lets a test damage or
    // inspect the file in between.
    void reopen() { Settings::close(); }
    Settings& store() { return Settings::shared(); }
    fs::path databaseFile() const { return dir_ / "settings.db"; }

    fs::path dir_;
};

// The defaults differ from what an empty value would give in several cases (true, 1, -7, "none"),
// so a getter that ignored its default would be noticed. Reading a missing key is normal and must
// not count as a problem.
TEST_F(SettingsTest, NeverWrittenKeysGiveTheDefaultOfEachType) {
    EXPECT_TRUE(store().getBool("first_time_key", true));
    EXPECT_FALSE(store().getBool("is_weapon_unlocked_key_sword", false));
    EXPECT_EQ(store().getInt("current_level", 1), 1);
    EXPECT_EQ(store().getInt("coin_save_key", 0), 0);
    EXPECT_EQ(store().getInt("negative", -7), -7);
    EXPECT_EQ(store().getString("current_weapon_save_key", "none"), "none");
    EXPECT_EQ(store().getString("empty", ""), "");
    EXPECT_FALSE(store().contains("current_level"));
    EXPECT_EQ(engine::reportedProblemCount(), 0);
}

// A recorded run copies the whole store at its start and a replay puts it back elsewhere.
TEST_F(SettingsTest, TheWholeStoreIsListedWithEachTypeAndPutBackTheSameElsewhere) {
    // The zero byte is appended as a char because a literal would end there when turned into a
    // string. It shows that text is kept by length and not cut at the first zero.
    const std::string awkward = std::string("nul ") + '\0' + " and\nline";
    store().setInt("coin_save_key", 250);
    store().setBool("first_time_key", false);
    store().setString("current_weapon_save_key", awkward);
    store().setInt("a_first", -3);
    // Entries is a copy taken before the folder changes, so it can be put into another store
    // afterwards. The keys were written out of order, and the list must come back sorted.
    const std::vector<Settings::Entry> entries = store().entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "a_first") << "ordered by key";
    EXPECT_EQ(entries[0].number, -3);
    EXPECT_EQ(entries[1].key, "coin_save_key");
    EXPECT_EQ(entries[1].kind, Settings::Entry::Kind::Int);
    EXPECT_EQ(entries[2].kind, Settings::Entry::Kind::Text);
    EXPECT_EQ(entries[2].text, awkward);
    EXPECT_EQ(entries[3].kind, Settings::Entry::Kind::Bool);
    EXPECT_EQ(entries[3].number, 0);

    const fs::path other = freshFolder("settings-copy");
    Settings::setDataDirectory(other.string());
    // The new folder must start empty, otherwise the values read back below could come from the
    // first store and not from put().
    EXPECT_TRUE(store().entries().empty());
    for (const Settings::Entry& entry : entries) store().put(entry);
    reopen();
    EXPECT_EQ(store().getInt("coin_save_key", 0), 250);
    EXPECT_FALSE(store().getBool("first_time_key", true));
    // A boolean false is listed with number 0. Had put() lost the kind and stored an integer, this
    // read would give 0 and not the default 9.
    EXPECT_EQ(store().getInt("first_time_key", 9), 9) << "still a boolean, not an integer";
    EXPECT_EQ(store().getString("current_weapon_save_key", ""), awkward);
    EXPECT_EQ(store().entries().size(), 4u);
    Settings::close();
    fs::remove_all(other);
    // Points back at the fixture's folder, since the copy has just been deleted and must not stay
    // the current directory.
    Settings::setDataDirectory(dir_.string());
}

// Each default differs from the stored value, so a lost row cannot pass as a kept one. The cases
// take in both ends of the int range, zero and blank text, which must not be taken for missing,
// and a text of 20000 bytes, too long for a single 4096-byte page.
TEST_F(SettingsTest, ValuesReadBackAfterClosingAndReopening) {
    const std::string awkward = std::string("quote ' double \" nul ") + '\0' + " end \xc3\xbc";
    const std::string longText(20000, 'x');
    store().setBool("yes", true);
    store().setBool("no", false);
    store().setInt("zero", 0);
    store().setInt("max", INT_MAX);
    store().setInt("min", INT_MIN);
    store().setString("weapon", "flamethrower");
    store().setString("blank", "");
    store().setString("awkward", awkward);
    store().setString("long", longText);
    store().setInt("overwritten", 1);
    store().setInt("overwritten", 2);
    reopen();

    EXPECT_TRUE(store().getBool("yes", false));
    EXPECT_FALSE(store().getBool("no", true));
    EXPECT_EQ(store().getInt("zero", 5), 0);
    EXPECT_EQ(store().getInt("max", 0), INT_MAX);
    EXPECT_EQ(store().getInt("min", 0), INT_MIN);
    EXPECT_EQ(store().getString("weapon", "none"), "flamethrower");
    EXPECT_EQ(store().getString("blank", "none"), "");
    EXPECT_EQ(store().getString("awkward", ""), awkward);
    EXPECT_EQ(store().getString("long", ""), longText);
    EXPECT_EQ(store().getInt("overwritten", 0), 2);
    EXPECT_TRUE(fs::exists(databaseFile()));
    EXPECT_EQ(Settings::databasePath(), (dir_ / "settings.db").string());
    EXPECT_EQ(engine::reportedProblemCount(), 0);
}

// The stored values could all be converted, and the defaults are chosen to expose that: a
// converting read would give true for the integer 1, 1 for the flag and 7 for the text "7", where
// false, 9 and 9 are expected. Each type has to match exactly.
TEST_F(SettingsTest, ReadingWithAnotherTypeGivesTheDefaultAndKeepsTheValue) {
    store().setInt("coins", 1);
    store().setBool("flag", true);
    store().setString("text", "7");

    EXPECT_FALSE(store().getBool("coins", false));
    EXPECT_EQ(store().getString("coins", "d"), "d");
    EXPECT_EQ(store().getInt("flag", 9), 9);
    EXPECT_EQ(store().getInt("text", 9), 9);
    EXPECT_GT(engine::reportedProblemCount(), 0);
    // The stored values are untouched by the mismatched reads.
    EXPECT_EQ(store().getInt("coins", 0), 1);
    EXPECT_TRUE(store().getBool("flag", false));
    EXPECT_EQ(store().getString("text", ""), "7");

    // A write with a new type replaces the value and its type.
    store().setString("coins", "many");
    EXPECT_EQ(store().getString("coins", ""), "many");
    EXPECT_EQ(store().getInt("coins", -1), -1);
}

TEST_F(SettingsTest, RemovedKeysReadAsDefaults) {
    store().setInt("current_island", 4);
    store().remove("current_island");
    // Removing a key that was never stored must do no harm to the rest.
    store().remove("never_there");
    EXPECT_EQ(store().getInt("current_island", 1), 1);
    EXPECT_FALSE(store().contains("current_island"));
}

TEST_F(SettingsTest, UsesWriteAheadLogAndTheFolderFromTheEnvironment) {
    store().setInt("current_level", 2);
    // Closes the store first, so the journal mode is read from the file as it was left and not
    // from the store's own connection.
    reopen();
    EXPECT_EQ(pragma(databaseFile(), "PRAGMA journal_mode"), "wal");

    const fs::path other = freshFolder("settings-env");
    setenv("BRINEHOOK_DATA_DIR", (other / "nested").c_str(), 1);
    // An empty data directory makes the store look at the environment variable. The nested folder
    // does not exist yet, so opening the store has to create it.
    Settings::setDataDirectory("");
    store().setInt("current_level", 3);
    EXPECT_EQ(Settings::dataDirectory(), (other / "nested").string());
    unsetenv("BRINEHOOK_DATA_DIR");
    Settings::close();
    EXPECT_TRUE(fs::exists(other / "nested" / "settings.db"));
    fs::remove_all(other);
}

// What a damaged file looks like, and what must be true after the store recovers from it.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& db);
};

const Damage damages[] = {
    {"GarbageBytes",
     [](const fs::path& db) {
         // A fixed seed gives the same bytes on each run. The old file is removed first because
         // writeBytes would otherwise keep whatever lies beyond the first 8192 bytes.
         std::string garbage(8192, '\0');
         std::mt19937 bytes(7);
         for (char& c : garbage) c = static_cast<char>(bytes());
         fs::remove(db);
         writeBytes(db, garbage);
     }},
    {"ValidHeaderBrokenPages",
     [](const fs::path& db) { writeBytes(db, std::string(4096, '\xab'), 4096); }},
    {"TruncatedFile", [](const fs::path& db) { fs::resize_file(db, 100); }},
    {"FolderInItsPlace",
     [](const fs::path& db) {
         fs::remove(db);
         // The inner folder keeps the obstacle from being empty, so deleting it as if it were a
         // file or an empty folder would not clear the way.
         fs::create_directories(db / "inside");
     }},
};

class SettingsDamageTest : public SettingsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(SettingsDamageTest, MovesTheFileAsideAndStartsAFreshStore) {
    // 400 values of 50 bytes come to 20000 bytes, several pages of 4096, so the file is long
    // enough for the damage to hit pages in use.
    for (int i = 0; i < 400; ++i)
        store().setString("key" + std::to_string(i), std::string(50, 'v'));
    reopen();
    GetParam().apply(databaseFile());
    // Has to be noted before the store is opened again, because recovery moves the damaged item
    // away. A folder has no bytes to compare, so for that case only its being kept is checked.
    const bool wasFile = fs::is_regular_file(databaseFile());
    const std::string damagedBytes = wasFile ? fileBytes(databaseFile()) : "";

    EXPECT_EQ(store().getInt("current_level", 1), 1);
    EXPECT_GT(engine::reportedProblemCount(), 0);
    const fs::path kept = dir_ / "settings.db.broken-1";
    ASSERT_TRUE(fs::exists(kept));
    if (wasFile) {
        // Compares inside EXPECT_TRUE, so a failure does not print thousands of binary bytes.
        EXPECT_TRUE(fileBytes(kept) == damagedBytes);
    }

    // The fresh store must be a working one: it takes a write, keeps it over a reopen and passes
    // SQLite's own check.
    store().setInt("current_level", 3);
    reopen();
    EXPECT_EQ(store().getInt("current_level", 1), 3);
    reopen();
    EXPECT_EQ(pragma(databaseFile(), "PRAGMA integrity_check"), "ok");
}

// The name field becomes part of the test name, so it has to be unique in the table and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Damages, SettingsDamageTest, ::testing::ValuesIn(damages),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsTest, ASecondBreakageKeepsTheFirstKeptFile) {
    for (int round = 1; round <= 2; ++round) {
        fs::remove(databaseFile());
        // Round 1 fills the file with '1' and round 2 with '2', so the contents of each kept file
        // tell which breakage it came from. The second must take the next free number and not
        // replace the first.
        writeBytes(databaseFile(), std::string(4096, static_cast<char>('0' + round)));
        EXPECT_EQ(store().getInt("x", 0), 0);
        reopen();
    }
    EXPECT_TRUE(fileBytes(dir_ / "settings.db.broken-1") == std::string(4096, '1'));
    EXPECT_TRUE(fileBytes(dir_ / "settings.db.broken-2") == std::string(4096, '2'));
}

// Runs in a forked child: counts upwards from the stored value, telling the parent each value
// whose write has returned.
[[noreturn]] void countForever(const std::string& dir, int reportFd) {
    Settings::setDataDirectory(dir);
    int value = Settings::shared().getInt("counter", 0);
    for (;;) {
        ++value;
        Settings::shared().setInt("counter", value);
        // Reports only after setInt has returned, so a value the parent has read is one the store
        // has promised to keep. An int is small enough for a pipe write to be atomic, so the
        // parent never gets part of one.
        if (write(reportFd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(3);
    }
}

TEST_F(SettingsTest, KilledWriterLosesNoReturnedWrite) {
    const unsigned seed = std::random_device{}();
    // The seed is new on each run and is shown with a failure, so the same numbers can be drawn
    // again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // The children are forked in the loop below, and none may inherit an open SQLite connection.
    // The close at the end of each round serves the same purpose.
    Settings::close();

    int lastReturned = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            countForever(dir_.string(), fds[1]);
        }
        // The parent must give up its writing end, or the draining loop below would never see the
        // end of the pipe after the child has died.
        close(fds[1]);

        // Let a random number of writes complete, then kill at a random moment after that.
        const int writesBeforeKill = std::uniform_int_distribution<int>(1, 60)(random);
        int value = 0;
        for (int seen = 0; seen < writesBeforeKill; ++seen) {
            ASSERT_EQ(read(fds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
            // Each child goes on from the stored value, so its first report is one higher. A
            // larger gap or a repeat would mean a write was lost or counted twice.
            EXPECT_EQ(value, lastReturned + 1);
            lastReturned = value;
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Collects reports the child sent between the last counted read and its death. They stand
        // for returned writes too, so leaving them out would make the limit below wrong.
        while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
            lastReturned = value;
        close(fds[0]);

        const int stored = Settings::shared().getInt("counter", 0);
        // The child can die after a write is stored but before it is reported. With 41 as the last
        // report, the file may hold 41 or 42; 40 would be a lost write.
        EXPECT_TRUE(stored == lastReturned || stored == lastReturned + 1)
            << "stored " << stored << ", last returned write " << lastReturned;
        lastReturned = stored;
        Settings::close();
        // A killed writer leaves a store that has to open normally. Treating it as damaged would
        // move the player's progress aside.
        EXPECT_FALSE(fs::exists(dir_ / "settings.db.broken-1"));
        EXPECT_EQ(pragma(databaseFile(), "PRAGMA integrity_check"), "ok");
    }
    EXPECT_EQ(engine::reportedProblemCount(), 0);
}

// Two copies started at once: the one that gets the folder keeps every write, the other plays on
// from memory and leaves nothing of its own on the disk.
TEST_F(SettingsTest, TwoProcessesWritingAtOnceKeepOneWholeRunAndNothingOfTheOther) {
    constexpr int kWrites = 150;
    // Closed before forking, so each child opens the folder for itself and the two compete for it.
    Settings::close();
    pid_t children[2];
    for (int who = 0; who < 2; ++who) {
        children[who] = fork();
        ASSERT_GE(children[who], 0);
        if (children[who] == 0) {
            Settings::setDataDirectory(dir_.string());
            for (int i = 0; i < kWrites; ++i) {
                Settings::shared().setInt("p" + std::to_string(who) + "-" + std::to_string(i), i);
                // Both children write this key with ranges that cannot overlap, 0 to 149 and 1000
                // to 1149, so its final value tells whose run was kept.
                Settings::shared().setInt("shared", who * 1000 + i);
                const std::string key = "p" + std::to_string(who) + "-" + std::to_string(i);
                // Whether it writes to the disk or to memory, each copy must read back its own
                // value at once.
                if (Settings::shared().getInt(key, -1) != i) _exit(4);
            }
            // The copy that finds the folder taken says so once, and nothing else.
            const int said = Settings::isInMemory() ? 1 : 0;
            _exit(engine::reportedProblemCount() == said ? 0 : 5);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    // The first value child 0 writes is 0, so finding 0 here means its run is on the disk.
    // Otherwise the default -1 comes back and child 1 must be the owner.
    const int owner = store().getInt("p0-0", -1) == 0 ? 0 : 1;
    for (int who = 0; who < 2; ++who)
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(store().getInt("p" + std::to_string(who) + "-" + std::to_string(i), -1),
                      who == owner ? i : -1);
    // With owner 1 this is 1 * 1000 + 150 - 1 = 1149, the last write of that run.
    EXPECT_EQ(store().getInt("shared", -1), owner * 1000 + kWrites - 1);
    Settings::close();
    EXPECT_EQ(pragma(databaseFile(), "PRAGMA integrity_check"), "ok");
    EXPECT_FALSE(fs::exists(dir_ / "settings.db.broken-1"));
}

TEST_F(SettingsTest, AnotherProcessesWriteIsSeenByTheNextRead) {
    store().setInt("coin_save_key", 10);
    // Reads once before the other process writes, so that a value remembered from this read would
    // show up as 10 at the end, where 25 is expected.
    EXPECT_EQ(store().getInt("coin_save_key", 0), 10);
    // The child stands for another copy of the game: it opens a connection of its own and never
    // touches the one it inherited (SQLite connections must not cross a fork).
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* other = nullptr;
        sqlite3_open(databaseFile().c_str(), &other);
        sqlite3_busy_timeout(other, 5000);
        const int rc =
            sqlite3_exec(other, "INSERT OR REPLACE INTO settings VALUES ('coin_save_key', 2, 25)",
                         nullptr, nullptr, nullptr);
        sqlite3_close(other);
        _exit(rc == SQLITE_OK ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(store().getInt("coin_save_key", 0), 25);
}

}  // namespace

// Side files that cannot be opened are no damage to the store: nothing is moved or changed, the
// run reads the stored values and keeps its own changes in memory only.
struct Obstacle {
    const char* name;
    const char* sideFile;
};

class SettingsSideFileTest : public SettingsTest, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(SettingsSideFileTest, AFolderInPlaceOfASideFileLeavesTheStoreUntouched) {
    store().setInt("coin_save_key", 250);
    store().setString("current_weapon_save_key", "sword");
    reopen();
    // Taken while the store is closed, so it can be compared byte for byte with the file after the
    // blocked run.
    const std::string storedBytes = fileBytes(databaseFile());
    const fs::path side = dir_ / (std::string("settings.db") + GetParam().sideFile);
    fs::remove(side);
    // A folder with something in it cannot be opened as a side file, nor cleared away by a simple
    // delete.
    fs::create_directories(side / "inside");

    testing::internal::CaptureStderr();
    EXPECT_EQ(store().getInt("coin_save_key", 0), 250);
    EXPECT_EQ(store().getString("current_weapon_save_key", "none"), "sword");
    EXPECT_TRUE(Settings::isInMemory());
    store().setInt("coin_save_key", 300);
    // The change is visible to the run that made it, although the unchanged bytes checked below
    // show that it never reached the file.
    EXPECT_EQ(store().getInt("coin_save_key", 0), 300);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(side.string() + "\" is a folder"), std::string::npos) << said;
    EXPECT_NE(said.find("nothing it changes is kept"), std::string::npos) << said;
    reopen();

    EXPECT_FALSE(fs::exists(dir_ / "settings.db.broken-1"));
    EXPECT_TRUE(fileBytes(databaseFile()) == storedBytes);
    EXPECT_TRUE(fs::is_directory(side / "inside"));
    // Once the folder is gone the store is used again, as it was.
    fs::remove_all(side);
    // Gives 250 and not 300: the change made in memory ended with the close and is not carried
    // into the file later.
    EXPECT_EQ(store().getInt("coin_save_key", 0), 250);
    EXPECT_FALSE(Settings::isInMemory());
}

INSTANTIATE_TEST_SUITE_P(SideFiles, SettingsSideFileTest,
                         ::testing::Values(Obstacle{"WriteAheadLog", "-wal"},
                                           Obstacle{"SharedMemory", "-shm"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Rows as another program (or a damaged file) may have left them, and what the store says.
struct OddRow {
    const char* name;
    const char* sql;  // inserts under the key "k"
    int (*read)();
    int expected;
    const char* said;
};

// For wrong types the expected result is the default given in the call, while integers out of
// range are clamped. 8589934715 is 2^33 + 123, so cutting it to 32 bits would give a believable
// 123; INT_MAX is expected instead, and INT_MIN for the negative one.
const OddRow oddRows[] = {
    {"NullUnderBoolean", "INSERT INTO settings VALUES ('k', 1, NULL)",
     [] { return int{Settings::shared().getBool("k", true)}; }, 1,
     "holds no value (NULL) tagged boolean, not a boolean"},
    {"RealUnderBoolean", "INSERT INTO settings VALUES ('k', 1, 0.5)",
     [] { return int{Settings::shared().getBool("k", false)}; }, 0,
     "holds a real number tagged boolean, not a boolean"},
    {"TextUnderInteger", "INSERT INTO settings VALUES ('k', 2, '12')",
     [] { return Settings::shared().getInt("k", 7); }, 7,
     "holds a text tagged integer, not an integer"},
    {"UnknownTag", "INSERT INTO settings VALUES ('k', 9, 4)",
     [] { return Settings::shared().getInt("k", 7); }, 7,
     "holds an integer with the unknown type tag 9, not an integer"},
    {"PastThirtyTwoBits", "INSERT INTO settings VALUES ('k', 2, 8589934715)",
     [] { return Settings::shared().getInt("k", 0); }, INT_MAX,
     "holds 8589934715, beyond a 32-bit integer; read as 2147483647"},
    {"FarBelowThirtyTwoBits", "INSERT INTO settings VALUES ('k', 2, -8589934715)",
     [] { return Settings::shared().getInt("k", 0); }, INT_MIN,
     "holds -8589934715, beyond a 32-bit integer; read as -2147483648"},
};

class SettingsOddRowTest : public SettingsTest, public ::testing::WithParamInterface<OddRow> {};

TEST_P(SettingsOddRowTest, SaysWhatIsStoredAndWhatWasExpected) {
    // Any write will do: it makes the store create its table, which the raw INSERT below needs.
    store().setInt("other", 1);
    reopen();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, GetParam().sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    testing::internal::CaptureStderr();
    EXPECT_EQ(GetParam().read(), GetParam().expected);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("stored setting \"k\" " + std::string(GetParam().said)), std::string::npos)
        << said;
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingsOddRowTest, ::testing::ValuesIn(oddRows),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsTest, AFailedIntegrityCheckIsReportedInTheChecksOwnWords) {
    // Fills the key index with entries, so that an emptied index clearly disagrees with the table.
    for (int i = 0; i < 400; ++i)
        store().setString("key" + std::to_string(i), std::string(50, 'v'));
    reopen();
    // Breaks the index of the keys while the pages stay readable: only the check can tell.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    // Asks the file where the index starts, so the test does not depend on the order in which the
    // store creates its tables and indexes.
    const std::string rootOfIndex = [&] {
        sqlite3_stmt* s = nullptr;
        std::string page;
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type='index'", -1, &s,
                           nullptr);
        if (sqlite3_step(s) == SQLITE_ROW)
            page = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return page;
    }();
    sqlite3_close(db);
    ASSERT_FALSE(rootOfIndex.empty());
    // Wipe the index's root page to a valid but empty leaf.
    std::string leaf(4096, '\0');
    // In SQLite's file format this first byte marks an index leaf, and the zero cell count after
    // it says the leaf has no entries.
    leaf[0] = 0x0a;
    // Pages are numbered from 1 and taken to be 4096 bytes long, so page 3 would start at (3 - 1)
    // * 4096 = 8192.
    writeBytes(databaseFile(), leaf, (std::stoll(rootOfIndex) - 1) * 4096);

    testing::internal::CaptureStderr();
    EXPECT_EQ(store().getInt("current_level", 1), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    // "not an error" is SQLite's text for a successful call. The check itself runs without failing
    // and gives its findings as rows, so a message built from the last error code would say just
    // that.
    EXPECT_EQ(said.find("not an error"), std::string::npos) << said;
    EXPECT_NE(said.find("integrity check: "), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(dir_ / "settings.db.broken-1")) << said;
}

namespace {

// Everything the file on disk holds under a key, read past the store under test.
int storedOnDisk(const fs::path& db, const std::string& key) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(handle, "SELECT value FROM settings WHERE key = ?1", -1, &statement,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return value;
}

int count(const std::string& text, const std::string& part) {
    int found = 0;
    // Moves on by one character after each match, so overlapping matches count too: "aa" is found
    // twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

// Another copy of the game: it opens the folder's store, writes, and holds it until told to go.
struct OtherCopy {
    pid_t pid = -1;
    int toParent[2] = {-1, -1};
    int toChild[2] = {-1, -1};

    explicit OtherCopy(const fs::path& dir) {
        if (pipe(toParent) != 0 || pipe(toChild) != 0) return;
        pid = fork();
        // The parent leaves the constructor here. The child never does: it runs the lines below
        // and exits, so it cannot go on into the test body.
        if (pid != 0) return;
        Settings::setDataDirectory(dir.string());
        Settings::shared().setInt("coin_save_key", 10);
        // Tells where the write went: 'd' for the disk, 'm' for memory. waitUntilOpen gives '?' if
        // the child ended without reporting.
        const char ready = Settings::isInMemory() ? 'm' : 'd';
        if (write(toParent[1], &ready, 1) != 1) _exit(2);
        char go = 0;
        if (read(toChild[0], &go, 1) != 1) _exit(3);
        Settings::close();
        _exit(0);
    }
    char waitUntilOpen() const {
        char ready = 0;
        return read(toParent[0], &ready, 1) == 1 ? ready : '?';
    }
    // Lets the child close its store, waits for it and closes all four pipe ends. The result is
    // the raw wait status, where 0 means a normal exit with code 0.
    int end() {
        const char go = 'g';
        if (write(toChild[1], &go, 1) != 1) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(fd);
        return status;
    }
};

}  // namespace

TEST_F(SettingsTest, ASecondCopyOnTheFolderPlaysFromMemoryAndWritesNothing) {
    Settings::close();
    OtherCopy first(dir_);
    ASSERT_GT(first.pid, 0);
    // Waiting here makes sure the other copy already owns the folder before this process opens the
    // store. Without it, either of them could come first.
    ASSERT_EQ(first.waitUntilOpen(), 'd');

    testing::internal::CaptureStderr();
    // Playing from memory starts from what the disk holds, so the 10 written by the other copy is
    // seen and not the default.
    EXPECT_EQ(store().getInt("coin_save_key", 0), 10);
    EXPECT_TRUE(Settings::isInMemory());
    EXPECT_EQ(Settings::keeping(), Settings::Keeping::OtherCopyOpen);
    store().setInt("coin_save_key", 99);
    {
        // The step ends with the enclosing braces. Memory has to support transactions just as the
        // disk does.
        Settings::Transaction step;
        store().setInt("current_level", 3);
    }
    EXPECT_EQ(store().getInt("coin_save_key", 0), 99);
    EXPECT_EQ(store().getInt("current_level", 0), 3);
    EXPECT_TRUE(Settings::hasUnsavedChanges());
    // Told once on screen, whatever the run does afterwards.
    EXPECT_EQ(Settings::takeNewKeepingProblem(), Settings::Keeping::OtherCopyOpen);
    // Taking the problem clears it, so the second call reports Saved although the store is still
    // in memory. keeping() gives the present state, this call only the news.
    EXPECT_EQ(Settings::takeNewKeepingProblem(), Settings::Keeping::Saved);
    EXPECT_STREQ(Settings::noticeKey(Settings::Keeping::OtherCopyOpen),
                 "progress_in_memory_other_copy");
    reopen();
    store().getInt("coin_save_key", 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(said, "already open"), 1) << said;  // once a run, however often it opens
    EXPECT_EQ(Settings::takeNewKeepingProblem(), Settings::Keeping::Saved);

    EXPECT_EQ(first.end(), 0);
    // Neither the 99 nor the level set in memory may reach the file, even after its owner has
    // gone.
    EXPECT_EQ(storedOnDisk(databaseFile(), "coin_save_key"), 10);
    EXPECT_EQ(storedOnDisk(databaseFile(), "current_level"), -1);
    // Once the first copy has gone, the folder is this copy's.
    reopen();
    EXPECT_FALSE(Settings::isInMemory());
    EXPECT_EQ(Settings::keeping(), Settings::Keeping::Saved);
    store().setInt("coin_save_key", 12);
    EXPECT_EQ(storedOnDisk(databaseFile(), "coin_save_key"), 12);
}

TEST_F(SettingsTest, AFolderOwnedByThisCopyKeepsOtherCopiesOut) {
    // This write opens the store and claims the folder before the other copy is started, the
    // reverse of the test above.
    store().setInt("coin_save_key", 5);
    OtherCopy second(dir_);
    ASSERT_GT(second.pid, 0);
    EXPECT_EQ(second.waitUntilOpen(), 'm');
    EXPECT_EQ(second.end(), 0);
    EXPECT_EQ(storedOnDisk(databaseFile(), "coin_save_key"), 5);
    EXPECT_FALSE(Settings::isInMemory());
}

TEST_F(SettingsTest, AStepTheDiskCannotTakeIsPlayedOnFromMemoryAndWrittenOnceThereIsRoom) {
    store().setInt("current_island", 2);
    store().setInt("coin_save_key", 40);
    bool full = true;
    // The hook decides whether a write may go ahead, and returning false stands for a full disk.
    // It holds a reference to the local full, so it has to be cleared before this test returns.
    Settings::setWriteHookForTesting([&](const std::string&) { return !full; });

    testing::internal::CaptureStderr();
    for (int island = 3; island <= 5; ++island) {
        Settings::Transaction step;
        store().setInt("current_island", island);
        // Reads its own earlier result inside the step: 40 becomes 50, 60 and then 70, although
        // the disk stays at 40.
        store().setInt("coin_save_key", store().getInt("coin_save_key", 0) + 10);
    }
    // A single write outside a transaction has to be kept for later in the same way as the steps.
    store().setInt("music_volume", 50);
    // The run follows its own steps, and the disk holds the last step it took whole.
    EXPECT_EQ(store().getInt("current_island", 0), 5);
    EXPECT_EQ(store().getInt("coin_save_key", 0), 70);
    EXPECT_EQ(storedOnDisk(databaseFile(), "current_island"), 2);
    EXPECT_EQ(storedOnDisk(databaseFile(), "coin_save_key"), 40);
    EXPECT_EQ(Settings::keeping(), Settings::Keeping::DiskFull);
    EXPECT_TRUE(Settings::hasUnsavedChanges());
    EXPECT_EQ(Settings::takeNewKeepingProblem(), Settings::Keeping::DiskFull);
    EXPECT_STREQ(Settings::noticeKey(Settings::Keeping::DiskFull), "progress_in_memory_disk_full");

    full = false;
    {
        Settings::Transaction step;
        // The first write with room again must bring everything held back along with it: island 5,
        // 70 coins, volume 50 and this level.
        store().setInt("current_level", 2);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(said, "could not be written"), 1) << said;
    EXPECT_EQ(count(said, "written again"), 2) << said;  // the promise, then that it is kept
    EXPECT_FALSE(Settings::isInMemory());
    EXPECT_FALSE(Settings::hasUnsavedChanges());
    EXPECT_EQ(Settings::keeping(), Settings::Keeping::Saved);
    Settings::setWriteHookForTesting({});
    // After a reopen the values can come only from the file, which proves that the writes held in
    // memory really arrived there.
    reopen();
    EXPECT_EQ(store().getInt("current_island", 0), 5);
    EXPECT_EQ(store().getInt("coin_save_key", 0), 70);
    EXPECT_EQ(store().getInt("music_volume", 0), 50);
    EXPECT_EQ(store().getInt("current_level", 0), 2);
    EXPECT_EQ(Settings::takeNewKeepingProblem(), Settings::Keeping::Saved);
}

namespace {

// Data folders whose store path is near the longest SQLite can open, counted in bytes from the
// longest: up to it the store is kept on the disk; past it the run plays from memory, says why
// and reports at its end that its progress was not kept.
class SettingsLongPathTest : public SettingsTest, public ::testing::WithParamInterface<int> {};

TEST_P(SettingsLongPathTest, AStoreTooDeepForSQLiteIsPlayedFromMemoryAndSaidToBe) {
    Settings::close();
    // Taken from SQLite's default file system layer and not written as a fixed number. With an
    // mxPathname of 512, the longest store path would be 504 bytes and an offset of 1 would ask
    // for 505.
    const std::size_t longest = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - 8;
    const std::size_t wanted = longest + static_cast<std::size_t>(GetParam());
    const std::string tail = "/settings.db";
    // Links in the temporary path are resolved first, so that the bytes counted here are those of
    // the full path that is opened.
    std::string folder = fs::weakly_canonical(dir_).string();
    while (folder.size() + tail.size() < wanted) {
        const std::size_t left = wanted - tail.size() - folder.size();
        // Adds a slash and 50 letters while more than 61 bytes are missing, then one last name
        // that fills the gap exactly. With 62 missing, 51 are added and the last 11 become a slash
        // and 10 letters, so no final stub of a slash without a name is left.
        folder += "/" + std::string(left > 61 ? 50 : left - 1, 'd');
    }
    const std::string storePath = folder + tail;
    ASSERT_EQ(storePath.size(), wanted);
    Settings::setDataDirectory(folder);
    testing::internal::CaptureStderr();
    store().setInt("coin_save_key", 7);
    EXPECT_EQ(store().getInt("coin_save_key", 0), 7) << "the run plays on with what it wrote";
    const std::string said = testing::internal::GetCapturedStderr();
    const bool fits = wanted <= longest;
    EXPECT_EQ(fs::exists(storePath), fits) << wanted << " bytes";
    EXPECT_EQ(Settings::hasUnsavedChanges(), !fits) << said;
    EXPECT_EQ(Settings::keeping(), fits ? Settings::Keeping::Saved : Settings::Keeping::CannotSave);
    if (fits) {
        // A path of exactly the longest length is still an ordinary store, so nothing at all may
        // be printed.
        EXPECT_EQ(said, "");
        reopen();
        EXPECT_EQ(store().getInt("coin_save_key", 0), 7) << "kept on the disk";
    } else {
        EXPECT_NE(said.find("its path is " + std::to_string(wanted) + " bytes long"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("longer than " + std::to_string(longest) + " bytes"), std::string::npos)
            << said;
    }
}

INSTANTIATE_TEST_SUITE_P(AroundTheLongest, SettingsLongPathTest,
                         ::testing::Values(-40, -1, 0, 1, 8, 100, 1500), [](const auto& test) {
                             const int offset = test.param;
                             // Test names cannot contain a minus sign, so -40 becomes Minus40 and
                             // 0 becomes Plus0.
                             return (offset < 0 ? "Minus" : "Plus") +
                                    std::to_string(offset < 0 ? -offset : offset);
                         });

TEST_F(SettingsTest, ADataFolderThatIsAFileIsNamedAsOneAndTheRunPlaysOnFromMemory) {
    Settings::close();
    const fs::path file = dir_ / "not-a-folder";
    // Real contents make it possible to check at the end that the store neither replaced nor
    // emptied a file that is not its own.
    writeBytes(file, "the player's own notes");
    Settings::setDataDirectory(file.string());
    testing::internal::CaptureStderr();
    store().setInt("coin_save_key", 7);
    EXPECT_EQ(store().getInt("coin_save_key", 0), 7);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the data folder \"" + file.string() + "\" is a file, not a folder"),
              std::string::npos)
        << said;
    // The reason is CannotSave and not OtherCopyOpen or DiskFull, because neither waiting for
    // another copy nor freeing space would turn the file into a folder.
    EXPECT_EQ(Settings::keeping(), Settings::Keeping::CannotSave);
    EXPECT_TRUE(Settings::hasUnsavedChanges());
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's own notes");
}

}  // namespace
