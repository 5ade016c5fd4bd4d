#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/IslandWait.h"
#include "game/LevelResult.h"
#include "game/PlayFieldView.h"
#include "game/PlayLayers.h"
#include "game/RopeReel.h"
#include "game/RopeSystem.h"
#include "game/RunClock.h"
#include "game/RunEvents.h"
#include "game/RunOverlays.h"
#include "game/RunProgress.h"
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
class Captain;
class ContactRules;
class SeaEffects;
class FairyPirate;
class GameOver;
class GUI;
class IslandInfo;
class PauseMenu;

// The scene in which the islands of one level are played: the captain on his rope, the sea and
// sky, the objects each island serves, and the decisions of when an island, the level or the run
// is over. One scene lives from the start of a run until the level-end scene replaces it or the
// player leaves. Its overlays, its weapons and its enemies see it only through the narrow
// interfaces it implements (RunControls, AmmoDisplay, BossArena, AttackTarget).
class GameScene : public engine::Scene,
                  public RunControls,
                  public AmmoDisplay,
                  public BossArena,
                  public AttackTarget,
                  public PlayFieldView,
                  private IslandWait {
public:
    static GameScene* createScene();

    // The scene that follows island 5, made from the level's result; the program's start-up
    // names it (the level-end scene lives above the play scene). Without one the run stays on
    // its last island.
    static void setLevelEndSceneMaker(LevelEndSceneMaker maker);

    // The run's changes, for whoever hooks in: island and level ends, pickups, rum, lives.
    RunEvents& events() { return events_; }
    // The parts, to read (the run changes them): the run's level, island, score and coins; the
    // rope as the built-in player learns it; the HUD and the two panels.
    const RunProgress& progress() const { return *progress_; }
    const RopeSystem& rope() const { return *rope_; }
    const RunOverlays& overlays() const { return *overlays_; }

    // RunControls: what the HUD, the pause menu and the game-over panel ask for.
    void attack() override;
    void pauseGame() override;
    // Losing the focus pauses a run in play (not a paused or a lost one).
    void onFocusLost() override;
    void resumeGame() override;
    void restart() override;
    // Leaves the run: back to the scene under this one (the island map), or the end of the
    // program when the game was started straight into this scene.
    void leaveGame() override;

    // After the fairy's flight at an island's end: the run takes up its next island.
    void goToNextIsland();
    void healPirate();
    void hurtPirate();
    // The captain's weapon has killed the enemy: its points go to the run (ContactRules).
    void killEnemy(BaseEnemy* enemy);
    void addPoints(int points, engine::Vec2 position);

    // What the run's collaborators (the built-in player, the fairy) and the tests read.
    engine::PhysicsWorld* getPhysicsWorld() const;
    IslandInfo* getIslandInfo() const override { return islandInfo; }
    Captain* getCaptain() const override { return captain; }
    FairyPirate* getFairy() const { return fairy; }
    engine::Size getVisibleSize() const { return visibleSize; }
    // The last life is lost: the run waits for its lose panel or a restart.
    bool isGameOver() const override { return clock_.isGameOver(); }
    // The level objects on the field now.
    int gameObjectsCount() const override;

    GameScene() = default;

protected:
    ~GameScene() override;

private:
    // The tests' hands on the state they set up directly (tests/support/GameSceneProbe.h).
    friend class GameSceneProbe;

    bool initGameScene();
    void update(float dt) override;
    // The HUD and the pause menu keep to the window's edges when it changes shape.
    void onFrameResized(engine::Rect frame) override;

    // AmmoDisplay: the weapon's readiness, to the HUD's bar.
    void updateAmmo(float fraction) override;
    // BossArena: what a boss throws, and its life on the HUD.
    void addThrownObject(engine::Node* thrown) override;
    void updateBossLife(float fraction) override;
    // PlayFieldView: the level objects are the scene's own children.
    engine::Node& fieldNode() override { return *this; }
    // IslandWait: what the island's stall watch reads and releases. A wait on a kill or a pickup
    // (below 0) ends as a kill, a pickup or an emptied field ends it: the next object comes at
    // the next frame; a timed wait runs on.
    float spawnWaitSeconds() const override { return clock_.spawnWaitSeconds(); }
    void endKillWait() override { clock_.endKillWait(); }
    // AttackTarget: what an enemy's attack does beyond the hurt.
    void electrocuteCaptain() override;
    void blowCaptainAway(engine::Vec2 direction) override;
    void createExplosion(engine::Vec2 position) override;

    void stopTime();
    void showLoseScreen();
    void checkGameOver();
    void updateEnergyInfo();

    // The rope (RopeSystem) with the captain tied to it.
    void setupRopeSystem();
    void updateRopeSystem();

    // Touch and keys.
    void setupTouchListeners();
    bool onTouchBegan(const engine::Touch& touch);
    // A touch's or the controller's throw: the captain flies towards target (scene space).
    void throwCaptainAt(engine::Vec2 target);
    void setupKeyboardListener();
    // The controller's aiming mark, throw and strike (PadAiming).
    void setupPadAiming();

    // Contacts (ContactRules).
    void setupContactListener();
    bool onContactBegin(engine::PhysicsContact& contact);

    // Spawning and sweeping.
    void updateGameObjects();
    void removeDeletableGameObjects();
    // The end of an island when nothing is left to serve or to fight.
    void checkIslandEnd();
    // An island's end keeps its best score and stars (islandEnded's handler, in the same store
    // step as the end).
    void recordIslandCleared(const IslandEnd& end);
    // Island 5 is done: the level-end scene takes over.
    void finishLevel();
    // The island whose objects the scene serves from now on (the level tables' record of the
    // current island, or one made by hand).
    void serveIsland(IslandInfo* island);

    void setupOverlays();
    void setupFairy();
    void setupIsleBanners();
    bool isFairyBusy() const;
    // The captain was hit (cause: the enemy's kind, or "projectile").
    void captainHit(const std::string& cause);
    // The captain's energy changed: the HUD's bar, and the rum-low event on the way down.
    void energyChanged(float energy);

    RunEvents events_;
    std::unique_ptr<RunProgress> progress_;
    std::unique_ptr<ContactRules> rules_;
    std::unique_ptr<SeaEffects> sea_;
    std::unique_ptr<RopeSystem> rope_;
    std::unique_ptr<RunOverlays> overlays_;
    float lastEnergy_ = 0.0f;
    // The spawn wait, the sweep, the boss magic and whether the run is lost.
    RunClock clock_;
    engine::Size visibleSize;
    engine::Vec2 visibleOrigin;
    IslandInfo* islandInfo = nullptr;
    FairyPirate* fairy = nullptr;
    Captain* captain = nullptr;
    engine::RefVector<engine::Sprite> isleSprites;
};
