// Replays every kept fuzz input (fuzz/corpus/<target>/) and every shipped file through the
// fuzz targets with the normal build: inputs that once crashed a reader stay fixed, and the
// shipped files go through the same checks the fuzzers apply.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FuzzTargets.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

// Lists the regular files directly in dir whose names end in suffix, without descending into
// subfolders. The empty default matches every name, and a folder that does not exist gives an
// empty list.
std::vector<fs::path> filesIn(const fs::path& dir, const std::string& suffix = "") {
    std::vector<fs::path> files;
    std::error_code error;
    if (!fs::is_directory(dir, error)) return files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The length check comes first because the subtraction below is unsigned: a name shorter
        // than the suffix would wrap to a huge position and make compare throw. For "a_ske.json"
        // and "_ske.json", the comparison starts at 10 - 9 = 1.
        if (entry.is_regular_file() && name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes each run replay the files in the same
    // order.
    std::sort(files.begin(), files.end());
    return files;
}

// The shipped files each reader is seeded with.
std::vector<fs::path> shippedInputs(const std::string& target) {
    const fs::path source = BRINEHOOK_SOURCE_DIR;
    const fs::path built = BRINEHOOK_ASSET_DIR;
    if (target == "sequences") return {source / "assets/conf/Sequences.csv"};
    if (target == "levels") return {source / "assets/conf/Levels.csv"};
    if (target == "island_positions") return {source / "assets/conf/IslandPositions.csv"};
    if (target == "language") return filesIn(source / "assets/texts", ".txt");
    if (target == "skeleton") return filesIn(built / "animations", "_ske.json");
    if (target == "atlas") return filesIn(built / "animations", "_tex.json");
    if (target == "store") return {source / "assets/conf/StoreInfo.csv"};
    if (target == "preload")
        return {source / "assets/conf/Images.txt", source / "assets/conf/Sounds.txt"};
    // The recordings kept in the corpus are real runs of the game; no other is shipped.
    if (target == "recording") return {};
    if (target == "picture") {
        std::vector<fs::path> pictures = filesIn(source / "tests/fixtures/pictures", ".png");
        pictures.push_back(built / "images/UI/Next.png");
        return pictures;
    }
    return {};
}

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened reads as empty.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

namespace fuzz_targets {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Target.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}
}  // namespace fuzz_targets

namespace {

class FuzzReplay : public testing::TestWithParam<fuzz_targets::Target> {};

TEST_P(FuzzReplay, KeptAndShippedInputsRunCleanly) {
    const fuzz_targets::Target& target = GetParam();
    std::vector<fs::path> inputs = shippedInputs(target.name);
    const std::string name = target.name;
    if (name != "settings" && name != "steps" && name != "recording") {
        EXPECT_FALSE(inputs.empty()) << "no shipped files for " << target.name;
    }
    for (const fs::path& kept :
         filesIn(fs::path(BRINEHOOK_SOURCE_DIR) / "fuzz/corpus" / target.name))
        inputs.push_back(kept);
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const std::string bytes = readFile(input);
        // A crash check: a target returns 0 whatever its input (as libFuzzer wants), so what
        // fails here is a crash, a failed check inside the reader, or a sanitizer's finding.
        target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        engine::resetReportedProblems();
    }
    // The empty input, which every reader must take.
    target.run(nullptr, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzReplay, testing::ValuesIn(fuzz_targets::allTargets()),
                         [](const testing::TestParamInfo<fuzz_targets::Target>& test) {
                             // The target name becomes the end of the test name, so it must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(test.param.name);
                         });

}  // namespace
