/*
 * Runs a thrower that slides into place and then repeats a cycle of throw, idle and pause. The
 * update starts the throw animation and, beside it, a delayed action that releases the javelin.
 * The throwing flag marks a throw in progress, while throwTimer measures the pause and, without an
 * armature, the throw too.
 */
#include "objects/enemies/Skimo.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/skeleton/ArmatureDisplay.h"

using namespace engine;

namespace {
constexpr float kPauseBetweenThrows = 1.0f;
constexpr float kJavelinLeaves = 0.6f;
// Without its armature the throw still takes about as long as the animation would.
constexpr float kStandInThrowLength = 1.0f;
}  // namespace

Skimo* Skimo::createSkimo() {
    Skimo* skimo = createWith<Skimo>([&](Skimo* made) { return made->initSkimo(); });
    if (skimo) skimo->scheduleUpdate();
    return skimo;
}

bool Skimo::initSkimo() {
    initBaseEnemy();
    visibleSize = visibleArea();
    addSpriteGuide();
    addArmature();
    addBodyParts();
    const float h = getContentSize().height;
    setStartPosition({0.9f * visibleSize.width, 0.6f * h});
    // At a width of 800 he slides from x = 1120 to 720 in half a second.
    setPosition(1.4f * visibleSize.width, 0.6f * h);
    runAction(MoveTo::create(0.5f, getStartPosition()));
    return true;
}

void Skimo::update(float dt) {
    // Stopping at exactly 0 is what lets the equality tests below succeed.
    throwTimer = throwTimer > dt ? throwTimer - dt : 0.0f;
    if (!canAttack()) {
        if (PhysicsBody* body = getBody(); body && !body->isDynamic()) body->setDynamic(true);
    } else if (!withdrawing && throwing == 0 && throwTimer == 0.0f) {
        playAnimation("throw", 1);
        throwing = 1;
        // Only the armature can tell when its animation ends, so without one the timer does: the
        // throw lasts 1 second, the javelin leaves at 0.6, and a pause of 1 second follows.
        if (!armatureDisplay) throwTimer = kStandInThrowLength;
        runAction(Sequence::create(
            {DelayTime::create(kJavelinLeaves), CallFunc::create([this] { throwJavelin(); })}));
    } else if (throwing == 1) {
        AnimationPlayer* player = armatureDisplay ? armatureDisplay->getAnimation() : nullptr;
        const bool ended = player ? !player->isPlaying() : throwTimer == 0.0f;
        if (ended) {
            playAnimation("idle", -1);
            throwing = 0;
            // Set after the throw has ended, so the pause counts from there and not from the start
            // of the throw.
            throwTimer = kPauseBetweenThrows;
        }
    }
    checkIfRemoveSelf();
}

void Skimo::throwJavelin() {
    Vec2 p = getPosition();
    Size size = getContentSize();
    float u = Random::real(0.0f, 1.0f);
    throwProjectile("images/EnemyElements/javelin.png",
                    {p.x - size.width / 2, p.y + 0.65f * size.height},
                    {-visibleSize.width * (0.5f + 0.8f * u), 0.0f});
}

void Skimo::playDeathSound() {
    SoundPlayer::instance().playEffect("sounds/humanPain.mp3");
}
