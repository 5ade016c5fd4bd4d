// The replay's throwaway folder goes when the process is stopped by a signal it can act on, and
// one left by a process killed outright is swept up by the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/platform/ThrowawayFolder.h"

namespace fs = std::filesystem;
using engine::ThrowawayFolder;

namespace {

// A TMPDIR of this test alone, so that nothing else's folders are looked at or swept.
class ThrowawayFolderTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        base_ = fs::path(testing::TempDir()) / ("brinehook-throwaway-" + std::string(info->name()) +
                                                "-" + std::to_string(getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_);
        const char* old = std::getenv("TMPDIR");
        if (old) oldTmp_ = old;
        hadTmp_ = old != nullptr;
        setenv("TMPDIR", base_.c_str(), 1);
    }
    void TearDown() override {
        if (hadTmp_) {
            setenv("TMPDIR", oldTmp_.c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
        fs::remove_all(base_);
    }
    int foldersLeft() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(base_)) count += entry.is_directory();
        return count;
    }

    // A child that makes a folder, tells its path, and waits to be stopped; returns its status.
    int childStoppedBy(int signal, std::string& path) {
        int toParent[2];
        EXPECT_EQ(pipe(toParent), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(toParent[0]);
            ThrowawayFolder folder;
            if (!folder.create("brinehook-replay")) _exit(3);
            // A store's files in it, as a replay makes them.
            FILE* file = std::fopen((folder.path() + "/settings.db").c_str(), "w");
            if (file) std::fclose(file);
            const std::string said = folder.path() + "\n";
            if (write(toParent[1], said.data(), said.size()) < 0) _exit(4);
            for (;;) pause();
        }
        close(toParent[1]);
        char buffer[4096] = {};
        std::size_t got = 0;
        while (got < sizeof buffer - 1) {
            const ssize_t n = read(toParent[0], buffer + got, sizeof buffer - 1 - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
            if (std::memchr(buffer, '\n', got)) break;
        }
        close(toParent[0]);
        path.assign(buffer, got ? got - 1 : 0);
        EXPECT_TRUE(fs::is_directory(path)) << path;
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    fs::path base_;
    std::string oldTmp_;
    bool hadTmp_ = false;
};

TEST_F(ThrowawayFolderTest, GoesWhenTheProcessIsStoppedByASignalItCanActOn) {
    const struct {
        int signal;
        const char* name;
    } cases[] = {{SIGTERM, "SIGTERM"},
                 {SIGINT, "SIGINT"},
                 {SIGHUP, "SIGHUP"},
                 {SIGQUIT, "SIGQUIT"},
                 {SIGABRT, "SIGABRT (a failed check)"}};
    for (const auto& c : cases) {
        std::string path;
        const int status = childStoppedBy(c.signal, path);
        // The process still ends as killed by that signal, as its parent expects.
        EXPECT_TRUE(WIFSIGNALED(status)) << c.name;
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), c.signal) << c.name;
        }
        EXPECT_FALSE(fs::exists(path)) << c.name << ": " << path;
    }
    EXPECT_EQ(foldersLeft(), 0);
}

TEST_F(ThrowawayFolderTest, OneLeftByAKilledProcessIsSweptAndALiveOneIsKept) {
    std::string stale;
    const int status = childStoppedBy(SIGKILL, stale);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::is_directory(stale)) << "a killed process runs no code; its folder stays";

    ThrowawayFolder live;
    ASSERT_TRUE(live.create("brinehook-replay"));
    // Another game's folder of another name is nobody's business here.
    fs::create_directories(base_ / "somebody-else-XXXX");

    EXPECT_EQ(ThrowawayFolder::sweepStale("brinehook-replay"), 1);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::is_directory(live.path()));
    EXPECT_TRUE(fs::is_directory(base_ / "somebody-else-XXXX"));
    // Swept once, nothing more to sweep.
    EXPECT_EQ(ThrowawayFolder::sweepStale("brinehook-replay"), 0);
}

TEST_F(ThrowawayFolderTest, GoesWithItsObject) {
    std::string path;
    {
        ThrowawayFolder folder;
        ASSERT_TRUE(folder.create("brinehook-replay"));
        path = folder.path();
        ASSERT_TRUE(fs::is_directory(path));
        EXPECT_EQ(path.rfind((base_ / "brinehook-replay-").string(), 0), 0u) << path;
    }
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
