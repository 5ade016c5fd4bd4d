#include "objects/enemies/BaseExplosiveEnemy.h"

#include <algorithm>

#include "engine/actions/InstantActions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Random.h"
#include "objects/PlayField.h"
#include "objects/enemies/AttackTarget.h"

using namespace engine;

namespace {
constexpr float kDriftPerFrame = 5.0f;
}

bool BaseExplosiveEnemy::initBaseExplosiveEnemy() {
    if (!initWithFile(kind().guidePath())) return false;
    setSpriteGuide(this);
    initBaseEnemy();
    moving = true;
    arm();
    // The picture's space starts at its lower-left corner: the body goes on the picture's centre.
    Size size = getContentSize();
    addBodyParts({size.width / 2, size.height / 2});
    // Just beyond the right edge, floating: all of it above the front wave, where it is seen.
    Size visible = visibleArea();
    setPosition(1.1f * visible.width,
                std::max(0.13f * visible.height, PlayField::floatingHeight(size.height)));
    setStartPosition(getPosition());
    return true;
}

void BaseExplosiveEnemy::update(float dt) {
    setPositionX(getPositionX() - kDriftPerFrame);
    if (getPositionX() < -visibleArea().width / 2) markToDelete();
}

void BaseExplosiveEnemy::attackCaptain(AttackTarget& run) {
    // Removed at the next action step, never inside the contact that may still reach it.
    runAction(RemoveSelf::create());
    // Mostly upwards, to either side.
    Vec2 direction{Random::real(-1.0f, 1.0f), Random::real(0.3f, 1.0f)};
    run.blowCaptainAway(direction);
    SoundPlayer::instance().playEffect("sounds/explosion.mp3");
    run.createExplosion(getPosition());
}

void BaseExplosiveEnemy::kill() {
    BaseEnemy::kill();
    awardNoPoints();
    markToDelete();
}
