/*
 * Each tick, update asks isNeeded whether the captain stands unarmed before a boss with no weapon
 * coming. The wait runs down only while that holds and is refilled otherwise; at its end
 * bringWeapon puts a parrot into the scene. The load then counts as a weapon on its way, which
 * ends the need and prevents a second parrot.
 */
#include "game/WeaponRescue.h"

#include "data/ObjectInfo.h"
#include "game/Captain.h"
#include "game/GameObjectFactory.h"
#include "game/PlayFieldView.h"
#include "game/PlayLayers.h"
#include "objects/GameTags.h"
#include "objects/items/BaseWeapon.h"
#include "objects/items/PirateParrot.h"

using namespace engine;

namespace {

// Where the bottles of the boss islands hover: high on the boat's side, in reach of the rope.
constexpr const char* kHoverPlace = "up-left;0";

bool isWeaponPickup(const Node* node) {
    // The toCollect flag tells a weapon lying ready from one in the captain's hand.
    const auto* weapon = dynamic_cast<const BaseWeapon*>(node);
    return weapon && weapon->toCollect;
}

}  // namespace

WeaponRescue* WeaponRescue::createWeaponRescue(PlayFieldView& field) {
    WeaponRescue* rescue = createWith<WeaponRescue>(
        [&field](WeaponRescue* node) { return node->initWeaponRescue(field); });
    if (rescue) rescue->scheduleUpdate();
    return rescue;
}

bool WeaponRescue::initWeaponRescue(PlayFieldView& field) {
    if (!init()) return false;
    field_ = &field;
    wait_ = kDelaySeconds;
    return true;
}

bool WeaponRescue::weaponOnTheWay(const Node& scene) {
    for (Node* child : scene.getChildren()) {
        if (isWeaponPickup(child)) return true;
        // A carried weapon is a child of the parrot and not of the scene, so parrots are searched
        // one level deeper.
        if (child->getTag() != TagParrot) continue;
        for (Node* load : child->getChildren()) {
            if (isWeaponPickup(load)) return true;
        }
    }
    return false;
}

bool WeaponRescue::isNeeded() const {
    const Captain* captain = field_->getCaptain();
    if (!captain || captain->isDead() || captain->getWeaponCode() != WeaponNone) return false;
    if (field_->isGameOver() || !field_->fieldNode().getChildByTag(TagBoss)) return false;
    return !weaponOnTheWay(field_->fieldNode());
}

bool WeaponRescue::bringWeapon() {
    ObjectInfo* info = ObjectInfo::createObjectInfo("toilet-pump", kHoverPlace, "0");
    Node* parrot = info ? GameObjectFactory::createGameObject(info, field_->getCaptain()) : nullptr;
    if (!parrot) return false;
    field_->fieldNode().addChild(parrot, play_layers::kPlay);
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
    // The wait is refilled whether or not the parrot could be made, so a failed try is repeated
    // after another 3 s.
    wait_ = kDelaySeconds;
    bringWeapon();
}
