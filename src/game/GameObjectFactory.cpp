#include "game/GameObjectFactory.h"

#include <string>

#include "data/ObjectInfo.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Node.h"
#include "engine/core/Stage.h"
#include "objects/enemies/BabyCrocSwarm.h"
#include "objects/enemies/BatFlock.h"
#include "objects/enemies/BonePiranhaSwarm.h"
#include "objects/enemies/CarnivorePlant.h"
#include "objects/enemies/Crocodile.h"
#include "objects/enemies/EelCroc.h"
#include "objects/enemies/EggCroc.h"
#include "objects/enemies/FlyingCrocodile.h"
#include "objects/enemies/Ghost.h"
#include "objects/enemies/Mine.h"
#include "objects/enemies/MonsterFish.h"
#include "objects/enemies/Orca.h"
#include "objects/enemies/PiranhaSwarm.h"
#include "objects/enemies/Skimo.h"
#include "objects/enemies/Snowman.h"
#include "objects/enemies/StrongCrocBoss.h"
#include "objects/enemies/SwordFish.h"
#include "objects/items/Chest.h"
#include "objects/items/PirateParrot.h"
#include "objects/items/RumBottle.h"
#include "objects/items/ToiletPump.h"

using namespace engine;

namespace {

// Level objects wait, paused, until the scene adds them and resumes them.
Node* paused(Node* node) {
    if (node) node->pause();
    return node;
}

Crocodile* placed(Crocodile* croc, ObjectInfo* info) {
    if (croc) croc->applyLevelPosition(info->pos);
    return croc;
}

}  // namespace

Node* GameObjectFactory::createGameObject(ObjectInfo* info, Node* target) {
    if (!info) return nullptr;
    const std::string& type = info->type;
    if (type == "bottle") return createBottle(info);
    if (type == "chest") return createChest(info);
    if (type == "toilet-pump") {
        ToiletPump* pump = ToiletPump::createToiletPump();
        if (!pump) return nullptr;
        pump->setPosition(20.0f, -pump->getContentSize().height / 2.0f);
        pump->setToCollect(true);
        return putObjectInParrot(pump, info);
    }
    if (type == "croc") return paused(placed(Crocodile::createCrocodile(target, 5.0f), info));
    if (type == "flying-croc") return paused(FlyingCrocodile::createFlyingCrocodile(target, 5.0f));
    if (type == "eel-croc") return paused(EelCroc::createEelCroc(target, 5.0f));
    if (type == "egg-croc") return paused(EggCroc::createEggCroc());
    if (type == "babyCrocs") return paused(BabyCrocSwarm::createBabyCrocSwarm());
    if (type == "CrocBoss") return paused(StrongCrocBoss::createStrongCrocBoss());
    if (type == "snowman") return paused(Snowman::createSnowman());
    if (type == "skimo") return paused(Skimo::createSkimo());
    if (type == "orca") return paused(Orca::createOrca(target, 5.0f));
    if (type == "mine") return paused(Mine::createMine());
    if (type == "swordfish") return paused(SwordFish::createSwordFish(target, 5.0f));
    if (type == "piranhas") return paused(PiranhaSwarm::createPiranhaSwarm());
    if (type == "piranhaBones") return paused(BonePiranhaSwarm::createBonePiranhaSwarm());
    if (type == "monsterFish") return paused(MonsterFish::createMonsterFish(target, 5.0f));
    if (type == "ghost") return paused(Ghost::createGhost(target));
    if (type == "batFlock") return paused(BatFlock::createBatFlock());
    if (type == "carnivorePlant") return paused(CarnivorePlant::createCarnivorePlant(target));
    return nullptr;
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
    if (info->pos.y < height / 2) {
        // In the sea: it drifts in from where it is put, or rises out of the water to its place.
        item->placed = true;
        item->moving = info->moving;
        if (info->moving) {
            item->setPosition(info->pos);
        } else {
            item->setPosition(info->pos.x, info->pos.y - height / 2);
            item->runAction(
                Sequence::create({DelayTime::create(2.0f), MoveTo::create(0.8f, info->pos)}));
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
    parrot->addChild(node, -1);
    parrot->pause();
    const float height = Stage::instance().getVisibleSize().height;
    if (info->moving && info->path.empty()) {
        parrot->setPosition(info->pos);
        return parrot;
    }
    if (info->moving) parrot->path = info->path;
    parrot->setPosition(info->pos.x, info->pos.y + height / 2);
    parrot->runAction(MoveTo::create(0.8f, info->pos));
    return parrot;
}
