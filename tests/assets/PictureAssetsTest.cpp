// Checks the built picture tree against what the game asks for: the preload list, every
// "images/..." path written in the code, the numbered families, and the sizes that the
// layouts depend on (screen-sized maps, tiling waves, the rope and the captain's puppet).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/LoadingScene.h"
#include "objects/enemies/EnemyKind.h"

namespace {

namespace fs = std::filesystem;

// Sizes in pixels. 0 by 0 stands for a picture that could not be read.
struct PictureSize {
    int width = 0;
    int height = 0;
};

// Binary mode keeps carriage returns, which the preload list test looks for. A file that cannot be
// opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Width and height from the PNG header, or nothing when the file is missing or not a PNG.
std::optional<PictureSize> pngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width and height of 4 bytes each.
    unsigned char head[24] = {};
    // A missing file and one shorter than 24 bytes both fail here.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, head) || std::string(head + 12, head + 16) != "IHDR")
        return std::nullopt;
    // PNG stores numbers with the highest byte first: 00 00 07 80 is 7 * 256 + 128 = 1920. The
    // bytes are widened to unsigned before shifting so that a high top byte does not shift into a
    // sign bit.
    auto big = [&](int at) {
        return int(uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 |
                   uint32_t(head[at + 2]) << 8 | uint32_t(head[at + 3]));
    };
    return PictureSize{big(16), big(20)};
}

// Asset names in these tests are relative to this folder and start with "images/" or "fonts/".
fs::path assetDir() {
    return fs::path(BRINEHOOK_ASSET_DIR);
}

// A missing picture is recorded as a failure here and the test goes on with 0 by 0. Checks for a
// least size then fail as well, while checks for a greatest size pass, so this message is the one
// to read first.
PictureSize sizeOf(const std::string& asset) {
    auto size = pngSize(assetDir() / asset);
    EXPECT_TRUE(size.has_value()) << asset << " is missing or not a PNG";
    return size.value_or(PictureSize{});
}

std::vector<std::string> preloadList() {
    std::string text = readFile(fs::path(BRINEHOOK_SOURCE_DIR) / "assets/conf/Images.txt");
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // The comparison is <= so that a closing newline counts: "a\nb" gives two lines, "a\nb\n"
    // gives three, the last one empty, which the list test rejects. Empty text skips the loop and
    // gives no lines at all.
    while (start <= text.size() && !text.empty()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Paths come out relative to the asset folder and with forward slashes on every platform, so they
// compare directly with the lines of Images.txt and the literals in the code.
std::set<std::string> builtPictures() {
    std::set<std::string> found;
    fs::path images = assetDir() / "images";
    // The directory iterator throws on a missing folder. The empty set lets the calling test fail
    // with its own message instead.
    if (!fs::exists(images)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(images))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            found.insert(fs::relative(entry.path(), assetDir()).generic_string());
    return found;
}

// The numbered picture families the game forms with %d, and the numbers each must have.
struct Family {
    std::string pattern;
    // One inner list for each picture, with one number for each %d from left to right: {2, 3} in
    // the wave%d-%d family means wave2-3.png.
    std::vector<std::vector<int>> arguments;
};

// Both ends are included: range(1, 3) gives {1}, {2}, {3}.
std::vector<std::vector<int>> range(int from, int to) {
    std::vector<std::vector<int>> out;
    for (int i = from; i <= to; ++i) out.push_back({i});
    return out;
}

// Levels count from 1 and both ends of the second number are included: grid(3, 2, 5) gives 12
// pairs, from {1, 2} to {3, 5}.
std::vector<std::vector<int>> grid(int levels, int from, int to) {
    std::vector<std::vector<int>> out;
    for (int level = 1; level <= levels; ++level)
        for (int i = from; i <= to; ++i) out.push_back({level, i});
    return out;
}

// The path test finds a family by the exact text of its pattern as the code spells it. That is why
// wave1-%d has a row of its own although the wave%d-%d row covers the same pictures. The table is
// static, so pointers to its rows stay valid between calls.
const std::vector<Family>& families() {
    static const std::vector<Family> table = {
        {"images/Environment/background%d.png", range(1, 3)},
        {"images/Environment/wave%d-%d.png", grid(3, 1, 3)},
        {"images/Environment/wave1-%d.png", range(1, 3)},
        {"images/Environment/cloud%d.png", range(1, 3)},
        {"images/Decorations/deco%d-%d.png", grid(3, 2, 5)},
        {"images/Drops/bloodDrop%d.png", range(1, 3)},
        {"images/Drops/waterDrop%d.png", range(1, 3)},
        {"images/Pirate/Heads/head%d.png", range(1, 6)},
        {"images/Pirate/Electrocuted/head%d.png", range(1, 2)},
        {"images/Pirate/Electrocuted/chest%d.png", range(1, 2)},
        {"images/Pirate/Electrocuted/leftArm%d.png", range(1, 2)},
        {"images/Pirate/Electrocuted/rightArm%d.png", range(1, 2)},
        {"images/Pirate/Electrocuted/hip%d.png", range(1, 2)},
        {"images/Pirate/Electrocuted/leftFoot%d.png", range(1, 2)},
        {"images/Pirate/Electrocuted/rightFoot%d.png", range(1, 2)},
        {"images/UI/LevelSelection/isle%d-%d.png", grid(3, 1, 5)},
        {"images/UI/LevelSelection/isle%d-%d_gray.png", grid(3, 1, 5)},
        {"images/UI/LevelSelection/levelSelectionBg%d.png", range(1, 3)},
        {"images/Store/Items/item_%d.png", range(1, 5)},
        {"images/Story/img%d.png", range(1, 4)},
        {"images/Story/level%dStartStory.png", range(2, 3)},
        {"images/UI/BossLife/boss%dFace.png", range(1, 3)},
        {"images/UI/LevelEndScreen/woman%d.png", range(1, 3)},
        {"images/UI/LevelEndScreen/captain%d.png", range(1, 3)},
    };
    return table;
}

// Fills each %d with the next number: "isle%d-%d_gray.png" with {2, 4} becomes "isle2-4_gray.png".
// When the numbers run out, a remaining %d is copied as it stands.
std::string expand(const std::string& pattern, const std::vector<int>& arguments) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "%d") == 0 && next < arguments.size()) {
            out += std::to_string(arguments[next++]);
            // Steps over the 'd'; the loop itself steps over the '%'.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// A printf pattern ("%d", "%s", "%i") as a regular expression over asset paths.
std::regex patternRegex(const std::string& pattern) {
    // For example "img%d.png" becomes "img[0-9]+\.png", which fits img12.png but not imgA.png.
    std::string re;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            char conversion = pattern[++i];
            // A conversion other than d or i may stand for any text within one folder name or file
            // name, but never crosses a slash.
            re += conversion == 'd' || conversion == 'i' ? "[0-9]+" : "[^/]+";
        } else if (std::string(".()[]{}+*?^$|\\").find(c) != std::string::npos) {
            // Unescaped, the dot of ".png" would match any character.
            re += '\\';
            re += c;
        } else {
            re += c;
        }
    }
    return std::regex(re);
}

// The source text without its comments, so that prose mentioning a path is not taken for one.
std::string withoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // The quote character that opened the current literal, or 0 outside one. Literals are tested
    // before comment marks, so a "//" inside a string is kept.
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            out += c;
            // An escaped character is copied along with its backslash, so an escaped quote does
            // not end the literal.
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
            out += c;
        } else if (text.compare(i, 2, "//") == 0) {
            // The newline is put back after a line comment, so the code lines around it do not run
            // together.
            i = text.find('\n', i);
            if (i == std::string::npos) break;
            out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) break;
            // Moves to the closing slash, which the loop's own step then passes.
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Every string literal in the game's sources that starts with "images/".
std::map<std::string, std::string> picturePathsInCode() {
    std::map<std::string, std::string> found;  // path -> first file naming it
    fs::path src = fs::path(BRINEHOOK_SOURCE_DIR) / "src";
    // The first group is the path without its quotes. A literal with a backslash in it does not
    // match.
    const std::regex literal("\"(images/[^\"\\\\]*)\"");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp")) continue;
        // The text needs a variable of its own: the regex iterator reads from it throughout the
        // loop.
        std::string text = withoutComments(readFile(entry.path()));
        // emplace ignores a path already found, so the file kept is the first one the directory
        // walk met. It only serves the failure messages.
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            found.emplace((*it)[1].str(), fs::relative(entry.path(), src).generic_string());
    }
    return found;
}

// Checks the list from its own side: each line must be a unique, readable picture under images/.
// Apart from the opening check, failures do not stop the loop, so one run reports every bad line.
TEST(ImagesList, IsCleanAndNamesBuiltPictures) {
    auto lines = preloadList();
    ASSERT_FALSE(lines.empty()) << "assets/conf/Images.txt is empty or missing";
    std::set<std::string> seen;
    for (const auto& line : lines) {
        EXPECT_FALSE(line.empty())
            << "Images.txt has an empty line (it would be preloaded as an empty path)";
        EXPECT_EQ(line.find('\r'), std::string::npos)
            << "carriage return in Images.txt line " << line;
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // test for the prefix.
        EXPECT_EQ(line.rfind("images/", 0), 0u) << line << " is not under images/";
        EXPECT_TRUE(seen.insert(line).second) << line << " is listed twice";
        EXPECT_TRUE(pngSize(assetDir() / line).has_value())
            << line << " is listed but not built as a PNG";
    }
}

// The other direction of the test above: from the pictures on disk to the list.
TEST(ImagesList, ListsEveryBuiltPicture) {
    // The weapons' pictures come from the weapon table, which the loading screen adds.
    auto lines = LoadingScene::withWeaponPictures(preloadList());
    std::set<std::string> listed(lines.begin(), lines.end());
    auto built = builtPictures();
    // Without this stop an empty folder would give the loop nothing to check and the test would
    // pass.
    ASSERT_FALSE(built.empty()) << "no pictures under " << (assetDir() / "images");
    for (const auto& picture : built)
        EXPECT_TRUE(listed.count(picture))
            << picture << " is built but not preloaded by Images.txt";
}

TEST(ImagesList, AStartInPlayDecodesAheadEveryWeaponsPictures) {
    // A --play start skips the loading screen, and must not meet a weapon's picture first in a
    // play tick.
    const auto ahead = LoadingScene::picturesKeptForTheSession();
    // A set, as the order does not matter here. The loop below passes in an empty list, so what it
    // walks over is what withWeaponPictures adds by itself.
    const std::set<std::string> kept(ahead.begin(), ahead.end());
    for (const auto& picture : LoadingScene::withWeaponPictures({}))
        EXPECT_TRUE(kept.count(picture)) << picture << " is not decoded ahead";
}

// Reads each picture's header rather than just looking for the file, so another format saved under
// a .png name fails too.
TEST(PictureFamilies, EveryNumberedPictureExists) {
    for (const auto& family : families())
        for (const auto& arguments : family.arguments) {
            std::string path = expand(family.pattern, arguments);
            EXPECT_TRUE(pngSize(assetDir() / path).has_value())
                << path << " (family " << family.pattern << ")";
        }
}

TEST(PictureFamilies, IslandsOpenAndGreyHaveTheSameSize) {
    // The same 15 pairs of numbers as in the two isle rows of the family table.
    for (const auto& arguments : grid(3, 1, 5)) {
        auto open = sizeOf(expand("images/UI/LevelSelection/isle%d-%d.png", arguments));
        auto grey = sizeOf(expand("images/UI/LevelSelection/isle%d-%d_gray.png", arguments));
        EXPECT_EQ(open.width, grey.width);
        EXPECT_EQ(open.height, grey.height);
    }
}

// Sorts each path in the code into one of three cases: a pattern with %, a complete .png name, or
// a prefix that the code completes. Only the first two cases with known numbers or names pin down
// exact pictures; the others ask for at least one picture that fits.
TEST(PicturePaths, EveryPathInTheCodeExists) {
    auto built = builtPictures();
    // Holds pointers into the static family table, not copies.
    std::map<std::string, const Family*> byPattern;
    for (const auto& family : families()) byPattern[family.pattern] = &family;
    for (const auto& [path, file] : picturePathsInCode()) {
        if (path.find('%') != std::string::npos) {
            auto family = byPattern.find(path);
            if (family != byPattern.end()) {
                for (const auto& arguments : family->second->arguments)
                    EXPECT_TRUE(built.count(expand(path, arguments)))
                        << expand(path, arguments) << " (named as " << path << " in src/" << file
                        << ")";
                // A known family has had all its numbers checked, so the looser check below is
                // skipped.
                continue;
            }
            // A pattern not in the table: at least one picture must fit it.
            std::regex re = patternRegex(path);
            // regex_match needs the whole path to fit, not just a part of it.
            bool any = std::any_of(built.begin(), built.end(),
                                   [&](const std::string& p) { return std::regex_match(p, re); });
            EXPECT_TRUE(any) << "no picture fits " << path << " (src/" << file
                             << "); add its numbers to the family table";
        } else if (path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0) {
            EXPECT_TRUE(built.count(path)) << path << " named in src/" << file << " is not built";
        } else {
            // A prefix the code completes itself ("images/Pirate/Heads/head" + n + ".png").
            bool any = std::any_of(built.begin(), built.end(),
                                   [&](const std::string& p) { return p.rfind(path, 0) == 0; });
            EXPECT_TRUE(any) << "no picture starts with " << path << " (src/" << file << ")";
        }
    }
}

// The level maps must be exactly 1920 by 1080, while the other screens may be larger but not
// smaller.
TEST(PictureSizes, ScreensFillTheDesignResolution) {
    for (int level = 1; level <= 3; ++level) {
        auto map = sizeOf(expand("images/UI/LevelSelection/levelSelectionBg%d.png", {level}));
        EXPECT_EQ(map.width, 1920);
        EXPECT_EQ(map.height, 1080);
        auto background = sizeOf(expand("images/Environment/background%d.png", {level}));
        EXPECT_GE(background.width, 1920);
        EXPECT_GE(background.height, 1080);
        for (int wave = 1; wave <= 3; ++wave)
            EXPECT_GE(sizeOf(expand("images/Environment/wave%d-%d.png", {level, wave})).width, 1920)
                << "waves tile side by side and must cover the screen";
    }
    // The pause menu places its children by fractions of colorLayer.png's size: at 1920 by 1080
    // its restart button, at 0.75 and 0.6, lands on (1440, 648). Another size moves them all.
    for (const char* screen :
         {"images/Story/img1.png", "images/Story/img4.png", "images/Store/background.png",
          "images/UI/LevelEndScreen/background.png", "images/UI/PauseMenu/colorLayer.png",
          "images/logoStart.png", "images/tolvan-bg.png"}) {
        auto size = sizeOf(screen);
        EXPECT_GE(size.width, 1920) << screen;
        EXPECT_GE(size.height, 1080) << screen;
    }
}

TEST(PictureSizes, ButtonsAreThumbSized) {
    for (const char* button :
         {"images/UI/Left.png", "images/UI/Right.png", "images/UI/Next.png", "images/UI/pause.png",
          "images/UI/WeaponButton/buttonBg.png", "images/UI/PauseMenu/restart.png",
          "images/UI/PauseMenu/play.png", "images/UI/PauseMenu/home.png",
          "images/UI/PauseMenu/soundSkull.png", "images/Store/leftButton.png",
          "images/Store/rightButton.png", "images/Store/acceptButton.png",
          "images/Store/acceptButtonGreen.png", "images/Store/buyButton.png"}) {
        auto size = sizeOf(button);
        // The shorter side decides: a button of 200 by 110 fails.
        EXPECT_GE(std::min(size.width, size.height), 120) << button;
    }
    // The two accept pictures must agree in size as well as being large enough.
    auto accept = sizeOf("images/Store/acceptButton.png");
    auto green = sizeOf("images/Store/acceptButtonGreen.png");
    EXPECT_EQ(accept.width, green.width);
    EXPECT_EQ(accept.height, green.height);
}

// Each fill must end inside its frame when full, counting the gap before its left end.
TEST(PictureSizes, BarsFitInsideTheirFrames) {
    struct Bar {
        const char* frame;
        const char* fill;
        // In pixels. A negative value means 3 percent of the frame's width, as the weapon bar
        // uses.
        double startX;  // where the fill's left end sits in the frame
    };
    for (const Bar& bar :
         {Bar{"images/UI/WeaponButton/barBG.png", "images/UI/WeaponButton/bar.png", -1},
          Bar{"images/UI/LifeBar/lifeBarBackground.png", "images/UI/LifeBar/lifeBar.png", 10},
          Bar{"images/UI/EnergyBar/energyBarBackground.png", "images/UI/EnergyBar/energyBar.png",
              10}}) {
        auto frame = sizeOf(bar.frame);
        auto fill = sizeOf(bar.fill);
        // For a frame 200 wide, the negative value gives a start of 6, which leaves 194 for the
        // fill.
        double start = bar.startX < 0 ? 0.03 * frame.width : bar.startX;
        EXPECT_LE(start + fill.width, frame.width) << bar.fill;
        EXPECT_LE(fill.height, frame.height) << bar.fill;
    }
    // This bar is checked by height, since it fills upwards.
    auto boss = sizeOf("images/UI/BossLife/bossLifeBackground.png");
    auto life = sizeOf("images/UI/BossLife/life.png");
    EXPECT_LE(10 + life.height, boss.height)
        << "the boss life grows upwards from 10 units above the frame's bottom";
    auto xp = sizeOf("images/UI/ExperienceBar/background.png");
    auto xpBar = sizeOf("images/UI/ExperienceBar/bar.png");
    // The fill starts 24 percent into the frame: in a frame 500 wide that is at 120, which leaves
    // 380.
    EXPECT_LE(0.24 * xp.width + xpBar.width, xp.width);
}

// The captain hangs from the yardarm 75 units in from the boat's upper right corner, on
// 15 rope segments 1.5 rope heights apart: the rope as built, on which he rests. That leaves him
// over the front wave, where he is seen, and the mast top low enough to leave the sky to the
// flying creatures. (How far a throw takes him is the reel's business; the game's rope tests
// throw him.)
TEST(PictureSizes, TheRopeAsBuiltHangsTheCaptainOverTheFrontWave) {
    // The sum of a sixth of three wave heights, with the second wave's picture used again for the
    // third. With waves 300 high it comes to 150. All heights in this test grow upwards.
    double waveY = 0;
    for (int wave = 1; wave <= 3; ++wave)
        waveY +=
            sizeOf(expand("images/Environment/wave%d-%d.png", {1, wave == 3 ? 2 : wave})).height /
            6.0;
    auto wave1 = sizeOf("images/Environment/wave1-1.png");
    auto boat = sizeOf("images/Environment/boat.png");
    auto rope = sizeOf("images/Rope/rope.png");
    auto chest = sizeOf("images/Pirate/chest.png");
    // The middle of the boat, a third of its height above waveY.
    double boatY = waveY + boat.height / 3.0;
    // Half the boat's height up to its top edge, then 75 down to the yardarm.
    double mastY = boatY + boat.height * 0.5 - 75;
    // 15 segments have 14 gaps between them, each 1.5 rope heights.
    double ropeEndY = mastY - 14 * 1.5 * rope.height;
    // From the middle of the last segment down to its end, then two thirds of a chest height to
    // the middle of the chest.
    double captainY = ropeEndY - rope.height / 2.0 - 2.0 * chest.height / 3.0;
    // The front wave's middle is at a sixth of its height and its top half a height above that:
    // 200 for a wave 300 high.
    double frontWaveTop = wave1.height / 6.0 + wave1.height / 2.0;
    // Takes the lower edge of the chest, not its middle, so the whole chest has to clear the wave.
    EXPECT_GT(captainY - chest.height / 2.0, frontWaveTop)
        << "at rest his chest would be in the waves";
    EXPECT_LT(captainY, boatY + boat.height / 2.0) << "he should hang below the yard";

    // Three quarters of the 1080 screen height is 810.
    EXPECT_LT(mastY, 1080 * 0.75) << "the mast top should leave the sky free for flying creatures";
    // The rope's distance from the boat's left edge, as it hangs 75 in from the right one.
    EXPECT_GT(boat.width - 75, 300) << "the rope should hang well right of the stern";
}

// Heights are measured from the middle of the chest, which is 0 here: the head adds upwards, the
// leg and boot downwards. The sum may lie between 220 and 280.
TEST(PictureSizes, CaptainIsAboutTwoHundredFiftyTall) {
    auto chest = sizeOf("images/Pirate/chest.png");
    auto head = sizeOf("images/Pirate/Heads/head6.png");
    auto leg = sizeOf("images/Pirate/rightLeg.png");
    auto boot = sizeOf("images/Pirate/rightBoot.png");
    double top = head.height / 3.0 + head.height / 2.0;  // head centre a third of its size up
    // Half the chest, a whole leg and half a boot, so the boot's middle sits at the end of the
    // leg.
    double bottom =
        -chest.height / 2.0 - leg.height - boot.height / 2.0;  // legs hang from the chest's bottom
    EXPECT_NEAR(top - bottom, 250, 30);
    EXPECT_NEAR(chest.width, 100, 20);
    // head6 is the reference, and the other five must match it exactly.
    for (int lives = 1; lives <= 6; ++lives) {
        auto other = sizeOf(expand("images/Pirate/Heads/head%d.png", {lives}));
        EXPECT_EQ(other.width, head.width) << "heads are swapped in place";
        EXPECT_EQ(other.height, head.height);
    }
}

TEST(PictureSizes, EachCreatureGuideIsDrawnAtItsKindsSize) {
    // Every body and placement of a kind is measured by its guide: the picture must be exactly
    // the size its row in the enemy table gives.
    for (const EnemyKind& kind : enemyKinds()) {
        // A kind with an empty guide name has no picture to measure.
        if (!*kind.guide) continue;
        auto size = sizeOf(kind.guidePath());
        // The cast drops any fraction in the table, so a width of 300.5 there would ask for 300
        // pixels.
        EXPECT_EQ(size.width, static_cast<int>(kind.guideSize.width)) << kind.name;
        EXPECT_EQ(size.height, static_cast<int>(kind.guideSize.height)) << kind.name;
    }
}

// Wide bounds on the width that hold whatever the enemy table says. The height only has to be more
// than zero.
TEST(PictureSizes, CreatureGuidesAreCreatureSized) {
    struct Guide {
        const char* name;
        int minWidth;
        // For the four swarm units this is 320, a quarter of the 1280 that the last check allows
        // for four of them side by side.
        int maxWidth;
    };
    for (const Guide& guide :
         {Guide{"croc", 250, 600}, Guide{"flyingCroc", 200, 500}, Guide{"eelCroc", 200, 500},
          Guide{"eggCroc", 60, 200}, Guide{"smallCroc", 60, 320}, Guide{"Orca", 250, 650},
          Guide{"mine", 60, 200}, Guide{"swordfish", 200, 450}, Guide{"MonsterFish", 200, 450},
          Guide{"Piranha", 50, 320}, Guide{"PiranhaBones", 50, 320}, Guide{"Skimo", 100, 300},
          Guide{"Ghost", 120, 400}, Guide{"Bat", 60, 320}, Guide{"CrocBoss", 350, 800},
          Guide{"Snowman", 350, 800}, Guide{"CarnivorePlant", 350, 800}}) {
        // The name is used as it stands, capitals included, so it must match the file name exactly
        // where the file system tells cases apart.
        auto size = sizeOf(std::string("images/EnemySpriteGuides/") + guide.name + ".png");
        EXPECT_GE(size.width, guide.minWidth) << guide.name;
        EXPECT_LE(size.width, guide.maxWidth) << guide.name;
        EXPECT_GT(size.height, 0) << guide.name;
    }
    // Four swarm units stand side by side in a swarm two thirds of the screen wide.
    for (const char* unit : {"smallCroc", "Piranha", "PiranhaBones", "Bat"})
        EXPECT_LE(4 * sizeOf(std::string("images/EnemySpriteGuides/") + unit + ".png").width, 1280)
            << unit;
}

TEST(Font, PirataOneIsInstalledWithItsLicence) {
    EXPECT_TRUE(fs::exists(assetDir() / "fonts/PirataOne-Regular.ttf"));
    // The least size rejects an empty or cut-off file that would pass the check for existence.
    EXPECT_GT(fs::file_size(assetDir() / "fonts/PirataOne-Regular.ttf"), 10000u);
    EXPECT_TRUE(fs::exists(assetDir() / "fonts/PirataOne-Regular.LICENSE.txt"));
}

}  // namespace
