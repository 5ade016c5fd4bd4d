#include "game/GameScene.h"

#include <string>
#include <vector>

#include "data/IslandInfo.h"
#include "data/IslandRecord.h"
#include "data/LevelManager.h"
#include "data/LevelsInfo.h"
#include "data/ObjectInfo.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/FormatPath.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Stage.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Settings.h"
#include "game/Captain.h"
#include "game/FairyPirate.h"
#include "game/GameObjectFactory.h"
#include "game/RunStats.h"
#include "game/WeaponRescue.h"
#include "objects/BaseGameObject.h"
#include "objects/GameTags.h"
#include "objects/items/PirateAngel.h"
#include "ui/GUI.h"
#include "ui/GameOver.h"
#include "ui/PauseMenu.h"

using namespace engine;

namespace {

constexpr float kGravityFactor = 40.0f;
constexpr float kSweepInterval = 0.2f;
constexpr float kBossMagicDelay = 5.0f;
constexpr float kNextIslandWait = 3.5f;
constexpr float kLoseScreenDelay = 4.0f;
constexpr int kHurtBleedTicks = 15;
constexpr int kLoseScreenActionTag = 4004;

// A timer that runs counts down to exactly 0, never past it; 0 and the idle -1 stay put.
void countDown(float& value, float dt) {
    if (value <= 0.0f) return;
    value = value > dt ? value - dt : 0.0f;
}

GameScene::LevelEndSceneMaker levelEndSceneMaker = nullptr;

}  // namespace

void GameScene::setLevelEndSceneMaker(LevelEndSceneMaker maker) {
    levelEndSceneMaker = maker;
}

GameScene* GameScene::createScene() {
    GameScene* scene = createWith<GameScene>([](GameScene* made) { return made->initGameScene(); });
    if (!scene) return nullptr;
    if (PhysicsWorld* world = scene->getPhysicsWorld()) {
        world->setGravity(world->getGravity() * kGravityFactor);
    }
    return scene;
}

GameScene::~GameScene() = default;

GameScene* GameScene::getRunning() {
    return dynamic_cast<GameScene*>(Stage::instance().getRunningScene());
}

PhysicsWorld* GameScene::getPhysicsWorld() const {
    return PhysicsWorld::of(this);
}

int GameScene::getLevel() const {
    return islandInfo ? islandInfo->level : 0;
}

int GameScene::getIsland() const {
    return islandInfo ? islandInfo->island : 0;
}

bool GameScene::initGameScene() {
    if (!Scene::init()) return false;
    setWorld(PhysicsWorld::create());

    IslandInfo* island = LevelsInfo::getLevelInfo(LevelManager::getCurrentLevelIslandKey());
    if (!island) {
        // The tables are expected to hold every island; a broken one falls back to the first.
        reportProblem("no level content for island " + LevelManager::getCurrentLevelIslandKey() +
                      ", playing 1-1 instead");
        island = LevelsInfo::getLevelInfo("1-1");
    }
    serveIsland(island);
    startIsland = getIsland();

    visibleSize = Stage::instance().getVisibleSize();
    visibleOrigin = Stage::instance().getVisibleOrigin();

    gameOver = false;
    spawnWait = 0.0f;
    bossMagicCountdown = -1.0f;
    splashPoint = Vec2{};
    bleedTicks = 0;

    SoundPlayer::instance().preloadEffect("sounds/bite.mp3");
    SoundPlayer::instance().playBackgroundMusic("sounds/pirateMusic.mp3", true);

    setupEnvironment();
    setupRopeSystem();

    setupOverlays();
    setupTouchListeners();
    setupContactListener();
    setupKeyboardListener();
    setupIsleBanners();
    setupFairy();
    if (WeaponRescue* rescue = WeaponRescue::createWeaponRescue(this)) addChild(rescue);

    scheduleUpdate();
    return true;
}

// The HUD, the pause menu and the game-over panel, at the centre of the visible area; the run
// carries on without any that could not be made.
void GameScene::setupOverlays() {
    const Vec2 centre = visibleOrigin + visibleSize.toVec2() / 2.0f;
    gui = GUI::createGUI(this);
    if (gui) {
        gui->setPosition(centre);
        addChild(gui, kZOverlay);
    }
    pauseMenu = PauseMenu::createPauseMenu(this);
    if (pauseMenu) {
        pauseMenu->setVisible(false);
        pauseMenu->setPosition(centre);
        addChild(pauseMenu, kZOverlay);
    }
    gameOverPanel = GameOver::create(this);
    if (gameOverPanel) {
        gameOverPanel->setVisible(false);
        gameOverPanel->setPosition(centre);
        addChild(gameOverPanel, kZOverlay);
    }
}

// The banners of the level's five islands, shown as each island begins.
void GameScene::setupIsleBanners() {
    const int level = islandInfo ? islandInfo->level : LevelManager::getCurrentLevel();
    for (int i = 1; i <= 5; ++i) {
        Sprite* banner =
            Sprite::create(engine::formatPath("images/UI/LevelSelection/isle%d-%d.png", level, i));
        // A missing banner picture keeps its place in the list so that index island - 1 holds.
        isleSprites.pushBack(banner ? banner : Sprite::create());
    }
}

// The fairy waits off screen on the right until an island ends or the captain needs healing.
void GameScene::setupFairy() {
    fairy = FairyPirate::createFairyPirate(this);
    if (!fairy) return;
    const Vec2 home{1.5f * visibleSize.width, 0.5f * visibleSize.height};
    fairy->homePosition = home;
    fairy->setPosition(home);
    addChild(fairy, kZFront);
}

bool GameScene::isFairyBusy() const {
    return fairy && fairy->getNumberOfRunningActions() > 0;
}

void GameScene::serveIsland(IslandInfo* island) {
    islandInfo = island;
    islandScoreFrom = runScore;
    if (islandInfo) islandInfo->printSequencesInfo();
}

void GameScene::update(float dt) {
    elapsed += dt;
    updateRopeSystem();
    updateTimers(dt);
    addClouds(dt);
    refreshDropEffects();
    updateBleeding(dt);
    splashWater();
    addRandomDecoration(dt);
    updateGameObjects();

    if (bossMagicCountdown == 0.0f) {
        if (fairy) {
            fairy->doBossLvlMagic();
        } else {
            healPirate();
        }
        bossMagicCountdown = -1.0f;
        return;
    }
    const bool bossStage = getIsland() == 5 || getChildByTag(TagBoss) != nullptr;
    if (bossStage && captain && captain->lifesLeft <= 2 && !isFairyBusy() &&
        bossMagicCountdown == -1.0f) {
        bossMagicCountdown = kBossMagicDelay;
    }
}

void GameScene::updateTimers(float dt) {
    countDown(spawnWait, dt);
    countDown(bossMagicCountdown, dt);
    countDown(sweepTimer, dt);
}

void GameScene::stopTime() {
    if (PhysicsWorld* world = getPhysicsWorld()) world->setSpeed(0.0f);
    for (Node* child : std::vector<Node*>(getChildren())) child->pause();
}

void GameScene::pauseGame() {
    stopTime();
    if (pauseMenu) pauseMenu->setVisible(true);
    pause();
}

void GameScene::resumeGame() {
    if (PhysicsWorld* world = getPhysicsWorld()) world->setSpeed(1.0f);
    resume();
    for (Node* child : std::vector<Node*>(getChildren())) child->resume();
    if (pauseMenu) pauseMenu->setVisible(false);
}

void GameScene::showLoseScreen() {
    stopTime();
    pause();
    if (gameOverPanel) {
        gameOverPanel->showScore(runScore);
        gameOverPanel->setVisible(true);
    }
}

void GameScene::onFrameResized(Rect frame) {
    if (gui) gui->followFrame(frame);
    if (pauseMenu) pauseMenu->followFrame(frame);
}

void GameScene::restart() {
    runScore = 0;
    islandScoreFrom = 0;
    runMaxScore = 0;
    runCoins = 0;
    gameOver = false;
    // A restart in the seconds before the lose panel (from the pause menu) must not be followed
    // by the panel of the run it ended.
    stopActionByTag(kLoseScreenActionTag);
    if (captain) captain->reset();
    spawnWait = 0.0f;
    if (fairy) fairy->resetFairy();
    if (gui) gui->restart();
    if (pauseMenu) pauseMenu->setVisible(false);
    if (gameOverPanel) gameOverPanel->setVisible(false);
    resumeGame();
    if (islandInfo) {
        islandInfo->reset();
        // A restart during the fairy's end-of-island flight cancels the move on, but the stored
        // island was already advanced when this island ended: put it back on the island being
        // replayed, or the next one would be skipped when this one ends again.
        if (LevelManager::getCurrentIsland() != islandInfo->island)
            LevelManager::setCurrentIsland(islandInfo->island);
    }
    for (Node* child : std::vector<Node*>(getChildren())) {
        if (child->getName() != kGameObjectName) continue;
        child->unscheduleUpdate();
        removeChild(child);
    }
}

void GameScene::checkGameOver() {
    if (!captain || captain->lifesLeft != 0) return;
    gameOver = true;
    RunStats::gameOver();
    if (gameOverPanel) gameOverPanel->lose();
    Action* loseScreen = Sequence::create(
        {DelayTime::create(kLoseScreenDelay), CallFunc::create([this] { showLoseScreen(); })});
    loseScreen->setTag(kLoseScreenActionTag);
    runAction(loseScreen);
    if (Node* angel = PirateAngel::createPirateAngel()) {
        angel->setPosition(captain->getPositionX(), 0.0f);
        addChild(angel, kZPlay);
        angel->runAction(Sequence::create(
            {MoveBy::create(2.0f, Vec2{0.0f, 1.1f * visibleSize.height}), RemoveSelf::create()}));
    }
}

void GameScene::goToNextIsland() {
    LevelManager::setFirstTime(false);
    healPirate();
    if (captain) captain->addEnergy(10.0f);
    IslandInfo* next = LevelsInfo::getLevelInfo(LevelManager::getCurrentLevelIslandKey());
    if (next) {
        serveIsland(next);
    } else {
        reportProblem("no level content for island " + LevelManager::getCurrentLevelIslandKey());
    }
    const int level = LevelManager::getCurrentLevel();
    const int island = LevelManager::getCurrentIsland();
    if (LevelManager::isLevelIslandLocked(level, island)) {
        LevelManager::setLastLevelIslandUnlocked(level, island);
    }
    spawnWait = kNextIslandWait;
    if (gui) gui->updateCurrentIsland();

    const int index = getIsland() - 1;
    if (index >= 0 && index < static_cast<int>(isleSprites.size())) {
        Sprite* banner = isleSprites.at(static_cast<std::size_t>(index));
        if (!banner->getParent()) {
            banner->stopAllActions();
            banner->setAnchorPoint(Vec2{0.5f, 0.0f});
            banner->setScale(2.0f);
            banner->setPosition(1.2f * visibleSize.width, 0.1f * visibleSize.height);
            animateDecoration(banner, false);
            addChild(banner, kZBackground);
        }
    }
}

void GameScene::healPirate() {
    if (!captain || captain->isDead()) return;
    if (Sprite* sparkle = Sprite::create("images/Effects/magic.png")) {
        sparkle->setPosition(captain->getPosition());
        addChild(sparkle, kZFront);
        sparkle->runAction(Sequence::create(
            {DelayTime::create(0.5f), FadeOut::create(0.5f), RemoveSelf::create()}));
    }
    captain->healPirate();
    captain->addEnergy(5.0f);
    if (gui) {
        gui->showLifes(captain->lifesLeft);
        gui->enableAttackButton(true);
    }
}

void GameScene::hurtPirate() {
    if (!captain) return;
    captain->loseLife();
    RunStats::lifeLost();
    if (gui) {
        gui->showLifes(captain->lifesLeft);
        if (captain->lifesLeft <= 2) gui->enableAttackButton(false);
    }
    SoundPlayer::instance().playEffect(
        engine::formatPath("sounds/pain%d.mp3", Random::integer(1, 5)));
    bleedTicks = kHurtBleedTicks;
}

void GameScene::updateEnergyInfo() {
    if (captain && gui) gui->updateEnergy(captain->getEnergyPercent());
}

void GameScene::updateAmmo(float fraction) {
    if (gui) gui->updateAmmo(fraction);
}

void GameScene::updateBossLife(float fraction) {
    if (gui) gui->updateBossLife(fraction);
}

void GameScene::addThrownObject(Node* thrown) {
    addChild(thrown, kZPlay);
}

void GameScene::attack() {
    if (captain) captain->attack();
}

void GameScene::leaveGame() {
    Stage& stage = Stage::instance();
    if (stage.getSceneCount() > 1) {
        stage.popScene();
    } else {
        // Started straight into the game: there is no map to go back to.
        stage.end();
    }
}

void GameScene::setupTouchListeners() {
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    TouchDispatcher::instance().addListener(listener, this);
}

bool GameScene::onTouchBegan(const Touch& touch) {
    if (!captain) return true;
    const bool allowed = captain->energy >= 1.0f && captain->getPositionY() <= visibleSize.height &&
                         captain->lifesLeft > 0;
    if (allowed) {
        const Vec2 target = convertToNodeSpace(touch.getLocation());
        const Vec2 direction = (target - captain->getPosition()).normalized();
        captain->jump2(direction);
        ropeReel.release();
        bleed(captain->getPosition());
        SoundPlayer::instance().playEffect(
            engine::formatPath("sounds/jump%d.mp3", Random::integer(1, 2)));
    } else {
        SoundPlayer::instance().playEffect("sounds/tired.mp3");
        if (gui) gui->failedJump();
    }
    return true;
}

void GameScene::onTouchEnded(const Touch& touch) {}

void GameScene::setupKeyboardListener() {
    // The keys must still be heard while the scene and its children are paused (to resume), so
    // the listener sits on a grandchild, which pausing the scene's children does not reach.
    Node* holder = Node::create();
    Node* keys = Node::create();
    holder->addChild(keys);
    addChild(holder, kZOverlay);
    KeyboardListener* listener = KeyboardListener::create();
    listener->onKeyPressed = [this](Key key) {
        if (gameOverPanel && gameOverPanel->isVisible()) return false;
        switch (key) {
            case Key::Space:
                if (isPaused() || gameOver) return false;
                attack();
                return true;
            case Key::Escape:
            case Key::P:
                if (isPaused()) {
                    resumeGame();
                } else if (!gameOver) {
                    pauseGame();
                }
                return true;
            default:
                return false;
        }
    };
    KeyboardDispatcher::instance().addListener(listener, keys);
}

void GameScene::updateGameObjects() {
    if (!gameOver && sweepTimer == 0.0f) {
        removeDeletableGameObjects();
        sweepTimer = kSweepInterval;
    }
    if (gameOver) return;
    // A wait for a kill or a pickup ends when nothing is left that could be killed or picked
    // up (an enemy that swam off unharmed, a parrot that flew away with its load): else the
    // island would stall for good.
    if (spawnWait < 0.0f && gameObjectsCount() == 0) spawnWait = 0.0f;
    if (spawnWait != 0.0f || !captain || !islandInfo) return;

    if (ObjectInfo* info = islandInfo->getNextObjectInfo()) {
        spawnWait = info->time;
        if (Node* object = GameObjectFactory::createGameObject(info, captain)) {
            addChild(object, kZPlay);
            object->resume();
            RunStats::objectSpawned();
        }
    } else {
        checkIslandEnd();
    }
    const float progress = islandInfo->getAdvancePercent();
    if (gui) gui->updateMinimap(progress < 0.0f ? 0.0f : progress);
}

void GameScene::checkIslandEnd() {
    const bool losing = gameOverPanel && gameOverPanel->isVisible();
    if (losing || gameObjectsCount() != 0 || isFairyBusy()) return;
    if (levelEndReported_) return;  // the level is over; the run stays where it is
    RunStats::islandFinished();
    bool moreIslands = false;
    {
        Settings::Transaction step;  // the island's record and its end are one store step
        recordIslandCleared();
        moreIslands = LevelManager::goToNextIsland();
    }
    if (moreIslands) {
        if (fairy) {
            fairy->doIslandEndMagic();
        } else {
            goToNextIsland();
        }
    } else {
        finishLevel();
    }
}

void GameScene::recordIslandCleared() {
    if (!islandInfo) return;
    auto pointsOf = [this](const std::string& type) {
        return GameObjectFactory::mostPointsOf(type, captain);
    };
    const int weapon = captain ? captain->getWeaponScoreMultiplier() : 1;
    const int highest = IslandRecord::highestScore(*islandInfo, pointsOf) * weapon;
    const RunStats::IslandScore scored{islandInfo->level, islandInfo->island,
                                       runScore - islandScoreFrom, highest};
    RunStats::islandScored(scored);
    if (IslandRecord::recordCleared(scored.level, scored.island, scored.score, highest))
        newBestInRun = true;
}

void GameScene::finishLevel() {
    RunStats::levelFinished();
    const LevelResult result{runCoins, runScore, runMaxScore, startIsland, newBestInRun};
    if (Scene* levelEnd = levelEndSceneMaker ? levelEndSceneMaker(result) : nullptr) {
        Stage::instance().replaceScene(levelEnd);
        levelEndReported_ = true;
        return;
    }
    reportProblem("the level-end scene is not there yet: the run stays on its last island");
    levelEndReported_ = true;
}

int GameScene::gameObjectsCount() const {
    int count = 0;
    for (Node* child : getChildren()) {
        if (child->getName() == kGameObjectName) ++count;
    }
    return count;
}

void GameScene::removeDeletableGameObjects() {
    const int level = getLevel();
    const int multiplier = captain ? captain->getWeaponScoreMultiplier() : 1;
    for (Node* child : std::vector<Node*>(getChildren())) {
        if (child->getName() != kGameObjectName) continue;
        auto* object = dynamic_cast<BaseGameObject*>(child);
        if (!object || !object->toDelete) continue;
        if (object->score > 0) addPoints(object->score, object->getPosition());
        runMaxScore += object->getMaxScore() * level * multiplier;
        object->unscheduleUpdate();
        removeChild(object);
    }
}
