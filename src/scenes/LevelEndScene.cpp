#include "scenes/LevelEndScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/LevelPayout.h"
#include "data/TolvanI18n.h"
#include "data/UserProgress.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/FormatPath.h"
#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "game/LevelResult.h"
#include "scenes/Roulette.h"
#include "scenes/SceneRegistry.h"
#include "ui/ExperienceDisplayer.h"
#include "ui/ShellKit.h"

using namespace engine;
using namespace shell_kit;

namespace {

constexpr const char* kWoman = "images/UI/LevelEndScreen/woman%d.png";
constexpr const char* kCaptain = "images/UI/LevelEndScreen/captain%d.png";
// Where the coin panel comes to rest on the backdrop: on the bare wall under the left
// porthole, clear of the wanted poster, the experience bar and the two at the desk.
constexpr float kCoinPanelX = 0.22f;
constexpr float kCoinPanelY = 0.47f;

// Puts the child at a fraction of the parent's size and adds it there. dy is a further shift in
// plain units, used to park the panels half a screen higher until their turn comes.
void place(Node* parent, Node* child, float fx, float fy, float dy, int z) {
    const Size size = parent->getContentSize();
    child->setPosition(fx * size.width, fy * size.height + dy);
    parent->addChild(child, z);
}

}  // namespace

LevelEndScene* LevelEndScene::createLevelEndScene(int coins, int score, int maxScore,
                                                  int startIsland) {
    LevelEndScene* scene = createWith<LevelEndScene>([&](LevelEndScene* s) {
        return s->Scene::init() && s->initLevelEndScene(coins, score, maxScore, startIsland);
    });
    // The ceremony depends on update(), so the per-frame call is switched on once the scene has
    // been built.
    if (scene) scene->scheduleUpdate();
    return scene;
}

engine::Scene* LevelEndScene::createFor(const LevelResult& result) {
    LevelEndScene* scene = createLevelEndScene(result.runCoins, result.runScore, result.runMaxScore,
                                               result.startIsland);
    if (scene) scene->newBest_ = result.newBest;
    return scene;
}

bool LevelEndScene::initLevelEndScene(int coins, int score, int maxScore, int island) {
    endStep_ = 0;
    runCoins_ = coins;
    runScore_ = static_cast<float>(score);
    runMaxScore_ = static_cast<float>(maxScore);
    startIsland_ = island;
    startDelay_ = kStartDelay;
    visibleSize_ = Stage::instance().getVisibleSize();
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;

    background_ = makeSprite("images/UI/LevelEndScreen/background.png");
    const Size bg = background_->getContentSize();
    background_->setPosition(0.5f * w, h - 0.5f * bg.height);
    addChild(background_, 0);

    // The woman's three looks, framed alike by the first one's size.
    std::vector<std::string> looks;
    for (int i = 1; i <= 3; ++i) {
        looks.push_back(engine::formatPath(kWoman, i));
        TextureCache::instance().addImage(looks.back());
    }
    womanPicture_ = makeSprite(looks.front());
    place(background_, womanPicture_, 0.41f, 0.45f, 0.0f, 1);
    const Rect frame = womanPicture_->getTextureRect();
    if (Animate* animation =
            Animate::create(looks, 0.2f, {0.0f, 0.0f, frame.size.width, frame.size.height})) {
        womanPicture_->runAction(RepeatForever::create(animation));
    }

    captainPicture_ = makeSprite(engine::formatPath(kCaptain, 2));
    place(background_, captainPicture_, 0.66f, 0.5f, 0.0f, 1);

    place(background_, makeSprite("images/UI/LevelEndScreen/sheets.png"), 0.5f, 0.25f, 0.0f, 2);

    dial_ = Roulette::createRoulette();
    if (dial_) place(background_, dial_, 0.55f, 0.84f, 0.0f, 2);

    xpDisplay_ = ExperienceDisplayer::createExperienceDisplayer();
    if (xpDisplay_) {
        // Waits above its place, hidden: a window taller than the view shows what lies above
        // the view in its bar, and the panel must not hang there before it drops in.
        place(background_, xpDisplay_, 0.5f, 0.86f, 0.5f * h, 2);
        xpDisplay_->setVisible(false);
    }

    nextButton_ = makeButton("images/UI/Next.png");
    const Size button = nextButton_->getContentSize();
    nextButton_->setPosition(w - 0.6f * button.width, 0.6f * button.height);
    nextButton_->setVisible(false);
    onPressAndRelease(nextButton_, [this] { next(); });
    addChild(nextButton_, 4);
    // Enter and Space press Next once it shows.
    if (KeyboardNavigation* keys = KeyboardNavigation::create()) {
        keys->setMainButton(nextButton_);
        addChild(keys);
    }

    coinPanel_ = makeSprite("images/UI/scoreBackground.png");
    // Waits a whole screen above its place, out of sight, until it drops in.
    place(background_, coinPanel_, kCoinPanelX, kCoinPanelY, h, 4);
    coinPanel_->setVisible(false);
    const Size panel = coinPanel_->getContentSize();
    coinLabel_ = Label::create(std::to_string(Inventory::getCurrentCoins()), kGameFont, 100.0f);
    coinLabel_->setAlignment(TextAlignment::Left);
    coinLabel_->enableOutline({0, 0, 0, 255}, 4);
    coinLabel_->setPosition(0.6f * panel.width, 0.5f * panel.height);
    coinPanel_->addChild(coinLabel_);
    Sprite* bag = makeSprite("images/UI/coin_bag.png");
    bag->setPosition(0.25f * panel.width, 0.5f * panel.height);
    coinPanel_->addChild(bag);

    // The level is paid for as soon as it is won, in one step, so that a player who closes the
    // game during the ceremony keeps what he won; the panels made above show the values from
    // before, and the ceremony counts up to the new ones.
    leveledUp_ = LevelPayout::pay(runCoins_, score);
    return true;
}

// The second factor is the share of the five islands played: 1 when starting at island 1, 0.2 when
// starting at island 5. For 80 of 100 points from island 3 the result is 0.8 * 0.6 = 0.48.
float LevelEndScene::bravery(float score, float maxScore, int island) {
    if (maxScore <= 0.0f) return 0.0f;
    return (score / maxScore) * (static_cast<float>(6 - island) / 5.0f);
}

int LevelEndScene::rating(float score, float maxScore, int island) {
    if (maxScore <= 0.0f) return 3;  // nothing could be scored: no bravery shown
    // bravery > 2/3 exactly when 3 s (6 - i) > 10 m; in doubles the products of whole scores are
    // exact, so the boundaries do not depend on rounding.
    const double weighed = 3.0 * static_cast<double>(score) * (6 - island);
    const double level = 5.0 * static_cast<double>(maxScore);
    // The same run, 80 of 100 from island 3, gives 720 against a level of 500: not above 1000 but
    // above 500, so it rates 2. The comparisons are strict, so exactly two thirds also rates 2.
    if (weighed > 2.0 * level) return 1;
    if (weighed > level) return 2;
    return 3;
}

float LevelEndScene::handAngle(float score, float maxScore, int island) {
    // A bravery of 0.48 stops the hand at 86.4 degrees. The clamp keeps the hand on the dial if
    // the score exceeds the maximum or is negative.
    return std::clamp(bravery(score, maxScore, island) * 180.0f, 0.0f, 180.0f);
}

void LevelEndScene::update(float dt) {
    if (startDelay_ > 0.0f) startDelay_ = std::max(0.0f, startDelay_ - dt);
    if (startDelay_ == 0.0f && endStep_ == 0) {
        startDelay_ = -1.0f;
        showRating();
        if (newBest_) celebrateNewBest();
        endStep_ = 1;
        return;
    }
    if (endStep_ == 1) {
        startPanels();
        endStep_ = 2;
    }
    if (endStep_ == 2 && coinPanel_->getNumberOfRunningActions() == 0) {
        payCoins();
        endStep_ = 3;
    }
    if (endStep_ == 3 && (!xpDisplay_ || xpDisplay_->getNumberOfRunningActions() == 0)) {
        payExperience();
        endStep_ = 4;
    }
    if (endStep_ == 4 && !nextButton_->isVisible()) nextButton_->setVisible(true);
}

void LevelEndScene::showRating() {
    const int rated = rating(runScore_, runMaxScore_, startIsland_);
    if (dial_) dial_->rotateHandToAngle(handAngle(runScore_, runMaxScore_, startIsland_));
    womanPicture_->stopAllActions();
    womanPicture_->setTexture(engine::formatPath(kWoman, rated));
    captainPicture_->stopAllActions();
    captainPicture_->setTexture(engine::formatPath(kCaptain, rated));
}

void LevelEndScene::celebrateNewBest() {
    if (newBestLabel_) return;
    newBestLabel_ = makeLabel(TolvanI18n::tr("newBest"), 90.0f);
    newBestLabel_->setTextColor({255, 214, 90, 255});
    newBestLabel_->enableOutline({40, 24, 16, 255}, 6);
    place(background_, newBestLabel_, 0.5f, 0.925f, 0.0f, 6);
    // It bursts in over the rating, holds while the dial settles, and makes way for the panels.
    // It fades out but stays on the scene, so that the field never points at a freed label.
    newBestLabel_->setScale(0.2f);
    newBestLabel_->runAction(
        Sequence::create({ScaleTo::create(0.18f, 1.2f), ScaleTo::create(0.12f, 1.0f),
                          DelayTime::create(1.5f), FadeOut::create(0.3f)}));
    SoundPlayer::instance().playEffect(kNewBestSound);
}

void LevelEndScene::startPanels() {
    const float half = 0.5f * visibleSize_.height;
    if (dial_) {
        dial_->runAction(Sequence::create(
            {DelayTime::create(2.0f), MoveBy::create(0.2f, {0.0f, half}), RemoveSelf::create()}));
        dial_ = nullptr;  // it removes itself
    }
    coinPanel_->runAction(Sequence::create({DelayTime::create(2.0f), Show::create(),
                                            MoveBy::create(0.2f, {0.0f, -visibleSize_.height}),
                                            DelayTime::create(2.0f)}));
}

void LevelEndScene::payCoins() {
    // Paid when the scene was made; the experience is shown when its panel is in.
    coinLabel_->setString(std::to_string(Inventory::getCurrentCoins()));

    Label* gain = makeLabel("+" + std::to_string(runCoins_), 50.0f);
    gain->enableOutline({0, 0, 0, 255}, 3);
    gain->setPosition(coinPanel_->getPosition());
    background_->addChild(gain, 4);
    gain->runAction(Sequence::create(
        {MoveBy::create(2.0f, {0.0f, 150.0f}), FadeOut::create(2.0f), RemoveSelf::create()}));

    if (xpDisplay_) {
        xpDisplay_->runAction(Sequence::create(
            {DelayTime::create(5.0f), Show::create(),
             MoveBy::create(0.2f, {0.0f, -0.5f * visibleSize_.height}), DelayTime::create(1.0f)}));
    }
}

void LevelEndScene::payExperience() {
    const int points = static_cast<int>(runScore_);
    const int level = UserProgress::getUserLevel();
    if (xpDisplay_) {
        xpDisplay_->goToValues(level, points, UserProgress::getTotalXPForNextLvl(level),
                               leveledUp_);
    }
}

void LevelEndScene::next() {
    if (leaving_ || endStep_ < 4) return;
    leaving_ = true;
    LevelManager::goToNextLevel();
    Stage& stage = Stage::instance();
    if (stage.getSceneCount() > 1) {
        stage.popScene();
    } else if (Scene* map = SceneRegistry::make(scene_names::kMap)) {
        // Started without the map below (a run from the command line): build it.
        stage.replaceScene(map);
    }
}
