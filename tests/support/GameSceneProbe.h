#pragma once

// The tests' hands on a game scene's own state: what a test sets up directly instead of playing
// towards it (a score, a timer, a splash), and the parts it drives or looks at (the sea's
// effects, the rope, the banners). Production code reads a scene through its getters only.
#include <cstdint>

#include "game/GameScene.h"
#include "game/RopeSystem.h"
#include "game/RunProgress.h"
#include "game/SeaEffects.h"

class GameSceneProbe {
public:
    static bool& gameOver(GameScene* scene) { return scene->gameOver; }
    static void setRunScore(GameScene* scene, std::int32_t score) {
        RunProgress& run = *scene->progress_;
        run.setScores(score, run.getRunMaxScore(), run.getRunCoins());
    }
    static void setRunMaxScore(GameScene* scene, std::int32_t maxScore) {
        RunProgress& run = *scene->progress_;
        run.setScores(run.getRunScore(), maxScore, run.getRunCoins());
    }
    static void setRunCoins(GameScene* scene, std::int32_t coins) {
        RunProgress& run = *scene->progress_;
        run.setScores(run.getRunScore(), run.getRunMaxScore(), coins);
    }
    static float& sweepTimer(GameScene* scene) { return scene->sweepTimer; }
    static float& bossMagicCountdown(GameScene* scene) { return scene->bossMagicCountdown; }
    static float& spawnWait(GameScene* scene) { return scene->spawnWait; }
    static void setVisibleSize(GameScene* scene, engine::Size size) {
        scene->visibleSize = size;
        scene->sea_->visibleSize = size;
    }
    static void setCaptain(GameScene* scene, Captain* captain) {
        scene->captain = captain;
        scene->sea_->followCaptain(captain);
    }
    static engine::DrawNode* ropeCanvas(GameScene* scene) { return scene->rope_->ropeCanvas; }
    static engine::Sprite* boat(GameScene* scene) { return scene->rope_->boat; }
    static engine::Sprite* ropeEnd(GameScene* scene) { return scene->rope_->ropeEnd; }
    static engine::RefVector<engine::Sprite>& isleSprites(GameScene* scene) {
        return scene->isleSprites;
    }
    static engine::RefVector<engine::Sprite>& ropeSegments(GameScene* scene) {
        return scene->rope_->ropeSegments;
    }

    // The scene's own steps, run straight instead of waiting for them.
    static void updateTimers(GameScene* scene, float dt) { scene->updateTimers(dt); }
    static void checkGameOver(GameScene* scene) { scene->checkGameOver(); }
    static void showLoseScreen(GameScene* scene) { scene->showLoseScreen(); }
    static void updateRopeSystem(GameScene* scene) { scene->updateRopeSystem(); }
    static void removeDeletableGameObjects(GameScene* scene) {
        scene->removeDeletableGameObjects();
    }
    static void serveIsland(GameScene* scene, IslandInfo* island) { scene->serveIsland(island); }
    static bool onContactBegin(GameScene* scene, engine::PhysicsContact& contact) {
        return scene->onContactBegin(contact);
    }
    static bool onTouchBegan(GameScene* scene, const engine::Touch& touch) {
        return scene->onTouchBegan(touch);
    }
    static void createExplosion(GameScene* scene, engine::Vec2 position) {
        scene->createExplosion(position);
    }

    // The sea's effects, driven straight (the scene drives them every tick).
    static SeaEffects& sea(GameScene* scene) { return *scene->sea_; }
    static float& elapsed(GameScene* scene) { return scene->sea_->elapsed; }
    static engine::Vec2& splashPoint(GameScene* scene) { return scene->sea_->splashPoint; }
    static std::int32_t& bleedTicks(GameScene* scene) { return scene->sea_->bleedTicks; }
    static engine::RefVector<engine::Sprite>& drops(GameScene* scene) { return scene->sea_->drops; }
};
