#include "game/WeaponRescue.h"

#include "data/ObjectInfo.h"
#include "game/Captain.h"
#include "game/GameObjectFactory.h"
#include "game/GameScene.h"
#include "objects/GameTags.h"
#include "objects/items/BaseWeapon.h"
#include "objects/items/PirateParrot.h"

using namespace engine;

namespace {

// Where the bottles of the boss islands hover: high on the boat's side, in reach of the rope.
constexpr const char* kHoverPlace = "up-left;0";

bool isWeaponPickup(const Node* node) {
    const auto* weapon = dynamic_cast<const BaseWeapon*>(node);
    return weapon && weapon->toCollect;
}

}  // namespace

WeaponRescue* WeaponRescue::createWeaponRescue(GameScene* scene) {
    WeaponRescue* rescue = createWith<WeaponRescue>(
        [scene](WeaponRescue* node) { return node->initWeaponRescue(scene); });
    if (rescue) rescue->scheduleUpdate();
    return rescue;
}

bool WeaponRescue::initWeaponRescue(GameScene* scene) {
    if (!init() || !scene) return false;
    scene_ = scene;
    wait_ = kDelaySeconds;
    return true;
}

bool WeaponRescue::weaponOnTheWay(const Node& scene) {
    for (Node* child : scene.getChildren()) {
        if (isWeaponPickup(child)) return true;
        if (child->getTag() != TagParrot) continue;
        for (Node* load : child->getChildren()) {
            if (isWeaponPickup(load)) return true;
        }
    }
    return false;
}

bool WeaponRescue::isNeeded() const {
    const Captain* captain = scene_->getCaptain();
    if (!captain || captain->isDead() || captain->weaponCode != WeaponNone) return false;
    if (scene_->isGameOver() || !scene_->getChildByTag(TagBoss)) return false;
    return !weaponOnTheWay(*scene_);
}

bool WeaponRescue::bringWeapon() {
    ObjectInfo* info = ObjectInfo::createObjectInfo("toilet-pump", kHoverPlace, "0");
    Node* parrot = info ? GameObjectFactory::createGameObject(info, scene_->getCaptain()) : nullptr;
    if (!parrot) return false;
    scene_->addChild(parrot, play_layers::kPlay);
    parrot->resume();
    return true;
}

void WeaponRescue::update(float dt) {
    if (!isNeeded()) {
        wait_ = kDelaySeconds;
        return;
    }
    wait_ -= dt;
    if (wait_ > 0.0f) return;
    wait_ = kDelaySeconds;
    bringWeapon();
}
