/*
 * Flies the fairy across the screen and tells listeners when her magic is cast. Both kinds of
 * magic share one flight, doMagic, and differ only in the event its callback emits. The flight is
 * a single action sequence on her own node, so stopping her actions cancels whatever part has not
 * run yet, the event included.
 */
#include "game/FairyPirate.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Random.h"
#include "engine/core/Stage.h"

namespace {

engine::Vec2 randomPoint(float lowX, float highX, float height) {
    const float x = engine::Random::real(lowX, highX);
    const float y = engine::Random::real(0.0f, height);
    return {x, y};
}

}  // namespace

FairyPirate* FairyPirate::createFairyPirate(engine::Size screen) {
    return engine::createWith<FairyPirate>(
        [screen](FairyPirate* fairy) { return fairy->initFairyPirate(screen); });
}

bool FairyPirate::initFairyPirate(engine::Size screen) {
    screen_ = screen;
    // Without her animation files she still flies and casts her magic, unseen.
    loadArmature();
    playFlyAnimation();
    return true;
}

void FairyPirate::doIslandEndMagic() {
    doMagic([this] { islandMagicCast.emit(); });
}

void FairyPirate::doBossLvlMagic() {
    doMagic([this] { healingCast.emit(); });
}

engine::Size FairyPirate::screenSize() const {
    const bool given = screen_.width > 0.0f && screen_.height > 0.0f;
    // A size with a zero side counts as not given, and the Stage's size is read at each flight.
    return given ? screen_ : engine::Stage::instance().getVisibleSize();
}

void FairyPirate::doMagic(std::function<void()> callback) {
    const engine::Size size = screenSize();
    const float W = size.width;
    const float H = size.height;

    // In from the right quarter of the screen, then on to its centre.
    const engine::Vec2 inControl1 = randomPoint(0.75f * W, W, H);
    const engine::Vec2 inControl2 = randomPoint(0.75f * W, W, H);
    const engine::Vec2 inEnd = randomPoint(0.75f * W, W, H);
    const engine::Vec2 centreControl1 = randomPoint(0.5f * W, 0.75f * W, H);
    const engine::Vec2 centreControl2 = randomPoint(0.5f * W, 0.75f * W, H);
    const engine::Vec2 centre{0.5f * W, 0.5f * H};

    // The steps take 1 + 1 + 0.5 + 0.5 + 1 = 4 seconds and the callback comes after the first two,
    // which must agree with kFlightSeconds and kMagicAfterSeconds. The last move starts at 0.5 W
    // and ends at 1.5 W, a full half screen beyond the right edge.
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

void FairyPirate::setHome(engine::Vec2 home) {
    homePosition = home;
    setPosition(home);
}

// Stopping comes first, or a running move would carry her away from home again at its next step.
void FairyPirate::resetFairy() {
    stopAllActions();
    setPosition(homePosition);
}
