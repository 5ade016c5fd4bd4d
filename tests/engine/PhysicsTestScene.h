/*
 * Sets up an empty physics scene on the shared stage, steps it on demand and records each contact
 * that begins. The constructor resets the stage and makes the scene current, tick() advances it,
 * and the destructor resets the stage again for the next user. Since there is one stage, two of
 * these must not be alive at once.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsWorld.h"

// A running scene with a physics world, driven tick by tick through the stage.
struct PhysicsTestScene {
    engine::Scene* scene = nullptr;
    engine::PhysicsWorld* world = nullptr;
    engine::PhysicsContactListener* listener = nullptr;
    struct Seen {
        engine::Node* a;
        engine::Node* b;
        std::vector<engine::Vec2> points;
    };
    std::vector<Seen> contacts;
    // What the contact callback returns for each contact; a test may change it between ticks.
    bool answer = false;

    PhysicsTestScene() {
        engine::Stage::instance().reset();
        scene = engine::Scene::create();
        world = engine::PhysicsWorld::create();
        scene->setWorld(world);
        listener = engine::PhysicsContactListener::create();
        // The callback holds this object's address, so the object must stay where it was built and
        // not be copied.
        listener->onContactBegin = [this](engine::PhysicsContact& contact) {
            contacts.push_back({contact.getNodeA(), contact.getNodeB(), contact.getPoints()});
            return answer;
        };
        world->addContactListener(listener);
        engine::Stage::instance().runWithScene(scene);
        // Puts the scene change into effect at once, before the first tick.
        engine::Stage::instance().applySceneChanges();
    }
    ~PhysicsTestScene() { engine::Stage::instance().reset(); }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Stage::instance().tick();
    }

    // A node with a body, added to the scene at the given place.
    engine::Node* add(engine::PhysicsBody* body, engine::Vec2 position,
                      engine::Node* parent = nullptr) {
        engine::Node* node = engine::Node::create();
        node->setPosition(position);
        node->setPhysicsBody(body);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    // Counts beginnings of contact in either order of the pair, over the whole life of the object
    // unless contacts is cleared.
    int reportsBetween(const engine::Node* x, const engine::Node* y) const {
        int n = 0;
        for (const Seen& s : contacts) {
            if ((s.a == x && s.b == y) || (s.a == y && s.b == x)) ++n;
        }
        return n;
    }
};

inline bool isFinite(engine::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
