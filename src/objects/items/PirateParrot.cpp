/*
 * Flies a parrot that brings a load and leaves once the load is gone. The update method acts as a
 * small state machine whose state is mostly the parrot's own running actions: while one runs,
 * nothing new is decided. When idle it checks in order for a missing load, a start beyond the
 * right edge, a path to circle, and otherwise hovers. Hovering adds up time and calls
 * callForPickup when a call is due.
 */
#include "objects/items/PirateParrot.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Stage.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "engine/skeleton/ArmatureFactory.h"
#include "objects/GameTags.h"

using namespace engine;

namespace {

constexpr int kCallActionTag = 0x7A11;

// Computed on the first call and kept, so the stage must have its visible size by then. For a view
// of 1000 by 800 the points are (800, 600), (800, 400), (600, 400) and (600, 600).
const std::vector<Vec2>& loopPoints() {
    static const std::vector<Vec2> points = [] {
        Size visible = Stage::instance().getVisibleSize();
        return std::vector<Vec2>{{0.8f * visible.width, 0.75f * visible.height},
                                 {0.8f * visible.width, 0.5f * visible.height},
                                 {0.6f * visible.width, 0.5f * visible.height},
                                 {0.6f * visible.width, 0.75f * visible.height}};
    }();
    return points;
}

}  // namespace

PirateParrot::PirateParrot() : factory(std::make_unique<ArmatureFactory>()) {}

// Defined here, where ArmatureFactory is a complete type; the unique_ptr could not delete it from
// the header's forward declaration.
PirateParrot::~PirateParrot() = default;

PirateParrot* PirateParrot::createPirateParrot() {
    PirateParrot* parrot = createWith<PirateParrot>(
        [](PirateParrot* created) { return created->init() && created->initPirateParrot(); });
    if (parrot) parrot->scheduleUpdate();
    return parrot;
}

bool PirateParrot::initPirateParrot() {
    if (!factory) return false;
    setTag(TagParrot);
    initBaseGameObject();
    visibleSize = Stage::instance().getVisibleSize();
    if (factory->loadSkeletonData("animations/PirateParrot_ske.json") &&
        factory->loadTextureAtlasData("animations/PirateParrot_tex.json")) {
        armatureDisplay = factory->buildArmatureDisplay("PirateParrot");
    }
    // Without its animation files the parrot still flies its route, unseen, with its load.
    if (armatureDisplay) {
        armature = armatureDisplay->getArmature();
        addChild(armatureDisplay);
        armatureDisplay->getAnimation()->play("fly_carry", 0);
    }
    return true;
}

std::vector<Vec2> PirateParrot::getPath() {
    return loopPoints();
}

// The skeleton display is a child too, so having children is not enough to count as carrying.
bool PirateParrot::isCarrying() const {
    for (Node* child : getChildren()) {
        if (child->getName() == kGameObjectName || child->getTag() == TagCaptainWeapon) return true;
    }
    return false;
}

void PirateParrot::callForPickup() {
    SoundPlayer::instance().playEffect("sounds/parrot.mp3");
    for (Node* child : getChildren()) {
        if (child->getName() != kGameObjectName && child->getTag() != TagCaptainWeapon) continue;
        // A call may come while the last waggle still runs, so that one is stopped by tag and the
        // pose reset before a new one starts.
        child->stopActionByTag(kCallActionTag);
        child->setRotation(0.0f);
        child->setScale(1.0f);
        Action* waggle = Spawn::create(
            {Sequence::create({RotateTo::create(0.1f, 14.0f), RotateTo::create(0.2f, -14.0f),
                               RotateTo::create(0.2f, 8.0f), RotateTo::create(0.1f, 0.0f)}),
             Sequence::create({ScaleTo::create(0.3f, 1.25f), ScaleTo::create(0.3f, 1.0f)})});
        waggle->setTag(kCallActionTag);
        child->runAction(waggle);
    }
    if (armatureDisplay) {
        armatureDisplay->stopActionByTag(kCallActionTag);
        // The hop moves by relative steps; without this reset, a hop cut short would leave the
        // picture permanently raised.
        armatureDisplay->setPosition(0.0f, 0.0f);
        Action* hop = Sequence::create(
            {MoveBy::create(0.15f, {0.0f, 24.0f}), MoveBy::create(0.15f, {0.0f, -24.0f})});
        hop->setTag(kCallActionTag);
        // Runs on the display, as the waggle runs on the load, so the parrot itself still counts
        // as idle in update.
        armatureDisplay->runAction(hop);
    }
}

void PirateParrot::update(float dt) {
    const bool idle = getNumberOfRunningActions() == 0;
    if (idle && !isCarrying()) {
        runAction(Sequence::create({MoveBy::create(0.8f, {0.0f, visibleSize.height / 2}),
                                    CallFunc::create([this] { markToDelete(); })}));
        SoundPlayer::instance().playEffect("sounds/parrot.mp3");
        return;
    }
    if (!idle) return;
    // From 1.2 screen widths, for example, the flight of 1.5 widths ends at -0.3.
    if (getPositionX() > visibleSize.width) {
        // The crossing parrot: in from beyond the right edge, out on the left, load or not.
        runAction(Sequence::create({MoveBy::create(4.0f, {-1.5f * visibleSize.width, 0.0f}),
                                    CallFunc::create([this] { markToDelete(); })}));
        return;
    }
    // A parrot marked to go (the crossing one that has flown out) never starts the loop.
    if (!path.empty() && !isMarkedToDelete()) {
        const std::vector<Vec2>& points = loopPoints();
        // The index advances before it is used, so a parrot starting at 0 heads for point 1 first,
        // then 2, 3 and back to 0.
        pathIndex = pathIndex >= static_cast<int>(points.size()) - 1 ? 0 : pathIndex + 1;
        runAction(MoveTo::create(1.5f, points[pathIndex]));
        return;
    }
    if (isMarkedToDelete()) return;
    // Hovering at its place with the load.
    hoverSeconds += dt;
    if (hoverSeconds >= nextCallSeconds) {
        // Counts from the due time rather than from now, so a late frame does not shift later
        // calls: they fall due at 3, 8 and 13 seconds of hovering.
        nextCallSeconds += kCallEverySeconds;
        callForPickup();
    }
}
