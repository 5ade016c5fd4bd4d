/*
 * Holds what enemies share: points, attack state, collision bodies and the guide sprite they are
 * measured by. What is particular to a kind is read from its row through kind(). initBaseEnemy
 * resets the state, and addSpriteGuide has to run before addBodyParts, whose boxes are computed
 * from the guide's size. In play, attackCaptain spends the enemy, while takeHit kills it and hands
 * over its points, unless forfeitPoints or awardNoPoints has cancelled them.
 */
#include "objects/enemies/BaseEnemy.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Sprite.h"
#include "objects/GameTags.h"
#include "objects/enemies/AttackTarget.h"

using namespace engine;

namespace {

// Bodies of enemies never push anything; the box material only matters for mass.
const PhysicsMaterial kEnemyMaterial{0.1f, 1.0f, 1.0f};

}  // namespace

const EnemyKind& BaseEnemy::kind() const {
    // Static, so the reference returned for an unlisted kind stays valid; its 100 x 100 guide size
    // gives such an enemy measures even without a picture.
    static const EnemyKind unlisted = [] {
        EnemyKind kind;
        kind.guideSize = {100, 100};
        return kind;
    }();
    const EnemyKind* found = findEnemyKind(kindName());
    return found ? *found : unlisted;
}

bool BaseEnemy::initBaseEnemy() {
    attackKind_ = kind().attack;
    takePointsOfKind();
    canAttack_ = true;
    killed_ = false;
    setToDelete(false);
    noPoints_ = false;
    setTag(TagEnemy);
    setEmptyPhysicsBody();
    return initBaseGameObject();
}

void BaseEnemy::takePointsOfKind() {
    score = kind().points.passing;
    killScore_ = kind().points.kill;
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
    return spriteGuide_ ? spriteGuide_->getContentSize() : Node::getContentSize();
}

Size BaseEnemy::visibleArea() const {
    return Stage::instance().getVisibleSize();
}

void BaseEnemy::checkIfRemoveSelf() {
    Size visible = visibleArea();
    // Only left and bottom count, so an enemy still beyond the right edge stays. On a 960 x 640
    // screen it is marked below x = -480 or y = -320.
    if (getPositionX() < -visible.width / 2 || getPositionY() < -visible.height / 2) {
        markToDelete();
    }
}

int BaseEnemy::getMaxScore() {
    return score > killScore_ ? score : killScore_;
}

void BaseEnemy::playDeathSound() {
    SoundPlayer::instance().playEffect("sounds/crocDeath.mp3");
}

void BaseEnemy::kill() {
    canAttack_ = false;
    // The passing points give way to the kill points here, and takeHit reads them from score
    // straight after.
    score = killScore_;
    playDeathSound();
    if (!getBody()) return;
    // The body turns dynamic a moment later, so the death shows before the fall.
    runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([this] {
                                    // The body is fetched again, since it may have changed or gone
                                    // in the 0.1 s since the hit.
                                    if (PhysicsBody* body = getBody()) body->setDynamic(true);
                                })}));
}

int BaseEnemy::takeHit() {
    kill();
    // Read after kill(), because an override may change the outcome: BaseExplosiveEnemy::kill
    // calls awardNoPoints, so its hit returns 0. Clearing score afterwards keeps the dead enemy
    // from also paying for passing.
    const int points = noPoints_ ? 0 : score;
    score = 0;
    canAttack_ = false;
    killed_ = true;
    return points;
}

void BaseEnemy::forfeitPoints() {
    // Zeroing score is not enough, because kill() sets it to the kill points again; the flag makes
    // takeHit return 0.
    noPoints_ = true;
    score = 0;
}

void BaseEnemy::attackCaptain(AttackTarget&) {
    canAttack_ = false;
    SoundPlayer::instance().playEffect("sounds/bite2.mp3");
}

PhysicsBody* BaseEnemy::getBody() const {
    return dynamic_cast<PhysicsBody*>(getPhysicsBody());
}

Sprite* BaseEnemy::addSpriteGuide(bool visible) {
    const EnemyKind& mine = kind();
    return addSpriteGuide(mine.guidePath(), mine.guideSize, visible);
}

Sprite* BaseEnemy::addSpriteGuide(const std::string& path, Size fallbackSize, bool visible) {
    Sprite* guide = Sprite::create(path);
    if (!guide) {
        guide = Sprite::create();
        if (!guide) return nullptr;
        guide->setContentSize(fallbackSize);
    }
    guide->setVisible(visible);
    addChild(guide);
    // Set before pictureOffset is called, since that measures the guide through getContentSize.
    spriteGuide_ = guide;
    guide->setPosition(pictureOffset());
    return guide;
}

Vec2 BaseEnemy::pictureOffset() const {
    const Size size = getContentSize();
    const Vec2 centre = kind().pictureCentre;
    return {size.width * centre.x, size.height * centre.y};
}

void BaseEnemy::addBodyParts(Vec2 partOrigin) {
    for (const BodyBox& box : kind().bodies) {
        Node* part = addBodyPart(box);
        if (part && (partOrigin.x != 0.0f || partOrigin.y != 0.0f)) part->setPosition(partOrigin);
    }
}

Node* BaseEnemy::addBodyPart(const BodyBox& box) {
    Size guide = getContentSize();
    Node* part = Node::create();
    if (!part) return nullptr;
    part->setTag(box.tag);
    PhysicsBody* body = PhysicsBody::createBox(
        box.sizeIn(guide), box.defaultMaterial ? PhysicsMaterial{} : kEnemyMaterial,
        box.centreIn(guide));
    if (body) {
        body->setDynamic(false);
        // Any tag other than TagEnemyWeapon makes the box a weak point, open to the captain's
        // weapon and projectiles.
        if (box.tag == TagEnemyWeapon) {
            setupContactMaskWeapon(body);
        } else {
            setupContactMaskWeakPoint(body);
        }
        part->setPhysicsBody(body);
    }
    addChild(part);
    return part;
}
