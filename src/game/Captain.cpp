/*
 * Builds the captain as a puppet around one circular main body, with limbs pinned to it, and runs
 * his lives, energy, weapon and movement. initCaptain must run once after creation: it builds the
 * chest first, because the arms, legs and shocked pictures are laid out from chestSize_, and
 * update does nothing until ready is set. Changes of lives pass through setLifesLeft, which
 * decides which parts show. Changes of weapon or lives both end in resetRightArm, which puts arm,
 * weapon and contact masks into an agreed state. Energy changes reach the outside through the
 * energyChanged_ callback.
 */
#include "game/Captain.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "data/Inventory.h"
#include "engine/actions/Actions.h"
#include "engine/base/FormatPath.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsWorld.h"
#include "objects/GameTags.h"
#include "objects/items/MeleeWeapon.h"
#include "objects/items/RangedWeapon.h"
#include "objects/items/WeaponMaker.h"

using namespace engine;

namespace {

constexpr float kMainBodyMass = 27.0f;
// Measured from half the chest height: with a chest 110 high, update starts lifting him when his y
// is below 55 + 253 = 308.
constexpr float kLowestHeightAboveChest = 253.0f;
// Added to the upward velocity on each update call below the lowest height, not scaled by dt, so
// the total push depends on the frame rate.
constexpr float kLiftSpeed = 100.01f;
// Also per call and not per second: at 60 calls a second it gives back about 0.78 energy a second.
constexpr float kEnergyRegainPerFrame = 0.013f;
// A factor per update call: after ten calls a limb keeps about 0.35 of its spin (0.9 to the
// tenth).
constexpr float kLimbSpinDamping = 0.9f;
// Righting in the water: a spring of about 0.6 s, damped so that he does not rock.
constexpr float kUprightStiffness = 100.0f;
// The share of the spin kept on each call, before the spring's pull is subtracted.
constexpr float kUprightDamping = 0.88f;
// The angle that resetRightArm gives an arm with a melee weapon, and the one a swing returns to;
// the two have to agree or the arm would jump after a swing.
constexpr float kArmRestRotation = -30.0f;

// A body part; a missing picture leaves a blank part of a plausible size, so that the puppet,
// its bodies and its joints still work.
Sprite* makePart(const std::string& path, Size standIn = Size{40.0f, 40.0f}) {
    if (Sprite* sprite = Sprite::create(path)) return sprite;
    Sprite* blank = Sprite::create();
    if (blank) blank->setContentSize(standIn);
    return blank;
}

// One picture for each number of lives: 3 lives give head3.png. setLifesLeft does not ask for a
// picture at 0.
std::string headPicture(int lives) {
    return formatPath("images/Pirate/Heads/head%d.png", lives);
}

// Null for a null node as well as for a node without a body, so callers need to test only the
// result.
PhysicsBody* bodyOf(Node* node) {
    return node ? static_cast<PhysicsBody*>(node->getPhysicsBody()) : nullptr;
}

// The cast relies on weaponKind alone, so a weapon that carries the melee kind must really be a
// MeleeWeapon. No weapon and a ranged one both give null.
MeleeWeapon* asMelee(BaseWeapon* weapon) {
    return weapon && weapon->weaponKind == WeaponKindMelee ? static_cast<MeleeWeapon*>(weapon)
                                                           : nullptr;
}

// Parents come before their children, and the starting node itself is not visited. The visit must
// not add or remove children, since the loop is walking that list.
void visitDescendants(Node* node, const std::function<void(Node*)>& visit) {
    for (Node* child : node->getChildren()) {
        visit(child);
        visitDescendants(child, visit);
    }
}

}  // namespace

// The new captain has no parts or body yet. His step is already scheduled, but update returns at
// once until initCaptain has finished building him.
Captain* Captain::createCaptain() {
    return createWith<Captain>([](Captain* captain) {
        captain->scheduleUpdate();
        return true;
    });
}

Captain::~Captain() = default;

Node* Captain::getPart(Part part) const {
    switch (part) {
        case Part::Head:
            return head;
        case Part::Chest:
            return chest;
        case Part::LeftArm:
            return leftArm;
        case Part::Hook:
            return hook;
        case Part::LeftLeg:
            return leftLeg;
        case Part::RightLeg:
            return rightLeg;
        case Part::ElectrocutedA:
            return electrocutedA;
        case Part::ElectrocutedB:
            return electrocutedB;
        case Part::RightArm:
            return rightArm;
    }
    return nullptr;
}

// The chest stands for the whole puppet here; limbs and head that reach beyond it do not count.
Size Captain::getContentSize() const {
    return chestSize_;
}

// The weapon code is read before the right arm is built, because it decides whether hook or weapon
// shows. The shocked pictures come last, as they need the head's size too. Lives and energy are
// set directly, so the listener is not called for the starting values.
bool Captain::initCaptain(PhysicsWorld* world, AmmoDisplay* ammo, EnergyListener energyChanged) {
    world_ = world;
    ammo_ = ammo;
    energyChanged_ = std::move(energyChanged);
    lifesLeft = kMaxLives;
    energy = kMaxEnergy;
    weaponCode = Inventory::getCurrentWeapon();
    PhysicsBody* main = setupChestAndHead();
    setupLeftArm(main);
    setupRightArm();
    setupLegs(main);
    ready = true;
    setupElectrocutedSprites();
    return true;
}

// The chest carries the captain's one reporting body, a circle; the head sits on it.
PhysicsBody* Captain::setupChestAndHead() {
    chest = makePart("images/Pirate/chest.png", Size{90.0f, 110.0f});
    // The limbs are children of the chest, so fading it in electrocute hides them as well.
    chest->setCascadeOpacityEnabled(true);
    chestSize_ = chest->getContentSize();
    const float cw = chestSize_.width;
    const float ch = chestSize_.height;
    // The circle fits the chest's shorter side: 90 by 110 gives a radius of 45.
    PhysicsBody* main =
        PhysicsBody::createCircle(std::min(cw, ch) / 2.0f, PhysicsMaterial{1, 1, 1});
    main->setMass(kMainBodyMass);
    main->setDynamic(true);
    main->setCategoryBitmask(CategoryCaptain);
    main->setContactTestBitmask(CategoryEnemyWeapon | CategoryEnemyProjectile |
                                CategoryCollectable);
    // The body belongs to the captain node and not to the chest picture, so the physics moves the
    // node and the parts follow as its children.
    setPhysicsBody(main);
    setTag(TagCaptain);
    addChild(chest, 1);

    head = makePart(headPicture(kMaxLives), Size{80.0f, 80.0f});
    head->setPosition(head->getContentSize().width / 3.0f, head->getContentSize().height / 3.0f);
    addChild(head, 1);
    return main;
}

// A limb: a light box pinned to the main body, so it dangles with the swing.
void Captain::pinLimb(Sprite* limb, PhysicsBody* main, Vec2 pointOnMain, Vec2 pointOnLimb) {
    // Without mass, collisions or contact tests the limb neither pushes nor reports anything. Both
    // pin points are measured from the centres of their bodies, not from picture corners. With no
    // world the limb keeps its body but gets no joint, and update still holds it in place.
    PhysicsBody* body = PhysicsBody::createBox(limb->getContentSize(), PhysicsMaterial{0, 0, 0});
    body->setMass(0.0f);
    body->setCollisionBitmask(0);
    body->setContactTestBitmask(0);
    body->setAngularVelocityLimit(1.0f);
    limb->setPhysicsBody(body);
    PhysicsWorld* world = world_;
    if (!world) return;
    PhysicsJointPin* pin = PhysicsJointPin::create(main, body, pointOnMain, pointOnLimb);
    pin->setCollisionEnabled(false);
    world->addJoint(pin);
}

// The far arm reaches up to the rope, its hand at the end.
void Captain::setupLeftArm(PhysicsBody* main) {
    const float cw = chestSize_.width;
    const float ch = chestSize_.height;
    leftArm = makePart("images/Pirate/leftArm.png", Size{40.0f, 80.0f});
    leftArm->setAnchorPoint(Vec2{0.75f, 0.1f});
    leftArm->setPosition(cw / 6.0f, ch * 5.0f / 6.0f);
    leftArm->setCascadeOpacityEnabled(true);
    chest->addChild(leftArm, -1);
    const Size armSize = leftArm->getContentSize();
    // The limb's point is its anchor seen from the centre: (0.75 - 0.5, 0.1 - 0.5) gives (0.25,
    // -0.4) of its size. The chest's point is at about (cw / 3, 0.72 ch) of the picture, close to
    // the rest position that update sets each frame, so joint and update do not pull apart. Change
    // them together.
    pinLimb(leftArm, main, Vec2{-cw / 6.0f, ch / 4.5f},
            Vec2{0.25f * armSize.width, -0.4f * armSize.height});
    Sprite* leftHand = makePart("images/Pirate/leftHand.png", Size{24.0f, 24.0f});
    leftHand->setPosition(0.3f * armSize.width, 1.05f * armSize.height);
    leftArm->addChild(leftHand, -1);
}

// The near arm holds the weapon, or shows the hook when there is none; it moves only by its
// own actions.
void Captain::setupRightArm() {
    const float cw = chestSize_.width;
    const float ch = chestSize_.height;
    rightArm = makePart("images/Pirate/rightArm.png", Size{80.0f, 40.0f});
    rightArm->setAnchorPoint(Vec2{0.0f, 0.5f});
    rightArm->setPosition(cw * 8.0f / 10.0f, ch * 0.5f);
    rightArm->setCascadeOpacityEnabled(true);
    chest->addChild(rightArm, -1);
    const Size rightArmSize = rightArm->getContentSize();
    hook = makePart("images/Pirate/Weapons/hook.png", Size{30.0f, 30.0f});
    hook->setPosition(rightArmSize.width * 0.5f + hook->getContentSize().width,
                      rightArmSize.height / 3.0f + hook->getContentSize().height * 0.5f);
    // Hook and weapon exclude each other by weaponCode; setLifesLeft and changeWeapon repeat the
    // same choice.
    hook->setVisible(weaponCode == WeaponNone);
    rightArm->addChild(hook, -1);
    setupWeapon();
    if (weapon) {
        weapon->setAnchorPoint(Vec2{0.0f, 0.0f});
        weapon->setPosition(rightArmSize.width * 0.5f, 0.0f);
        weapon->setVisible(weaponCode != WeaponNone);
    }
    rightArm->setRotation(kArmRestRotation);
    if (weapon) rightArm->addChild(weapon, -1);

    // This settles the final angle and the weapon's masks: a ranged weapon turns the arm to 0, a
    // melee weapon in use keeps it at the rest angle.
    resetRightArm();
}

// The legs hang from the hip, where every frame puts them back: (cw / 2, 0) of the chest picture
// is (0, -ch / 2) from the main body's centre.
void Captain::setupLegs(PhysicsBody* main) {
    const float cw = chestSize_.width;
    const float ch = chestSize_.height;
    const Vec2 legPinOnMain{0.0f, -ch * 0.5f};
    Sprite* hip = makePart("images/Pirate/hip.png", Size{80.0f, 30.0f});
    hip->setPosition(cw * 0.5f, 0.0f);
    chest->addChild(hip, -1);

    leftLeg = makePart("images/Pirate/leftLeg.png", Size{35.0f, 80.0f});
    leftLeg->setAnchorPoint(Vec2{1.0f, 1.0f});
    leftLeg->setPosition(cw * 0.5f, 0.0f);
    leftLeg->setCascadeOpacityEnabled(true);
    chest->addChild(leftLeg, -1);
    const Size leftLegSize = leftLeg->getContentSize();
    // Again the anchor seen from the centre: (1, 1) becomes (0.5, 0.5) of the leg's size, and the
    // right leg's (0.5, 1) becomes (0, 0.5).
    pinLimb(leftLeg, main, legPinOnMain, Vec2{0.5f * leftLegSize.width, 0.5f * leftLegSize.height});
    Sprite* leftBoot = makePart("images/Pirate/leftBoot.png", Size{40.0f, 25.0f});
    leftLeg->addChild(leftBoot, 0);

    rightLeg = makePart("images/Pirate/rightLeg.png", Size{35.0f, 80.0f});
    rightLeg->setAnchorPoint(Vec2{0.5f, 1.0f});
    rightLeg->setPosition(cw * 0.5f, 0.0f);
    rightLeg->setCascadeOpacityEnabled(true);
    chest->addChild(rightLeg, -1);
    pinLimb(rightLeg, main, legPinOnMain, Vec2{0.0f, 0.5f * rightLeg->getContentSize().height});
    Sprite* rightBoot = makePart("images/Pirate/rightBoot.png", Size{40.0f, 25.0f});
    rightBoot->setPosition(rightBoot->getContentSize().width * 0.25f, 0.0f);
    rightLeg->addChild(rightBoot, 0);
}

// Makes two full sets of the shocked puppet with the same layout and different pictures, which
// electrocute shows in turn. The part tags from 1 to 6 are the lives thresholds that setLifesLeft
// compares: with 4 lives the head, chest and both arms are on, while the hip, tagged 5, is off.
void Captain::setupElectrocutedSprites() {
    const float cw = chestSize_.width;
    const float ch = chestSize_.height;
    const Size headSize = head ? head->getContentSize() : Size{};
    auto buildSet = [&](int picture) {
        // With picture 1, "head" gives images/Pirate/Electrocuted/head1.png.
        auto path = [picture](const char* part) {
            return "images/Pirate/Electrocuted/" + std::string(part) + std::to_string(picture) +
                   ".png";
        };
        Node* set = Node::create();
        // The set starts transparent and passes its opacity on, so one fade on the set node shows
        // or hides the whole figure. Visibility stays free for the lives thresholds.
        set->setOpacity(0);
        set->setCascadeOpacityEnabled(true);
        addChild(set, 5);

        Sprite* shockedHead = makePart(path("head"), Size{80.0f, 80.0f});
        shockedHead->setPosition(0.3f * headSize.width, 0.45f * headSize.height);
        shockedHead->setTag(1);
        set->addChild(shockedHead, 6);

        Sprite* shockedChest = makePart(path("chest"), chestSize_);
        shockedChest->setTag(2);
        shockedChest->setCascadeOpacityEnabled(true);
        set->addChild(shockedChest, 5);

        Sprite* shockedLeftArm = makePart(path("leftArm"), Size{40.0f, 80.0f});
        shockedLeftArm->setAnchorPoint(Vec2{0.75f, 0.1f});
        shockedLeftArm->setPosition(cw * 0.2f, ch * 5.0f / 6.0f);
        shockedLeftArm->setTag(3);
        shockedChest->addChild(shockedLeftArm, -1);

        Sprite* shockedRightArm = makePart(path("rightArm"), Size{80.0f, 40.0f});
        shockedRightArm->setAnchorPoint(Vec2{0.0f, 0.5f});
        shockedRightArm->setPosition(cw * 8.0f / 10.0f, ch * 0.5f);
        shockedRightArm->setTag(4);
        shockedChest->addChild(shockedRightArm, -1);

        Sprite* shockedHip = makePart(path("hip"), Size{80.0f, 30.0f});
        shockedHip->setPosition(cw * 0.44f, ch * 0.1f);
        shockedHip->setTag(5);
        shockedHip->setCascadeOpacityEnabled(true);
        shockedChest->addChild(shockedHip, -1);

        Sprite* leftFoot = makePart(path("leftFoot"), Size{40.0f, 60.0f});
        leftFoot->setAnchorPoint(Vec2{0.76f, 0.93f});
        leftFoot->setPosition(cw * 0.09f, ch * 0.33f);
        shockedHip->addChild(leftFoot, 1);

        Sprite* rightFoot = makePart(path("rightFoot"), Size{40.0f, 60.0f});
        rightFoot->setAnchorPoint(Vec2{0.57f, 0.93f});
        const Size hipSize = shockedHip->getContentSize();
        rightFoot->setPosition(0.68f * hipSize.width, 0.07f * hipSize.height);
        rightFoot->setTag(6);
        shockedHip->addChild(rightFoot, 1);
        return set;
    };
    electrocutedA = buildSet(1);
    electrocutedB = buildSet(2);
}

// A fraction and not a number up to 100: half the energy gives 0.5.
float Captain::getEnergyPercent() const {
    return energy / kMaxEnergy;
}

void Captain::addEnergy(float amount) {
    energy = std::min(kMaxEnergy, energy + amount);
    updateEnergyInfo();
}

bool Captain::isDead() const {
    return lifesLeft == 0;
}

// Goes through setLifesLeft so that the parts follow the count; at 0 it stays at 0.
void Captain::loseLife() {
    setLifesLeft(std::max(0, lifesLeft - 1));
}

void Captain::healPirate() {
    setLifesLeft(std::min(kMaxLives, lifesLeft + kLivesHealed));
}

// Restores energy and lives only; the weapon and its code stay as they are.
void Captain::reset() {
    energy = kMaxEnergy;
    updateEnergyInfo();
    setLifesLeft(kMaxLives);
}

void Captain::setLifesLeft(int n) {
    // Every part tagged with a lives threshold shows only from that many lives on; untagged
    // parts carry -1 and show.
    visitDescendants(this, [n](Node* node) { node->setVisible(n >= node->getTag()); });
    lifesLeft = n;
    resetRightArm();
    // These lines must follow the sweep above, which has just shown the untagged parts again.
    // Limbs go one by one: at 5 lives the right leg is gone, at 4 the left leg too, at 3 the left
    // arm too. The chest goes at 1, leaving the head alone, and at 0 the head goes as well.
    if (rightLeg) rightLeg->setVisible(n > 5);
    if (leftLeg) leftLeg->setVisible(n > 4);
    if (leftArm) leftArm->setVisible(n > 3);
    if (rightArm) rightArm->setVisible(hasArmAt(n));
    // The sweep may have shown both hook and weapon, so the choice between them is made again.
    if (hook) hook->setVisible(weaponCode == WeaponNone);
    if (weapon) weapon->setVisible(weaponCode != WeaponNone);
    if (chest) chest->setVisible(n > 1);
    if (head) head->setVisible(n > 0);
    if (n > 0 && head) head->setTexture(headPicture(n));
}

void Captain::updateEnergyInfo() {
    if (energyChanged_) energyChanged_(energy);
}

// The weapon is built once from the inventory's current code. changeWeapon later changes the code
// and what shows, but keeps this object.
void Captain::setupWeapon() {
    weapon = makeWeapon(Inventory::getCurrentWeapon());
    if (weapon) weapon->setAmmoDisplay(ammo_);
}

void Captain::changeWeapon(WeaponCode code) {
    weaponCode = code;
    if (hook) hook->setVisible(code == WeaponNone);
    if (weapon) weapon->setVisible(code != WeaponNone);
    // The action runs on the captain and not on the arm, because resetRightArm stops the arm's own
    // actions.
    runAction(Sequence::create(
        {DelayTime::create(0.01f), CallFunc::create([this] { resetRightArm(); })}));
}

// Brings arm and weapon back to rest after a change of weapon or lives. A melee weapon that is put
// away loses its contact and collision masks, so that it cannot hit while hidden; one in use
// reports contacts with enemy weak points but pushes nothing. Without a weapon object the arm's
// angle is left alone.
void Captain::resetRightArm() {
    if (!rightArm) return;
    MeleeWeapon* melee = asMelee(weapon);
    if (weaponCode == WeaponNone && melee) {
        if (PhysicsBody* body = bodyOf(melee)) {
            body->setContactTestBitmask(0);
            body->setCollisionBitmask(0);
        }
        rightArm->setRotation(0.0f);
    } else if (melee) {
        if (PhysicsBody* body = bodyOf(melee)) {
            body->setCategoryBitmask(CategoryCaptainWeapon);
            body->setContactTestBitmask(CategoryEnemyWeakPoint);
            body->setCollisionBitmask(0);
        }
        rightArm->setRotation(kArmRestRotation);
    } else if (weapon) {
        rightArm->setRotation(0.0f);
    }
    // A running swing would otherwise go on turning the arm away from the angle just set.
    rightArm->stopAllActions();
    if (weapon) {
        // The weapon's lower left corner goes to the middle of the arm's length: an arm 80 wide
        // puts it at (40, 0).
        weapon->setAnchorPoint(Vec2{0.0f, 0.0f});
        weapon->setPosition(rightArm->getContentSize().width * 0.5f, 0.0f);
        weapon->setRotation(0.0f);
    }
}

int Captain::getWeaponDamage() const {
    return weapon ? weapon->damage : 0;
}

// Without a weapon the multiplier is 1, which leaves a score unchanged, whereas the damage above
// is 0.
int Captain::getWeaponScoreMultiplier() const {
    return weapon ? weapon->scoreMultiplier : 1;
}

// A weapon in the inventory is not enough: the arm that holds it must still be there at this
// number of lives.
bool Captain::canStrike() const {
    return weaponCode != WeaponNone && hasArmAt(lifesLeft) && weapon;
}

void Captain::attack() {
    if (!canStrike()) return;
    if (weapon->weaponKind == WeaponKindMelee) {
        swing();
    } else if (weapon->weaponKind == WeaponKindRanged) {
        static_cast<RangedWeapon*>(weapon)->shoot();
    }
}

void Captain::swing() {
    MeleeWeapon* melee = asMelee(weapon);
    // An action still running on the arm means that a swing is under way, so repeated attacks are
    // ignored until it ends, half a second after it began.
    if (!rightArm || !melee || rightArm->getNumberOfRunningActions() > 0) return;
    rightArm->stopAllActions();
    melee->playAttackSound();
    melee->activateWeapon();
    // The arm goes from -30 to 60 degrees and back in 0.25 s each way. The weapon is active for
    // the whole swing, and the last step switches it off.
    rightArm->runAction(
        Sequence::create({RotateTo::create(0.25f, 60.0f), RotateTo::create(0.25f, kArmRestRotation),
                          CallFunc::create([melee] { melee->deactivateWeapon(); })}));
}

// Replaces the present motion instead of adding to it, and sets him upright without spin. The
// speed holds only for a direction of length 1: (2, 0) with speed 100 moves him at 200.
void Captain::setVelocity(Vec2 direction, float speed) {
    if (PhysicsBody* body = bodyOf(this)) {
        body->setVelocity(Vec2{});
        body->setVelocity(direction * speed);
        body->setAngularVelocity(0.0f);
    }
    setRotation(0.0f);
}

void Captain::jump2(Vec2 direction) {
    // Five visible heights a second: a view 640 high gives 3200.
    setVelocity(direction, 5.0f * Stage::instance().getVisibleSize().height);
    energy -= kThrowEnergyCost;
    updateEnergyInfo();
    MeleeWeapon* melee = asMelee(weapon);
    // Only an idle arm has its weapon switched off here; a swing in progress does that itself in
    // its last step.
    if (weaponCode != WeaponNone && melee && rightArm &&
        rightArm->getNumberOfRunningActions() == 0) {
        melee->deactivateWeapon();
    }
}

// Shows the shock for one second. Set A stays on throughout while set B blinks, off and on for
// 0.125 s each, four times, which fills the same second. The chest and head are transparent
// meanwhile, so the four durations have to be changed together.
void Captain::electrocute() {
    if (electrocutedA) {
        electrocutedA->runAction(Sequence::create(
            {FadeIn::create(0.0f), DelayTime::create(1.0f), FadeOut::create(0.0f)}));
    }
    if (electrocutedB) {
        electrocutedB->runAction(
            Repeat::create(Sequence::create({DelayTime::create(0.125f), FadeIn::create(0.0f),
                                             DelayTime::create(0.125f), FadeOut::create(0.0f)}),
                           4));
    }
    for (Node* part : {static_cast<Node*>(chest), static_cast<Node*>(head)}) {
        if (!part) continue;
        part->runAction(Sequence::create(
            {FadeOut::create(0.0f), DelayTime::create(1.0f), FadeIn::create(0.0f)}));
    }
    // The main body stops being dynamic just after the start and is dynamic again at about 1.01 s,
    // when the normal parts are back.
    runAction(Sequence::create(
        {DelayTime::create(0.01f), CallFunc::create([this] { deactivateDynamicBody(); }),
         DelayTime::create(1.0f), CallFunc::create([this] { activateDynamicBody(); })}));
}

void Captain::activateDynamicBody() {
    if (PhysicsBody* body = bodyOf(this)) body->setDynamic(true);
}

void Captain::deactivateDynamicBody() {
    if (PhysicsBody* body = bodyOf(this)) body->setDynamic(false);
}

void Captain::limitRotation(Node* part, float low, float high) {
    if (!part) return;
    if (part->getRotation() > high) {
        part->setRotation(high);
    } else if (part->getRotation() < low) {
        part->setRotation(low);
    }
}

void Captain::update(float dt) {
    if (!ready) return;
    const float cw = chestSize_.width;
    const float ch = chestSize_.height;
    PhysicsBody* main = bodyOf(this);
    if (main && getPositionY() < ch / 2.0f + kLowestHeightAboveChest) {
        Vec2 velocity = main->getVelocity();
        velocity.y += kLiftSpeed;
        main->setVelocity(velocity);
        // Held up in the waves on a slack rope nothing turns him head up again: he would float
        // upside down. A damped spring towards upright, only there, so swings keep their spin.
        if (main->isDynamic()) {
            // Brings the angle into -180 to 180, so that he turns the short way: 350 degrees
            // counts as -10.
            const float degrees = std::remainder(getRotation(), 360.0f);
            // The angle is turned into radians for the spring. At 90 degrees with a step of 1/60 s
            // it takes 100 * 1.571 / 60, about 2.6, from the damped spin.
            const float spin = main->getAngularVelocity() * kUprightDamping -
                               kUprightStiffness * degrees * (3.14159265f / 180.0f) * dt;
            main->setAngularVelocity(spin);
        }
    }
    // The physics may move a limb off its joint, so each frame puts it back, slows its spin and
    // then clamps its angle. Clamping comes last, so the angle left for drawing is within the
    // limits.
    auto settleLimb = [this](Sprite* limb, Vec2 rest, float low, float high) {
        if (!limb) return;
        limb->setPosition(rest);
        if (PhysicsBody* body = bodyOf(limb)) {
            body->setAngularVelocity(body->getAngularVelocity() * kLimbSpinDamping);
        }
        limitRotation(limb, low, high);
    };
    settleLimb(leftArm, Vec2{cw / 3.0f, ch * 5.0f / 7.0f}, -90.0f, 0.0f);
    // Only the arm's rotation should swing the weapon, so a turn of its own is undone.
    if (weaponCode != WeaponNone && weapon && weapon->getRotation() != 0.0f)
        weapon->setRotation(0.0f);
    settleLimb(rightLeg, Vec2{cw * 0.5f, 0.0f}, -90.0f, 0.0f);
    settleLimb(leftLeg, Vec2{cw * 0.5f, 0.0f}, 0.0f, 120.0f);
    elapsed += dt;
    // The listener hears of the regain on each frame until the energy is full, and then no more.
    if (energy < kMaxEnergy) {
        energy += kEnergyRegainPerFrame;
        updateEnergyInfo();
    }
}
