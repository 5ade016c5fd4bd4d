// The game played on an asset tree with files missing, cut short or replaced by garbage: it
// must not crash, must say on stderr what it could not use, and must play on to the end of
// the run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "GameRun.h"
#include "support/PngHeader.h"

using namespace robustness;

namespace {

// A pipe stands for every file that is no regular file: opening it would wait for a writer.
enum class Damage { Missing, Truncated, Garbage, Pipe };

const char* damageName(Damage damage) {
    switch (damage) {
        case Damage::Missing:
            return "missing";
        case Damage::Truncated:
            return "truncated";
        case Damage::Garbage:
            return "garbage";
        case Damage::Pipe:
            return "pipe";
    }
    return "?";
}

// A sample of every kind of file the game loads; a path ending in "/" stands for every file
// in that folder.
struct Sample {
    const char* name;
    std::vector<const char*> paths;
    const char* arguments;
    bool headless = true;
    // A cut-off MP3 still decodes (it plays shorter), so it need not be reported.
    bool truncationNoticed = true;
    // Holds files the game cannot start without.
    bool required = false;
};

const Sample kSamples[] = {
    {"pictures",
     {"images/Environment/background1.png", "images/Environment/boat.png",
      "images/Environment/wave1-1.png", "images/Environment/cloud1.png", "images/Pirate/chest.png",
      "images/Pirate/Heads/head1.png", "images/Pirate/Weapons/", "images/Rope/rope.png",
      "images/UI/pause.png", "images/UI/scoreBackground.png", "images/UI/LifeBar/",
      "images/UI/EnergyBar/", "images/UI/LevelSelection/", "images/GameElements/bottle.png",
      "images/Effects/", "images/Drops/", "images/EnemySpriteGuides/croc.png",
      "animations/CrocSkeleton_tex.png"},
     "--play 1-1"},
    {"sounds", {"sounds/"}, "--play 1-1", false, false},
    {"skeletons",
     {"animations/CrocSkeleton_ske.json", "animations/CrocSkeleton_tex.json",
      "animations/FairyPirate_ske.json", "animations/BabyCroc_tex.json"},
     "--play 1-1"},
    {"font", {"fonts/PirataOne-Regular.ttf"}, "--play 1-1"},
    {"tables", {"conf/", "texts/"}, "--play 1-1", true, true, true},
    // The start screen reads the preload lists and shows the splash and the loading text.
    {"start_tables", {"conf/", "texts/", "fonts/PirataOne-Regular.ttf"}, "", true, true, true},
};

// The same bytes every run, nothing like any file format.
std::string garbage() {
    std::string bytes(4096, '\0');
    unsigned state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

void damageFile(const fs::path& file, Damage damage) {
    const std::string original = readWhole(file);
    // The copy may share the file with the built tree: unlink before writing anew.
    fs::remove(file);
    if (damage == Damage::Missing) return;
    if (damage == Damage::Pipe) {
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
        return;
    }
    std::ofstream out(file, std::ios::binary);
    if (damage == Damage::Truncated) {
        out << original.substr(0, original.size() / 3);
    } else {
        out << garbage();
    }
}

// Damages the sample in the copied tree; returns the asset paths of the damaged files.
std::vector<std::string> damageSample(const fs::path& assets, const Sample& sample, Damage damage) {
    std::vector<std::string> damaged;
    for (const std::string path : sample.paths) {
        const fs::path target = assets / path;
        if (path.back() == '/') {
            std::vector<fs::path> files;
            for (const auto& entry : fs::recursive_directory_iterator(target))
                if (entry.is_regular_file()) files.push_back(entry.path());
            for (const fs::path& file : files) {
                damageFile(file, damage);
                damaged.push_back(fs::relative(file, assets).generic_string());
            }
        } else {
            EXPECT_TRUE(fs::exists(target)) << path << " is not in the built asset tree";
            damageFile(target, damage);
            damaged.push_back(path);
        }
    }
    return damaged;
}

struct Case {
    const Sample* sample;
    Damage damage;
};

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Sample& sample : kSamples) {
        for (Damage damage : {Damage::Missing, Damage::Truncated, Damage::Garbage, Damage::Pipe})
            cases.push_back({&sample, damage});
    }
    return cases;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.sample->name << " " << damageName(c.damage);
}

class BrokenAssets : public testing::TestWithParam<Case> {};

TEST_P(BrokenAssets, TheGameReportsWhatItCannotUseAndPlaysOn) {
    const Case& c = GetParam();
    const std::string name = std::string(c.sample->name) + "-" + damageName(c.damage);
    const fs::path folder = scratchFolder(name);
    const fs::path assets = copyAssets(folder);
    const std::vector<std::string> damaged = damageSample(assets, *c.sample, c.damage);
    ASSERT_FALSE(damaged.empty());

    const RunResult run =
        runGame(folder, assets, folder / "data", c.sample->arguments, c.sample->headless);
    if (c.damage == Damage::Missing && c.sample->required) {
        // Without its lists and tables the game has nothing to play: it says so and stops.
        EXPECT_EQ(run.status >> 8, 1) << run.errors;
        EXPECT_NE(run.errors.find("lacks conf/"), std::string::npos) << run.errors;
        if (!HasFailure()) fs::remove_all(folder);
        return;
    }
    if (c.damage == Damage::Pipe && c.sample->required) {
        EXPECT_EQ(run.status >> 8, 1) << run.errors;
        EXPECT_NE(run.errors.find("no regular file (a pipe, a device or a socket) in place of"),
                  std::string::npos)
            << run.errors;
        if (!HasFailure()) fs::remove_all(folder);
        return;
    }
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.screenshotWritten) << "the run did not get to its last frame\n" << run.errors;
    bool named = false;
    for (const std::string& path : damaged)
        named = named || run.errors.find(path) != std::string::npos;
    if (c.damage != Damage::Truncated || c.sample->truncationNoticed) {
        EXPECT_TRUE(named) << "no report names any of the damaged files; stderr:\n" << run.errors;
    }
    // A pipe is named as what it is, not as a file that is missing.
    if (c.damage == Damage::Pipe) {
        EXPECT_NE(run.errors.find("is not a regular file (a pipe, a device or a socket)"),
                  std::string::npos)
            << run.errors;
    }
    if (!HasFailure()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Samples, BrokenAssets, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& test) {
                             return std::string(test.param.sample->name) + "_" +
                                    damageName(test.param.damage);
                         });

// A small file whose header claims a picture of 30000 x 30000 pixels, in place of the loading
// logo, a background or an animation's atlas: refused with one message, the run goes on.
TEST(BrokenAssetsHugePicture, IsRefusedByItsHeaderAndTheRunGoesOn) {
    const std::pair<const char*, const char*> pictures[] = {
        {"images/logoStart.png", ""},
        {"images/Environment/background1.png", "--play 1-1"},
        {"animations/CrocSkeleton_tex.png", "--play 1-1"},
    };
    for (const auto& [path, arguments] : pictures) {
        SCOPED_TRACE(path);
        const fs::path folder = scratchFolder("huge-picture");
        const fs::path assets = copyAssets(folder);
        fs::remove(assets / path);
        std::ofstream(assets / path, std::ios::binary) << test_support::pngClaiming(30000, 30000);
        const RunResult run = runGame(folder, assets, folder / "data", arguments);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(run.screenshotWritten) << run.errors;
        EXPECT_EQ(run.errors, "brinehook: picture \"" + std::string(path) +
                                  "\" refused: 30000 x 30000 pixels is too large (3433 MB "
                                  "decoded; at most 8192 pixels a side and 64 MB)\n");
        if (!HasFailure()) fs::remove_all(folder);
    }
}

// A level table of 100 MB is refused unread; one of many broken lines under the limit says
// twenty of them and how many more there were. Either way the run goes on.
TEST(BrokenAssetsHugeTable, IsRefusedOrCutShortAndTheRunGoesOn) {
    std::string brokenLines = "key\torder\tlist\n";
    for (int i = 0; i < 5000; ++i)
        brokenLines += "1-0" + std::to_string(i % 5 + 1) + "\t1\tnoSuch" + std::to_string(i) + "\n";
    const std::string huge = brokenLines + std::string(100 * 1024 * 1024, '\n');
    struct TableCase {
        const std::string* table;
        std::string said;
    };
    const TableCase cases[] = {
        {&huge, "asset file \"conf/Levels.csv\" is too large to be read: " +
                    std::to_string(huge.size()) + " bytes"},
        // Three problems a line (a key not written as level-island, an unknown sequence, an
        // island listed again), except the first five, which list no island again.
        {&brokenLines, "conf/Levels.csv: 14975 more problems not shown"},
    };
    for (const TableCase& c : cases) {
        const fs::path folder = scratchFolder("huge-table");
        const fs::path assets = copyAssets(folder);
        fs::remove(assets / "conf/Levels.csv");
        std::ofstream(assets / "conf/Levels.csv", std::ios::binary) << *c.table;
        const RunResult run = runGame(folder, assets, folder / "data", "--play 1-1", true, 240);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(run.screenshotWritten) << run.errors;
        EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
        const auto lines = std::count(run.errors.begin(), run.errors.end(), '\n');
        EXPECT_LT(lines, 40) << run.errors;
        if (!HasFailure()) fs::remove_all(folder);
    }
}

// The untouched tree plays without a single report: the checks above are not satisfied by
// noise the game prints anyway.
TEST(BrokenAssetsBaseline, TheShippedTreePlaysWithoutReports) {
    const fs::path folder = scratchFolder("baseline");
    const fs::path assets = copyAssets(folder);
    const RunResult run = runGame(folder, assets, folder / "data", "--play 1-1");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.screenshotWritten);
    EXPECT_EQ(run.errors, "");
    if (!HasFailure()) fs::remove_all(folder);
}

}  // namespace
