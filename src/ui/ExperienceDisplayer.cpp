#include "ui/ExperienceDisplayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/TolvanI18n.h"
#include "data/UserProgress.h"
#include "engine/actions/Actions.h"
#include "engine/render/Label.h"
#include "ui/GUI.h"
#include "ui/GameFont.h"

using namespace engine;

namespace {

constexpr float kFontSize = 50.0f;
// The frame's size when its picture is missing, so that the layout still holds.
constexpr Size kFallbackFrame{640.0f, 140.0f};
// More user levels than this in one payout only come from a corrupt store; the animation
// steps through this many and then jumps to the end values.
constexpr int kMostLevelsAnimated = 100;
// The level text's box on the badge at the frame's left end, as fractions of the frame, and
// the smallest font it may shrink to there.
constexpr float kMedalCentre = 0.1f;
constexpr float kMedalWidth = 0.11f;
constexpr float kMedalHeight = 0.55f;
// The row above the bar: the level's words from the bar's start, the points up to its end.
constexpr float kBarStart = 0.24f;
constexpr float kBarEnd = 0.95f;
constexpr float kTopRow = 0.75f;
constexpr float kTopRowHeight = 0.42f;
constexpr float kLevelTextWidth = 0.46f;
constexpr float kPointsWidth = 0.23f;
constexpr float kLevelTextSmallest = 20.0f;
constexpr Color4B kInk{40, 24, 16, 255};
// The count-up: ten steps of 0.1 s to fill a level (the bar fills in the same second), then a
// short rest on the emptied bar of the next level.
constexpr int kCountSteps = 10;
constexpr float kCountStepSeconds = 0.1f;
constexpr float kLevelPauseSeconds = 0.2f;

float fill(int points, int needed) {
    if (needed <= 0) return 0.0f;
    return static_cast<float>(points) / static_cast<float>(needed);
}

// n times {call; wait delay}.
void appendCounting(std::vector<FiniteTimeAction*>& steps, int times, float delay,
                    const std::function<void()>& call) {
    if (times <= 0) return;
    steps.push_back(Repeat::create(
        Sequence::create({CallFunc::create(call), DelayTime::create(delay)}), times));
}

}  // namespace

ExperienceDisplayer* ExperienceDisplayer::createExperienceDisplayer() {
    return createWith<ExperienceDisplayer>(
        [](ExperienceDisplayer* display) { return display->initExperienceDisplayer(); });
}

bool ExperienceDisplayer::initExperienceDisplayer() {
    if (!initWithFile(kFramePicture)) setContentSize(kFallbackFrame);
    const Size frame = getContentSize();

    xpBar = Sprite::create(kBarPicture);
    if (!xpBar) xpBar = Sprite::create();
    xpBar->setAnchorPoint({0.0f, 0.5f});
    xpBar->setPosition(0.24f * frame.width, 0.35f * frame.height);
    addChild(xpBar);

    // The medal holds the level's number alone, large; the words ("Niveau de pirate 12") run
    // above the bar, where every language has room for them, and the points at its right end.
    levelNumber = Label::create("1", kGameFont, kFontSize);
    levelNumber->setAlignment(TextAlignment::Center);
    levelNumber->enableOutline(kInk, 3);
    levelNumber->setFitBox({kMedalWidth * frame.width, kMedalHeight * frame.height},
                           kLevelTextSmallest);
    levelNumber->setPosition(kMedalCentre * frame.width, 0.5f * frame.height);
    addChild(levelNumber);

    levelLabel = Label::create("1", kGameFont, kFontSize);
    levelLabel->setAlignment(TextAlignment::Left);
    levelLabel->setAnchorPoint({0.0f, 0.5f});
    levelLabel->enableOutline(kInk, 3);
    levelLabel->setFitBox({kLevelTextWidth * frame.width, kTopRowHeight * frame.height},
                          kLevelTextSmallest);
    levelLabel->setPosition(kBarStart * frame.width, kTopRow * frame.height);
    addChild(levelLabel);

    xpLabel = Label::create("0/0", kGameFont, kFontSize);
    xpLabel->setAlignment(TextAlignment::Right);
    xpLabel->setAnchorPoint({1.0f, 0.5f});
    xpLabel->enableOutline(kInk, 3);
    xpLabel->setFitBox({kPointsWidth * frame.width, kTopRowHeight * frame.height},
                       kLevelTextSmallest);
    xpLabel->setPosition(kBarEnd * frame.width, kTopRow * frame.height);
    addChild(xpLabel);

    const int level = UserProgress::getUserLevel();
    setValues(level, UserProgress::getUserLevelXP(), UserProgress::getTotalXPForNextLvl(level));
    return true;
}

void ExperienceDisplayer::setXPValues(int points, int needed) {
    xpLabel->setString(std::to_string(points) + "/" + std::to_string(needed));
    shownXp = points;
    shownNeed = needed;
}

void ExperienceDisplayer::increaseXpDisplayedByValue(int value) {
    shownXp += value;
    setXPValues(shownXp, shownNeed);
}

void ExperienceDisplayer::setLevelDisplayed(int level) {
    levelLabel->setString(formatWithOneInteger(TolvanI18n::tr("levelUser"), level));
    levelNumber->setString(std::to_string(level));
    shownLevel = level;
    shownNeed = UserProgress::getTotalXPForNextLvl(level);
}

void ExperienceDisplayer::increaseLevelDisplayed() {
    setLevelDisplayed(shownLevel + 1);
}

void ExperienceDisplayer::setValues(int level, int points, int needed) {
    xpBar->setScaleX(fill(points, needed));
    setLevelDisplayed(level);
    setXPValues(points, needed);
}

void ExperienceDisplayer::goToValues(int level, int gained, int need, bool leveledUp) {
    std::vector<FiniteTimeAction*> steps;
    if (!leveledUp) {
        const int target = shownXp + gained;
        xpBar->runAction(ScaleTo::create(1.0f, fill(target, need), 1.0f));
        appendCounting(steps, 9, 0.1f, [this, gained] { increaseXpDisplayedByValue(gained / 10); });
        steps.push_back(CallFunc::create([this, target, need] { setXPValues(target, need); }));
        runAction(Sequence::create(steps));
        return;
    }

    // The same walk by which the stored progress added the points: left ends as the points
    // towards the next level, levels as the user levels gained.
    int remaining = shownNeed - shownXp;
    int levels = 0;
    int left = gained;
    while (left >= remaining && levels < kMostLevelsAnimated) {
        ++levels;
        left -= remaining;
        remaining = UserProgress::getTotalXPForNextLvl(shownLevel + levels);
    }

    std::vector<FiniteTimeAction*> bar;
    for (int i = 0; i < levels; ++i) {
        bar.push_back(ScaleTo::create(1.0f, 1.0f, 1.0f));
        bar.push_back(ScaleTo::create(0.2f, 0.0f, 1.0f));
    }
    bar.push_back(ScaleTo::create(1.0f, fill(left, need), 1.0f));
    xpBar->runAction(Sequence::create(bar));

    // Each level gained counts up to its own need, shows it full, and starts the next one
    // empty; the points shown never pass what the level needs.
    int from = std::clamp(shownXp, 0, std::max(0, shownNeed));
    for (int i = 0; i < levels; ++i) {
        const int levelNeed =
            i == 0 ? shownNeed : UserProgress::getTotalXPForNextLvl(shownLevel + i);
        const int start = from;
        for (int k = 1; k <= kCountSteps; ++k) {
            const int shown = start + (levelNeed - start) * k / kCountSteps;
            steps.push_back(
                CallFunc::create([this, shown, levelNeed] { setXPValues(shown, levelNeed); }));
            steps.push_back(DelayTime::create(kCountStepSeconds));
        }
        steps.push_back(CallFunc::create([this] {
            increaseLevelDisplayed();
            setXPValues(0, shownNeed);
        }));
        steps.push_back(DelayTime::create(kLevelPauseSeconds));
        from = 0;
    }
    const int end = std::clamp(left, 0, std::max(0, need));
    steps.push_back(CallFunc::create([this, level, need] {
        setLevelDisplayed(level);
        setXPValues(0, need);
    }));
    appendCounting(steps, 9, kCountStepSeconds,
                   [this, end] { increaseXpDisplayedByValue(end / 10); });
    steps.push_back(CallFunc::create([this, end, need] { setXPValues(end, need); }));
    runAction(Sequence::create(steps));
}
