#include "game/Captain.h"

#include "engine/base/Ref.h"

Captain* Captain::createCaptain() {
    return engine::createWith<Captain>([](Captain* captain) {
        captain->scheduleUpdate();
        return true;
    });
}

Captain::~Captain() = default;

bool Captain::initCaptain(GameScene* owner) {
    scene = owner;
    return true;
}

engine::Size Captain::getContentSize() const {
    return chestSize_;
}
float Captain::getEnergyPercent() const {
    return energy / kMaxEnergy;
}
void Captain::addEnergy(float amount) {}
bool Captain::isDead() const {
    return lifesLeft == 0;
}
void Captain::loseLife() {}
void Captain::healPirate() {}
void Captain::reset() {}
void Captain::setLifesLeft(int lives) {}
void Captain::setupWeapon() {}
void Captain::changeWeapon(int code) {}
void Captain::resetRightArm() {}
int Captain::getWeaponDamage() const {
    return 0;
}
int Captain::getWeaponScoreMultiplier() const {
    return 1;
}
void Captain::attack() {}
void Captain::swing() {}
void Captain::setVelocity(engine::Vec2 direction, float speed) {}
void Captain::jump2(engine::Vec2 direction) {}
void Captain::electrocute() {}
void Captain::activateDynamicBody() {}
void Captain::deactivateDynamicBody() {}
void Captain::limitRotation(engine::Node* part, float low, float high) {}
void Captain::setupElectrocutedSprites() {}
void Captain::update(float dt) {}
