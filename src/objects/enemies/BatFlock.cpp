/*
 * Builds a flock whose invisible parent drifts left while each bat, as its child, swings by a
 * repeating action. A bite by one bat reaches setCanAttack through its parent, disarming all of
 * them, and update then makes the whole flock climb.
 */
#include "objects/enemies/BatFlock.h"

#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/physics/PhysicsBody.h"
#include "objects/enemies/Bat.h"

using namespace engine;

BatFlock* BatFlock::createBatFlock() {
    BatFlock* flock = createWith<BatFlock>([&](BatFlock* made) { return made->initBatFlock(); });
    if (flock) flock->scheduleUpdate();
    return flock;
}

bool BatFlock::initBatFlock() {
    initBaseEnemy();
    arm();
    Size area = getContentSize();
    setStartPosition({visibleArea().width + area.width / 2, 0.66f * visibleArea().height});
    setPosition(getStartPosition());
    if (PhysicsBody* body = PhysicsBody::createBox(area)) {
        body->setDynamic(false);
        // With both masks zero, the flock's own box reports no contact and pushes nothing;
        // contacts are left to the bats.
        body->setContactTestBitmask(0);
        body->setCollisionBitmask(0);
        setPhysicsBody(body);
    }
    // The sign alternates from bat to bat. With an area 300 high, the first starts at -150 and
    // rises to 150 while the second does the opposite, so each swing stays within the area.
    float sign = -1.0f;
    for (int i = 0; i < kBatCount; ++i) {
        Bat* bat = Bat::createBat();
        if (!bat) return false;
        bats.pushBack(bat);
        float batWidth = bat->getContentSize().width;
        bat->setPosition(-area.width / 2 + batWidth / 2 + i * batWidth, sign * area.height / 2);
        // Set so that the bat leaves its travel to the flock and its bite spends the whole flock.
        bat->inSwarm = true;
        // Neighbours swing against each other over the flock's full height every 2 s.
        bat->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(1.0f, {0.0f, -sign * area.height}),
                              MoveBy::create(1.0f, {0.0f, sign * area.height})})));
        addChild(bat);
        sign = -sign;
    }
    flySpeed = 5.0f;
    return true;
}

void BatFlock::update(float) {
    setPositionX(getPositionX() - flySpeed);
    if (!canAttack()) setPositionY(getPositionY() + flySpeed);
    checkIfRemoveSelf();
}

void BatFlock::setCanAttack(bool value) {
    value ? arm() : disarm();
    // The bats are kept in this list and not in the base class's units, so the base version would
    // not reach them.
    for (Bat* bat : bats) value ? bat->arm() : bat->disarm();
}
