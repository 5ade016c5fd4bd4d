/*
 * Checks how asset paths are turned into files: what is read, what is refused, and how often a
 * problem is reported. Each test runs on a small temporary tree that the fixture builds and makes
 * the asset root, with a file outside it as bait for paths and links that climb out. The root and
 * the count of reported problems are shared by the whole process, so the fixture saves and
 * restores the first and resets the second before a test begins. Many tests then read that count
 * to tell silent answers from reported ones.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/files/AssetFiles.h"

using engine::AssetFiles;
namespace fs = std::filesystem;

namespace {

class AssetFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        base_ = fs::temp_directory_path() / ("brinehook-assets-" + std::to_string(getpid()));
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(base_);
        fs::create_directories(base_ / "assets" / "conf");
        fs::create_directories(base_ / "assets" / "texts");
        put("assets/conf/Levels.csv", "1-1\tcrocs\n");
        put("assets/texts/empty.txt", "");
        // The explicit length is needed because the contents hold a zero byte; without it the
        // string would end after the "a".
        put("assets/binary.bin", std::string("a\0b\xff", 4));
        // A file beside the asset root that an escaping path would reach.
        put("secret.txt", "outside");
        previousRoot_ = AssetFiles::getRoot();
        // The trailing slash is deliberate: ReadsWholeFilesUnderTheRoot expects getRoot to return
        // the path without it.
        AssetFiles::setRoot((base_ / "assets").string() + "/");
        engine::resetReportedProblems();
    }
    void TearDown() override {
        AssetFiles::setRoot(previousRoot_);
        fs::remove_all(base_);
    }
    // The folder must already exist, as the stream creates only the file. The temporary stream
    // closes at the end of the statement, so the contents are on disk before the next call reads
    // them.
    void put(const std::string& relative, const std::string& contents) {
        std::ofstream(base_ / relative, std::ios::binary) << contents;
    }

    fs::path base_;
    std::string previousRoot_;
};

TEST_F(AssetFilesTest, ReadsWholeFilesUnderTheRoot) {
    EXPECT_EQ(AssetFiles::getRoot(), (base_ / "assets").string());
    EXPECT_EQ(AssetFiles::readText("conf/Levels.csv"), "1-1\tcrocs\n");
    EXPECT_EQ(AssetFiles::readText("binary.bin"), std::string("a\0b\xff", 4));
    EXPECT_EQ(AssetFiles::fullPath("conf/Levels.csv"), (base_ / "assets/conf/Levels.csv").string());
    EXPECT_TRUE(AssetFiles::exists("conf/Levels.csv"));
    EXPECT_EQ(engine::reportedProblemCount(), 0);
}

TEST_F(AssetFilesTest, EmptyFileReadsEmptyAndExists) {
    EXPECT_EQ(AssetFiles::readText("texts/empty.txt"), "");
    EXPECT_TRUE(AssetFiles::exists("texts/empty.txt"));
    EXPECT_EQ(engine::reportedProblemCount(), 0);
}

TEST_F(AssetFilesTest, MissingFileReadsEmptyAndIsReportedOnce) {
    // Asking whether a file exists is a plain question and must not count as a problem, while
    // reading a missing file does. The optional read further down leaves the count at 1 too,
    // although its path has not been reported before.
    EXPECT_FALSE(AssetFiles::exists("conf/Missing.csv"));
    EXPECT_EQ(engine::reportedProblemCount(), 0);
    EXPECT_EQ(AssetFiles::readText("conf/Missing.csv"), "");
    EXPECT_EQ(AssetFiles::readText("conf/Missing.csv"), "");
    EXPECT_EQ(engine::reportedProblemCount(), 1);
    EXPECT_EQ(AssetFiles::readOptionalText("texts/strings.xx.txt"), "");
    EXPECT_EQ(engine::reportedProblemCount(), 1);
    EXPECT_EQ(AssetFiles::openFile("conf/Missing.csv"), nullptr);
}

TEST_F(AssetFilesTest, FolderIsNoFile) {
    EXPECT_FALSE(AssetFiles::exists("conf"));
    EXPECT_EQ(AssetFiles::openFile("conf/"), nullptr);
    EXPECT_EQ(AssetFiles::readText("conf"), "");
    // The open and the read of the same folder, with and without the trailing slash, leave one
    // report between them.
    EXPECT_EQ(engine::reportedProblemCount(), 1);
}

TEST_F(AssetFilesTest, PathsThatStayInsideAreNormalised) {
    const char* equivalent[] = {"conf/../conf/Levels.csv", "./conf//Levels.csv",
                                "texts/../conf/./Levels.csv"};
    for (const char* path : equivalent) {
        SCOPED_TRACE(path);
        EXPECT_EQ(AssetFiles::readText(path), "1-1\tcrocs\n");
    }
    std::string normalized;
    // The dot is dropped and ".." cancels "b", leaving "a/c". Neither folder exists in the
    // fixture, so this works on the text of the path alone.
    ASSERT_TRUE(AssetFiles::normalize("a/./b/../c", normalized));
    EXPECT_EQ(normalized, "a/c");
    EXPECT_EQ(engine::reportedProblemCount(), 0);
}

TEST_F(AssetFilesTest, AbsoluteAndEscapingPathsReadAsMissingAndAreReported) {
    const std::string absoluteInside = (base_ / "assets/conf/Levels.csv").string();
    // The list also holds paths that end inside the root: one leaves it and comes back, another is
    // absolute. The empty path, "." and "conf/.." name no file below the root. The last entry
    // carries its length of 33 so that the text after the zero byte is kept; a C string would end
    // at "conf/Levels.csv".
    const std::string refused[] = {
        "../secret.txt",
        "conf/../../secret.txt",
        "conf/../../assets/conf/Levels.csv",
        "..\\secret.txt",
        "a/../../secret.txt",
        (base_ / "secret.txt").string(),
        absoluteInside,
        "/etc/passwd",
        "\\etc\\passwd",
        "C:\\secret.txt",
        "",
        ".",
        "conf/..",
        std::string("conf/Levels.csv\0/../../secret.txt", 33),
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        // Starting from zero for each path makes the 1 below belong to this path alone, over all
        // four calls.
        engine::resetReportedProblems();
        EXPECT_EQ(AssetFiles::readText(path), "");
        EXPECT_FALSE(AssetFiles::exists(path));
        EXPECT_EQ(AssetFiles::fullPath(path), "");
        SDL_RWops* stream = AssetFiles::openFile(path);
        EXPECT_EQ(stream, nullptr);
        if (stream) SDL_RWclose(stream);
        // Reported once, however often it is asked for.
        EXPECT_EQ(engine::reportedProblemCount(), 1);
    }
}

TEST_F(AssetFilesTest, OpenFileGivesAStreamForTheSdlLoaders) {
    SDL_RWops* stream = AssetFiles::openFile("conf/Levels.csv");
    ASSERT_NE(stream, nullptr);
    // "1-1", a tab, "crocs" and a line break make 3 + 1 + 5 + 1 = 10 bytes.
    EXPECT_EQ(SDL_RWsize(stream), 10);
    // The caller owns the stream and has to close it.
    SDL_RWclose(stream);
}

TEST_F(AssetFilesTest, LinksAreFollowedOnlyWhileTheyStayInsideTheRoot) {
    fs::create_directories(base_ / "outside");
    put("outside/table.csv", "outside");
    fs::create_directories(base_ / "assets" / "images");
    put("assets/images/real.png", "inside");
    fs::create_symlink(base_ / "secret.txt", base_ / "assets" / "conf" / "linked.csv");
    fs::create_symlink(base_ / "outside", base_ / "assets" / "linked-folder");
    // A relative target is resolved from the link's own folder, so this leads from conf to
    // assets/images/real.png. It contains ".." and still stays inside the root.
    fs::create_symlink("../images/real.png", base_ / "assets" / "conf" / "to-inside.png");
    fs::create_symlink(base_ / "nowhere", base_ / "assets" / "conf" / "dangling.csv");
    // A folder beside the root whose name starts with the root's is outside it all the same.
    fs::create_directories(base_ / "assets-extra");
    put("assets-extra/table.csv", "beside");
    fs::create_symlink(base_ / "assets-extra" / "table.csv",
                       base_ / "assets" / "conf" / "beside.csv");

    // A link that stays in the tree is a file like any other.
    EXPECT_EQ(AssetFiles::readText("conf/to-inside.png"), "inside");
    EXPECT_EQ(engine::reportedProblemCount(), 0);

    // The file absent.csv does not exist in the linked folder either, yet the link must be named
    // as the reason rather than a missing file.
    for (const std::string path : {"conf/linked.csv", "linked-folder/table.csv",
                                   "linked-folder/absent.csv", "conf/beside.csv"}) {
        SCOPED_TRACE(path);
        // Capturing has to start before the first read, since the message is printed only the
        // first time. It also has to end within each pass, because GoogleTest allows one capture
        // of stderr at a time.
        testing::internal::CaptureStderr();
        EXPECT_EQ(AssetFiles::readText(path), "");
        EXPECT_FALSE(AssetFiles::exists(path));
        EXPECT_EQ(AssetFiles::openFile(path), nullptr);
        EXPECT_EQ(AssetFiles::fullPath(path), "");
        EXPECT_NE(AssetFiles::problemWith(path).find("a link leads outside the asset folder"),
                  std::string::npos);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("a link leads outside the asset folder): \"" + path + "\""),
                  std::string::npos)
            << said;
    }
    // A link to nothing reads nothing, wherever it points.
    EXPECT_EQ(AssetFiles::readText("conf/dangling.csv"), "");
    EXPECT_FALSE(AssetFiles::exists("conf/dangling.csv"));
}

// Tests both sides of the limit: a file of exactly kLargestTextBytes is read whole, and one byte
// more is refused. The expected message gives 4194305 bytes, which is 4 x 1024 x 1024 + 1.
TEST_F(AssetFilesTest, TextFilesOverTheLimitAreRefusedUnread) {
    const std::string atLimit(static_cast<std::size_t>(AssetFiles::kLargestTextBytes), 'x');
    put("assets/conf/AtLimit.csv", atLimit);
    put("assets/conf/OverLimit.csv", atLimit + "y");
    EXPECT_EQ(AssetFiles::readText("conf/AtLimit.csv").size(), atLimit.size());
    EXPECT_EQ(engine::reportedProblemCount(), 0);

    testing::internal::CaptureStderr();
    EXPECT_EQ(AssetFiles::readText("conf/OverLimit.csv"), "");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("\"conf/OverLimit.csv\" is too large to be read: 4194305 bytes, where a "
                        "text file may hold at most 4 MB"),
              std::string::npos)
        << said;
}

// An empty answer means that the file can be read. A folder gets the same answer as a missing
// file, and a path that climbs out is told apart as refused. None of the four questions may raise
// the count.
TEST_F(AssetFilesTest, ProblemWithTellsWithoutReporting) {
    EXPECT_EQ(AssetFiles::problemWith("conf/Levels.csv"), "");
    EXPECT_EQ(AssetFiles::problemWith("conf/absent.csv"), "no such file");
    EXPECT_NE(AssetFiles::problemWith("../secret.txt").find("refused"), std::string::npos);
    EXPECT_EQ(AssetFiles::problemWith("conf"), "no such file");
    EXPECT_EQ(engine::reportedProblemCount(), 0);
}

}  // namespace
