/*
 * Gives a melee weapon a body that reports touches on enemy weak points without pushing them.
 * activateWeapon enables it and starts the cooldown; the caller must end the swing with
 * deactivateWeapon, as the cooldown does not switch the body off.
 */
#include "objects/items/MeleeWeapon.h"

#include "engine/physics/PhysicsBody.h"
#include "objects/GameTags.h"

using namespace engine;

bool MeleeWeapon::initMeleeWeapon(const WeaponSetup& setup) {
    applySetup(setup);
    weaponKind = WeaponKindMelee;
    cooldownLeft = 0.0f;
    cooldownTime = 0.5f;
    initCollider();
    deactivateWeapon();
    scheduleUpdate();
    return true;
}

// The box takes the picture's size, so applySetup has to run first.
void MeleeWeapon::initCollider() {
    setTag(TagCaptainWeapon);
    PhysicsBody* body = PhysicsBody::createBox(getContentSize(), PhysicsMaterial{0.1f, 1.0f, 1.0f});
    if (!body) return;
    body->setDynamic(false);
    body->setCategoryBitmask(CategoryCaptainWeapon);
    body->setContactTestBitmask(CategoryEnemyWeakPoint);
    body->setCollisionBitmask(0);
    setPhysicsBody(body);
}

void MeleeWeapon::activateWeapon() {
    cooldownLeft = cooldownTime;
    if (auto* body = static_cast<PhysicsBody*>(getPhysicsBody())) body->setEnabled(true);
}

void MeleeWeapon::deactivateWeapon() {
    if (auto* body = static_cast<PhysicsBody*>(getPhysicsBody())) body->setEnabled(false);
}

void MeleeWeapon::setToCollect(bool value) {
    toCollect = value;
    if (!value) return;
    if (auto* body = static_cast<PhysicsBody*>(getPhysicsBody())) {
        // The new masks replace those of a weapon in use: the body now looks for the captain
        // instead of weak points. It must also be enabled, since initMeleeWeapon left it off.
        body->setCategoryBitmask(CategoryCollectable);
        body->setContactTestBitmask(CategoryCaptain);
        body->setEnabled(true);
    }
}
