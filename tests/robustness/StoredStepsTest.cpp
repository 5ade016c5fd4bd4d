// Every step of the stored progress that changes several values is kept whole or not at all:
// killed at any file operation, failing at any disk write or at any of its own writes, the store
// afterwards holds the values from before the step or those from after it, never a mix.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "FaultyDisk.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/LevelPayout.h"
#include "data/UserProgress.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;
using Values = std::map<std::string, std::string>;

// Runs each entry of kSteps in a fresh folder and compares the rows then found in settings.db with
// two snapshots. learnBeforeAndAfter takes both snapshots from one undisturbed run. Each test then
// moves a single fault through the step: prepare rebuilds the starting values, openAndRun runs the
// step with the fault set, and the stored rows are compared. A loop ends at the first fault
// position the step no longer reaches. The fault and the write hook act beyond a single fixture
// object, so TearDown takes both away again.
struct Step {
    const char* name;
    std::function<void()> before;  // the stored values the step starts from
    std::function<void()> run;
};

void setInt(const char* key, int value) {
    Settings::shared().setInt(key, value);
}

// The run functions are also called while a fault is set, so in the tests that stay in this
// process their expectations demand the success result even when the disk or a write fails. In a
// forked child only the stored values count.
const Step kSteps[] = {
    {"UnlockMark",
     [] {
         // The mark moves from level 1, island 5 to level 2, island 1, so both values change. A
         // mix would be visible as 2/5 or 1/1.
         setInt("last_level_unlocked", 1);
         setInt("last_island_unlocked", 5);
     },
     [] { LevelManager::setLastLevelIslandUnlocked(2, 1); }},
    {"Purchase",
     [] {
         setInt("coin_save_key", 500);
         setInt("current_user_level_key", 2);
         Inventory::collectWeapon(2);
     },
     [] { EXPECT_EQ(Inventory::buyWeapon(3, 200, 2), Inventory::PURCHASE_SUCCESSFUL); }},
    {"LevelEndPayout",
     [] {
         setInt("coin_save_key", 10);
         setInt("current_user_level_xp_key", 8);
     },
     [] { EXPECT_TRUE(LevelPayout::pay(40, 20)); }},
    {"NextLevel",
     [] {
         // Island 5 is the last of its level, so going on must store level 2 and island 1
         // together.
         setInt("current_level", 1);
         setInt("current_island", 5);
     },
     [] { EXPECT_TRUE(LevelManager::goToNextLevel()); }},
    {"ExperienceRise", [] { setInt("current_user_level_xp_key", 8); },
     [] { EXPECT_TRUE(UserProgress::addXP(20)); }},
    {"WeaponPickup", [] { Inventory::collectWeapon(2); }, [] { Inventory::collectWeapon(4); }},
    {"IslandWon",
     [] {
         // The current island and the unlock mark both stand at 1-2, so winning has to move both
         // of them.
         setInt("current_level", 1);
         setInt("current_island", 2);
         setInt("last_level_unlocked", 1);
         setInt("last_island_unlocked", 2);
     },
     [] { EXPECT_TRUE(LevelManager::goToNextIsland()); }},
    {"IslandChoice",
     [] {
         setInt("current_level", 1);
         setInt("current_island", 5);
     },
     [] { LevelManager::setCurrentLevelAndIsland(2, 1); }},
};

// Everything stored, read past the store under test.
Values storedValues(const fs::path& folder) {
    Values values;
    sqlite3* db = nullptr;
    // Opening read-only cannot create a missing file. If the open or the query fails the result is
    // an empty map, which then shows up as a difference in the comparison.
    if (sqlite3_open_v2((folder / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        // quote() writes each value as an SQL literal, so the integer 500 reads 500 and the text
        // 500 reads '500'. A NULL becomes the word NULL, which keeps the text pointer below from
        // being null.
        if (sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM settings", -1, &rows,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(rows) == SQLITE_ROW) {
                values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
                    std::to_string(sqlite3_column_int(rows, 1)) + ":" +
                    reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
            }
        }
        // The statement has to be finalized before the connection closes, or sqlite3_close refuses
        // with SQLITE_BUSY. Both calls accept null, and a handle from a failed open must be closed
        // too.
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return values;
}

std::string describe(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values) text += key + "=" + value + " ";
    return text;
}

class StoredSteps : public ::testing::TestWithParam<Step> {
protected:
    static void SetUpTestSuite() { faulty_disk::install(); }

    void SetUp() override {
        static int counter = 0;
        // Process id and counter together keep test processes running side by side out of each
        // other's folders. A forked child inherits the finished path, so the parent inspects the
        // folder the child wrote to.
        folder_ = fs::temp_directory_path() /
                  ("brinehook-steps-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        engine::resetReportedProblems();
    }
    void TearDown() override {
        // The fault and the hook go first so that closing the store is not disturbed by them, and
        // the folder is deleted only once the store is closed.
        faulty_disk::disarm();
        Settings::setWriteHookForTesting({});
        Settings::close();
        Settings::setDataDirectory("");
        fs::remove_all(folder_);
    }

    // A fresh folder holding the values from before the step, with the store closed.
    void prepare() {
        Settings::close();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Settings::setDataDirectory(folder_.string());
        GetParam().before();
        // Closing here makes the next opening read from the file, and it means that fork() copies
        // no open SQLite connection, which must not be carried into a child.
        Settings::close();
    }
    // Opens the store (its own file operations are not the step's) and runs the step.
    void openAndRun(int faultAt, faulty_disk::Fault fault) {
        Settings::setDataDirectory(folder_.string());
        // Only the opening matters here, not the key or the answer: the store is open before the
        // fault is armed, so operation 1 belongs to the step.
        Settings::shared().contains("open");
        // A faultAt of 0 means no fault, and the fault argument is then ignored.
        if (faultAt > 0) faulty_disk::arm(faultAt, fault);
        GetParam().run();
        faulty_disk::disarm();
        Settings::close();
    }
    void expectBeforeOrAfter(const std::string& when) {
        const Values now = storedValues(folder_);
        EXPECT_TRUE(now == before_ || now == after_)
            << when << "\n  found:  " << describe(now) << "\n  before: " << describe(before_)
            << "\n  after:  " << describe(after_);
        EXPECT_FALSE(fs::exists(folder_ / "settings.db.broken-1")) << when;
    }
    void learnBeforeAndAfter() {
        prepare();
        before_ = storedValues(folder_);
        openAndRun(0, faulty_disk::Fault::Fail);
        after_ = storedValues(folder_);
        // With equal snapshots the step would have changed nothing, and every later comparison
        // would pass without proving anything.
        ASSERT_NE(before_, after_);
    }

    fs::path folder_;
    Values before_, after_;
};

TEST_P(StoredSteps, KilledAtAnyFileOperationLeavesTheValuesFromBeforeOrAfter) {
    learnBeforeAndAfter();
    int killed = 0;
    for (int operation = 1; operation < 200; ++operation) {
        prepare();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            openAndRun(operation, faulty_disk::Fault::Kill);
            // _exit ends the child at once. Returning would let it run on through the remaining
            // tests as a second copy of the test program.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        expectBeforeOrAfter("killed at file operation " + std::to_string(operation));
        // The check above comes first, so the round without a kill is checked as well. A step with
        // three operations is killed in rounds 1 to 3 and exits normally in round 4, leaving
        // killed at 3.
        if (WIFEXITED(status)) break;  // the step had fewer operations: every one was tried
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        ++killed;
    }
    // If the fault never struck, the loop would end in its first round and look like a success.
    EXPECT_GT(killed, 0);
}

TEST_P(StoredSteps, AFailedDiskWriteLeavesTheValuesFromBeforeOrAfter) {
    learnBeforeAndAfter();
    for (int operation = 1; operation < 200; ++operation) {
        prepare();
        openAndRun(operation, faulty_disk::Fault::Fail);
        const bool fired = faulty_disk::fired();
        expectBeforeOrAfter("failed at file operation " + std::to_string(operation));
        if (!fired) break;
    }
}

TEST_P(StoredSteps, AFailedWriteOfTheStepKeepsEveryValueFromBefore) {
    learnBeforeAndAfter();
    for (int failing = 1;; ++failing) {
        prepare();
        int writes = 0;
        // Refuses exactly one write: with failing at 2 the first call returns true and the second
        // false. The hook is set after prepare, so the writes of the starting values are not
        // counted.
        Settings::setWriteHookForTesting([&](const std::string&) { return ++writes != failing; });
        engine::resetReportedProblems();
        openAndRun(0, faulty_disk::Fault::Fail);
        // The hook refers to the local counter of this round and must be gone before that counter
        // is.
        Settings::setWriteHookForTesting({});
        if (writes < failing) break;  // the step has fewer writes
        // Stricter than the disk tests: once a write of the step itself is refused, the values
        // from after the step are not accepted either.
        EXPECT_EQ(storedValues(folder_), before_) << "write " << failing << " failed";
        EXPECT_GT(engine::reportedProblemCount(), 0) << "write " << failing << " failed";
        // Keeps the open-ended loop finite; a step that reaches ten writes needs a higher limit.
        ASSERT_LT(failing, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, StoredSteps, ::testing::ValuesIn(kSteps),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
