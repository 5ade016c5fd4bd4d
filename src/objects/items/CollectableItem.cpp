/*
 * Gives a pickup its touch body and its motion. The body reports contact with the captain but
 * collides with nothing, and the step, run from update, starts the bobbing, applies the drift and
 * marks the item once it is far enough left.
 */
#include "objects/items/CollectableItem.h"

#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "objects/GameTags.h"

using namespace engine;

namespace {
// Applied per update, not per second: at 60 updates a second the item drifts 300 units a second.
constexpr float kDriftPerFrame = 5.0f;
}

void CollectableItem::setupCollectableBody() {
    PhysicsBody* body = PhysicsBody::createBox(getContentSize(), PhysicsMaterial{0.1f, 1.0f, 1.0f});
    if (!body) return;
    body->setDynamic(false);
    body->setContactTestBitmask(CategoryCaptain);
    body->setCollisionBitmask(0);
    setPhysicsBody(body);
}

void CollectableItem::update(float) {
    stepCollectable();
}

void CollectableItem::stepCollectable() {
    // Waiting for no action lets an item rising out of the sea finish its rise first.
    if (placed && getNumberOfRunningActions() == 0) {
        auto* rock =
            Sequence::create({RotateTo::create(1.0f, 20.0f), RotateTo::create(1.0f, -20.0f)});
        auto* bob = Sequence::create(
            {MoveBy::create(0.8f, {0.0f, 30.0f}), MoveBy::create(0.8f, {0.0f, -30.0f})});
        // The endless repeat keeps the action count above zero, so later updates do not start a
        // second bob.
        if (rock && bob) runAction(RepeatForever::create(Spawn::create({rock, bob})));
    }
    if (placed && moving) setPositionX(getPositionX() - kDriftPerFrame);
    if (getPositionX() < -Stage::instance().getVisibleSize().width / 2) markToDelete();
}
