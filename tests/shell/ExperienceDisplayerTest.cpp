// The experience display: what it shows when made, and the count-up to the values after a run.
#include "ShellFixture.h"
#include "data/TolvanI18n.h"
#include "data/UserProgress.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "ui/ExperienceDisplayer.h"
#include "ui/GUI.h"

using namespace shelltest;

namespace {

// Checks the experience display against the stored progress, reading its label texts, bar scale
// and shown level. A test usually stores points, makes the display, which starts from what is
// stored at that moment, and then calls goToValues and lets time pass. goToValues takes the points
// gained, not the final total, so the order of storing and making decides where the count begins.
// The longer tests advance one tick at a time and collect each change, since larger steps could
// jump over a label.
class ExperienceDisplayerTest : public ShellTest {
protected:
    ExperienceDisplayer* make() {
        engine::Scene* scene = show(engine::Scene::create());
        ExperienceDisplayer* display = ExperienceDisplayer::createExperienceDisplayer();
        scene->addChild(display);
        return display;
    }
    static std::string levelText(int level) {
        return formatWithOneInteger(TolvanI18n::tr("levelUser"), level);
    }
};

TEST_F(ExperienceDisplayerTest, AFreshPlayerIsShownAtLevelOneWithAnEmptyBar) {
    ExperienceDisplayer* display = make();
    EXPECT_EQ(display->levelLabel->getString(), levelText(1));
    EXPECT_EQ(display->xpLabel->getString(), "0/10");
    EXPECT_FLOAT_EQ(display->xpBar->getScaleX(), 0.0f);
    EXPECT_EQ(display->shownLevel, 1);
    EXPECT_EQ(display->shownNeed, 10);
}

TEST_F(ExperienceDisplayerTest, ThreePointsOnFourFillTheBarToSevenTenths) {
    UserProgress::addXP(4);
    ExperienceDisplayer* display = make();
    EXPECT_EQ(display->xpLabel->getString(), "4/10");
    // The 3 is added to the 4 already shown: 7 of 10 gives a bar scale of 0.7.
    display->goToValues(1, 3, 10, false);
    seconds(0.5f);
    // Half a second in, the bar must lie strictly between its start at 0.4 and its end at 0.7,
    // which shows that it moves rather than jumps.
    EXPECT_GT(display->xpBar->getScaleX(), 0.4f);
    EXPECT_LT(display->xpBar->getScaleX(), 0.7f);
    seconds(1.0f);
    EXPECT_FLOAT_EQ(display->xpBar->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(display->xpBar->getScaleY(), 1.0f);
    EXPECT_EQ(display->xpLabel->getString(), "7/10");
    EXPECT_EQ(display->levelLabel->getString(), levelText(1));
}

TEST_F(ExperienceDisplayerTest, FivePointsOnEightStepUpOneLevelAndEndOnThreeOfThirteen) {
    UserProgress::addXP(8);
    ExperienceDisplayer* display = make();
    // These points are stored after the display was made, so it still shows 8/10 and has something
    // to count. Of the 13 points, 10 fill level 1 and 3 remain.
    ASSERT_TRUE(UserProgress::addXP(5));
    display->goToValues(UserProgress::getUserLevel(), 5, 13, true);

    // The labels it passes through, in order (each distinct text once).
    std::vector<std::string> points{display->xpLabel->getString()};
    std::vector<std::string> levels{display->levelLabel->getString()};
    for (int i = 0; i < 4 * 120; ++i) {
        ticks(1);
        if (display->xpLabel->getString() != points.back())
            points.push_back(display->xpLabel->getString());
        if (display->levelLabel->getString() != levels.back()) {
            levels.push_back(display->levelLabel->getString());
        }
    }
    // Gives the position of a text in the order seen, or the size of the list if it never
    // appeared. The two assertions below rule out that second case before positions are compared.
    auto at = [&](const std::string& text) {
        return std::find(points.begin(), points.end(), text) - points.begin();
    };
    ASSERT_LT(at("10/10"), static_cast<long>(points.size()));
    ASSERT_LT(at("0/13"), static_cast<long>(points.size()));
    EXPECT_LT(at("10/10"), at("0/13"));  // full, then the next level empty
    EXPECT_EQ(points.back(), "3/13");
    EXPECT_EQ(levels, (std::vector<std::string>{levelText(1), levelText(2)}));
    EXPECT_NEAR(display->xpBar->getScaleX(), 3.0f / 13.0f, 1e-6f);
    EXPECT_EQ(display->shownLevel, 2);
}

// Sixty points on eight at level 1 pass four levels (needs 10, 13, 18 and 25) and end on 2/34:
// every level counts up to its own need, and no step shows more points than the level needs.
TEST_F(ExperienceDisplayerTest, EachLevelGainedCountsUpToItsOwnNeed) {
    UserProgress::addXP(8);
    ExperienceDisplayer* display = make();
    ASSERT_TRUE(UserProgress::addXP(60));
    ASSERT_EQ(UserProgress::getUserLevel(), 5);
    // 8 + 60 = 68 points; taking off 10, 13, 18 and 25 leaves 58, 45, 27 and at last 2, at level
    // 5.
    display->goToValues(5, 60, UserProgress::getTotalXPForNextLvl(5), true);

    struct Seen {
        int points, need, level;
    };
    std::vector<Seen> seen;
    for (int i = 0; i < 8 * 120; ++i) {
        ticks(1);
        int points = 0, need = 0;
        ASSERT_EQ(std::sscanf(display->xpLabel->getString().c_str(), "%d/%d", &points, &need), 2);
        // A new entry is made when any of the three values changes, so a level that switches
        // without its label is recorded too and fails the check of the need below.
        if (seen.empty() || seen.back().points != points || seen.back().need != need ||
            seen.back().level != display->shownLevel)
            seen.push_back({points, need, display->shownLevel});
    }
    std::vector<int> fullNeeds;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Seen& s = seen[i];
        EXPECT_LE(s.points, s.need) << s.points << "/" << s.need;
        EXPECT_GE(s.points, 0);
        EXPECT_EQ(s.need, UserProgress::getTotalXPForNextLvl(s.level))
            << s.points << "/" << s.need << " shown at level " << s.level;
        // Points may drop only where a level ends, as from 10/10 to 0/13, so the comparison is
        // limited to neighbours with the same level and need.
        if (i > 0 && seen[i - 1].level == s.level && seen[i - 1].need == s.need) {
            EXPECT_GE(s.points, seen[i - 1].points) << "counts up, never down, within a level";
        }
        // Unchanged ticks were left out of the list, so a full label that stays for many ticks
        // counts once here.
        if (s.points == s.need) fullNeeds.push_back(s.need);
    }
    EXPECT_EQ(fullNeeds, (std::vector<int>{10, 13, 18, 25}));
    EXPECT_EQ(display->xpLabel->getString(), "2/34");
    EXPECT_EQ(display->levelLabel->getString(), levelText(5));
    EXPECT_NEAR(display->xpBar->getScaleX(), 2.0f / 34.0f, 1e-6f);
}

TEST_F(ExperienceDisplayerTest, FewerThanTenPointsJumpToTheEndValue) {
    ExperienceDisplayer* display = make();
    display->goToValues(1, 6, 10, false);
    seconds(0.5f);
    EXPECT_EQ(display->xpLabel->getString(), "0/10");  // the steps are 6 / 10 = 0
    // After 1.1 s in all the end value stands, although steps of 0 could never have added up to
    // it.
    seconds(0.6f);
    EXPECT_EQ(display->xpLabel->getString(), "6/10");
}

}  // namespace
