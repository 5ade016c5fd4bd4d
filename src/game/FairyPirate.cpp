/*
 * Moves the fairy with one action sequence and carries the effect on the run as a callback inside
 * it. The two public magics differ only in that callback, which runs when she reaches the centre.
 * A flight leaves her off screen to the right, and resetFairy is what brings her back to
 * homePosition for the next one.
 */
#include "game/FairyPirate.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Random.h"
#include "engine/core/Stage.h"
#include "game/GameScene.h"

namespace {

// height is the upper bound of y, so the point may lie anywhere from the bottom edge up to it.
engine::Vec2 randomPoint(float lowX, float highX, float height) {
    const float x = engine::Random::real(lowX, highX);
    const float y = engine::Random::real(0.0f, height);
    return {x, y};
}

}  // namespace

FairyPirate* FairyPirate::createFairyPirate(GameScene* scene) {
    return engine::createWith<FairyPirate>(
        [scene](FairyPirate* fairy) { return fairy->initFairyPirate(scene); });
}

bool FairyPirate::initFairyPirate(GameScene* owner) {
    scene = owner;
    // Without her animation files she still flies and casts her magic, unseen.
    loadArmature();
    playFlyAnimation();
    return true;
}

void FairyPirate::doIslandEndMagic() {
    doMagic([this] {
        // Checked when the callback runs, about two seconds after the flight starts.
        if (scene) scene->goToNextIsland();
    });
}

void FairyPirate::doBossLvlMagic() {
    doMagic([this] {
        if (scene) scene->healPirate();
    });
}

engine::Size FairyPirate::screenSize() const {
    return scene ? scene->getVisibleSize() : engine::Stage::instance().getVisibleSize();
}

void FairyPirate::doMagic(std::function<void()> callback) {
    const engine::Size size = screenSize();
    const float W = size.width;
    const float H = size.height;

    // In from the right quarter of the screen, then on to its centre.
    const engine::Vec2 inControl1 = randomPoint(0.75f * W, W, H);
    const engine::Vec2 inControl2 = randomPoint(0.75f * W, W, H);
    const engine::Vec2 inEnd = randomPoint(0.75f * W, W, H);
    // These points lie left of the first curve's and none is left of the centre, so the second
    // curve cannot overshoot it.
    const engine::Vec2 centreControl1 = randomPoint(0.5f * W, 0.75f * W, H);
    const engine::Vec2 centreControl2 = randomPoint(0.5f * W, 0.75f * W, H);
    const engine::Vec2 centre{0.5f * W, 0.5f * H};

    // The callback comes after 1 + 1 = 2 s, and the rest takes 0.5 + 0.5 + 1 = 2 s. With W = 800
    // she leaves from x = 400 and ends at 1200, half a screen past the right edge.
    runAction(engine::Sequence::create({
        engine::BezierTo::create(1.0f, inControl1, inControl2, inEnd),
        engine::BezierTo::create(1.0f, centreControl1, centreControl2, centre),
        engine::CallFunc::create([this] { playMagicAnimation(); }),
        engine::CallFunc::create(std::move(callback)),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this] { playFlyAnimation(); }),
        engine::DelayTime::create(0.5f),
        engine::MoveBy::create(1.0f, {W, 0.0f}),
    }));
}

void FairyPirate::resetFairy() {
    // Stopping comes first, or the remaining moves would carry her away from home again.
    stopAllActions();
    setPosition(homePosition);
}
