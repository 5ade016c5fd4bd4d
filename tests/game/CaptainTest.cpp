// The captain's lives shown as limbs and heads, his energy, his weapon in hand and his attack.
#include "GameSceneFixture.h"
#include "engine/render/Texture.h"
#include "objects/items/MeleeWeapon.h"
#include "support/HeldWeapon.h"

using namespace gametest;
using engine::Vec2;

namespace {

// Checks the captain in a freshly started scene: the body parts that stand for his lives, the
// limits of lives and energy, his physics bodies, and how a swing, a change of weapon, a throw, a
// shock or a low position alters them. Two suites run from tables, one with a row for each number
// of lives and one pairing weapons with lives; the other tests take one captain through a series
// of steps. Time is moved on with ticks(), 120 to the second, and several tests tick before they
// look because a change may need a frame or more to reach the bodies.
struct LivesCase {
    int lives;
    bool rightLeg, leftLeg, leftArm, rightArm, chest, head;
};

class CaptainLives : public GameSceneTest, public ::testing::WithParamInterface<LivesCase> {};

// Parts go in a fixed order as lives fall: right leg, left leg, left arm, right arm, chest, head.
// The flags are set from the number itself, so any count can be set directly without losing lives
// one by one.
TEST_P(CaptainLives, EveryLostLifeTakesAwayALimb) {
    const LivesCase& c = GetParam();
    GameScene* scene = start(1, 1);
    Captain* captain = scene->getCaptain();
    captain->setLifesLeft(c.lives);
    EXPECT_EQ(captain->getLifesLeft(), c.lives);
    EXPECT_EQ(captain->getPart(Captain::Part::RightLeg)->isVisible(), c.rightLeg);
    EXPECT_EQ(captain->getPart(Captain::Part::LeftLeg)->isVisible(), c.leftLeg);
    EXPECT_EQ(captain->getPart(Captain::Part::LeftArm)->isVisible(), c.leftArm);
    EXPECT_EQ(captain->getPart(Captain::Part::RightArm)->isVisible(), c.rightArm);
    EXPECT_EQ(captain->getPart(Captain::Part::Chest)->isVisible(), c.chest);
    EXPECT_EQ(captain->getPart(Captain::Part::Head)->isVisible(), c.head);
    // The weapon (code 1 here) is in the hand, the hook is not.
    EXPECT_TRUE(heldWeapon(captain)->isVisible());
    EXPECT_FALSE(captain->getPart(Captain::Part::Hook)->isVisible());
    auto* head = static_cast<engine::Sprite*>(captain->getPart(Captain::Part::Head));
    // With no lives the head is hidden and has no picture to check; otherwise the file follows the
    // number, such as head4.png for four lives.
    if (c.lives > 0 && head->getTexture()) {
        EXPECT_EQ(head->getTexture()->getName(),
                  "images/Pirate/Heads/head" + std::to_string(c.lives) + ".png");
    }
    // The electrocution pictures follow the same thresholds by their tags.
    for (engine::Node* set : {captain->getPart(Captain::Part::ElectrocutedA),
                              captain->getPart(Captain::Part::ElectrocutedB)}) {
        EXPECT_EQ(set->getChildByTag(1)->isVisible(), c.lives >= 1);
        // The pictures are nested: tags 3, 4 and 5 sit under tag 2, and tag 6 under tag 5, so each
        // lookup has to go through its parent.
        engine::Node* shockedChest = set->getChildByTag(2);
        EXPECT_EQ(shockedChest->isVisible(), c.lives >= 2);
        EXPECT_EQ(shockedChest->getChildByTag(3)->isVisible(), c.lives >= 3);
        EXPECT_EQ(shockedChest->getChildByTag(4)->isVisible(), c.lives >= 4);
        EXPECT_EQ(shockedChest->getChildByTag(5)->isVisible(), c.lives >= 5);
        EXPECT_EQ(shockedChest->getChildByTag(5)->getChildByTag(6)->isVisible(), c.lives >= 6);
    }
}

// The flags follow the order of the struct's fields, which is also the order of loss, so each row
// down turns one more of them false.
INSTANTIATE_TEST_SUITE_P(Lives, CaptainLives,
                         ::testing::Values(LivesCase{6, true, true, true, true, true, true},
                                           LivesCase{5, false, true, true, true, true, true},
                                           LivesCase{4, false, false, true, true, true, true},
                                           LivesCase{3, false, false, false, true, true, true},
                                           LivesCase{2, false, false, false, false, true, true},
                                           LivesCase{1, false, false, false, false, false, true},
                                           LivesCase{0, false, false, false, false, false, false}));

TEST_F(GameSceneTest, LivesAndEnergyStayInTheirRanges) {
    Captain* captain = start(1, 1)->getCaptain();
    captain->setLifesLeft(0);
    // Losing a life at zero must not take the count below it.
    captain->loseLife();
    EXPECT_EQ(captain->getLifesLeft(), 0);
    captain->setLifesLeft(5);
    captain->healPirate();
    EXPECT_EQ(captain->getLifesLeft(), 6);
    captain->setLifesLeft(1);
    // Healing gives two lives, 1 to 3, but stops at six, so the heal from 5 above gained only one.
    captain->healPirate();
    EXPECT_EQ(captain->getLifesLeft(), 3);
    EXPECT_FALSE(captain->isDead());

    captain->setEnergy(8.0f);
    // 8 + 5 would be 13; the energy stops at its maximum of 10, which is reported as a full share
    // of 1.
    captain->addEnergy(5.0f);
    EXPECT_EQ(captain->getEnergy(), 10.0f);
    EXPECT_FLOAT_EQ(captain->getEnergyPercent(), 1.0f);
    captain->setEnergy(4.0f);
    captain->reset();
    EXPECT_EQ(captain->getEnergy(), 10.0f);
    EXPECT_EQ(captain->getLifesLeft(), 6);
}

TEST_F(GameSceneTest, EnergyComesBackByAFixedAmountPerFrame) {
    GameScene* scene = start(1, 1);
    scene->getCaptain()->setEnergy(5.0f);
    ticks(100);
    // A hundred frames at 0.013 each add 1.3, so 5 becomes 6.3.
    EXPECT_NEAR(scene->getCaptain()->getEnergy(), 5.0f + 100 * 0.013f, 1e-3f);
    // The first tick gives 9.999 + 0.013 = 10.012, a little over the maximum, and the second must
    // add nothing. Another helping would give 10.025 and break the upper bound.
    scene->getCaptain()->setEnergy(9.999f);
    ticks(2);
    EXPECT_GE(scene->getCaptain()->getEnergy(), 10.0f);
    EXPECT_LT(scene->getCaptain()->getEnergy(), 10.013f);
}

TEST_F(GameSceneTest, TheMainBodyIsTheCaptainsOnlyContactBody) {
    Captain* captain = start(1, 1)->getCaptain();
    EXPECT_EQ(captain->getTag(), TagCaptain);
    auto* body = static_cast<engine::PhysicsBody*>(captain->getPhysicsBody());
    EXPECT_EQ(body->getCategoryBitmask(), CategoryCaptain);
    // 112 is 16 + 32 + 64, so the captain reports contact with three categories.
    EXPECT_EQ(body->getContactTestBitmask(), 112u);
    EXPECT_FLOAT_EQ(body->getMass(), 27.0f);
    EXPECT_TRUE(body->isDynamic());
    for (engine::Node* limb :
         {static_cast<engine::Node*>(captain->getPart(Captain::Part::LeftArm)),
          static_cast<engine::Node*>(captain->getPart(Captain::Part::LeftLeg)),
          static_cast<engine::Node*>(captain->getPart(Captain::Part::RightLeg))}) {
        // The limbs have bodies of their own, but with both masks empty they neither report a
        // touch nor push anything, which leaves contact to the main body.
        auto* limbBody = static_cast<engine::PhysicsBody*>(limb->getPhysicsBody());
        ASSERT_NE(limbBody, nullptr);
        EXPECT_EQ(limbBody->getContactTestBitmask(), 0u);
        EXPECT_EQ(limbBody->getCollisionBitmask(), 0u);
    }
    EXPECT_EQ(captain->getPart(Captain::Part::RightArm)->getPhysicsBody(), nullptr);
}

// One expected answer, swings, serves for both effects of an attack: the arm's action and the
// weapon's enabled body. The name becomes part of the test's name, so it may hold only letters and
// digits.
struct AttackCase {
    const char* name;
    int weapon;  // equipped before the run
    int lives;
    bool swings;
};

class CaptainAttack : public GameSceneTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(CaptainAttack, SwingsOnlyWithAWeaponAndMoreThanTwoLives) {
    const AttackCase& c = GetParam();
    GameScene* scene = start(1, 1, c.weapon);
    ticks(1);
    Captain* captain = scene->getCaptain();
    captain->setLifesLeft(c.lives);
    scene->attack();
    // Comparing the result of == with swings checks both directions: exactly one action when he
    // swings, and anything but one when he does not.
    EXPECT_EQ(captain->getPart(Captain::Part::RightArm)->getNumberOfRunningActions() == 1,
              c.swings);
    auto* body = static_cast<engine::PhysicsBody*>(heldWeapon(captain)->getPhysicsBody());
    EXPECT_EQ(body->isEnabled(), c.swings);
}

// The rows stand on both sides of the limit: three lives still swing, two do not, and at two the
// right arm is already gone. Without a weapon even six lives do not help.
INSTANTIATE_TEST_SUITE_P(Cases, CaptainAttack,
                         ::testing::Values(AttackCase{"SwordSixLives", 2, 6, true},
                                           AttackCase{"PumpThreeLives", 1, 3, true},
                                           AttackCase{"SwordTwoLives", 2, 2, false},
                                           AttackCase{"NoWeapon", 0, 6, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameSceneTest, ASwingLastsHalfASecondAndCannotBeRestarted) {
    GameScene* scene = start(1, 1, 2);
    ticks(1);
    Captain* captain = scene->getCaptain();
    auto* weapon = heldWeapon<MeleeWeapon>(captain);
    auto* body = static_cast<engine::PhysicsBody*>(weapon->getPhysicsBody());
    EXPECT_FALSE(body->isEnabled());
    captain->attack();
    EXPECT_TRUE(body->isEnabled());
    EXPECT_EQ(weapon->cooldownLeft, 0.5f);
    // 30 ticks are a quarter of a second, half the swing. A restart by the next call would put the
    // cooldown back to 0.5 instead of leaving 0.25.
    ticks(30);
    captain->attack();  // still swinging: nothing changes
    EXPECT_NEAR(weapon->cooldownLeft, 0.25f, 1e-4f);
    // 59 ticks in all, one short of the half second, so the body must still be on; three more take
    // it past the end.
    ticks(29);
    EXPECT_TRUE(body->isEnabled());
    ticks(3);
    EXPECT_FALSE(body->isEnabled());
    EXPECT_EQ(weapon->cooldownLeft, 0.0f);
    // The arm returns to -30 degrees, its resting angle with a weapon in hand.
    EXPECT_FLOAT_EQ(captain->getPart(Captain::Part::RightArm)->getRotation(), -30.0f);
    EXPECT_EQ(captain->getPart(Captain::Part::RightArm)->getNumberOfRunningActions(), 0);
}

TEST_F(GameSceneTest, ChangingToNoWeaponShowsTheHookAndSilencesTheWeapon) {
    GameScene* scene = start(1, 1, 2);
    Captain* captain = scene->getCaptain();
    captain->changeWeapon(WeaponNone);
    EXPECT_TRUE(captain->getPart(Captain::Part::Hook)->isVisible());
    EXPECT_FALSE(heldWeapon(captain)->isVisible());
    // The new masks and arm angle are read only after a few frames, both here and after the sword
    // comes back.
    ticks(3);
    auto* body = static_cast<engine::PhysicsBody*>(heldWeapon(captain)->getPhysicsBody());
    EXPECT_EQ(body->getContactTestBitmask(), 0u);
    EXPECT_EQ(captain->getPart(Captain::Part::RightArm)->getRotation(), 0.0f);
    captain->changeWeapon(WeaponSword);
    ticks(3);
    EXPECT_EQ(body->getContactTestBitmask(), CategoryEnemyWeakPoint);
    EXPECT_EQ(body->getCategoryBitmask(), CategoryCaptainWeapon);
    EXPECT_FLOAT_EQ(captain->getPart(Captain::Part::RightArm)->getRotation(), -30.0f);
}

TEST_F(GameSceneTest, AThrowSwitchesOffAnIdleWeaponButNotASwingingOne) {
    GameScene* scene = start(1, 1, 2);
    ticks(1);
    Captain* captain = scene->getCaptain();
    auto* body = static_cast<engine::PhysicsBody*>(heldWeapon(captain)->getPhysicsBody());
    captain->attack();
    captain->jump2(Vec2{1.0f, 0.0f});
    EXPECT_TRUE(body->isEnabled());
    body->setEnabled(true);
    // 70 ticks outlast the 60 of a swing, so the arm is at rest for the second throw.
    ticks(70);
    body->setEnabled(true);  // left on by something else while the arm rests
    captain->jump2(Vec2{1.0f, 0.0f});
    EXPECT_FALSE(body->isEnabled());
}

TEST_F(GameSceneTest, ElectrocutionFreezesTheCaptainForASecondAndFlickers) {
    GameScene* scene = start(1, 1);
    ticks(1);
    Captain* captain = scene->getCaptain();
    auto* body = static_cast<engine::PhysicsBody*>(captain->getPhysicsBody());
    captain->electrocute();
    ticks(1);
    EXPECT_EQ(captain->getPart(Captain::Part::ElectrocutedA)->getOpacity(), 255);
    EXPECT_EQ(captain->getPart(Captain::Part::Chest)->getOpacity(), 0);
    ticks(2);
    // The shock pictures show after one tick, but the body is checked after three, when it must
    // have stopped being dynamic.
    EXPECT_FALSE(body->isDynamic());
    const Vec2 frozen = captain->getPosition();
    // Half-way through a flicker step of set B.
    int bShown = 0;
    // With the three ticks before, this ends at 113 of the 120 that the shock lasts, so he is
    // frozen throughout. Set B flickers, so it should show for about half of the 110 frames, and
    // the bounds of 40 and 70 leave room around 55.
    for (int i = 0; i < 110; ++i) {
        ticks(1);
        if (captain->getPart(Captain::Part::ElectrocutedB)->getOpacity() == 255) ++bShown;
    }
    EXPECT_EQ(captain->getPosition(), frozen);
    EXPECT_GT(bShown, 40);
    EXPECT_LT(bShown, 70);
    // A touch still costs energy while frozen.
    host().tap(Vec2{1200.0f, 800.0f});
    EXPECT_LT(captain->getEnergy(), 10.0f);
    // These ticks carry play past the full second, after which he moves again and his normal parts
    // replace both shock sets.
    ticks(20);
    EXPECT_TRUE(body->isDynamic());
    EXPECT_EQ(captain->getPart(Captain::Part::ElectrocutedA)->getOpacity(), 0);
    EXPECT_EQ(captain->getPart(Captain::Part::ElectrocutedB)->getOpacity(), 0);
    EXPECT_EQ(captain->getPart(Captain::Part::Chest)->getOpacity(), 255);
    EXPECT_EQ(captain->getPart(Captain::Part::Head)->getOpacity(), 255);
}

TEST_F(GameSceneTest, ACaptainTooLowIsLiftedEveryFrame) {
    GameScene* scene = start(1, 1);
    ticks(1);
    Captain* captain = scene->getCaptain();
    auto* body = static_cast<engine::PhysicsBody*>(captain->getPhysicsBody());
    // The lowest resting height is half his own height plus 253; the two halves of the test place
    // him 50 units below it and 50 above.
    const float floor = captain->getContentSize().height / 2.0f + 253.0f;
    captain->setPositionY(floor - 50.0f);
    body->setVelocity(Vec2{10.0f, 0.0f});
    // Calling update() directly, without a tick of the scene, leaves the velocity exactly as the
    // captain set it. Below the limit only the upward part changes, from 0 to 100.01.
    captain->update(kTick);
    EXPECT_FLOAT_EQ(body->getVelocity().y, 100.01f);
    EXPECT_FLOAT_EQ(body->getVelocity().x, 10.0f);
    captain->setPositionY(floor + 50.0f);
    body->setVelocity(Vec2{10.0f, 0.0f});
    captain->update(kTick);
    EXPECT_FLOAT_EQ(body->getVelocity().y, 0.0f);
}

}  // namespace
