#pragma once

#include <string>

namespace engine {
class Node;
}

class BossArena;
class CollectableItem;
class ObjectInfo;

// Turns an island's object records into game objects by their type name.
class GameObjectFactory {
public:
    // The object to add to the scene (paused where the kind asks for it), or null for a type
    // that is not known (or not built yet). A boss fights in the arena given.
    static engine::Node* createGameObject(ObjectInfo* info, engine::Node* target,
                                          BossArena* arena = nullptr);
    static engine::Node* createBottle(ObjectInfo* info);
    static engine::Node* createChest(ObjectInfo* info);
    // Places a collectable by itself in the sea, or hands it to a parrot in the sky.
    static engine::Node* positionCollectable(ObjectInfo* info, CollectableItem* item);
    // A parrot carrying node, or null while there is no parrot.
    static engine::Node* putObjectInParrot(engine::Node* node, ObjectInfo* info);
    // The most points one object of a level-table type gives (before the level and the weapon
    // scale them): the larger of its kind's points for passing and for a kill, 0 for an item or
    // a type that is not known.
    static int mostPointsOf(const std::string& type);
};
