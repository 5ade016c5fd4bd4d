/*
 * Runs one level of the game: it builds the sea, rope, captain, overlays, contact rules and fairy,
 * then drives them from a per-tick update. The clock decides when the next object of the current
 * island is due; objects enter as named children of the scene, and the island ends when its list
 * has run out and none of them are left. Contacts go to the rules, whose outcome changes the spawn
 * wait or makes a splash, while captain hits come back through an event that takes a life and
 * checks for a lost run. The fairy's events move the run to its next island or heal the captain.
 * Setup order matters, since later parts take pointers and references to earlier ones.
 */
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
#include "engine/base/Invariant.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Stage.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Settings.h"
#include "game/Captain.h"
#include "game/ContactRules.h"
#include "game/FairyPirate.h"
#include "game/GameObjectFactory.h"
#include "game/IslandStallWatch.h"
#include "game/PadAiming.h"
#include "game/RunHints.h"
#include "game/RunOverlays.h"
#include "game/RunStats.h"
#include "game/SeaEffects.h"
#include "game/StayerRetreat.h"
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
// Seconds before the first object of a new island, while its banner comes in.
constexpr float kNextIslandWait = 3.5f;
// The rum the captain gets back when the run moves on to its next island, and with a healing.
constexpr float kNextIslandEnergy = 10.0f;
constexpr float kHealingEnergy = 5.0f;
constexpr float kLoseScreenDelay = 4.0f;
constexpr int kHurtBleedTicks = 15;
// Lets restart find and stop the delayed lose screen.
constexpr int kLoseScreenActionTag = 4004;

// Shared by all game scenes; while it is null, finishLevel has no scene to go to and only reports
// that.
LevelEndSceneMaker levelEndSceneMaker = nullptr;

}  // namespace

void GameScene::setLevelEndSceneMaker(LevelEndSceneMaker maker) {
    levelEndSceneMaker = maker;
}

GameScene* GameScene::createScene() {
    GameScene* scene = createWith<GameScene>([](GameScene* made) { return made->initGameScene(); });
    if (!scene) return nullptr;
    // The world is made in initGameScene, so its gravity can be scaled only after that has
    // succeeded.
    if (PhysicsWorld* world = scene->getPhysicsWorld()) {
        world->setGravity(world->getGravity() * kGravityFactor);
    }
    return scene;
}

GameScene::~GameScene() = default;

void GameScene::onFocusLost() {
    if (isPaused() || isGameOver()) return;
    pauseGame();
}

PhysicsWorld* GameScene::getPhysicsWorld() const {
    return PhysicsWorld::of(this);
}

bool GameScene::initGameScene() {
    if (!Scene::init()) return false;
    setWorld(PhysicsWorld::create());

    IslandInfo* island = LevelsInfo::getLevelInfo(LevelManager::getCurrentLevelIslandKey());
    if (!island) {
        // The tables are expected to hold every island; a broken one falls back to the first.
        reportProblem("no level content for island " + LevelManager::getCurrentLevelIslandKey() +
                      ", playing 1-1 instead");
        // This may be null as well; the lines below then take level and island from the
        // LevelManager, and no objects are spawned.
        island = LevelsInfo::getLevelInfo("1-1");
    }
    // The run's own level and island, read once here; the store may change under it later.
    progress_ = std::make_unique<RunProgress>(
        events_, island ? island->level : LevelManager::getCurrentLevel(),
        island ? island->island : LevelManager::getCurrentIsland());
    events_.islandEnded.subscribe([this](const IslandEnd& end) { recordIslandCleared(end); });
    // Starting from a full bottle makes the first fall to the low mark count as a crossing in
    // energyChanged.
    lastEnergy_ = Captain::kMaxEnergy;
    // Comes after progress_ is made, because serveIsland passes the level and island on to it.
    serveIsland(island);

    visibleSize = Stage::instance().getVisibleSize();
    visibleOrigin = Stage::instance().getVisibleOrigin();

    clock_.setGameOver(false);
    clock_.spawnNow();
    clock_.idleBossMagic();
    sea_ = std::make_unique<SeaEffects>(*this, *progress_, visibleSize, visibleOrigin);

    SoundPlayer::instance().preloadEffect("sounds/bite.mp3");
    SoundPlayer::instance().playBackgroundMusic("sounds/pirateMusic.mp3", true);

    sea_->setupEnvironment();
    // Needs the sea's boat to hang the rope from, and makes the captain whom the next line and the
    // contact rules use.
    setupRopeSystem();
    sea_->followCaptain(captain);

    // Must come before setupContactListener, which dereferences overlays_ to get the HUD.
    setupOverlays();
    setupTouchListeners();
    setupContactListener();
    setupKeyboardListener();
    setupPadAiming();
    setupIsleBanners();
    setupFairy();
    BRINEHOOK_ASSERT(progress_ && sea_ && rope_ && overlays_ && rules_,
                     "the play scene's parts are made before its first tick");
    if (WeaponRescue* rescue = WeaponRescue::createWeaponRescue(*this)) addChild(rescue);
    if (StayerRetreat* retreat = StayerRetreat::createStayerRetreat(*this)) addChild(retreat);
    if (IslandStallWatch* watch =
            IslandStallWatch::createIslandStallWatch(*this, *this, *progress_)) {
        addChild(watch);
    }
    if (RunHints* hints =
            RunHints::createRunHints(*this, events_, *progress_, *overlays_, visibleSize)) {
        addChild(hints, play_layers::kFront);
    }

    // Comes last because update uses the sea, rope, overlays and progress without null checks.
    scheduleUpdate();
    return true;
}

// The HUD, the pause menu and the game-over panel, at the centre of the visible area; the run
// carries on without any that could not be made.
void GameScene::setupOverlays() {
    overlays_ =
        std::make_unique<RunOverlays>(*this, *this, visibleOrigin + visibleSize.toVec2() / 2.0f);
}

// The banners of the level's five islands, shown as each island begins.
void GameScene::setupIsleBanners() {
    const int level = progress_->getLevel();
    for (int i = 1; i <= LevelManager::kIslandsPerLevel; ++i) {
        Sprite* banner =
            Sprite::create(engine::formatPath("images/UI/LevelSelection/isle%d-%d.png", level, i));
        // A missing banner picture keeps its place in the list so that index island - 1 holds.
        isleSprites.pushBack(banner ? banner : Sprite::create());
    }
}

// The fairy waits off screen on the right until an island ends or the captain needs healing.
void GameScene::setupFairy() {
    fairy = FairyPirate::createFairyPirate(visibleSize);
    if (!fairy) return;
    // Half a screen beyond the right edge, which is also where the last move of her flight ends.
    fairy->setHome({1.5f * visibleSize.width, 0.5f * visibleSize.height});
    fairy->islandMagicCast.subscribe([this] { goToNextIsland(); });
    fairy->healingCast.subscribe([this] { healPirate(); });
    addChild(fairy, play_layers::kFront);
}

bool GameScene::isFairyBusy() const {
    return fairy && fairy->getNumberOfRunningActions() > 0;
}

// Makes an island the one that objects are taken from. With null, updateGameObjects stops before
// spawning anything.
void GameScene::serveIsland(IslandInfo* island) {
    islandInfo = island;
    if (!islandInfo) return;
    islandInfo->printSequencesInfo();
    if (progress_) progress_->playIsland(islandInfo->level, islandInfo->island);
}

// Effects and rope move on before the objects are handled, and the clock ticks before anyone asks
// it what is due.
void GameScene::update(float dt) {
    sea_->advance(dt);
    updateRopeSystem();
    clock_.tick(dt);
    sea_->addClouds(dt);
    sea_->refreshDropEffects();
    sea_->updateBleeding(dt);
    sea_->splashWater();
    sea_->addRandomDecoration(dt, clock_.isGameOver());
    updateGameObjects();

    if (clock_.isBossMagicDue()) {
        if (fairy) {
            fairy->doBossLvlMagic();
        } else {
            healPirate();
        }
        // Back to idle in the same tick, so one wait gives one healing. While the fairy is still
        // on her way, isFairyBusy keeps the check below from starting another.
        clock_.idleBossMagic();
        return;
    }
    const bool bossStage = progress_->getIsland() == LevelManager::kIslandsPerLevel ||
                           getChildByTag(TagBoss) != nullptr;
    // The fairy heals a captain who has lost his arm on a boss stage: without it he could
    // never win there.
    if (bossStage && captain && !Captain::hasArmAt(captain->getLifesLeft()) && !isFairyBusy() &&
        clock_.isBossMagicIdle()) {
        clock_.startBossMagic();
    }
}

// Stops the physics world and the scene's children, but not the scene itself; both callers add
// pause() for that.
void GameScene::stopTime() {
    if (PhysicsWorld* world = getPhysicsWorld()) world->setSpeed(0.0f);
    // Walks over a copy, so a change to the child list during the loop cannot upset it.
    for (Node* child : std::vector<Node*>(getChildren())) child->pause();
}

void GameScene::pauseGame() {
    stopTime();
    overlays_->showPauseMenu(true);
    // The scene's own pause also holds its update and its actions, among them the countdown to the
    // lose screen.
    pause();
}

void GameScene::resumeGame() {
    if (PhysicsWorld* world = getPhysicsWorld()) world->setSpeed(1.0f);
    resume();
    for (Node* child : std::vector<Node*>(getChildren())) child->resume();
    overlays_->showPauseMenu(false);
}

void GameScene::showLoseScreen() {
    stopTime();
    pause();
    overlays_->showLoseScreen(progress_->getRunScore());
}

void GameScene::onFrameResized(Rect frame) {
    // A resize can be reported before setupOverlays has run.
    if (overlays_) overlays_->followFrame(frame);
}

// Starts the run again in the same scene instead of building a new one. It serves both the pause
// menu and the lose panel, so it also has to undo the pause.
void GameScene::restart() {
    progress_->restart();
    clock_.setGameOver(false);
    // A restart in the seconds before the lose panel (from the pause menu) must not be followed
    // by the panel of the run it ended.
    stopActionByTag(kLoseScreenActionTag);
    if (captain) {
        captain->reset();
        events_.livesChanged.emit(captain->getLifesLeft());
    }
    clock_.spawnNow();
    if (fairy) fairy->resetFairy();
    overlays_->restart();
    resumeGame();
    if (islandInfo) islandInfo->reset();
    // A copy of the list again, because removeChild changes the real one while the loop runs.
    // Banners, overlays and the captain do not carry the object name and stay.
    for (Node* child : std::vector<Node*>(getChildren())) {
        if (child->getName() != kGameObjectName) continue;
        child->unscheduleUpdate();
        removeChild(child);
    }
}

// Does nothing until the last life is gone. Then it stops play on the clock but leaves the scene
// running, so that the angel can rise before the panel comes.
void GameScene::checkGameOver() {
    if (!captain || captain->getLifesLeft() != 0) return;
    clock_.setGameOver(true);
    RunStats::gameOver();
    overlays_->lose();
    Action* loseScreen = Sequence::create(
        {DelayTime::create(kLoseScreenDelay), CallFunc::create([this] { showLoseScreen(); })});
    loseScreen->setTag(kLoseScreenActionTag);
    runAction(loseScreen);
    if (Node* angel = PirateAngel::createPirateAngel()) {
        angel->setPosition(captain->getPositionX(), 0.0f);
        addChild(angel, play_layers::kPlay);
        // The angel starts at y = 0 and climbs 1.1 screen heights in two seconds, so it is gone
        // before the lose screen stops all actions at four seconds.
        angel->runAction(Sequence::create(
            {MoveBy::create(2.0f, Vec2{0.0f, 1.1f * visibleSize.height}), RemoveSelf::create()}));
    }
}

// Moves the run on within the same scene. It is called by the fairy's event halfway through her
// flight, or straight from checkIslandEnd when there is no fairy.
void GameScene::goToNextIsland() {
    LevelManager::setFirstTime(false);
    // A captain who is alive gets rum twice here: 5 from the healing and then the 10 of the next
    // line.
    healPirate();
    if (captain) captain->addEnergy(kNextIslandEnergy);
    // The run moves on from its own island, whatever the store holds as current by now.
    progress_->goToNextIsland();
    BRINEHOOK_ASSERT(
        progress_->getIsland() >= 1 && progress_->getIsland() <= LevelManager::kIslandsPerLevel,
        "the run's island stays within its level");
    const std::string key =
        engine::formatPath("%d-%d", progress_->getLevel(), progress_->getIsland());
    if (IslandInfo* next = LevelsInfo::getLevelInfo(key)) {
        // Replaces the finished island's list. If the content is missing, the old list stays in
        // place.
        serveIsland(next);
    } else {
        reportProblem("no level content for island " + key);
    }
    clock_.setSpawnWait(kNextIslandWait);
    overlays_->updateCurrentIsland();

    // Islands count from 1 and the banner list from 0, so island 3 uses index 2.
    const int index = progress_->getIsland() - 1;
    if (index >= 0 && index < static_cast<int>(isleSprites.size())) {
        Sprite* banner = isleSprites.at(static_cast<std::size_t>(index));
        // A banner that is still in the scene already has a parent and must not be added a second
        // time.
        if (!banner->getParent()) {
            banner->stopAllActions();
            banner->setAnchorPoint(Vec2{0.5f, 0.0f});
            banner->setScale(2.0f);
            // Begins a fifth of a screen beyond the right edge, so that it comes into view instead
            // of popping up.
            banner->setPosition(1.2f * visibleSize.width, 0.1f * visibleSize.height);
            sea_->animateDecoration(banner, false);
            addChild(banner, play_layers::kBackground);
        }
    }
}

void GameScene::healPirate() {
    // Healing does not bring back a dead captain, even when the fairy casts it after his last life
    // is lost.
    if (!captain || captain->isDead()) return;
    if (Sprite* sparkle = Sprite::create("images/Effects/magic.png")) {
        sparkle->setPosition(captain->getPosition());
        addChild(sparkle, play_layers::kFront);
        sparkle->runAction(Sequence::create(
            {DelayTime::create(0.5f), FadeOut::create(0.5f), RemoveSelf::create()}));
    }
    // Lives are given back before the HUD and the listeners are told, so both get the new count.
    // From two lives he comes to four, and so has his weapon arm again.
    captain->healPirate();
    captain->addEnergy(kHealingEnergy);
    overlays_->showLifes(captain->getLifesLeft(), true);
    events_.livesChanged.emit(captain->getLifesLeft());
}

void GameScene::hurtPirate() {
    if (!captain) return;
    // The life goes first; everything below reads the count that is left.
    captain->loseLife();
    RunStats::lifeLost();
    overlays_->showLifes(captain->getLifesLeft(), false);
    events_.livesChanged.emit(captain->getLifesLeft());
    SoundPlayer::instance().playEffect(
        engine::formatPath("sounds/pain%d.mp3", Random::integer(1, 5)));
    sea_->startBleeding(kHurtBleedTicks);
}

void GameScene::updateEnergyInfo() {
    if (captain && overlays_) overlays_->updateEnergy(captain->getEnergyPercent());
}

// Passes a new rum level to the HUD and tells the run when it becomes low. The captain can call
// this before the overlays exist, hence the check.
void GameScene::energyChanged(float energy) {
    // The captain tells the energy itself: the HUD needs nothing more of him.
    if (overlays_) overlays_->updateEnergy(energy / Captain::kMaxEnergy);
    const bool wasLow = lastEnergy_ <= Captain::kRumLowEnergy;
    lastEnergy_ = energy;
    // Fires on the crossing, not on the level: 4 to 3 tells it, 3 to 2 stays quiet, and after a
    // refill to 6 the next fall to 3 tells it again.
    if (!wasLow && energy <= Captain::kRumLowEnergy) events_.rumLow.emit(energy);
}

void GameScene::updateAmmo(float fraction) {
    // The captain gets this scene as his ammo display in setupRopeSystem, before the overlays are
    // made.
    if (overlays_) overlays_->updateAmmo(fraction);
}

void GameScene::updateBossLife(float fraction) {
    if (overlays_) overlays_->updateBossLife(fraction);
}

void GameScene::addThrownObject(Node* thrown) {
    addChild(thrown, play_layers::kPlay);
}

void GameScene::attack() {
    if (!captain) return;
    captain->attack();
    // Told for each attempt, without asking canStrike; a listener cannot take it as proof of a
    // blow.
    events_.struck.emit();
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
    listener->onTouchEnded = [](const Touch&) {};
    TouchDispatcher::instance().addListener(listener, this);
}

bool GameScene::onTouchBegan(const Touch& touch) {
    // The touch is turned into the scene's units, in which the captain's position is measured.
    throwCaptainAt(convertToNodeSpace(touch.getLocation()));
    return true;
}

// The one way into a throw for touch and pad. It is refused, with a tired sound and a sign on the
// HUD, when he has less than one throw's rum, hangs above the top of the visible height, or has no
// lives left.
void GameScene::throwCaptainAt(Vec2 target) {
    if (!captain) return;
    const bool allowed = captain->getEnergy() >= Captain::kThrowEnergyCost &&
                         captain->getPositionY() <= visibleSize.height &&
                         captain->getLifesLeft() > 0;
    if (allowed) {
        // Only the direction counts, not the distance: a target 30 right and 40 up gives (0.6,
        // 0.8), and so does one ten times as far.
        const Vec2 direction = (target - captain->getPosition()).normalized();
        captain->jump2(direction);
        // Without letting go, the rope would hold him back from the jump.
        rope_->release();
        events_.thrown.emit();
        sea_->bleed(captain->getPosition());
        SoundPlayer::instance().playEffect(
            engine::formatPath("sounds/jump%d.mp3", Random::integer(1, 2)));
    } else {
        SoundPlayer::instance().playEffect("sounds/tired.mp3");
        overlays_->failedJump();
    }
}

void GameScene::setupPadAiming() {
    PadAimingSetup setup;
    setup.captainPosition = [this] { return captain ? captain->getPosition() : Vec2{}; };
    setup.throwAt = [this](Vec2 target) { throwCaptainAt(target); };
    setup.strike = [this] {
        // attack() itself does not look at the clock, so each input that calls it has to refuse
        // after the game is over.
        if (!clock_.isGameOver()) attack();
    };
    setup.pause = [this] {
        if (!clock_.isGameOver() && !overlays_->isLosing()) pauseGame();
    };
    setup.sea = Rect(visibleOrigin, visibleSize);
    if (PadAiming* aiming = PadAiming::createPadAiming(std::move(setup))) {
        addChild(aiming, play_layers::kFront);  // under the HUD and the panels
    }
}

void GameScene::setupKeyboardListener() {
    // The keys must still be heard while the scene and its children are paused (to resume), so
    // the listener sits on a grandchild, which pausing the scene's children does not reach.
    Node* holder = Node::create();
    Node* keys = Node::create();
    holder->addChild(keys);
    addChild(holder, play_layers::kOverlay);
    KeyboardListener* listener = KeyboardListener::create();
    listener->onKeyPressed = [this](Key key) {
        // Once the run is being lost the keys do nothing, so Escape cannot resume play behind the
        // lose panel.
        if (overlays_->isLosing()) return false;
        switch (key) {
            case Key::Space:
                if (isPaused() || clock_.isGameOver()) return false;
                attack();
                return true;
            case Key::Escape:
            case Key::P:
                // Resuming is tested first: a paused scene can always be resumed, but a new pause
                // is refused after the game is over.
                if (isPaused()) {
                    resumeGame();
                } else if (!clock_.isGameOver()) {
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
    // The sweep comes before the count below, so objects removed in this tick no longer hold up a
    // wait or the island's end.
    if (!clock_.isGameOver() && clock_.takeSweep()) removeDeletableGameObjects();
    if (clock_.isGameOver()) return;
    // A wait for a kill or a pickup ends when nothing is left that could be killed or picked
    // up (an enemy that swam off unharmed, a parrot that flew away with its load): else the
    // island would stall for good.
    if (gameObjectsCount() == 0) endKillWait();
    if (!clock_.isSpawnDue() || !captain || !islandInfo) return;

    if (ObjectInfo* info = islandInfo->getNextObjectInfo()) {
        // Set even if no object can be made from the record, so a type the factory does not know
        // is passed over and the list goes on.
        clock_.setSpawnWait(info->time);
        if (Node* object = GameObjectFactory::createGameObject(info, captain, this)) {
            addChild(object, play_layers::kPlay);
            // The factory returns enemies and parrots paused, so they would hang still without
            // this.
            object->resume();
            RunStats::objectSpawned();
        }
    } else {
        // The list has run out but objects may still be about, so this is asked again on later
        // ticks until the island can end.
        checkIslandEnd();
    }
    const float progress = islandInfo->getAdvancePercent();
    // The minimap is not given a negative share; below 0 it gets 0.
    overlays_->updateMinimap(progress < 0.0f ? 0.0f : progress);
}

// Ends the island once, when it is really empty. A losing run, a remaining object or a fairy in
// flight puts it off to a later tick.
void GameScene::checkIslandEnd() {
    const bool losing = overlays_->isLosing();
    if (losing || gameObjectsCount() != 0 || isFairyBusy()) return;
    if (progress_->isLevelFinished()) return;  // the level is over; the run stays where it is
    bool moreIslands = false;
    {
        // The island's end and its record (islandEnded's handlers) are one store step.
        Settings::Transaction step;
        // The handlers have run by the time this returns, so the island is recorded before the run
        // moves on. The block closes the transaction before any flight or change of scene starts.
        moreIslands = progress_->endIsland();
    }
    if (moreIslands) {
        if (fairy) {
            // Her flight keeps isFairyBusy true, so the same island is not ended again in the two
            // seconds before goToNextIsland runs.
            fairy->doIslandEndMagic();
        } else {
            goToNextIsland();
        }
    } else {
        finishLevel();
    }
}

void GameScene::recordIslandCleared(const IslandEnd& end) {
    // Still the island that has just ended, because the next one is served only in goToNextIsland.
    if (!islandInfo) return;
    auto pointsOf = [](const std::string& type) { return GameObjectFactory::mostPointsOf(type); };
    const int weapon = captain ? captain->getWeaponScoreMultiplier() : 1;
    // Scales the island's top score by the weapon held at its end: 200 points with a x2 weapon
    // make 400.
    const int highest = IslandRecord::highestScore(*islandInfo, pointsOf) * weapon;
    const RunStats::IslandScore scored{end.level, end.island, end.points, highest};
    RunStats::islandScored(scored);
    if (IslandRecord::recordCleared(scored.level, scored.island, scored.score, highest)) {
        progress_->noteNewBest();
    }
}

void GameScene::finishLevel() {
    // Keeps the result from being taken twice when no scene could replace this one and play goes
    // on ticking.
    if (progress_->isLevelFinished()) return;
    const LevelResult result = progress_->finishLevel();
    if (Scene* levelEnd = levelEndSceneMaker ? levelEndSceneMaker(result) : nullptr) {
        Stage::instance().replaceScene(levelEnd);
        return;
    }
    reportProblem("the level-end scene is not there yet: the run stays on its last island");
}

// Counts direct children only: a parrot counts once, and the item it carries, being the parrot's
// child, is not counted on its own.
int GameScene::gameObjectsCount() const {
    int count = 0;
    for (Node* child : getChildren()) {
        if (child->getName() == kGameObjectName) ++count;
    }
    return count;
}

// Takes out the objects that have been marked since the last sweep. Marking and removing are kept
// apart so that contacts and updates never pull a node out from under running code.
void GameScene::removeDeletableGameObjects() {
    const int multiplier = captain ? captain->getWeaponScoreMultiplier() : 1;
    for (Node* child : std::vector<Node*>(getChildren())) {
        if (child->getName() != kGameObjectName) continue;
        auto* object = dynamic_cast<BaseGameObject*>(child);
        if (!object || !object->isMarkedToDelete()) continue;
        // Points still due are paid while the object has its place in the scene, since the HUD
        // shows them there. They go without the weapon's multiplier, which killEnemy applies to
        // kills.
        if (object->getPointsDue() > 0) addPoints(object->getPointsDue(), object->getPosition());
        // The highest possible score grows with each object that leaves, whether or not it paid,
        // and takes the weapon held now into account.
        progress_->addMaxScore(object->getMaxScore(), multiplier);
        object->unscheduleUpdate();
        removeChild(object);
    }
}

void GameScene::setupContactListener() {
    // The rules keep the captain's pointer and the HUD's as they are at this moment, so both must
    // have been made already.
    rules_ =
        std::make_unique<ContactRules>(captain, *progress_, overlays_->getGUI(), *this, events_);
    // Subscribed before the world is looked for: killEnemy and addPoints work through the rules
    // even when there is no physics to report contacts.
    rules_->onCaptainHit([this](const std::string& cause) { captainHit(cause); });
    PhysicsWorld* world = getPhysicsWorld();
    if (!world) return;
    PhysicsContactListener* listener = PhysicsContactListener::create();
    if (!listener) return;
    listener->onContactBegin = [this](PhysicsContact& contact) { return onContactBegin(contact); };
    world->addContactListener(listener);
}

bool GameScene::onContactBegin(PhysicsContact& contact) {
    // The rules finish their own part first, hits on the captain included; what is left for the
    // scene is done afterwards from the outcome.
    const ContactRules::Outcome outcome = rules_->onContactBegin(contact);
    if (outcome.splash) sea_->splashAt(outcome.splashPoint);
    if (outcome.clearSpawnWait) clock_.spawnNow();
    if (outcome.releaseSpawnWait) endKillWait();
    // No body of the game ever pushes another.
    return false;
}

// Runs inside the contact that caused it. The cause is counted, then the life is taken, and only
// then can checkGameOver see whether it was the last.
void GameScene::captainHit(const std::string& cause) {
    RunStats::lifeLostTo(cause);
    hurtPirate();
    checkGameOver();
}

void GameScene::killEnemy(BaseEnemy* enemy) {
    // Just as for a kill by contact, the wait ends only if this call really killed the enemy.
    if (rules_ && rules_->killEnemy(enemy)) endKillWait();
}

void GameScene::addPoints(int points, Vec2 position) {
    if (rules_) rules_->addPoints(points, position);
}

void GameScene::electrocuteCaptain() {
    if (captain) captain->electrocute();
}

void GameScene::blowCaptainAway(Vec2 direction) {
    if (!captain) return;
    // The direction is brought to length 1, so the speed depends on the screen alone: 6400 on one
    // 640 high.
    captain->setVelocity(direction.normalized(), 10.0f * visibleSize.height);
    rope_->release();
}

void GameScene::createExplosion(Vec2 position) {
    sea_->createExplosion(position);
}

void GameScene::setupRopeSystem() {
    // The rope is made before the captain, and he is tied to it last, when initCaptain has given
    // him his body and the size that the rope goes by.
    rope_ = std::make_unique<RopeSystem>(*this, getPhysicsWorld(), sea_->getBoat(), visibleSize,
                                         visibleOrigin);
    rope_->setupRopeSystem();
    captain = Captain::createCaptain();
    addChild(captain, play_layers::kPlay);
    captain->initCaptain(getPhysicsWorld(), this, [this](float energy) { energyChanged(energy); });
    rope_->tieCaptain(captain);
}

void GameScene::updateRopeSystem() {
    rope_->updateRopeSystem();
}
