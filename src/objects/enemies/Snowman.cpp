/*
 * Supplies the attacks, sounds and animations of a boss whose life and update rhythm are run by
 * the shared boss code. An attack plays an animation and queues actions that call throwProjectile,
 * once or four times. Each throw makes a separate snowball with a random speed.
 */
#include "objects/enemies/Snowman.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Random.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "objects/enemies/Snowball.h"

using namespace engine;

Snowman* Snowman::createSnowman() {
    Snowman* boss = createWith<Snowman>([&](Snowman* made) { return made->initSnowman(); });
    if (boss) boss->scheduleUpdate();
    return boss;
}

bool Snowman::initSnowman() {
    return initBoss({.life = 15.0f, .start = {0.9f, 0.2f}});
}

void Snowman::hurt(int damage) {
    acceptHit(damage, "");
}

void Snowman::attack() {
    // Equality works because whole numbers this small are exact in a float; at 6 or 4 the single
    // throw is used.
    if (life == 5.0f || life == 1.0f) {
        playBossAnimation("flurry", 3);
        // The throw comes before the delay, so the four balls leave at about 0, 0.25, 0.5 and 0.75
        // seconds.
        runAction(Repeat::create(Sequence::create({CallFunc::create([this] { throwProjectile(); }),
                                                   DelayTime::create(0.25f)}),
                                 4));
    } else {
        playBossAnimation("throw", 1);
        runAction(Sequence::create(
            {DelayTime::create(0.6f), CallFunc::create([this] { throwProjectile(); })}));
    }
}

void Snowman::throwProjectile() {
    Snowball* ball = Snowball::createSnowball();
    if (!ball) return;
    Vec2 p = getPosition();
    ball->setPosition(p.x, p.y + 0.8f * getContentSize().height);
    if (!addToScene(ball)) return;
    if (auto* body = dynamic_cast<PhysicsBody*>(ball->getPhysicsBody())) {
        // The factor runs from 0.2 to 1.3, so at a width of 800 the leftward speed lies between
        // 160 and 1040.
        body->setVelocity({-visibleSize.width * (0.2f + 1.1f * Random::real(0.0f, 1.0f)), 0.0f});
    }
}

void Snowman::playTaunt() {
    playBossAnimation("laugh", 1);
    SoundPlayer::instance().playEffect("sounds/evilLaugh.mp3");
}

void Snowman::playDeath() {
    playBossAnimation("die", 1);
    SoundPlayer::instance().playEffect("sounds/evilLaughDying.mp3");
}
