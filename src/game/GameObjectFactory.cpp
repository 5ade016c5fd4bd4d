#include "game/GameObjectFactory.h"

#include <string>

#include "data/ObjectInfo.h"
#include "engine/core/Node.h"
#include "objects/enemies/BabyCrocSwarm.h"
#include "objects/enemies/Crocodile.h"
#include "objects/enemies/EelCroc.h"
#include "objects/enemies/EggCroc.h"
#include "objects/enemies/FlyingCrocodile.h"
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
    // Enemies and bosses ("croc", "flying-croc", "eel-croc", "egg-croc", "babyCrocs", "CrocBoss",
    // "snowman", "skimo", "orca", "mine", "swordfish", "piranhas", "piranhaBones", "monsterFish",
    // "ghost", "batFlock", "carnivorePlant") join this table as their classes arrive.
    return nullptr;
}

Node* GameObjectFactory::createBottle(ObjectInfo* info) {
    return nullptr;
}

Node* GameObjectFactory::createChest(ObjectInfo* info) {
    return nullptr;
}

Node* GameObjectFactory::positionCollectable(ObjectInfo* info, CollectableItem* item) {
    return nullptr;
}

Node* GameObjectFactory::putObjectInParrot(Node* node, ObjectInfo* info) {
    return nullptr;
}
