#pragma once

// The tests' hands on a game scene's own state: what a test sets up directly instead of playing
// towards it (a score, the sea's clock), the scene's own steps run straight, and the
// parts it drives or looks at (the sea's effects, the banners). The rope and the sea's drops are
// read through their parts' public queries. Production code reads a scene through its getters
// only.
#include <cstdint>

#include "game/GameScene.h"
#include "game/RopeSystem.h"
#include "game/RunClock.h"
#include "game/RunProgress.h"
#include "game/SeaEffects.h"

class GameSceneProbe {
public:
    // The run's clocks and its game-over state, set and run through their own interface.
    static RunClock& clock(GameScene* scene) { return scene->clock_; }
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
    static const engine::RefVector<engine::Sprite>& isleSprites(GameScene* scene) {
        return scene->isleSprites;
    }
    // The rope's parts, as the scene's rope shows them.
    static engine::DrawNode* ropeCanvas(GameScene* scene) { return scene->rope().getRopeCanvas(); }
    static engine::Sprite* boat(GameScene* scene) { return scene->rope().getBoat(); }
    static engine::Sprite* ropeEnd(GameScene* scene) { return scene->rope().getRopeEnd(); }
    static const engine::RefVector<engine::Sprite>& ropeSegments(GameScene* scene) {
        return scene->rope().getRopeSegments();
    }

    // The scene's own steps, run straight instead of waiting for them.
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

    // The sea's effects, driven straight (the scene drives them every tick), and its clock set.
    static SeaEffects& sea(GameScene* scene) { return *scene->sea_; }
    static float& elapsed(GameScene* scene) { return scene->sea_->elapsed; }
    static engine::Vec2 splashPoint(GameScene* scene) { return scene->sea_->getSplashPoint(); }
    static std::int32_t bleedTicks(GameScene* scene) { return scene->sea_->getBleedTicks(); }
    static const engine::RefVector<engine::Sprite>& drops(GameScene* scene) {
        return scene->sea_->getDrops();
    }
};
