/*
 * Makes a round projectile that reports touching the captain but is not deflected by him, and
 * marks it for deletion once it is far off to the left or below.
 */
#include "objects/enemies/Snowball.h"

#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "objects/GameTags.h"

using namespace engine;

Snowball* Snowball::createSnowball() {
    Snowball* ball =
        createWith<Snowball>([](Snowball* created) { return created->initSnowball(); });
    if (ball) ball->scheduleUpdate();
    return ball;
}

bool Snowball::initSnowball() {
    // The picture must load first, since the body's radius is half its width: 40 wide gives 20.
    if (!initWithFile("images/EnemyElements/snowball.png")) return false;
    initBaseGameObject();
    setTag(TagEnemyProjectile);
    PhysicsBody* body =
        PhysicsBody::createCircle(getContentSize().width / 2, PhysicsMaterial{0.1f, 1.0f, 1.0f});
    if (body) {
        body->setCategoryBitmask(CategoryEnemyProjectile);
        body->setContactTestBitmask(CategoryCaptain);
        // Contacts are still reported through the contact mask, but with no collisions the ball is
        // never pushed off its course.
        body->setCollisionBitmask(0);
        body->setDynamic(true);
        setPhysicsBody(body);
    }
    return true;
}

void Snowball::update(float) {
    Size visible = Stage::instance().getVisibleSize();
    // With a view of 800 by 600 the limits are x = -400 and y = -300.
    if (getPositionX() < -visible.width / 2 || getPositionY() < -visible.height / 2) {
        markToDelete();
    }
}
