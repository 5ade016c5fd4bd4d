// The built-in player clears the first island from a fresh store: the store keeps the island's
// best score and stars, and a run that does not beat them leaves them as they are.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/Inventory.h"
#include "engine/storage/Settings.h"
#include "objects/items/BaseWeapon.h"

namespace {

namespace fs = std::filesystem;

class IslandRecordRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brinehook-record-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        engine::Settings::setDataDirectory(folder_);
        Inventory::unlockWeapon(WeaponSword);
        Inventory::equipWeapon(WeaponSword);
        engine::Settings::close();
    }
    void TearDown() override {
        engine::Settings::close();
        engine::Settings::setDataDirectory("");
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // Plays the first island to its end; the summary line, or "" when the run failed.
    std::string clearFirstIsland() {
        engine::Settings::close();
        const std::string command =
            std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + BRINEHOOK_BINARY +
            "' --headless --autoplay --data-dir '" + folder_ +
            "' --play 1-1 --seed 7 --ticks 20000 --until-island-end 2>/dev/null";
        std::string summary;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return "";
        char buffer[8192];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            const std::string line = buffer;
            if (line.find("\"ticks\"") != std::string::npos) summary = line;
        }
        if (pclose(pipe) != 0) return "";
        engine::Settings::setDataDirectory(folder_);
        return summary;
    }
    int stored(const char* key) { return engine::Settings::shared().getInt(key, -1); }

    std::string folder_;
};

TEST_F(IslandRecordRun, TheFirstClearIsKeptAndAWorseRunChangesNothing) {
    const std::string first = clearFirstIsland();
    ASSERT_NE(first.find("\"islands_finished\": 1"), std::string::npos) << first;
    ASSERT_NE(first.find("\"island\": \"1-1\""), std::string::npos) << first;
    const int best = stored("best_score_1_1");
    const int stars = stored("stars_1_1");
    EXPECT_GT(best, 0) << first;
    EXPECT_GE(stars, 1);
    EXPECT_LE(stars, 3);
    EXPECT_FALSE(engine::Settings::shared().contains("best_score_1_2"));

    // The same run again cannot beat a best one point above it.
    engine::Settings::shared().setInt("best_score_1_1", best + 1);
    const std::string second = clearFirstIsland();
    ASSERT_NE(second.find("\"islands_finished\": 1"), std::string::npos) << second;
    EXPECT_EQ(stored("best_score_1_1"), best + 1);
    EXPECT_EQ(stored("stars_1_1"), stars);
}

}  // namespace
