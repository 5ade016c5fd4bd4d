/*
 * Builds the captain's shots as boxes that sense enemies but push nothing. The flight is added by
 * the weapon that launches them.
 */
#include "objects/items/Projectile.h"

#include "engine/physics/PhysicsBody.h"
#include "objects/GameTags.h"

using namespace engine;

Projectile* Projectile::createProjectile(const std::string& picture) {
    return createWith<Projectile>(
        [&picture](Projectile* projectile) { return projectile->initProjectile(picture); });
}

bool Projectile::initProjectile(const std::string& picture) {
    // A missing picture still flies as a small blank box, so that a shot can hit.
    if (!initWithFile(picture)) setContentSize(Size{24.0f, 12.0f});
    setTag(TagCaptainProjectile);
    PhysicsBody* body = PhysicsBody::createBox(getContentSize(), PhysicsMaterial{0.1f, 1.0f, 1.0f});
    if (!body) return false;
    // Not dynamic, so the physics does not move the shot; its actions do.
    body->setDynamic(false);
    body->setCategoryBitmask(CategoryCaptainProjectile);
    // Enemy weapons are included, so a shot also reports touching them and not only weak points.
    body->setContactTestBitmask(CategoryEnemyWeakPoint | CategoryEnemyWeapon);
    body->setCollisionBitmask(0);
    setPhysicsBody(body);
    return true;
}

void Projectile::scaleBodyWithPicture() {
    // At scale 0.1 a box 40 wide then counts as 4 wide.
    if (auto* body = static_cast<PhysicsBody*>(getPhysicsBody())) body->setFollowsNodeScale(true);
}
