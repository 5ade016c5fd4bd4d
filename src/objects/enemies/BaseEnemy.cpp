#include "objects/enemies/BaseEnemy.h"

#include <map>

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Sprite.h"
#include "objects/GameTags.h"

using namespace engine;

namespace {

// Bodies of enemies never push anything; the box material only matters for mass.
const PhysicsMaterial kEnemyMaterial{0.1f, 1.0f, 1.0f};

}  // namespace

Size fallbackGuideSize(const std::string& path) {
    static const std::map<std::string, Size> sizes = {
        {"croc.png", {420, 220}},           {"flyingCroc.png", {360, 260}},
        {"eelCroc.png", {380, 160}},        {"eggCroc.png", {110, 140}},
        {"smallCroc.png", {130, 80}},       {"mine.png", {130, 130}},
        {"Orca.png", {460, 260}},           {"swordfish.png", {320, 160}},
        {"MonsterFish.png", {320, 200}},    {"Piranha.png", {110, 80}},
        {"PiranhaBones.png", {110, 80}},    {"Bat.png", {120, 90}},
        {"Ghost.png", {240, 260}},          {"Skimo.png", {180, 260}},
        {"CrocBoss.png", {560, 620}},       {"Snowman.png", {520, 640}},
        {"CarnivorePlant.png", {540, 660}},
    };
    std::string file = path.substr(path.find_last_of('/') + 1);
    auto found = sizes.find(file);
    return found != sizes.end() ? found->second : Size{100, 100};
}

bool BaseEnemy::initBaseEnemy() {
    canAttack = true;
    killed = false;
    toDelete = false;
    noPoints = false;
    setTag(TagEnemy);
    setEmptyPhysicsBody();
    return initBaseGameObject();
}

void BaseEnemy::setEmptyPhysicsBody() {
    PhysicsBody* body = PhysicsBody::createBox({1, 1}, kEnemyMaterial);
    if (!body) return;
    body->setDynamic(false);
    body->setContactTestBitmask(0);
    body->setCollisionBitmask(0);
    setPhysicsBody(body);
}

void BaseEnemy::setupContactMaskWeapon(PhysicsBody* body) {
    if (!body) return;
    body->setCategoryBitmask(CategoryEnemyWeapon);
    body->setContactTestBitmask(CategoryCaptain | CategoryCaptainProjectile);
    body->setCollisionBitmask(0);
}

void BaseEnemy::setupContactMaskWeakPoint(PhysicsBody* body) {
    if (!body) return;
    body->setCategoryBitmask(CategoryEnemyWeakPoint);
    body->setContactTestBitmask(CategoryCaptainWeapon | CategoryCaptainProjectile);
    body->setCollisionBitmask(0);
}

Size BaseEnemy::getContentSize() const {
    return spriteGuide ? spriteGuide->getContentSize() : Node::getContentSize();
}

Size BaseEnemy::visibleArea() const {
    return Stage::instance().getVisibleSize();
}

void BaseEnemy::checkIfRemoveSelf() {
    Size visible = visibleArea();
    if (getPositionX() < -visible.width / 2 || getPositionY() < -visible.height / 2) {
        toDelete = true;
    }
}

int BaseEnemy::getMaxScore() {
    return score > killScore ? score : killScore;
}

void BaseEnemy::playDeathSound() {
    SoundPlayer::instance().playEffect("sounds/crocDeath.mp3");
}

void BaseEnemy::kill() {
    canAttack = false;
    score = killScore;
    playDeathSound();
    if (!getBody()) return;
    // The body turns dynamic a moment later, so the death shows before the fall.
    runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([this] {
                                    if (PhysicsBody* body = getBody()) body->setDynamic(true);
                                })}));
}

PhysicsBody* BaseEnemy::getBody() const {
    return dynamic_cast<PhysicsBody*>(getPhysicsBody());
}

Sprite* BaseEnemy::addSpriteGuide(const std::string& path, bool visible) {
    Sprite* guide = Sprite::create(path);
    if (!guide) {
        guide = Sprite::create();
        if (!guide) return nullptr;
        guide->setContentSize(fallbackGuideSize(path));
    }
    guide->setVisible(visible);
    addChild(guide);
    spriteGuide = guide;
    return guide;
}

Node* BaseEnemy::addBodyPart(int tag, Vec2 sizeFraction, Vec2 centreFraction,
                             bool defaultMaterial) {
    Size guide = getContentSize();
    Node* part = Node::create();
    if (!part) return nullptr;
    part->setTag(tag);
    Size boxSize{guide.width * sizeFraction.x, guide.height * sizeFraction.y};
    Vec2 offset{guide.width * centreFraction.x, guide.height * centreFraction.y};
    PhysicsBody* body = PhysicsBody::createBox(
        boxSize, defaultMaterial ? PhysicsMaterial{} : kEnemyMaterial, offset);
    if (body) {
        body->setDynamic(false);
        if (tag == TagEnemyWeapon) {
            setupContactMaskWeapon(body);
        } else {
            setupContactMaskWeakPoint(body);
        }
        part->setPhysicsBody(body);
    }
    addChild(part);
    return part;
}
