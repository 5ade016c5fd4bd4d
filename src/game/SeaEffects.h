#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/RefVector.h"
#include "engine/render/Sprite.h"

namespace engine {
class Node;
}

class Captain;
class RunProgress;

// The scenery of the play field and its short-lived effects: background, boat, waves, clouds,
// decorations, blood and water drops, splashes and explosions. It adds them to the play scene it
// is made for and keeps the clock the clouds and decorations come by.
class SeaEffects {
public:
    // scene: where the scenery goes; progress: the level whose sky and sea it shows.
    SeaEffects(engine::Node& scene, const RunProgress& progress, engine::Size size,
               engine::Vec2 origin);
    // The sky behind a level's islands.
    static std::string backgroundPicture(int level);

    // The background, the three waves and the boat on the back one.
    void setupEnvironment();
    // The captain the blood comes from, once he hangs on his rope.
    void followCaptain(Captain* followed) { captain = followed; }

    // The scene's clock moves on by dt (seconds).
    void advance(float dt) { elapsed += dt; }
    float getElapsed() const { return elapsed; }
    // Every tick, in order: a cloud every 3 s, falling drops swept, the bleeding, the splash.
    void addClouds(float dt);
    void refreshDropEffects();
    void updateBleeding(float dt);
    void splashWater();
    // A decoration every 20 s, unless the run is lost.
    void addRandomDecoration(float dt, bool gameOver);
    void animateDecoration(engine::Sprite* sprite, bool bobbing);

    // A hurt: the captain bleeds for a while.
    void startBleeding(std::int32_t ticks) { bleedTicks = ticks; }
    void bleed(engine::Vec2 position);
    void bloodBurst(engine::Vec2 position);
    engine::Sprite* createBloodDrop();
    void waterSplash(engine::Vec2 position);
    // The captain touched the sea here: it splashes at the next tick.
    void splashAt(engine::Vec2 point) { splashPoint = point; }
    void createExplosion(engine::Vec2 position);
    static int getTenth(float t);

    engine::Sprite* getBoat() const { return boat; }
    // The blood and water drops falling now, the bleeding's steps left, and where the sea
    // splashes at the next tick ({0, 0}: nowhere).
    const engine::RefVector<engine::Sprite>& getDrops() const { return drops; }
    std::int32_t getBleedTicks() const { return bleedTicks; }
    engine::Vec2 getSplashPoint() const { return splashPoint; }

private:
    // The tests set the clock to the moment they look at (tests/support/GameSceneProbe.h).
    friend class GameSceneProbe;

    void addBackground();
    float addWaves();
    void placeBoat(float backWaveY);

    engine::Node& scene_;
    const RunProgress& progress_;
    engine::Size visibleSize;
    engine::Vec2 visibleOrigin;
    Captain* captain = nullptr;
    engine::Sprite* boat = nullptr;
    float elapsed = 0.0f;
    std::int32_t bleedTicks = 0;
    engine::Vec2 splashPoint;
    engine::RefVector<engine::Sprite> drops;
};
