#pragma once

// Contacts made by hand between two bodies, handed straight to the game scene's dispatch, so
// that every rule can be checked without arranging a collision.
#include <algorithm>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "objects/enemies/BaseBossEnemy.h"

namespace gametest {

// A boss that loses one life per point of damage and does nothing else.
class TestBoss : public BaseBossEnemy {
public:
    const char* kindName() const override { return "TestBoss"; }
    static TestBoss* create(float life) {
        return engine::createWith<TestBoss>([&](TestBoss* boss) {
            if (!boss->engine::Sprite::init()) return false;
            boss->setPointsDue(5);
            boss->setKillScore(10);
            boss->initBoss();
            boss->maxLife = boss->life = life;
            // Measured and hit as the crocodile boss is.
            const EnemyKind* croc = findEnemyKind("StrongCrocBoss");
            boss->addSpriteGuide(croc->guidePath(), croc->guideSize);
            boss->setupBossBody(croc->bodies.front());
            return true;
        });
    }
    void hurt(int damage) override {
        ++hits;
        life = std::max(0.0f, life - static_cast<float>(damage));
    }
    void throwProjectile() override {}
    int hits = 0;
};

// A node with a tag and a small static box body, added to parent.
inline engine::Node* taggedBody(int tag, engine::Node* parent, engine::Vec2 at = {}) {
    engine::Node* node = engine::Node::create();
    node->setTag(tag);
    node->setPosition(at);
    engine::PhysicsBody* body = engine::PhysicsBody::createBox({20, 20});
    body->setDynamic(false);
    node->setPhysicsBody(body);
    if (parent) parent->addChild(node);
    return node;
}

inline engine::PhysicsShape* shapeOf(engine::Node* node) {
    auto* body = dynamic_cast<engine::PhysicsBody*>(node->getPhysicsBody());
    return body ? body->getFirstShape() : nullptr;
}

// Hands the dispatch a begin-contact between the two nodes' bodies; returns its answer.
inline bool touch(GameScene* scene, engine::Node* a, engine::Node* b,
                  engine::Vec2 point = {100, 100}) {
    engine::PhysicsContact contact(shapeOf(a), shapeOf(b), {point}, {1, 0});
    return GameSceneProbe::onContactBegin(scene, contact);
}

inline int countOf(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

}  // namespace gametest
