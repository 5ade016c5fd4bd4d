#include "objects/enemies/BaseBossEnemy.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "game/GameScene.h"
#include "game/GameTags.h"

using namespace engine;

bool BaseBossEnemy::initBoss() {
    initBaseGameObject();
    setTag(TagBoss);
    gameScene = GameScene::getRunning();
    return true;
}

float BaseBossEnemy::getLifePercent() const {
    return maxLife > 0.0f ? life / maxLife : 0.0f;
}

void BaseBossEnemy::setupBossBody(Vec2 centreFraction) {
    Size size = getContentSize();
    PhysicsBody* body =
        PhysicsBody::createBox(size, PhysicsMaterial{0.1f, 1.0f, 1.0f},
                               {size.width * centreFraction.x, size.height * centreFraction.y});
    if (!body) return;
    body->setDynamic(false);
    setupContactMaskWeakPoint(body);
    setPhysicsBody(body);
}

void BaseBossEnemy::kill() {
    canAttack = false;
    score = killScore;
}

void BaseBossEnemy::playHurtAnimation() {
    if (armatureDisplay && armatureDisplay->getAnimation()) {
        armatureDisplay->getAnimation()->play("hurt", 1);
    }
}

void BaseBossEnemy::playIdleAnimation() {
    if (armatureDisplay && armatureDisplay->getAnimation()) {
        armatureDisplay->getAnimation()->play("idle", -1);
    }
}
