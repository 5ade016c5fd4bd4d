#include "objects/enemies/BaseRangedEnemy.h"

#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Sprite.h"
#include "objects/GameTags.h"

using namespace engine;

Sprite* BaseRangedEnemy::throwProjectile(const std::string& imagePath, Vec2 from, Vec2 velocity) {
    Scene* scene = Stage::instance().getRunningScene();
    if (!scene) return nullptr;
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
    scene->addChild(projectile, 5);
    if (body) body->setVelocity(velocity);
    return projectile;
}
