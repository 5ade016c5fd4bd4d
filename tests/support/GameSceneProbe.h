#pragma once

// The tests' hands on a game scene's own state: what a test sets up directly instead of playing
// towards it (a score, a timer, a splash), and the scene's private pieces it looks at (the rope,
// the drops, the banners). Production code reads a scene through its getters only.
#include <cstdint>

#include "game/GameScene.h"

class GameSceneProbe {
public:
    static bool& gameOver(GameScene* scene) { return scene->gameOver; }
    static std::int32_t& runScore(GameScene* scene) { return scene->runScore; }
    static std::int32_t& runMaxScore(GameScene* scene) { return scene->runMaxScore; }
    static std::int32_t& runCoins(GameScene* scene) { return scene->runCoins; }
    static std::int32_t& bleedTicks(GameScene* scene) { return scene->bleedTicks; }
    static std::int32_t& startIsland(GameScene* scene) { return scene->startIsland; }
    static float& sweepTimer(GameScene* scene) { return scene->sweepTimer; }
    static float& bossMagicCountdown(GameScene* scene) { return scene->bossMagicCountdown; }
    static float& spawnWait(GameScene* scene) { return scene->spawnWait; }
    static float& elapsed(GameScene* scene) { return scene->elapsed; }
    static engine::Size& visibleSize(GameScene* scene) { return scene->visibleSize; }
    static engine::Vec2& splashPoint(GameScene* scene) { return scene->splashPoint; }
    static Captain*& captain(GameScene* scene) { return scene->captain; }
    static engine::DrawNode* ropeCanvas(GameScene* scene) { return scene->ropeCanvas; }
    static engine::Sprite* boat(GameScene* scene) { return scene->boat; }
    static engine::Sprite* ropeEnd(GameScene* scene) { return scene->ropeEnd; }
    static engine::RefVector<engine::Sprite>& isleSprites(GameScene* scene) {
        return scene->isleSprites;
    }
    static engine::RefVector<engine::Sprite>& drops(GameScene* scene) { return scene->drops; }
    static engine::RefVector<engine::Sprite>& ropeSegments(GameScene* scene) {
        return scene->ropeSegments;
    }
};
