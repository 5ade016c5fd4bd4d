/*
 * Turns a physics contact between two tagged nodes into the game's reaction: a hurt captain, a
 * dead enemy, a picked-up item or a splash. The contact handler puts the lower tag first and runs
 * the one branch that fits. Points go through killEnemy and addPoints to the run's progress and
 * then to the HUD. What the rules can't change themselves goes back to the caller in the Outcome
 * or through the captain-hit event, whose handlers run at once, inside the contact. Picked-up
 * items are marked first and removed by an action later, so repeated contacts with the same item
 * count once.
 */
#include "game/ContactRules.h"

#include <string>
#include <utility>

#include "data/Inventory.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/FormatPath.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsContact.h"
#include "game/Captain.h"
#include "game/RunEvents.h"
#include "game/RunProgress.h"
#include "game/RunStats.h"
#include "objects/BaseGameObject.h"
#include "objects/GameTags.h"
#include "objects/enemies/AttackTarget.h"
#include "objects/enemies/BaseBossEnemy.h"
#include "objects/enemies/BaseEnemy.h"
#include "objects/items/BaseWeapon.h"
#include "objects/items/CoinItem.h"
#include "ui/PlayHud.h"

using namespace engine;

namespace {

void playEffect(const std::string& path) {
    SoundPlayer::instance().playEffect(path);
}

// Removal at the next action step, never inside the callback that may still reach the node.
void removeSoon(Node* node) {
    node->runAction(RemoveSelf::create());
}

}  // namespace

ContactRules::ContactRules(Captain* captain, RunProgress& progress, PlayHud* hud,
                           AttackTarget& attackTarget, RunEvents& events)
    : captain_(captain),
      progress_(progress),
      hud_(hud),
      attackTarget_(attackTarget),
      events_(events) {}

void ContactRules::enemyAttacks(BaseEnemy* enemy) {
    // The handlers run before the lines below, so the captain may already have lost his last life
    // when the enemy's own attack begins.
    captainHit_.emit(enemy->kindName());
    // An enemy that has hurt the captain gives no points, neither for passing nor for dying.
    enemy->forfeitPoints();
    enemy->attackCaptain(attackTarget_);
}

void ContactRules::collectWeapon(BaseWeapon* weapon) {
    const WeaponCode code = weapon->weaponCode;
    weapon->toCollect = false;  // a second touch before the removal changes nothing
    removeSoon(weapon);
    if (captain_) captain_->changeWeapon(code);
    Inventory::collectWeapon(code);
    if (hud_) hud_->refreshWeaponControls();
    events_.weaponTaken.emit(code);
}

// Pays out a coin item once. An item that is not a CoinItem still laughs and goes away, but it is
// worth 0.
void ContactRules::collectCoins(Node* item) {
    playEffect(formatPath("sounds/laugh%d.mp3", Random::integer(1, 5)));
    int value = 0;
    if (auto* coin = dynamic_cast<CoinItem*>(item)) value = coin->coinValue;
    progress_.addCoins(value);
    // The HUD counts the coins up from where the item was.
    Vec2 where = item->getPosition();
    // Adds one parent's offset, because a carried item's position is relative to its carrier: an
    // item at (20, -10) under a parent at (300, 400) counts up from (320, 390).
    if (item->getParent()) where += item->getParent()->getPosition();
    if (hud_) hud_->addCoinsFrom(value, where);
    if (auto* object = dynamic_cast<BaseGameObject*>(item)) object->markToDelete();
    removeSoon(item);
}

ContactRules::Outcome ContactRules::onContactBegin(PhysicsContact& contact) {
    Outcome outcome;
    if (!contact.getBodyA() || !contact.getBodyB()) return outcome;
    Node* low = contact.getNodeA();
    Node* high = contact.getNodeB();
    if (!low || !high) return outcome;
    // Each rule names the lower tag first (see GameTags.h).
    if (high->getTag() < low->getTag()) std::swap(low, high);
    // Tags are read after the swap, so each pair below needs testing in one order only.
    const int lowTag = low->getTag();
    const int highTag = high->getTag();
    // An enemy's weapon and weak point are child nodes of the enemy, so the enemy itself is the
    // parent of the node hit. This is null when the parent is no enemy, and the branches that use
    // it check for that.
    auto* owner = dynamic_cast<BaseEnemy*>(high->getParent());
    const bool captainAlive = captain_ && !captain_->isDead();

    if (lowTag == TagWave && highTag == TagCaptain) {
        if (!contact.getPoints().empty()) {
            outcome.splash = true;
            outcome.splashPoint = contact.getPoints().front();
        }
        playEffect("sounds/splash.mp3");
    } else if (lowTag == TagCaptain && highTag == TagEnemyProjectile) {
        if (captainAlive) captainHit_.emit("projectile");
    } else if (lowTag == TagCaptain && highTag == TagEnemyWeapon) {
        if (owner && owner->canAttack() && captainAlive) enemyAttacks(owner);
    } else if (lowTag == TagCaptainWeapon && highTag == TagEnemyWeakPoint) {
        // False for an enemy that is already killed, so a second contact with the same body does
        // not end another wait.
        if (owner) outcome.releaseSpawnWait = killEnemy(owner);
    } else if (lowTag == TagCaptainProjectile &&
               (highTag == TagEnemyWeakPoint || highTag == TagEnemyWeapon)) {
        if (owner) outcome.releaseSpawnWait = killEnemy(owner);
        // The short delay keeps the projectile in the scene until this contact has been dealt
        // with.
        low->runAction(Sequence::create({DelayTime::create(0.01f), RemoveSelf::create()}));
    } else if ((lowTag == TagCaptainWeapon || lowTag == TagCaptainProjectile) &&
               highTag == TagBoss) {
        // A boss carries its tag on its own node, so the cast is on the node and not on its
        // parent. Damage depends on the weapon the captain holds, so nothing happens without him.
        if (auto* boss = dynamic_cast<BaseBossEnemy*>(high); boss && captain_) {
            boss->hurt(captain_->getWeaponDamage());
            // The cast drops any fraction: a boss left with 0.4 life counts as beaten.
            if (static_cast<int>(boss->life) == 0) {
                outcome.clearSpawnWait = true;
                killEnemy(boss);
            }
        }
    } else if (lowTag == TagCaptain && highTag == TagCaptainWeapon) {
        auto* weapon = dynamic_cast<BaseWeapon*>(high);
        if (weapon && weapon->toCollect) {
            collectWeapon(weapon);
            outcome.releaseSpawnWait = true;
        }
    } else if (lowTag == TagCaptain && highTag == TagRumBottle) {
        auto* bottle = dynamic_cast<BaseGameObject*>(high);
        // A bottle already marked waits for its removal; touching it again gives no more rum.
        if (!bottle || !bottle->isMarkedToDelete()) {
            if (captain_) captain_->addEnergy(4);
            if (bottle) bottle->markToDelete();
            removeSoon(high);
            playEffect("sounds/gulp.mp3");
            outcome.releaseSpawnWait = true;
        }
    } else if (lowTag == TagCaptain && highTag == TagCoinItem) {
        auto* object = dynamic_cast<BaseGameObject*>(high);
        if (!object || !object->isMarkedToDelete()) {
            collectCoins(high);
            outcome.releaseSpawnWait = true;
        }
    }
    return outcome;
}

// The isKilled check makes a kill pay once, however many contacts report it.
bool ContactRules::killEnemy(BaseEnemy* enemy) {
    if (!enemy || enemy->isKilled()) return false;
    int points = enemy->takeHit();
    RunStats::enemyKilled();
    // The weapon's multiplier comes first and the run's own scaling after it in addPoints: a
    // 50-point enemy killed with a x2 weapon hands 100 to the progress.
    points *= captain_ ? captain_->getWeaponScoreMultiplier() : 1;
    addPoints(points, enemy->getPosition());
    if (enemy->getAttackKind() == AttackExplode)
        attackTarget_.createExplosion(enemy->getPosition());
    return true;
}

void ContactRules::addPoints(int points, Vec2 position) {
    // The HUD shows what the run really awarded, not the number passed in; an award of 0 shows
    // nothing.
    const int awarded = progress_.addPoints(points);
    if (awarded > 0 && hud_) hud_->displayPoints(awarded, position, 0.5f);
}
