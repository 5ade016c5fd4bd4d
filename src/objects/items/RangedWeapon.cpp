#include "objects/items/RangedWeapon.h"

#include "engine/core/Scene.h"
#include "objects/PlayLayer.h"
#include "objects/items/Projectile.h"

bool RangedWeapon::initRangedWeapon(const WeaponSetup& setup, float rechargeTime) {
    cooldownLeft = rechargeTime;
    cooldownTime = rechargeTime;
    shots_ = setup.shots > 0 ? static_cast<float>(setup.shots) : 2.0f;
    ammo = shots_;
    applySetup(setup);
    weaponKind = WeaponKindRanged;
    return true;
}

void RangedWeapon::spendShot() {
    ammo -= 1.0f;
    updateAmmoInfo(ammo / shots_);
    // With a shot left the bar stays at a half until the second shot; no countdown runs.
    cooldownLeft = -1.0f;
    if (ammo <= 0.0f) {
        ammo = shots_;
        cooldownLeft = cooldownTime;
    }
}

Projectile* RangedWeapon::launchProjectile(const std::string& picture) {
    // Shots fly in the scene of the captain who fires them.
    engine::Scene* scene = getScene();
    if (!scene) return nullptr;
    Projectile* projectile = Projectile::createProjectile(picture);
    if (!projectile) return nullptr;
    scene->addChild(projectile, kPlayLayerZ);
    projectile->setPosition(convertToWorldSpace(engine::Vec2{}));
    return projectile;
}
