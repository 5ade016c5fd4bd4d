/*
 * Runs a boss from its rise out of the sea to its sinking, through the state machine in
 * updateBoss. Attacking and waiting alternate until acceptHit interrupts them with a hurt state,
 * which ends in a taunt or in death. A kind supplies its attack, taunt and death through virtual
 * hooks, while isAnimationPlaying tells the machine when a pass is over. Where the armature cannot
 * play an animation a countdown takes its place, so updateBoss has to run every frame with the
 * elapsed seconds.
 */
#include "objects/enemies/BaseBossEnemy.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "objects/GameTags.h"
#include "objects/PlayLayer.h"
#include "objects/enemies/BossArena.h"

using namespace engine;

namespace {
// How long a pass of an animation lasts when the armature cannot play it.
constexpr float kStandInPass = 0.5f;
constexpr float kWaitBetweenAttacks = 1.0f;
constexpr float kDeadBeforeSinking = 4.5f;
constexpr float kSinking = 2.0f;
}  // namespace

bool BaseBossEnemy::initBoss() {
    initBaseGameObject();
    setTag(TagBoss);
    return true;
}

// initBaseEnemy is not run here, so canAttack keeps its initial false and the points are taken
// directly. The guide comes before the armature and the body, because both are placed by
// getContentSize; visibleSize comes before the start position and the rise, which are computed
// from it.
bool BaseBossEnemy::initBoss(const BossSetup& setup) {
    takePointsOfKind();
    initBoss();
    visibleSize = Stage::instance().getVisibleSize();
    maxLife = setup.life;
    life = maxLife;
    state = BossEntering;
    setStartPosition({setup.start.x * visibleSize.width, setup.start.y * visibleSize.height});
    addSpriteGuide();
    addBossArmature();
    setupBossBody();
    enterFromSea();
    return true;
}

// A fraction from 0 to 1 despite the name: 3 of 4 lives left gives 0.75, and a maxLife of 0 gives
// 0 rather than a division by zero.
float BaseBossEnemy::getLifePercent() const {
    return maxLife > 0.0f ? life / maxLife : 0.0f;
}

void BaseBossEnemy::setupBossBody() {
    const std::vector<BodyBox>& bodies = kind().bodies;
    if (!bodies.empty()) setupBossBody(bodies.front());
}

void BaseBossEnemy::setupBossBody(const BodyBox& box) {
    Size size = getContentSize();
    const Vec2 centre = box.centreIn(size);
    PhysicsBody* body =
        PhysicsBody::createBox(box.sizeIn(size), PhysicsMaterial{0.1f, 1.0f, 1.0f}, centre);
    if (!body) return;
    body->setDynamic(false);
    setupContactMaskWeakPoint(body);
    setPhysicsBody(body);
}

// Does not call BaseEnemy::kill, which would turn the body dynamic and let the boss fall during
// its own death sequence.
void BaseBossEnemy::kill() {
    disarm();
    score = getKillScore();
}

void BaseBossEnemy::playHurtAnimation() {
    playBossAnimation("hurt", 1);
}

void BaseBossEnemy::playIdleAnimation() {
    playBossAnimation("idle", -1);
}

void BaseBossEnemy::addBossArmature() {
    const EnemyKind::Armature& source = kind().armature;
    const std::string base = std::string("animations/") + source.file;
    ArmatureDisplay* display = nullptr;
    if (factory.loadSkeletonData(base + "_ske.json") &&
        factory.loadTextureAtlasData(base + "_tex.json")) {
        display = factory.buildArmatureDisplay(source.name);
    }
    if (display) {
        armatureDisplay = display;
        armature = display->getArmature();
        display->setPosition(pictureOffset());
        addChild(display);
    } else if (getSpriteGuide()) {
        getSpriteGuide()->setVisible(true);
    }
    playIdleAnimation();
}

void BaseBossEnemy::playBossAnimation(const std::string& name, int times) {
    AnimationPlayer* player = armatureDisplay ? armatureDisplay->getAnimation() : nullptr;
    if (player && player->hasAnimation(name) && player->play(name, times)) {
        standInAnimation_ = 0.0f;
        return;
    }
    if (player) player->stop();
    standInAnimation_ = times > 0 ? kStandInPass * static_cast<float>(times) : 0.0f;
}

bool BaseBossEnemy::isAnimationPlaying() const {
    AnimationPlayer* player = armatureDisplay ? armatureDisplay->getAnimation() : nullptr;
    return (player && player->isPlaying()) || standInAnimation_ > 0.0f;
}

void BaseBossEnemy::enterFromSea() {
    setPosition(getStartPosition().x, getStartPosition().y - visibleSize.height / 2);
    runAction(MoveTo::create(0.5f, getStartPosition()));
}

bool BaseBossEnemy::addToScene(Node* thrown) {
    if (!thrown) return false;
    if (gameScene) {
        gameScene->addThrownObject(thrown);
        return true;
    }
    // Fighting in no arena (shown by itself): into the scene it stands in.
    Scene* scene = getScene();
    if (!scene) return false;
    scene->addChild(thrown, kPlayLayerZ);
    return true;
}

void BaseBossEnemy::updateBoss(float dt) {
    // Stops at exactly 0, which is what the waiting state compares with.
    timer = timer > dt ? timer - dt : 0.0f;
    standInAnimation_ = standInAnimation_ > dt ? standInAnimation_ - dt : 0.0f;
    switch (state) {
        case BossEntering:
            if (getNumberOfRunningActions() == 0) {
                state = BossAttacking;
                startAttack(true);
            }
            break;
        case BossAttacking:
            if (!isAnimationPlaying()) {
                // Idle loops without end, so its end cannot finish the waiting state; the timer
                // does that.
                playIdleAnimation();
                state = BossWaiting;
                timer = kWaitBetweenAttacks;
            }
            break;
        case BossWaiting:
        case BossTaunting:
            if ((state == BossWaiting && timer == 0.0f) ||
                (state == BossTaunting && !isAnimationPlaying())) {
                // Started before startAttack, so an attack that plays nothing of its own still has
                // a pass that keeps BossAttacking going.
                playBossAnimation("throw", 1);
                state = BossAttacking;
                startAttack(false);
            }
            break;
        case BossHurt:
            if (isAnimationPlaying()) break;
            // Life below one whole point counts as dead: from 3, a hit of 1 leaves 2 and a taunt,
            // a hit of 3 leaves 0 and death.
            if (life >= 1.0f) {
                state = BossTaunting;
                playTaunt();
            } else {
                state = BossDying;
                playDeath();
                // The machine stops here; the actions alone carry the boss out, marking it for
                // deletion after 4.5 + 2 = 6.5 s.
                unscheduleUpdate();
                runAction(
                    Sequence::create({DelayTime::create(kDeadBeforeSinking),
                                      MoveBy::create(kSinking, {0.0f, -visibleSize.height / 2}),
                                      CallFunc::create([this] { setToDelete(true); })}));
            }
            break;
        default:
            break;
    }
}

// Hits during the rise, the hurt animation, the taunt or the death are ignored, so repeated
// contacts while it is hurting cost no further life.
bool BaseBossEnemy::acceptHit(int damage, const std::string& sound) {
    if (state != BossAttacking && state != BossWaiting) return false;
    life = static_cast<float>(damage) > life ? 0.0f : life - static_cast<float>(damage);
    playHurtAnimation();
    state = BossHurt;
    if (!sound.empty()) SoundPlayer::instance().playEffect(sound);
    if (gameScene) gameScene->updateBossLife(getLifePercent());
    return true;
}
