/*
 * Supplies the attack, sounds and animations of a boss whose life and update rhythm are run by the
 * shared boss code. An attack starts the throw animation and, a moment later, releases a baby
 * crocodile. The baby is placed, added to the scene and only then launched to the left.
 */
#include "objects/enemies/StrongCrocBoss.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Random.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "objects/enemies/BabyCroc.h"

using namespace engine;

StrongCrocBoss* StrongCrocBoss::createStrongCrocBoss() {
    StrongCrocBoss* boss = createWith<StrongCrocBoss>(
        [&](StrongCrocBoss* made) { return made->initStrongCrocBoss(); });
    if (boss) boss->scheduleUpdate();
    return boss;
}

bool StrongCrocBoss::initStrongCrocBoss() {
    return initBoss({.life = 10.0f, .start = {0.9f, 0.2f}});
}

void StrongCrocBoss::hurt(int damage) {
    acceptHit(damage, "sounds/monster_pain.mp3");
}

void StrongCrocBoss::startAttack(bool) {
    playBossAnimation("throw", 1);
    runAction(Sequence::create(
        {DelayTime::create(0.1f), CallFunc::create([this] { throwProjectile(); })}));
}

void StrongCrocBoss::throwProjectile() {
    BabyCroc* baby = BabyCroc::createBabyCroc();
    if (!baby) return;
    Vec2 p = getPosition();
    Size size = getContentSize();
    // Marks the baby as a lone unit before it enters the scene, since here it belongs to no row.
    baby->inSwarm = false;
    baby->setPosition(p.x - size.width / 2, p.y + 0.85f * size.height);
    if (!addToScene(baby)) return;
    if (PhysicsBody* body = baby->getBody()) {
        // The body is made dynamic first, because a body that is not dynamic would not be carried
        // by physics in the usual way.
        body->setDynamic(true);
        // The random factor spans 0.5 to 1.3: at a width of 800, a speed of 400 to 1040.
        body->setVelocity({-visibleSize.width * (0.5f + 0.8f * Random::real(0.0f, 1.0f)), 0.0f});
    }
}

void StrongCrocBoss::playTaunt() {
    playBossAnimation("cry", 6);
    SoundPlayer::instance().playEffect("sounds/monster_cry.mp3");
}

void StrongCrocBoss::playDeath() {
    playBossAnimation("die", 1);
    SoundPlayer::instance().playEffect("sounds/death.mp3");
}
