// Weapons: constants, the melee cooldown, two pistol shots and their recharge, the flame
// thrower's burst, and cooldowns that wait while the arm is hidden.
#include <set>

#include "GameSceneFixture.h"
#include "objects/enemies/Mine.h"
#include "objects/items/Chainsaw.h"
#include "objects/items/FlameThrower.h"
#include "objects/items/Pistol.h"
#include "objects/items/Projectile.h"
#include "objects/items/Sword.h"
#include "objects/items/ToiletPump.h"
#include "objects/items/WeaponMaker.h"
#include "support/HeldWeapon.h"

using namespace gametest;
using engine::Vec2;

namespace {

// Weapons are tested in two ways: made directly to read their figures, or taken from the captain's
// hand and driven through attacks and simulated time. The results are read from the weapon's own
// ammo and cooldown and from the scene, where shots appear as direct children with the captain's
// projectile tag. A ranged weapon starts with its recharge still running, so a test must wait it
// out, clear it or call the shot directly before anything flies.
int projectilesIn(engine::Node* scene) {
    int count = 0;
    for (engine::Node* child : scene->getChildren()) {
        if (child->getTag() == TagCaptainProjectile) ++count;
    }
    return count;
}

TEST_F(GameSceneTest, EveryWeaponHasItsCodeDamageMultiplierAndTimers) {
    struct Case {
        BaseWeapon* weapon;
        int code, kind, damage, multiplier;
        float cooldownLeft, cooldownTime, ammo;
    };
    start(1, 1);
    // Melee weapons start ready, with no ammo; ranged ones start loaded with two shots but with
    // their whole recharge still to run.
    const Case cases[] = {
        {ToiletPump::createToiletPump(), 1, 0, 1, 1, 0.0f, 0.5f, 0.0f},
        {Sword::createSword(), 2, 0, 2, 2, 0.0f, 0.5f, 0.0f},
        {Pistol::createPistol(), 3, 1, 2, 2, 5.0f, 5.0f, 2.0f},
        {Chainsaw::createChainsaw(), 4, 0, 3, 3, 0.0f, 0.5f, 0.0f},
        {FlameThrower::createFlameThrower(), 5, 1, 4, 4, 12.0f, 12.0f, 2.0f},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.weapon, nullptr) << c.code;
        EXPECT_EQ(c.weapon->weaponCode, c.code);
        EXPECT_EQ(c.weapon->weaponKind, c.kind) << c.code;
        EXPECT_EQ(c.weapon->damage, c.damage) << c.code;
        EXPECT_EQ(c.weapon->scoreMultiplier, c.multiplier) << c.code;
        EXPECT_EQ(c.weapon->cooldownLeft, c.cooldownLeft) << c.code;
        EXPECT_EQ(c.weapon->cooldownTime, c.cooldownTime) << c.code;
        EXPECT_EQ(c.weapon->ammo, c.ammo) << c.code;
        // Melee weapons carry a held-weapon body, switched off until a swing; ranged ones none.
        auto* body = static_cast<engine::PhysicsBody*>(c.weapon->getPhysicsBody());
        if (c.kind == 0) {
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(c.weapon->getTag(), TagCaptainWeapon);
            EXPECT_EQ(body->getCategoryBitmask(), CategoryCaptainWeapon);
            EXPECT_EQ(body->getContactTestBitmask(), CategoryEnemyWeakPoint);
            // With no collision bits the body only reports contacts and pushes nothing.
            EXPECT_EQ(body->getCollisionBitmask(), 0u);
            EXPECT_FALSE(body->isDynamic());
            EXPECT_FALSE(body->isEnabled());
        } else {
            EXPECT_EQ(body, nullptr);
        }
    }
}

TEST_F(GameSceneTest, AStoredWeaponOutsideTwoToFiveGivesAHiddenOrShownPump) {
    struct Case {
        int equipped;
        bool shown;
    };
    // Code 0 still puts a pump in the hand, but hidden behind the hook; code 1 shows the pump and
    // hides the hook, so exactly one of the two is visible.
    for (Case c : {Case{0, false}, Case{1, true}}) {
        GameScene* scene = start(1, 1, c.equipped);
        EXPECT_EQ(heldWeapon(scene->getCaptain())->weaponCode, WeaponToiletPump);
        EXPECT_EQ(heldWeapon(scene->getCaptain())->isVisible(), c.shown);
        EXPECT_EQ(scene->getCaptain()->getPart(Captain::Part::Hook)->isVisible(), !c.shown);
    }
}

TEST_F(GameSceneTest, APumpPickupReportsTheCaptainsTouch) {
    start(1, 1);
    ToiletPump* pump = ToiletPump::createToiletPump();
    pump->setToCollect(true);
    auto* body = static_cast<engine::PhysicsBody*>(pump->getPhysicsBody());
    EXPECT_TRUE(pump->toCollect);
    EXPECT_EQ(body->getCategoryBitmask(), CategoryCollectable);
    EXPECT_EQ(body->getContactTestBitmask(), CategoryCaptain);
    EXPECT_TRUE(body->isEnabled());
    pump->setToCollect(false);
    EXPECT_FALSE(pump->toCollect);
    // Clearing the flag does not return the body to the weapon category it was created with.
    EXPECT_EQ(body->getCategoryBitmask(), CategoryCollectable);
}

TEST_F(GameSceneTest, ThePistolFiresTwiceThenRechargesForFiveSeconds) {
    GameScene* scene = start(1, 1, WeaponPistol);
    ticks(1);
    Captain* captain = scene->getCaptain();
    auto* pistol = heldWeapon<Pistol>(captain);
    ASSERT_EQ(pistol->weaponKind, WeaponKindRanged);

    // The first recharge runs from creation: nothing can be fired before 5 s.
    captain->attack();
    EXPECT_EQ(projectilesIn(scene), 0);
    seconds(5.0f);
    // Five seconds and one tick have passed, so an exact zero shows that the countdown stops there
    // and does not run below it.
    EXPECT_EQ(pistol->cooldownLeft, 0.0f);

    captain->attack();
    EXPECT_EQ(projectilesIn(scene), 1);
    EXPECT_EQ(pistol->ammo, 1.0f);
    // Minus one is a mark, not a time: a shot is left and no recharge runs. The next attack must
    // be accepted at this value as well as at zero.
    EXPECT_EQ(pistol->cooldownLeft, -1.0f);
    ticks(1);
    EXPECT_EQ(pistol->cooldownLeft, -1.0f);  // no countdown with one shot left

    captain->attack();
    EXPECT_EQ(projectilesIn(scene), 2);
    // The last shot refills the ammo at once; from here the cooldown alone holds back the next
    // shot, not an empty magazine.
    EXPECT_EQ(pistol->ammo, 2.0f);
    EXPECT_EQ(pistol->cooldownLeft, 5.0f);

    captain->attack();  // recharging: nothing
    EXPECT_EQ(projectilesIn(scene), 2);
    // About 0.1 s of the recharge remains after this wait, so the attack that follows must be
    // refused; the further 0.2 s takes the total to 5.1 s, past the end.
    seconds(4.9f);
    captain->attack();
    EXPECT_GT(pistol->cooldownLeft, 0.0f);
    seconds(0.2f);
    EXPECT_EQ(pistol->cooldownLeft, 0.0f);
    captain->attack();
    // One shot gone from the refilled two shows that the refused attacks used no ammo.
    EXPECT_EQ(pistol->ammo, 1.0f);
    const std::vector<std::string> played = effects();
    // Two shots from the first load and one from the second; the three refused attacks made no
    // gunshot.
    EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/gunShot.mp3"), 3);
}

TEST_F(GameSceneTest, BulletsFlyRightFromThePistolAndRemoveThemselves) {
    GameScene* scene = start(1, 1, WeaponPistol);
    ticks(1);
    auto* pistol = heldWeapon<Pistol>(scene->getCaptain());
    // Clearing the cooldown by hand skips the five-second recharge that runs from creation.
    pistol->cooldownLeft = 0.0f;
    const Vec2 muzzle = pistol->convertToWorldSpace(Vec2{});
    pistol->shoot();
    engine::Node* bullet = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (child->getTag() == TagCaptainProjectile) bullet = child;
    }
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->getPosition(), muzzle);
    EXPECT_NE(bullet->getName(), kGameObjectName);  // never counted nor swept
    auto* body = static_cast<engine::PhysicsBody*>(bullet->getPhysicsBody());
    EXPECT_EQ(body->getCategoryBitmask(), CategoryCaptainProjectile);
    EXPECT_EQ(body->getContactTestBitmask(), 24u);
    // At 120 ticks a second this is half a second of flight, still within the bullet's life.
    ticks(60);
    EXPECT_NEAR(bullet->getPositionY(), muzzle.y, 1e-3f);
    EXPECT_GT(bullet->getPositionX(), muzzle.x + 500.0f);
    // 122 ticks have now passed, just over a second. The bullet may already be freed, so the scene
    // is counted and the pointer is not used again.
    ticks(62);
    EXPECT_EQ(projectilesIn(scene), 0);
}

TEST_F(GameSceneTest, TheFlameThrowerBurstsTwentyTwoFireballsOverAboutASecond) {
    GameScene* scene = start(1, 1, WeaponFlameThrower);
    ticks(1);
    auto* flames = heldWeapon<FlameThrower>(scene->getCaptain());
    seconds(12.0f);
    ASSERT_EQ(flames->cooldownLeft, 0.0f);
    // Every fireball seen is kept, so that none is counted twice.
    std::set<engine::Node*> seen;
    // A reference keeps a removed fireball's address from being reused by a new one, which the set
    // would take for one already seen and leave uncounted.
    std::vector<engine::RefPtr<engine::Node>> kept;
    int launchedBy1s = 0;
    scene->getCaptain()->attack();
    // 140 ticks are nearly 1.2 s, long enough to take in the last fireball, which leaves after the
    // one-second mark.
    for (int tick = 1; tick <= 140; ++tick) {
        ticks(1);
        for (engine::Node* child : scene->getChildren()) {
            // The insert reports true only the first time a node is met, so a fireball in flight
            // over many ticks is kept once.
            if (child->getTag() == TagCaptainProjectile && seen.insert(child).second) {
                kept.emplace_back(child);
            }
        }
        if (tick == 120) launchedBy1s = static_cast<int>(seen.size());
    }
    EXPECT_EQ(seen.size(), 22u);
    EXPECT_EQ(launchedBy1s, 21);
    // The whole burst of 22 costs one unit of ammo, from two to one.
    EXPECT_EQ(flames->ammo, 1.0f);
    scene->getCaptain()->attack();
    // Using the second unit starts the recharge; no tick has run since, so the full 12 s can be
    // compared exactly.
    EXPECT_EQ(flames->cooldownLeft, 12.0f);
}

// A fireball leaves the muzzle a tenth of its size and swells to full size as it flies: it hits
// only where it is drawn. A mine floating just above its line is missed; one on it is not.
TEST_F(GameSceneTest, AFireballsBodyGrowsWithItsPicture) {
    GameScene* scene = start(1, 1, WeaponFlameThrower);
    serve({1000.0f});
    ticks(1);
    auto* flames = heldWeapon<FlameThrower>(scene->getCaptain());
    ASSERT_NE(flames, nullptr);
    struct Case {
        float above;  // the mine's lower edge over the middle of the muzzle
        bool hit;
    };
    for (const Case c : {Case{20.0f, false}, Case{-20.0f, true}}) {
        SCOPED_TRACE(c.above);
        // Read again in each pass, because the ticks of the pass before may have moved the captain
        // and his weapon.
        const Vec2 muzzle = flames->convertToWorldSpace(Vec2{});
        Mine* mine = Mine::createMine();
        ASSERT_NE(mine, nullptr);
        scene->addChild(mine, play_layers::kPlay);
        // Paused so that its own movement cannot carry it away from the height being tested.
        mine->pause();
        const engine::Size size = mine->getContentSize();
        // This puts the mine's left edge 10 to the left of the muzzle and its lower edge at the
        // case's height. For a mine 100 high and a case of 20, the centre is 70 above the muzzle
        // and the lower edge 20 above.
        mine->setPosition(muzzle.x + size.width / 2.0f - 10.0f,
                          muzzle.y + c.above + size.height / 2.0f);
        ticks(1);
        // Called directly, so the 12 s recharge does not have to be waited out.
        Projectile* fireball = flames->shootSingleFireball();
        ASSERT_NE(fireball, nullptr);
        // The fireball leaves the scene when it hits or its flight ends; this reference keeps it
        // valid for the parent check below.
        engine::RefPtr<Projectile> keep(fireball);
        const engine::Size picture = fireball->getContentSize();
        for (int tick = 0; tick < 100; ++tick) {
            ticks(1);
            if (!fireball->getParent()) break;  // it hit, or its flight is over
            auto* body = static_cast<engine::PhysicsBody*>(fireball->getPhysicsBody());
            ASSERT_NE(body, nullptr);
            const engine::Size shape = body->getFirstShape()->getSize();
            // The shape must follow the scale at every tick: a picture 100 wide drawn at a tenth
            // needs a shape 10 wide.
            EXPECT_NEAR(shape.width, picture.width * fireball->getScaleX(), 0.01f) << tick;
            EXPECT_NEAR(shape.height, picture.height * fireball->getScaleY(), 0.01f) << tick;
        }
        EXPECT_EQ(mine->isKilled(), c.hit);
        // Taken out so that the mine of the first pass cannot stand in the way of the second
        // fireball.
        mine->removeFromParent();
    }
}

TEST_F(GameSceneTest, APickupInTheLevelLeavesTheHeldWeaponsBarAlone) {
    GameScene* scene = start(1, 1);
    engine::Node* carrier = engine::Node::create();
    scene->addChild(carrier, play_layers::kPlay);
    ToiletPump* pickup = ToiletPump::createToiletPump();
    pickup->setToCollect(true);
    carrier->addChild(pickup);
    pickup->activateWeapon();
    ticks(10);
    // The pickup hangs from a plain node, not the captain's arm, so its cooldown is set but does
    // not run. A held weapon would have lost about 0.08 s in these ten ticks.
    EXPECT_EQ(pickup->cooldownLeft, 0.5f);
}

TEST_F(GameSceneTest, CooldownsWaitWhileTheArmIsHidden) {
    GameScene* scene = start(1, 1, WeaponPistol);
    ticks(1);
    auto* pistol = heldWeapon<Pistol>(scene->getCaptain());
    // Taken while the recharge from creation is still running, so there is a countdown to
    // interrupt.
    const float before = pistol->cooldownLeft;
    scene->getCaptain()->setLifesLeft(2);  // the right arm goes with the third life
    seconds(1.0f);
    EXPECT_EQ(pistol->cooldownLeft, before);
    scene->getCaptain()->setLifesLeft(3);
    seconds(1.0f);
    // Two seconds have passed but only one is taken off: the countdown goes on from where it
    // stopped and does not make up the hidden time.
    EXPECT_NEAR(pistol->cooldownLeft, before - 1.0f, 1e-3f);
}

}  // namespace

TEST_F(GameSceneTest, EveryRowOfTheWeaponTableIsMadeWithItsFigures) {
    start(1, 1);
    for (const WeaponRow& row : weaponRows()) {
        SCOPED_TRACE(row.key);
        // The weapon is given no parent here, so this reference is what keeps it alive through the
        // checks.
        engine::RefPtr<BaseWeapon> weapon(makeWeapon(row.code));
        ASSERT_NE(weapon.get(), nullptr);
        EXPECT_EQ(weapon->weaponCode, row.code);
        EXPECT_EQ(weapon->damage, row.damage);
        EXPECT_EQ(weapon->scoreMultiplier, row.scoreMultiplier);
        EXPECT_EQ(weapon->weaponKind, row.shots > 0 ? WeaponKindRanged : WeaponKindMelee);
        EXPECT_EQ(weapon->ammo, static_cast<float>(row.shots));
        // The recharge is compared only for rows with shots; the melee cooldown of 0.5 s is
        // checked with the other constants in the first test.
        if (row.shots > 0) {
            EXPECT_EQ(weapon->cooldownTime, row.rechargeSeconds);
        }
    }
    // A code the table does not hold, or none, is the toilet pump every captain can hold.
    for (int code : {0, kWeaponCount + 1}) {
        engine::RefPtr<BaseWeapon> weapon(makeWeapon(code));
        ASSERT_NE(weapon.get(), nullptr);
        EXPECT_EQ(weapon->weaponCode, WeaponToiletPump) << code;
    }
}
