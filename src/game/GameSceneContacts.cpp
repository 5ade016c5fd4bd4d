// The contact dispatch: every hit, bite, pickup and splash of the game is a reported contact, and
// the two bodies' node tags decide what it means. The dispatch always answers false, so no body
// of the game ever pushes another.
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
#include "engine/physics/PhysicsWorld.h"
#include "game/Captain.h"
#include "game/GameScene.h"
#include "game/RunStats.h"
#include "objects/BaseGameObject.h"
#include "objects/GameTags.h"
#include "objects/enemies/BaseBossEnemy.h"
#include "objects/enemies/BaseEnemy.h"
#include "objects/items/BaseWeapon.h"
#include "objects/items/CoinItem.h"
#include "ui/GUI.h"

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

// Two marks are needed because points are paid in two places: noPoints stops killEnemy, and the
// zero score stops the sweep. The game-over check comes last, after the enemy's special effect has
// been applied.
void GameScene::enemyAttacks(BaseEnemy* enemy) {
    RunStats::lifeLostTo(enemy->kindName());
    hurtPirate();
    // An enemy that has hurt the captain gives no points, neither for passing nor for dying.
    enemy->noPoints = true;
    enemy->score = 0;
    enemy->attackCaptain(*this);
    checkGameOver();
}

void GameScene::electrocuteCaptain() {
    if (captain) captain->electrocute();
}

void GameScene::blowCaptainAway(Vec2 direction) {
    if (!captain) return;
    // The direction is cut to unit length, so only the screen height sets the speed: 6000 on a
    // screen 600 high.
    captain->setVelocity(direction.normalized(), 10.0f * visibleSize.height);
    ropeReel.release();
}

void GameScene::collectWeapon(BaseWeapon* weapon) {
    const WeaponCode code = weapon->weaponCode;
    weapon->toCollect = false;  // a second touch before the removal changes nothing
    removeSoon(weapon);
    if (captain) captain->changeWeapon(code);
    Inventory::collectWeapon(code);
    if (gui) gui->refreshWeaponControls();
    // Only a wait for a kill or pickup is ended; a countdown in seconds runs on.
    if (spawnWait < 0.0f) spawnWait = 0.0f;
}

void GameScene::collectCoins(Node* item) {
    auto* object = dynamic_cast<BaseGameObject*>(item);
    // The mark set below makes a second contact before the removal pay nothing.
    if (object && object->toDelete) return;
    playEffect(formatPath("sounds/laugh%d.mp3", Random::integer(1, 5)));
    int value = 0;
    // An item that is not a CoinItem is worth 0 but is still collected and removed.
    if (auto* coin = dynamic_cast<CoinItem*>(item)) value = coin->coinValue;
    runCoins += value;
    RunStats::coinsCollected(value);
    // The HUD counts the coins up from where the item was, in its own coordinates.
    Vec2 where = item->getPosition();
    // With the parent at the origin, an item at (300, 200) and a HUD at (400, 300) give (-100,
    // -100).
    if (item->getParent()) where += item->getParent()->getPosition();
    if (gui) {
        where -= static_cast<Node*>(gui)->getPosition();
        gui->addCoins(value, where);
    }
    if (object) object->toDelete = true;
    removeSoon(item);
    if (spawnWait < 0.0f) spawnWait = 0.0f;
}

void GameScene::setupContactListener() {
    PhysicsWorld* world = getPhysicsWorld();
    // The listener belongs to the physics world, so the world has to be set on the scene before
    // this is called.
    if (!world) return;
    PhysicsContactListener* listener = PhysicsContactListener::create();
    if (!listener) return;
    listener->onContactBegin = [this](PhysicsContact& contact) { return onContactBegin(contact); };
    world->addContactListener(listener);
}

bool GameScene::onContactBegin(PhysicsContact& contact) {
    if (!contact.getBodyA() || !contact.getBodyB()) return false;
    Node* low = contact.getNodeA();
    Node* high = contact.getNodeB();
    if (!low || !high) return false;
    // Sorting by tag means each pair is tested in one order only. The branches therefore depend on
    // the numeric order of the tags: one that names the higher tag first would never match.
    if (high->getTag() < low->getTag()) std::swap(low, high);
    const int lowTag = low->getTag();
    const int highTag = high->getTag();
    // Weapons and weak points are child nodes of their enemy, so the enemy is the parent of the
    // touched node. A boss carries its tag itself and is cast directly further down.
    auto* owner = dynamic_cast<BaseEnemy*>(high->getParent());
    const bool captainAlive = captain && !captain->isDead();

    if (lowTag == TagWave && highTag == TagCaptain) {
        // Only the place is noted here; splashWater, called from update, works outside the contact
        // callback.
        if (!contact.getPoints().empty()) splashPoint = contact.getPoints().front();
        playEffect("sounds/splash.mp3");
    } else if (lowTag == TagCaptain && highTag == TagEnemyProjectile) {
        if (captainAlive) {
            RunStats::lifeLostTo("projectile");
            hurtPirate();
            checkGameOver();
        }
    } else if (lowTag == TagCaptain && highTag == TagEnemyWeapon) {
        // Asks for a living captain, so hits after the last life neither hurt again nor start a
        // second game over.
        if (owner && owner->canAttack && captainAlive) enemyAttacks(owner);
    } else if (lowTag == TagCaptainWeapon && highTag == TagEnemyWeakPoint) {
        if (owner) killEnemy(owner);
    } else if (lowTag == TagCaptainProjectile &&
               (highTag == TagEnemyWeakPoint || highTag == TagEnemyWeapon)) {
        if (owner) killEnemy(owner);
        low->runAction(Sequence::create({DelayTime::create(0.01f), RemoveSelf::create()}));
    } else if ((lowTag == TagCaptainWeapon || lowTag == TagCaptainProjectile) &&
               highTag == TagBoss) {
        if (auto* boss = dynamic_cast<BaseBossEnemy*>(high); boss && captain) {
            boss->hurt(captain->getWeaponDamage());
            // The cast drops the fraction, so a remainder such as 0.4 already counts as dead.
            if (static_cast<int>(boss->life) == 0) {
                // Clears a running countdown too, unlike an ordinary kill, which ends only a
                // negative wait.
                spawnWait = 0.0f;
                killEnemy(boss);
            }
        }
    } else if (lowTag == TagCaptain && highTag == TagCaptainWeapon) {
        auto* weapon = dynamic_cast<BaseWeapon*>(high);
        if (weapon && weapon->toCollect) collectWeapon(weapon);
    } else if (lowTag == TagCaptain && highTag == TagRumBottle) {
        auto* bottle = dynamic_cast<BaseGameObject*>(high);
        // As with coins, the mark keeps one bottle from giving energy twice.
        if (!bottle || !bottle->toDelete) {
            if (captain) captain->addEnergy(4);
            if (bottle) bottle->toDelete = true;
            removeSoon(high);
            playEffect("sounds/gulp.mp3");
            if (spawnWait < 0.0f) spawnWait = 0.0f;
        }
    } else if (lowTag == TagCaptain && highTag == TagCoinItem) {
        collectCoins(high);
    }
    return false;
}

void GameScene::killEnemy(BaseEnemy* enemy) {
    // Several contacts can report the same enemy, and the killed flag lets only the first one
    // score.
    if (!enemy || enemy->killed) return;
    if (spawnWait < 0.0f) spawnWait = 0.0f;
    enemy->kill();
    RunStats::enemyKilled();
    int points = enemy->noPoints ? 0 : enemy->score;
    // The weapon's factor is applied here and the level's in addPoints: a score of 10 with
    // multiplier 2 on level 3 passes 20 on and awards 60.
    points *= captain ? captain->getWeaponScoreMultiplier() : 1;
    addPoints(points, enemy->getPosition());
    enemy->score = 0;
    // A killed enemy can still touch the captain before it is swept, and this keeps it from
    // hurting him.
    enemy->canAttack = false;
    if (enemy->attackKind == AttackExplode) createExplosion(enemy->getPosition());
    enemy->killed = true;
}

void GameScene::addPoints(int points, Vec2 position) {
    // Zero points, as from an enemy with noPoints, leave no trace in the score, the statistics or
    // the HUD.
    if (points <= 0) return;
    const int awarded = points * getLevel();
    runScore += awarded;
    RunStats::pointsAwarded(awarded);
    if (gui) gui->displayPoints(awarded, position, 0.5f);
}
