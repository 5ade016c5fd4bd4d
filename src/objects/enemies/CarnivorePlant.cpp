/*
 * Drives a boss that attacks by spitting creatures in pairs. startAttack plays the throw animation
 * and queues two calls of throwProjectile, each of which draws its creature at random, places it
 * at the mouth and adds it to the scene. Piranhas are then launched by physics, while bats and
 * ghosts get a short lift and go on by their own updates.
 */
#include "objects/enemies/CarnivorePlant.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Random.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "objects/enemies/Bat.h"
#include "objects/enemies/BonePiranha.h"
#include "objects/enemies/Ghost.h"

using namespace engine;

CarnivorePlant* CarnivorePlant::createCarnivorePlant(Node* target) {
    CarnivorePlant* boss = createWith<CarnivorePlant>(
        [&](CarnivorePlant* made) { return made->initCarnivorePlant(target); });
    if (boss) boss->scheduleUpdate();
    return boss;
}

bool CarnivorePlant::initCarnivorePlant(Node* chased) {
    setTarget(chased);
    // It rises at the right of the sea like the other bosses, all of it in view, its head clear
    // of the boss's life and the attack button.
    return initBoss({.life = 20.0f, .start = {0.9f, 0.2f}});
}

void CarnivorePlant::hurt(int damage) {
    acceptHit(damage, "sounds/monster_pain.mp3");
}

// The creatures leave 0.8 s and 0.9 s after the animation starts, or 0.1 s and 0.2 s for an attack
// right after the entry.
void CarnivorePlant::startAttack(bool afterEntry) {
    playBossAnimation("throw", 1);
    auto* spit = CallFunc::create([this] { throwProjectile(); });
    auto* spitAgain = CallFunc::create([this] { throwProjectile(); });
    runAction(Sequence::create(
        {DelayTime::create(afterEntry ? 0.1f : 0.8f), spit, DelayTime::create(0.1f), spitAgain}));
}

void CarnivorePlant::throwProjectile() {
    // Of the eight equally likely draws, 1 to 5 give a bone piranha, 6 and 7 a bat, and 8 a ghost.
    const int n = Random::integer(1, 8);
    Vec2 p = getPosition();
    Size size = getContentSize();
    // For a size of 540 by 660 this is 270 left of the origin and 396 above it.
    Vec2 mouth{p.x - size.width / 2, p.y + 0.6f * size.height};
    if (n <= 5) {
        BonePiranha* piranha = BonePiranha::createBonePiranha();
        if (!piranha) return;
        piranha->setPosition(mouth);
        if (!addToScene(piranha)) return;
        if (PhysicsBody* body = piranha->getBody()) {
            body->setDynamic(true);
            // The leftward speed is 0.7 to 1.5 screen widths per second, so 700 to 1500 on a
            // screen 1000 wide. There is no upward part: gravity bends the path down from the
            // mouth.
            body->setVelocity(
                {-visibleSize.width * (0.7f + 0.8f * Random::real(0.0f, 1.0f)), 0.0f});
        }
        return;
    }
    BaseEnemy* creature = nullptr;
    if (n <= 7) {
        Bat* bat = Bat::createBat();
        // Only a bat outside a swarm moves itself in Bat::update; otherwise it would hang where
        // the lift left it.
        if (bat) bat->inSwarm = false;
        creature = bat;
    } else {
        // The ghost is the one creature here that is handed the boss's target.
        creature = Ghost::createGhost(getTarget());
    }
    if (!creature) return;
    creature->setPosition(mouth);
    if (!addToScene(creature)) return;
    // It pops up out of the mouth, then flies by itself.
    creature->runAction(MoveBy::create(0.2f, {0.0f, 100.0f}));
}

void CarnivorePlant::playTaunt() {
    playBossAnimation("roar", 1);
    SoundPlayer::instance().playEffect("sounds/death.mp3");
}

void CarnivorePlant::playDeath() {
    playBossAnimation("die", 1);
    SoundPlayer::instance().playEffect("sounds/death.mp3");
}
