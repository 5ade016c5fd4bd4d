#include "game/GameObjectFactory.h"

#include <string>

#include "data/ObjectInfo.h"
#include "engine/core/Node.h"
#include "objects/items/ToiletPump.h"

using namespace engine;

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
