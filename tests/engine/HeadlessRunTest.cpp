/*
 * Starts the built game as a child process and judges it by its exit code, its captured output and
 * the screenshot it leaves behind. Every run keeps its files in a scratch folder made for that
 * test. The last test needs no child process: it creates a HeadlessHost directly and checks that
 * its destructor restores the asset root.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "RenderRecording.h"
#include "engine/files/AssetFiles.h"
#include "engine/platform/HeadlessHost.h"

namespace {

// Runs the built game with the given arguments; returns its exit code.
int runGame(const std::string& arguments, const std::string& output) {
    // The dummy drivers let SDL start without a display or sound device. Standard output is
    // redirected first and errors then follow it, so both end up in the same file.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                std::string(BRINEHOOK_BINARY) + "' " + arguments + " >'" + output +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. A shell that did not exit normally
    // gives -1, which no test here expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const std::string& path) {
    std::string text;
    // A file that cannot be opened reads as empty text, so a search for an expected message then
    // fails the test.
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

}  // namespace

TEST(HeadlessRun, TicksAndWritesAScreenshotOfTheShowcase) {
    ScratchFolder scratch("headless-run");
    const std::string png = scratch.file("out.png");
    const int code = runGame("--headless --ticks 240 --seed 7 --data-dir '" + scratch.file("data") +
                                 "' --screenshot '" + png + "'",
                             scratch.file("log.txt"));
    ASSERT_EQ(code, 0) << readFile(scratch.file("log.txt"));
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);

    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The PNG may load in another pixel layout; after conversion each pixel is one 32-bit value
    // and can be read as Uint32.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 1920);
    EXPECT_EQ(shot->h, 1080);
    // A picture, not a blank: many different colours.
    std::set<Uint32> colours;
    // Every seventh pixel both ways gives 275 x 155 samples, enough to count colours cheaply. The
    // pitch is in bytes, so the row offset is added before the cast to Uint32.
    for (int y = 0; y < shot->h; y += 7) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
        for (int x = 0; x < shot->w; x += 7) colours.insert(row[x]);
    }
    SDL_FreeSurface(shot);
    EXPECT_GT(colours.size(), 20u);
}

TEST(HeadlessRun, HelpAndBadOptions) {
    ScratchFolder scratch("headless-help");
    EXPECT_EQ(runGame("--help", scratch.file("help.txt")), 0);
    EXPECT_NE(readFile(scratch.file("help.txt")).find("--screenshot FILE"), std::string::npos);
    // Bad options exit with 2, while a run that fails later, as with the unwritable screenshot
    // below, exits with 1.
    EXPECT_EQ(runGame("--headless --ticks many", scratch.file("bad.txt")), 2);
    EXPECT_NE(readFile(scratch.file("bad.txt")).find("--ticks"), std::string::npos);
    EXPECT_EQ(runGame("--frobnicate", scratch.file("unknown.txt")), 2);
}

TEST(HeadlessRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    ScratchFolder scratch("headless-badshot");
    EXPECT_EQ(runGame("--headless --ticks 2 --data-dir '" + scratch.file("data") +
                          "' --screenshot '" + scratch.file("no/such/folder/out.png") + "'",
                      scratch.file("log.txt")),
              1);
    EXPECT_NE(readFile(scratch.file("log.txt")).find("screenshot"), std::string::npos);
}

TEST(HeadlessHostSetup, PutsBackTheAssetRootItReplaced) {
    const std::string before = engine::AssetFiles::getRoot();
    {
        // The inner scope ends the host's life before the root is compared again.
        engine::HeadlessHost host(64, 36, "/tmp/brinehook-some-other-assets");
        EXPECT_EQ(engine::AssetFiles::getRoot(), "/tmp/brinehook-some-other-assets");
        EXPECT_TRUE(host.isReady());
        EXPECT_EQ(host.getPixelSize(), engine::Size(64, 36));
    }
    EXPECT_EQ(engine::AssetFiles::getRoot(), before);
}
