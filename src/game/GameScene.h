#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/RopeReel.h"
#include "objects/enemies/AttackTarget.h"
#include "objects/enemies/BossArena.h"
#include "objects/items/AmmoDisplay.h"
#include "ui/RunControls.h"

namespace engine {
class PhysicsJointLimit;
class DrawNode;
class PhysicsBody;
class PhysicsContact;
class PhysicsWorld;
class Touch;
}  // namespace engine

class BaseEnemy;
class BaseWeapon;
class Captain;
class FairyPirate;
class GameOver;
class GUI;
class IslandInfo;
class PauseMenu;

// What a finished level hands to the scene that takes over from the run.
struct LevelResult {
    int runCoins = 0;
    int runScore = 0;
    int runMaxScore = 0;
    int startIsland = 0;
    // An island of the run beat its stored best score.
    bool newBest = false;
};

// The scene in which the islands of one level are played: the captain on his rope, the sea and
// sky, the objects each island serves, and the decisions of when an island, the level or the run
// is over. One scene lives from the start of a run until the level-end scene replaces it or the
// player leaves. Its overlays, its weapons and its enemies see it only through the narrow
// interfaces it implements (RunControls, AmmoDisplay, BossArena, AttackTarget).
class GameScene : public engine::Scene,
                  public RunControls,
                  public AmmoDisplay,
                  public BossArena,
                  public AttackTarget {
public:
    static GameScene* createScene();
    bool initGameScene();

    // The running game scene, or null when another scene runs.
    static GameScene* getRunning();

    // The scene that follows island 5, made from the level's result; the program's start-up
    // names it (the level-end scene lives above the play scene). Without one the run stays on
    // its last island.
    using LevelEndSceneMaker = engine::Scene* (*)(const LevelResult& result);
    static void setLevelEndSceneMaker(LevelEndSceneMaker maker);

    void update(float dt) override;
    void updateTimers(float dt);
    // The HUD and the pause menu keep to the window's edges when it changes shape.
    void onFrameResized(engine::Rect frame) override;

    // RunControls: what the HUD, the pause menu and the game-over panel ask for.
    void attack() override;
    void pauseGame() override;
    void resumeGame() override;
    void restart() override;
    // Leaves the run: back to the scene under this one (the island map), or the end of the
    // program when the game was started straight into this scene.
    void leaveGame() override;

    // AmmoDisplay: the weapon's readiness, to the HUD's bar.
    void updateAmmo(float fraction) override;

    // BossArena: what a boss throws, and its life on the HUD.
    void addThrownObject(engine::Node* thrown) override;
    void updateBossLife(float fraction) override;

    // AttackTarget: what an enemy's attack does beyond the hurt.
    void electrocuteCaptain() override;
    void blowCaptainAway(engine::Vec2 direction) override;
    void createExplosion(engine::Vec2 position) override;

    void stopTime();
    void showLoseScreen();
    void checkGameOver();
    void goToNextIsland();
    void healPirate();
    void hurtPirate();
    void updateEnergyInfo();

    // Rope.
    void setupRopeSystem();
    // Marks the line stale and holds the captain below the top of the screen; every tick.
    void updateRopeSystem();
    // Draws the line into ropeCanvas, from the mast top through the segments to the captain;
    // the canvas calls it when a frame is drawn.
    void drawRopeLine();
    // Where the rope is tied: the top of the boat's mast, in scene coordinates.
    engine::Vec2 getMastTop() const;
    // How much rope is out now, from the mast top to where the captain hangs on it, and the
    // reel's rules (what the built-in player learns of the rope).
    float getRopeLength() const { return ropeLength; }
    const RopeReel& getRopeReel() const { return ropeReel; }

    // Touch and keys.
    void setupTouchListeners();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void setupKeyboardListener();

    // Contacts and scoring.
    void setupContactListener();
    bool onContactBegin(engine::PhysicsContact& contact);
    void killEnemy(BaseEnemy* enemy);
    void addPoints(int points, engine::Vec2 position);

    // Spawning and sweeping.
    void updateGameObjects();
    int gameObjectsCount() const;
    void removeDeletableGameObjects();
    // The end of an island when nothing is left to serve or to fight.
    void checkIslandEnd();
    // Island 5 is done: the level-end scene takes over.
    void finishLevel();
    // The island whose objects the scene serves from now on (the level tables' record of the
    // current island, or one made by hand).
    void serveIsland(IslandInfo* island);

    // Environment and effects.
    void setupEnvironment();
    void addClouds(float dt);
    void addRandomDecoration(float dt);
    void animateDecoration(engine::Sprite* sprite, bool bobbing);
    void refreshDropEffects();
    void updateBleeding(float dt);
    void bleed(engine::Vec2 position);
    void bloodBurst(engine::Vec2 position);
    engine::Sprite* createBloodDrop();
    void waterSplash(engine::Vec2 position);
    void splashWater();
    static int getTenth(float t);

    // What the run's collaborators (the built-in player, the fairy) and the tests read.
    engine::PhysicsWorld* getPhysicsWorld() const;
    int getLevel() const;
    int getIsland() const;
    IslandInfo* getIslandInfo() const { return islandInfo; }
    Captain* getCaptain() const { return captain; }
    GUI* getGUI() const { return gui; }
    PauseMenu* getPauseMenu() const { return pauseMenu; }
    GameOver* getGameOverPanel() const { return gameOverPanel; }
    FairyPirate* getFairy() const { return fairy; }
    engine::Size getVisibleSize() const { return visibleSize; }
    // The last life is lost: the run waits for its lose panel or a restart.
    bool isGameOver() const { return gameOver; }
    std::int32_t getRunScore() const { return runScore; }
    std::int32_t getRunMaxScore() const { return runMaxScore; }
    std::int32_t getRunCoins() const { return runCoins; }
    // Seconds before the next level object is served (0: at the next frame).
    float getSpawnWait() const { return spawnWait; }

    static constexpr int kRopeSegmentCount = 15;
    // Drawing order of the scene's children.
    static constexpr int kZBackground = 0;
    static constexpr int kZBackWave = 3;
    static constexpr int kZBoat = 4;
    static constexpr int kZPlay = 5;
    static constexpr int kZFront = 6;
    static constexpr int kZOverlay = 7;

    GameScene() = default;

protected:
    ~GameScene() override;

private:
    // The tests' hands on the state they set up directly (tests/support/GameSceneProbe.h).
    friend class GameSceneProbe;

    void setupOverlays();
    void setupFairy();
    void setupIsleBanners();
    // The steps of setupEnvironment, in order.
    void addBackground();
    float addWaves();
    void placeBoat(float backWaveY);
    bool isFairyBusy() const;
    // The rules of the contact dispatch that take more than a line.
    void enemyAttacks(BaseEnemy* enemy);
    void collectWeapon(BaseWeapon* weapon);
    void collectCoins(engine::Node* item);

    bool gameOver = false;
    std::int32_t runScore = 0;
    std::int32_t runMaxScore = 0;
    std::int32_t runCoins = 0;
    std::int32_t bleedTicks = 0;
    std::int32_t startIsland = 0;
    // The run's score when the island being played began: its island score is what came since.
    std::int32_t islandScoreFrom = 0;
    // Some island of this run scored a new best.
    bool newBestInRun = false;
    void recordIslandCleared();
    float sweepTimer = 0.0f;
    float bossMagicCountdown = -1.0f;
    float spawnWait = 0.0f;
    float elapsed = 0.0f;
    engine::Size visibleSize;
    engine::Vec2 visibleOrigin;
    engine::DrawNode* ropeCanvas = nullptr;
    engine::Sprite* boat = nullptr;
    IslandInfo* islandInfo = nullptr;
    GameOver* gameOverPanel = nullptr;
    FairyPirate* fairy = nullptr;
    engine::Sprite* ropeEnd = nullptr;
    GUI* gui = nullptr;
    PauseMenu* pauseMenu = nullptr;
    Captain* captain = nullptr;
    engine::Vec2 splashPoint;
    engine::RefVector<engine::Sprite> isleSprites;
    engine::RefVector<engine::Sprite> drops;
    engine::RefVector<engine::Sprite> ropeSegments;
    // The joints between the segments, which the reel lengthens and shortens with the rope.
    engine::RefVector<engine::PhysicsJointLimit> ropeJoints;
    RopeReel ropeReel;
    float ropeLength = 0.0f;
    // What of the segments' line keeps its length: the ties at both ends and the segments.
    float ropeFixedPart = 0.0f;
    engine::RefPtr<engine::PhysicsJointLimit> ropeHold;
    void setupRopeReel(engine::PhysicsBody* anchor, engine::PhysicsBody* captainBody,
                       engine::Vec2 tie, float segmentHeight);
    void payOutRope(float length);
    bool levelEndReported_ = false;
};
