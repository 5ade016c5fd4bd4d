#include "objects/enemies/BaseRangedEnemy.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Sprite.h"
#include "objects/GameTags.h"
#include "objects/PlayLayer.h"
#include "objects/ThrownObjectField.h"

using namespace engine;

namespace {
constexpr const char* kOffScreenCheck = "off_screen_check";
constexpr int kWithdrawActionTag = 5101;
constexpr float kWithdrawSeconds = 1.5f;
// Where it goes: as far beyond the right edge as the Skimo slides in from.
constexpr float kWithdrawToWidths = 1.4f;
}  // namespace

void BaseRangedEnemy::withdraw() {
    if (withdrawing || isKilled() || !canAttack()) return;
    withdrawing = true;
    // A throw under way is called off with the rest: no javelin leaves after the decision.
    stopAllActions();
    const Vec2 away{kWithdrawToWidths * visibleArea().width, getPositionY()};
    Action* leave = Sequence::create(
        {MoveTo::create(kWithdrawSeconds, away), CallFunc::create([this] { markToDelete(); })});
    leave->setTag(kWithdrawActionTag);
    runAction(leave);
}

void BaseRangedEnemy::kill() {
    stopActionByTag(kWithdrawActionTag);
    BaseEnemy::kill();
}

Sprite* BaseRangedEnemy::throwProjectile(const std::string& imagePath, Vec2 from, Vec2 velocity) {
    Scene* scene = thrownField_ ? nullptr : getScene();
    if (!thrownField_ && !scene) return nullptr;
    Sprite* projectile = Sprite::create(imagePath);
    if (!projectile) return nullptr;
    projectile->setPosition(from);
    PhysicsBody* body = PhysicsBody::createBox(projectile->getContentSize());
    if (body) {
        body->setContactTestBitmask(CategoryCaptain);
        body->setCollisionBitmask(0);
        body->setDynamic(true);
        projectile->setPhysicsBody(body);
    }
    projectile->setTag(TagEnemyProjectile);
    // Nothing else ever removes it: once past the screen's left or lower edge (by the margin the
    // enemies use) it goes, instead of falling for ever as a dynamic body.
    const Size visible = Stage::instance().getVisibleSize();
    projectile->schedule(
        [projectile, visible](float) {
            const Vec2 at = projectile->getPosition();
            if (at.x >= -visible.width / 2 && at.y >= -visible.height / 2) return;
            projectile->unschedule(kOffScreenCheck);
            projectile->runAction(RemoveSelf::create());
        },
        kOffScreenCheck);
    if (thrownField_) {
        thrownField_->addThrownObject(projectile);
    } else {
        scene->addChild(projectile, kPlayLayerZ);
    }
    if (body) body->setVelocity(velocity);
    return projectile;
}
