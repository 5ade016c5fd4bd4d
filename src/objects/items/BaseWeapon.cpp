#include "objects/items/BaseWeapon.h"

void BaseWeapon::update(float dt) {}
void BaseWeapon::playAttackSound() {}
void BaseWeapon::updateAmmoInfo(float fraction) {}
