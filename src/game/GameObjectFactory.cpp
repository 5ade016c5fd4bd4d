/*
 * Builds the node for one record of an island's object list, choosing by the record's type name.
 * Enemies come from the table of enemy kinds; bottles and chests are placed in the sea or handed
 * to a parrot, depending on their height; the pump goes to a parrot at any height. Enemies and
 * parrots are returned paused, so the caller has to resume them once they are in the scene. A null
 * result means that nothing could be made.
 */
#include "game/GameObjectFactory.h"

#include <algorithm>
#include <string>

#include "data/ObjectInfo.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Node.h"
#include "engine/core/Stage.h"
#include "objects/PlayField.h"
#include "objects/enemies/BaseBossEnemy.h"
#include "objects/enemies/BaseEnemy.h"
#include "objects/enemies/BaseRangedEnemy.h"
#include "objects/enemies/BossArena.h"
#include "objects/enemies/EnemyKind.h"
#include "objects/items/Chest.h"
#include "objects/items/PirateParrot.h"
#include "objects/items/RumBottle.h"
#include "objects/items/ToiletPump.h"

using namespace engine;

namespace {

// An enemy of the kind, placed by the record; it waits, paused, until the scene adds it and
// resumes it.
Node* createEnemy(const EnemyKind& kind, ObjectInfo* info, Node* target, BossArena* arena) {
    BaseEnemy* enemy = kind.make(target);
    if (!enemy) return nullptr;
    // Only bosses and throwers need the arena; the casts leave other kinds alone. The arena is
    // null when the caller gave none.
    if (auto* boss = dynamic_cast<BaseBossEnemy*>(enemy)) boss->setArena(arena);
    if (auto* thrower = dynamic_cast<BaseRangedEnemy*>(enemy)) thrower->setThrownObjectField(arena);
    enemy->applyLevelPosition(info->pos);
    enemy->pause();
    return enemy;
}

}  // namespace

Node* GameObjectFactory::createGameObject(ObjectInfo* info, Node* target, BossArena* arena) {
    if (!info) return nullptr;
    const std::string& type = info->type;
    if (type == "bottle") return createBottle(info);
    if (type == "chest") return createChest(info);
    if (type == "toilet-pump") {
        ToiletPump* pump = ToiletPump::createToiletPump();
        if (!pump) return nullptr;
        // Relative to the parrot that will carry it: half its own height down, as for the
        // collectables in the sky.
        pump->setPosition(20.0f, -pump->getContentSize().height / 2.0f);
        pump->setToCollect(true);
        return putObjectInParrot(pump, info);
    }
    if (const EnemyKind* kind = findEnemyKindByType(type))
        return createEnemy(*kind, info, target, arena);
    return nullptr;
}

int GameObjectFactory::mostPointsOf(const std::string& type) {
    const EnemyKind* kind = findEnemyKindByType(type);
    // An object pays for passing or for a kill, so the larger is its ceiling: 10 for passing and
    // 30 for a kill give 30.
    return kind ? std::max(kind->points.passing, kind->points.kill) : 0;
}

Node* GameObjectFactory::createBottle(ObjectInfo* info) {
    return positionCollectable(info, RumBottle::createRumBottle());
}

Node* GameObjectFactory::createChest(ObjectInfo* info) {
    return positionCollectable(info, Chest::createChest(5));
}

Node* GameObjectFactory::positionCollectable(ObjectInfo* info, CollectableItem* item) {
    if (!info || !item) return nullptr;
    const float height = Stage::instance().getVisibleSize().height;
    // The record's height decides who brings the item: on a screen 640 high, y = 319 is sea and y
    // = 320 is sky.
    if (info->pos.y < height / 2) {
        // In the sea: it drifts in from where it is put, or rises out of the water to its place,
        // floating with all of it above the front wave, where it is seen.
        item->placed = true;
        item->setMoving(info->moving);
        const Vec2 place{
            info->pos.x,
            std::max(info->pos.y, PlayField::floatingHeight(item->getContentSize().height))};
        if (info->moving) {
            item->setPosition(place);
        } else {
            // Starts half a screen below its place and rises after two seconds: with a height of
            // 640 and a place at y = 100 it waits at y = -220.
            item->setPosition(place.x, place.y - height / 2);
            item->runAction(
                Sequence::create({DelayTime::create(2.0f), MoveTo::create(0.8f, place)}));
        }
        item->scheduleUpdate();
        return item;
    }
    // In the sky: a parrot brings it, hanging under its feet.
    item->setPosition(20.0f, -item->getContentSize().height / 2);
    return putObjectInParrot(item, info);
}

Node* GameObjectFactory::putObjectInParrot(Node* node, ObjectInfo* info) {
    if (!node || !info) return nullptr;
    PirateParrot* parrot = PirateParrot::createPirateParrot();
    if (!parrot) return nullptr;
    // The negative order draws the load behind the parrot.
    parrot->addChild(node, -1);
    // Paused before the move below is added, so the flight in does not start until the scene
    // resumes the parrot.
    parrot->pause();
    const float height = Stage::instance().getVisibleSize().height;
    // A moving parrot without a path starts right at the record's position. The others come down
    // to it from half a screen higher, and a moving one also gets its path.
    if (info->moving && info->path.empty()) {
        parrot->setPosition(info->pos);
        return parrot;
    }
    if (info->moving) parrot->path = info->path;
    parrot->setPosition(info->pos.x, info->pos.y + height / 2);
    parrot->runAction(MoveTo::create(0.8f, info->pos));
    return parrot;
}
