// A data folder the game cannot keep progress in: another copy owns it, or the store cannot be
// opened there. The game plays on from memory, says so once, and a headless run says at its end
// that it kept nothing, by its exit code.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "GameRun.h"

using namespace robustness;

namespace {

int occurrences(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DataFolder : public testing::Test {
protected:
    void SetUp() override { folder_ = scratchFolder("data-folder"); }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_F(DataFolder, AFolderTheStoreCannotOpenIsPlayedFromMemoryAndTheRunFails) {
    // Deeper than SQLite opens a file, though the folders themselves can be made.
    fs::path data = folder_;
    for (char part : {'a', 'b', 'c'}) data /= std::string(200, part);
    const RunResult run = runGame(folder_, BRINEHOOK_ASSET_DIR, data, "--play 1-1");
    EXPECT_EQ(exitCodeOf(run.status), 1) << run.errors;
    EXPECT_TRUE(run.screenshotWritten) << run.errors;
    EXPECT_EQ(occurrences(run.errors, "cannot be opened"), 1) << run.errors;
    EXPECT_EQ(occurrences(run.errors, "progress could not be kept"), 1) << run.errors;
}

TEST_F(DataFolder, AFolderAnotherCopyOwnsIsLeftAsItWas) {
    const fs::path data = folder_ / "data";
    const RunResult first = runGame(folder_, BRINEHOOK_ASSET_DIR, data, "", true, 10);
    ASSERT_EQ(exitCodeOf(first.status), 0) << first.errors;
    const std::string before = readWhole(data / "settings.db");
    ASSERT_FALSE(before.empty());

    // The test stands for the copy that owns the folder.
    const int owner = ::open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(owner, 0);
    ASSERT_EQ(::flock(owner, LOCK_EX | LOCK_NB), 0);
    const RunResult second = runGame(folder_, BRINEHOOK_ASSET_DIR, data, "--play 1-1");
    ::close(owner);

    EXPECT_TRUE(second.screenshotWritten) << second.errors;
    EXPECT_EQ(occurrences(second.errors, "already open"), 1) << second.errors;
    EXPECT_EQ(readWhole(data / "settings.db"), before);
    // It played and chose a level, which it could not keep.
    EXPECT_EQ(exitCodeOf(second.status), 1) << second.errors;
    EXPECT_EQ(occurrences(second.errors, "progress could not be kept"), 1) << second.errors;
}

}  // namespace
