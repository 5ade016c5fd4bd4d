// The built game recording a run (--record) and playing it back (--replay): the same start, the
// same touches and keys at the same ticks give the same run, told by the built-in player's
// summary and by the replay's own verdict.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "data/Inventory.h"
#include "engine/storage/Settings.h"
#include "objects/items/BaseWeapon.h"
#include "robustness/GameRun.h"

namespace {

namespace fs = std::filesystem;

// Ticks of the recorded runs: enough for throws, a bite or two; shorter in the sanitizer build.
constexpr int kTicks = 2 * robustness::kPlayTicks;

using robustness::readWhole;

void writeWhole(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string errors;
    std::string summary;                    // the summary line
    std::map<std::string, long long> game;  // its game fields (no times, no memory)
};

GameRun runGame(const fs::path& folder, const std::string& arguments) {
    const fs::path out = folder / "stdout.txt";
    const fs::path errors = folder / "stderr.txt";
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                                BRINEHOOK_BINARY + "' " + arguments + " > '" + out.string() +
                                "' 2> '" + errors.string() + "'";
    GameRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readWhole(out);
    run.errors = readWhole(errors);
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("{\"ticks\"", 0) == 0) run.summary = line;
    }
    static const char* const kCosts[] = {
        "tick_us_median",   "tick_us_p99",     "tick_us_max",        "frame_us_median",
        "frame_us_p99",     "peak_rss_kb",     "rss_start_kb",       "rss_warm_kb",
        "rss_end_kb",       "tick_cpu_us_max", "ticks_over_2ms_cpu", "tick_wall_us_max",
        "frame_wall_us_max"};
    const std::regex pair("\"([A-Za-z_0-9]+)\": (-?[0-9]+)");
    for (std::sregex_iterator it(run.summary.begin(), run.summary.end(), pair), end; it != end;
         ++it) {
        run.game[(*it)[1]] = std::stoll((*it)[2]);
    }
    for (const char* cost : kCosts) run.game.erase(cost);
    return run;
}

class RecordedRun : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("brinehook-replay-" + std::to_string(getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A settings folder with the sword bought and equipped (and coins), as a player has it.
    fs::path playerData() {
        const fs::path data = folder_ / "player";
        fs::create_directories(data);
        engine::Settings::setDataDirectory(data.string());
        Inventory::unlockWeapon(WeaponSword);
        Inventory::equipWeapon(WeaponSword);
        engine::Settings::shared().setInt("coin_save_key", 120);
        engine::Settings::close();
        engine::Settings::setDataDirectory("");
        return data;
    }

    fs::path file(const std::string& name) const { return folder_ / name; }
    std::string quoted(const std::string& name) const { return "'" + file(name).string() + "'"; }

    fs::path folder_;
};

void expectSameRun(const GameRun& recorded, const GameRun& replayed) {
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    EXPECT_EQ(replayed.exitCode, 0) << replayed.errors;
    ASSERT_FALSE(recorded.game.empty()) << recorded.out;
    EXPECT_EQ(replayed.game, recorded.game) << recorded.summary << "\n" << replayed.summary;
    EXPECT_NE(replayed.out.find("the replay went the same way"), std::string::npos)
        << replayed.out << replayed.errors;
    EXPECT_EQ(replayed.errors, "");
}

// The recording is read at every tick and the drawing is rare: a replay that draws another way
// than its run did still goes the same way.
const std::string kReplay = "--headless --frame-every 600 --replay ";

// A recording's touches with the first throw aimed elsewhere.
std::string withFirstThrowMoved(const std::string& recording) {
    std::smatch first;
    if (!std::regex_search(recording, first, std::regex("\n([0-9]+) touch began ([-0-9.e]+) "))) {
        return recording;
    }
    std::string moved = recording;
    const std::string line = first[0].str();
    moved.replace(moved.find(line), line.size(),
                  "\n" + first[1].str() + " touch began " +
                      std::to_string(std::stof(first[2].str()) + 300.0f) + " ");
    return moved;
}

TEST_F(RecordedRun, ABuiltInPlayersRunInTheGameReplaysToTheSameSummary) {
    const fs::path data = playerData();
    const GameRun recorded = runGame(
        folder_, "--headless --autoplay --play 1-1 --seed 11 --ticks " + std::to_string(kTicks) +
                     " --data-dir '" + data.string() + "' --record " + quoted("run.txt"));
    const std::string recording = readWhole(file("run.txt"));
    EXPECT_NE(recording.find("\nfield play 1-1\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find("\nsetting is_weapon_unlocked_key_sword bool 1\n"), std::string::npos)
        << "the stored progress at the start is in the recording:\n"
        << recording;
    EXPECT_NE(recording.find(" touch began "), std::string::npos);
    EXPECT_NE(recording.find("\nend " + std::to_string(kTicks) + "\n"), std::string::npos);
    EXPECT_GT(recorded.game.at("spawned"), 0) << recorded.summary;

    // The player's folder changes meanwhile; the replay starts from the recording all the same
    // and never touches it.
    fs::remove_all(data);
    const GameRun replayed = runGame(folder_, kReplay + quoted("run.txt"));
    expectSameRun(recorded, replayed);
    EXPECT_FALSE(fs::exists(data));

    // One throw aimed elsewhere is another run, and the replay says so and fails.
    writeWhole(file("moved.txt"), withFirstThrowMoved(recording));
    const GameRun moved = runGame(folder_, kReplay + quoted("moved.txt"));
    EXPECT_EQ(moved.exitCode, 1) << moved.out << moved.errors;
    EXPECT_NE(moved.errors.find("went another way"), std::string::npos) << moved.errors;
}

TEST_F(RecordedRun, ARunThroughTheMenusFromTheLoadingSceneReplaysTheSame) {
    const GameRun recorded =
        runGame(folder_, "--headless --autoplay --seed 2 --ticks " + std::to_string(2 * kTicks) +
                             " --record " + quoted("menus.txt"));
    const GameRun replayed = runGame(folder_, kReplay + quoted("menus.txt"));
    expectSameRun(recorded, replayed);

    // The stored settings are where the run starts: a player who has seen the story goes from
    // the loading scene straight to the map, and the same touches make another run.
    std::string seen = readWhole(file("menus.txt"));
    const std::size_t start = seen.find("\nstart\n");
    ASSERT_NE(start, std::string::npos);
    seen.insert(start + 1, "setting first_time_key bool 0\n");
    writeWhole(file("seen.txt"), seen);
    const GameRun other = runGame(folder_, kReplay + quoted("seen.txt"));
    EXPECT_EQ(other.exitCode, 1) << other.out << other.errors;
    EXPECT_NE(other.errors.find("went another way"), std::string::npos) << other.errors;
}

// A window's frame loop runs several ticks a frame and takes its input between frames; the
// recording names ticks, so the headless replay meets every touch where the window run did.
TEST_F(RecordedRun, AWindowRunReplaysHeadlessToTheSameSummary) {
    const GameRun recorded =
        runGame(folder_, "--autoplay --play 1-1 --seed 4 --ticks 1200 --data-dir " +
                             quoted("window-data") + " --record " + quoted("window.txt"));
    EXPECT_NE(readWhole(file("window.txt")).find("\n0 frame "), std::string::npos);
    const GameRun replayed = runGame(folder_, kReplay + quoted("window.txt"));
    expectSameRun(recorded, replayed);
}

// A run that is killed or crashes leaves its recording up to there; the replay plays that far
// (one check interval past the last line, where the recorded run stopped) and says so.
TEST_F(RecordedRun, AnUnfinishedRecordingReplaysAsFarAsItGoes) {
    const GameRun recorded =
        runGame(folder_, "--headless --autoplay --play 1-1 --seed 11 --ticks " +
                             std::to_string(kTicks) + " --record " + quoted("run.txt"));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    std::string recording = readWhole(file("run.txt"));
    const std::size_t half = recording.find("\n" + std::to_string(kTicks / 2) + " sync ");
    ASSERT_NE(half, std::string::npos) << recording;
    recording.resize(recording.find('\n', half + 1) + 1);
    writeWhole(file("cut.txt"), recording);
    const GameRun replayed = runGame(folder_, kReplay + quoted("cut.txt"));
    EXPECT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_NE(replayed.out.find("has no end"), std::string::npos) << replayed.out;
    EXPECT_EQ((replayed.game.count("ticks") ? replayed.game.at("ticks") : -1), kTicks / 2 + 120)
        << replayed.summary;
    EXPECT_EQ(replayed.errors, "");
}

// Keys and the window's focus reach the game from a recording as they do live: Escape at tick 200
// pauses the game, and so does the focus going to another window; nothing more comes in. The same
// recording without either plays on.
TEST_F(RecordedRun, RecordedKeysReachTheGame) {
    const std::string head =
        "brinehook-replay 1\nseed 5\nlanguage en\nfield play 1-1\nstart\n"
        "0 frame 1920 1080\n";
    const std::string last = std::to_string(kTicks) + " key other down\n";
    writeWhole(file("paused.txt"), head + "200 key escape down\n201 key escape up\n" + last);
    writeWhole(file("playing.txt"), head + "200 key other down\n201 key other up\n" + last);
    const std::string options = "--ticks " + std::to_string(kTicks) + " " + kReplay;
    writeWhole(file("unfocused.txt"), head + "200 focus lost\n" + last);
    const GameRun paused = runGame(folder_, options + quoted("paused.txt"));
    const GameRun playing = runGame(folder_, options + quoted("playing.txt"));
    const GameRun unfocused = runGame(folder_, options + quoted("unfocused.txt"));
    ASSERT_EQ(unfocused.exitCode, 0) << unfocused.errors;
    EXPECT_EQ(unfocused.game.at("spawned"), paused.game.at("spawned")) << unfocused.summary;
    ASSERT_EQ(paused.exitCode, 0) << paused.errors;
    ASSERT_EQ(playing.exitCode, 0) << playing.errors;
    EXPECT_LT(paused.game.at("spawned"), playing.game.at("spawned")) << paused.summary << "\n"
                                                                     << playing.summary;
    const GameRun again = runGame(folder_, options + quoted("paused.txt"));
    EXPECT_EQ(again.game, paused.game);
}

TEST_F(RecordedRun, AReplayStartsOnlyFromItsRecordingAndABadOneIsTold) {
    for (const char* clash : {"--seed 3", "--lang de", "--play 1-2", "--autoplay",
                              "--data-dir /tmp/x", "--record /tmp/x.txt"}) {
        const GameRun run =
            runGame(folder_, std::string("--headless --replay /tmp/x.txt ") + clash);
        EXPECT_EQ(run.exitCode, 2) << clash << "\n" << run.errors;
        EXPECT_NE(run.errors.find("--replay"), std::string::npos) << run.errors;
    }
    const GameRun missing = runGame(folder_, "--headless --replay " + quoted("missing.txt"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.errors.find("missing.txt"), std::string::npos) << missing.errors;

    writeWhole(file("broken.txt"), "brinehook-replay 1\nseed 5\nstart\n10 touch began x y\n");
    const GameRun broken = runGame(folder_, "--headless --replay " + quoted("broken.txt"));
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.errors.find("broken.txt:4: a bad event"), std::string::npos) << broken.errors;

    const GameRun unwritable =
        runGame(folder_, "--headless --ticks 10 --record " + quoted("no/such/folder/run.txt"));
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.errors.find("cannot write the recording"), std::string::npos)
        << unwritable.errors;
}

// A record path that would write over the store, by any name, or over a file that is no
// recording, is refused before anything is written, and the store is left as it was.
TEST_F(RecordedRun, ARecordingIsNeverWrittenOverTheStoreOrAFileThatIsNoRecording) {
    const fs::path data = playerData();
    const fs::path store = data / "settings.db";
    fs::create_hard_link(store, file("progress-link.db"));
    writeWhole(file("notes.txt"), "the crew's shanties\n");
    const std::string storeBytes = readWhole(store);
    struct Case {
        std::string path;
        const char* said;
    };
    const Case cases[] = {
        {store.string(), "stored progress"},
        {(data / ".." / "player" / "settings.db").string(), "stored progress"},
        {store.string() + "-wal", "stored progress"},
        {store.string() + "-shm", "stored progress"},
        {file("progress-link.db").string(), "stored progress"},
        {data.string(), "is a folder"},
        {file("notes.txt").string(), "is not a recording"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const GameRun run = runGame(folder_, "--headless --ticks 10 --data-dir '" + data.string() +
                                                 "' --record '" + c.path + "'");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
    }
    EXPECT_EQ(readWhole(store), storeBytes);
    EXPECT_EQ(readWhole(file("notes.txt")), "the crew's shanties\n");
    EXPECT_FALSE(fs::exists(data / "settings.db.broken-1"));
}

TEST(GameVersion, IsPrintedByVersionAlone) {
    FILE* pipe = popen((std::string("'") + BRINEHOOK_BINARY + "' --version").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, pipe), nullptr);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_TRUE(
        std::regex_match(std::string(line), std::regex("brinehook [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << line;
}

}  // namespace
