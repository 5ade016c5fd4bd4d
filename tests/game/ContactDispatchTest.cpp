/*
 * Hands pairs of bodies straight to the game scene's contact dispatch and checks what comes of
 * them: lives, energy, score, sounds, the weapon in hand and the fate of the nodes. The fixture
 * starts a level and empties the sound log; a test then adds enemies or bare tagged nodes, calls
 * touch() and compares the captain and the run's progress with what they were before. Effects on
 * state show as soon as touch() returns, while nodes leave the scene during later ticks. Where a
 * test looks at a node after its removal, it holds a RefPtr to it, since the scene's own reference
 * is gone by then.
 */
#include "ContactTestSupport.h"
#include "data/Inventory.h"
#include "engine/render/Label.h"
#include "objects/enemies/BabyCroc.h"
#include "objects/enemies/BabyCrocSwarm.h"
#include "objects/enemies/Crocodile.h"
#include "objects/enemies/EelCroc.h"
#include "objects/enemies/EggCroc.h"
#include "objects/items/BaseWeapon.h"
#include "objects/items/Sword.h"
#include "support/HeldWeapon.h"
#include "ui/GUI.h"

using namespace engine;

namespace gametest {
namespace {

class ContactDispatch : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        scene = start(1, 1, WeaponToiletPump);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getCaptain(), nullptr);
        captain = scene->getCaptain();
        SoundPlayer::instance().clearPlayed();
    }

    // Adds a crocodile aimed at the captain. No tick follows in here, so until a test runs one the
    // crocodile has not moved and the contacts made by hand are the ones that count.
    Crocodile* addCroc() {
        Crocodile* croc = Crocodile::createCrocodile(captain, 5.0f);
        croc->setPosition(scene->getVisibleSize().width / 2, 100.0f);
        scene->addChild(croc, play_layers::kPlay);
        return croc;
    }
    // An enemy's jaws and weak point are child nodes with bodies of their own. A contact therefore
    // names the part, and the dispatch has to reach the enemy through the part's parent.
    static Node* weaponOf(Node* enemy) { return enemy->getChildByTag(TagEnemyWeapon); }
    static Node* weakPointOf(Node* enemy) { return enemy->getChildByTag(TagEnemyWeakPoint); }

    // Pop-ups of points the HUD shows ("+N").
    std::vector<std::string> popUps() const {
        std::vector<std::string> found;
        // Without a GUI the list is empty, which looks the same as no pop-up. The test that
        // expects exactly one pop-up shows that the HUD is there in this set-up.
        if (!scene->overlays().getGUI()) return found;
        for (Node* child : static_cast<Node*>(scene->overlays().getGUI())->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            if (label && !label->getString().empty() && label->getString()[0] == '+') {
                found.push_back(label->getString());
            }
        }
        return found;
    }

    GameScene* scene = nullptr;
    Captain* captain = nullptr;
};

// Covers pairs that have a rule as well as pairs that have none, down to a node against itself.
// The answer must not depend on whether a rule was found.
TEST_F(ContactDispatch, EveryContactIsAnsweredFalse) {
    Crocodile* croc = addCroc();
    Node* wave = taggedBody(TagWave, scene);
    Node* stray = taggedBody(Node::kInvalidTag, scene);
    EXPECT_FALSE(touch(scene, wave, captain));
    EXPECT_FALSE(touch(scene, captain, weaponOf(croc)));
    EXPECT_FALSE(touch(scene, stray, wave));
    EXPECT_FALSE(touch(scene, stray, stray));
}

TEST_F(ContactDispatch, TheWaveSplashesUnderTheCaptainButABottleInItDoesNothing) {
    Node* wave = taggedBody(TagWave, scene);
    auto* bottle = TestObject::create(0);
    bottle->setTag(TagRumBottle);
    PhysicsBody* body = PhysicsBody::createBox({20, 20});
    body->setDynamic(false);
    bottle->setPhysicsBody(body);
    scene->addChild(bottle, play_layers::kPlay);
    // Known energy makes a wrongly taken bottle visible: a bottle adds 4, so 2 would become 6.
    captain->setEnergy(2.0f);

    touch(scene, bottle, wave);
    EXPECT_FALSE(bottle->isMarkedToDelete());
    EXPECT_FLOAT_EQ(captain->getEnergy(), 2.0f);
    EXPECT_TRUE(effects().empty());

    // Either order of the two bodies means the same.
    touch(scene, captain, wave, {321, 45});
    // The splash belongs at the contact point handed in, not at the captain's own position.
    EXPECT_EQ(GameSceneProbe::splashPoint(scene), (Vec2{321, 45}));
    EXPECT_EQ(countOf(effects(), "sounds/splash.mp3"), 1);
}

TEST_F(ContactDispatch, ABiteHurtsOnceSpendsTheEnemyAndTakesItsPoints) {
    Crocodile* croc = addCroc();
    // Lives are compared with this starting value, so the test does not depend on how many a new
    // game gives.
    const int lives = captain->getLifesLeft();
    touch(scene, weaponOf(croc), captain);
    EXPECT_EQ(captain->getLifesLeft(), lives - 1);
    // A bite spends the enemy in two ways: it can no longer attack, which stops the second bite
    // below, and its points are gone, which keeps the later kill from scoring.
    EXPECT_FALSE(croc->canAttack());
    EXPECT_TRUE(croc->awardsNoPoints());
    EXPECT_EQ(croc->getPointsDue(), 0);
    EXPECT_EQ(countOf(effects(), "sounds/bite2.mp3"), 1);

    touch(scene, captain, weaponOf(croc));
    EXPECT_EQ(captain->getLifesLeft(), lives - 1) << "a second bite does not hurt twice";
    EXPECT_EQ(countOf(effects(), "sounds/bite2.mp3"), 1);

    // Killed afterwards, the biter gives nothing and shows no pop-up.
    Node* pump = taggedBody(TagCaptainWeapon, scene);
    // The weak point still works after the bite. The kill itself goes through, and just the reward
    // is missing.
    touch(scene, pump, weakPointOf(croc));
    EXPECT_TRUE(croc->isKilled());
    EXPECT_EQ(scene->progress().getRunScore(), 0);
    EXPECT_TRUE(popUps().empty());
}

TEST_F(ContactDispatch, ADeadCaptainIsHurtNeitherByBitesNorByProjectiles) {
    Crocodile* croc = addCroc();
    Node* snowball = taggedBody(TagEnemyProjectile, scene);
    // Set directly, so no death sequence has been started by a contact. The checks below look at
    // both sides, because a bite that was ignored must not spend the enemy either.
    captain->setLifesLeft(0);
    touch(scene, captain, weaponOf(croc));
    touch(scene, snowball, captain);
    EXPECT_EQ(captain->getLifesLeft(), 0);
    EXPECT_TRUE(croc->canAttack()) << "nothing happened to the enemy either";
    EXPECT_FALSE(croc->awardsNoPoints());
    EXPECT_EQ(countOf(effects(), "sounds/bite2.mp3"), 0);
}

// Unlike a bite, a projectile keeps no mark of having hurt: two begin-contacts cost two lives,
// whichever body comes first.
TEST_F(ContactDispatch, AnEnemyProjectileHurtsEachTimeItBeginsToTouch) {
    Node* javelin = taggedBody(TagEnemyProjectile, scene);
    const int lives = captain->getLifesLeft();
    touch(scene, captain, javelin);
    touch(scene, javelin, captain);
    EXPECT_EQ(captain->getLifesLeft(), lives - 2);
    EXPECT_EQ(javelin->getParent(), scene) << "nothing removes a thrown projectile";
}

TEST_F(ContactDispatch, AProjectileOnBothPartsOfOneEnemyKillsItOnceAndIsRemoved) {
    Crocodile* croc = addCroc();
    RefPtr<Node> bullet(taggedBody(TagCaptainProjectile, scene));
    touch(scene, bullet.get(), weakPointOf(croc));
    // The second part is hit after the kill but before any tick, as when one bullet overlaps both
    // bodies in the same step. It must add no second sound, score or pop-up.
    touch(scene, weaponOf(croc), bullet.get());
    EXPECT_TRUE(croc->isKilled());
    EXPECT_FALSE(croc->canAttack());
    EXPECT_EQ(croc->getPointsDue(), 0);
    EXPECT_EQ(countOf(effects(), "sounds/crocDeath.mp3"), 1);
    const int multiplier = captain->getWeaponScoreMultiplier();
    // The crocodile's 3 points are scaled by the weapon and by the level: with a multiplier of 2
    // on level 1 a kill would give 6.
    EXPECT_EQ(scene->progress().getRunScore(), 3 * multiplier * scene->progress().getLevel());
    EXPECT_EQ(popUps().size(), 1u);
    // Three ticks are 0.025 s, enough to cover the 0.01 s delay before the bullet is taken out.
    ticks(3);
    EXPECT_EQ(bullet->getParent(), nullptr) << "the bullet goes 0.01 s later";
}

TEST_F(ContactDispatch, AHeldWeaponOnlyKillsThroughAWeakPoint) {
    Crocodile* croc = addCroc();
    Node* sword = taggedBody(TagCaptainWeapon, scene);
    // A projectile kills through the jaws as well, as the test above shows. The held weapon needs
    // the weak point, and the two touches here prove both halves on the same crocodile.
    touch(scene, sword, weaponOf(croc));
    EXPECT_FALSE(croc->isKilled()) << "no rule for a melee weapon on jaws";
    touch(scene, weakPointOf(croc), sword);
    EXPECT_TRUE(croc->isKilled());
    EXPECT_EQ(sword->getParent(), scene) << "a melee weapon stays";
}

TEST_F(ContactDispatch, TheLastLifeOfABossKillsItAndTheNextObjectComesNextFrame) {
    serve({10.0f, 10.0f, 10.0f});
    ticks(1);
    const float servedBefore = scene->getIslandInfo()->getAdvancePercent();
    // Makes sure that a long wait is really pending. Without it the drop to 0 after the boss dies
    // would prove nothing.
    ASSERT_GT(GameSceneProbe::clock(scene).spawnWaitSeconds(), 5.0f);

    const int damage = captain->getWeaponDamage();
    ASSERT_GT(damage, 0);
    // Enough life for exactly two hits: hurt() takes it from 2 * damage to damage and then to 0.
    // The test boss counts its hits, so a contact that was dropped or handled twice shows up.
    TestBoss* boss = TestBoss::create(static_cast<float>(2 * damage));
    ASSERT_NE(boss, nullptr);
    scene->addChild(boss, play_layers::kPlay);
    Node* bullet = taggedBody(TagCaptainProjectile, scene);

    // The boss has its body on its own node, so it is passed itself here and not one of its parts.
    touch(scene, bullet, boss);
    EXPECT_EQ(boss->hits, 1);
    EXPECT_FALSE(boss->isKilled());
    EXPECT_GT(GameSceneProbe::clock(scene).spawnWaitSeconds(), 5.0f);
    // The bullet has to survive, as the same one delivers the second hit.
    EXPECT_EQ(bullet->getParent(), scene) << "a projectile is not removed by a boss";

    touch(scene, boss, bullet);
    EXPECT_EQ(boss->hits, 2);
    EXPECT_TRUE(boss->isKilled());
    EXPECT_FLOAT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), 0.0f);
    const int multiplier = captain->getWeaponScoreMultiplier();
    // Uses the kill score of 10 that the test boss sets, and not its 5 points due.
    EXPECT_EQ(scene->progress().getRunScore(), 10 * multiplier * scene->progress().getLevel());
    // With the wait at 0 a single tick is enough to serve the next object, which moves the
    // island's progress on.
    ticks(1);
    EXPECT_GT(scene->getIslandInfo()->getAdvancePercent(), servedBefore);
}

TEST_F(ContactDispatch, TheHeldWeaponChangesNothingAPickupSwitchesAndStoresIt) {
    const int held = captain->getWeaponCode();
    ASSERT_NE(heldWeapon(captain), nullptr);
    // The weapon in the captain's hand has a body too and can touch him. That contact must not be
    // taken for a pick-up.
    touch(scene, captain, heldWeapon(captain));
    EXPECT_EQ(captain->getWeaponCode(), held);
    // Also the starting condition for what follows: the sword must be locked now for its unlocking
    // below to mean anything.
    EXPECT_FALSE(Inventory::isWeaponUnlocked(WeaponSword));

    RefPtr<Sword> keep(Sword::createSword());
    Sword* pickup = keep.get();
    ASSERT_NE(pickup, nullptr);
    // This flag is what tells a weapon lying in the level from one that is held.
    pickup->setToCollect(true);
    scene->addChild(pickup, play_layers::kPlay);
    // A value other than 0, so that the 0 read after the touch must have been set by the pick-up.
    GameSceneProbe::clock(scene).setSpawnWait(-1.0f);
    touch(scene, pickup, captain);
    EXPECT_EQ(captain->getWeaponCode(), WeaponSword);
    EXPECT_TRUE(Inventory::isWeaponUnlocked(WeaponSword));
    EXPECT_EQ(Inventory::getCurrentWeapon(), WeaponSword);
    EXPECT_FLOAT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), 0.0f);
    ticks(1);
    EXPECT_EQ(pickup->getParent(), nullptr);
}

TEST_F(ContactDispatch, ARumBottleGivesEnergyOnceAndGoes) {
    RefPtr<TestObject> keep(TestObject::create(0));
    TestObject* bottle = keep.get();
    bottle->setTag(TagRumBottle);
    scene->addChild(bottle, play_layers::kPlay);
    PhysicsBody* body = PhysicsBody::createBox({20, 20});
    body->setDynamic(false);
    bottle->setPhysicsBody(body);
    // One bottle gives 4, so 3 becomes 7. The second touch, made before the bottle is removed,
    // must add nothing and make no second gulp.
    captain->setEnergy(3.0f);
    touch(scene, captain, bottle);
    touch(scene, bottle, captain);
    EXPECT_FLOAT_EQ(captain->getEnergy(), 7.0f);
    EXPECT_TRUE(bottle->isMarkedToDelete());
    EXPECT_EQ(countOf(effects(), "sounds/gulp.mp3"), 1);
    ticks(1);
    EXPECT_EQ(bottle->getParent(), nullptr);
}

TEST_F(ContactDispatch, AnEggThatTouchesTheCaptainBlowsHimAwayAndIsGoneAtOnce) {
    RefPtr<EggCroc> keep(EggCroc::createEggCroc());
    EggCroc* egg = keep.get();
    ASSERT_NE(egg, nullptr);
    scene->addChild(egg, play_layers::kPlay);
    const int lives = captain->getLifesLeft();
    touch(scene, captain, weaponOf(egg));
    EXPECT_EQ(captain->getLifesLeft(), lives - 1);
    EXPECT_TRUE(egg->awardsNoPoints());
    EXPECT_EQ(egg->getPointsDue(), 0);
    EXPECT_EQ(countOf(effects(), "sounds/explosion.mp3"), 1);
    // Read before any tick, so gravity and damping have not yet changed the speed the blast gave
    // him.
    const Vec2 velocity = captainBody()->getVelocity();
    // Flung at 10 H, as far as the captain's speed limit lets him go.
    const float flung =
        std::min(10.0f * scene->getVisibleSize().height, captainBody()->getVelocityLimit());
    EXPECT_NEAR(velocity.length(), flung, 1.0f);
    EXPECT_GT(velocity.y, 0.0f) << "mostly upwards";
    ticks(1);
    EXPECT_EQ(egg->getParent(), nullptr);
}

TEST_F(ContactDispatch, AnEelElectrocutesOnceAndStopsLeaping) {
    EelCroc* eel = EelCroc::createEelCroc(captain, 5.0f);
    scene->addChild(eel, play_layers::kPlay);
    const int lives = captain->getLifesLeft();
    // Two contacts in a row cost one life and make one shock. The eel has its own sound in place
    // of the bite, which the last check confirms.
    touch(scene, weaponOf(eel), captain);
    touch(scene, weaponOf(eel), captain);
    EXPECT_EQ(captain->getLifesLeft(), lives - 1);
    EXPECT_FALSE(eel->canAttack());
    EXPECT_EQ(countOf(effects(), "sounds/electricshock.mp3"), 1);
    EXPECT_EQ(countOf(effects(), "sounds/bite2.mp3"), 0);
}

TEST_F(ContactDispatch, OneBabyBitingSpendsItsWholeSwarm) {
    BabyCrocSwarm* swarm = BabyCrocSwarm::createBabyCrocSwarm();
    ASSERT_NE(swarm, nullptr);
    scene->addChild(swarm, play_layers::kPlay);
    const int lives = captain->getLifesLeft();
    // The baby in the middle of the list bites, so the loop below shows that the ones before and
    // after it are spent along with it.
    touch(scene, captain, weaponOf(swarm->units.at(2)));
    EXPECT_EQ(captain->getLifesLeft(), lives - 1);
    EXPECT_FALSE(swarm->canAttack());
    for (BaseSwarmUnitEnemy* unit : swarm->units) EXPECT_FALSE(unit->canAttack());
    // A different baby of the same swarm tries next. Its attack was spent by the first one's bite,
    // so the lives stay as they are.
    touch(scene, captain, weaponOf(swarm->units.at(0)));
    EXPECT_EQ(captain->getLifesLeft(), lives - 1);

    // A baby thrown on its own spends only itself.
    BabyCroc* thrown = BabyCroc::createBabyCroc();
    scene->addChild(thrown, play_layers::kPlay);
    touch(scene, captain, weaponOf(thrown));
    EXPECT_FALSE(thrown->canAttack());
    // Two lives in all: one for the whole swarm and one for the baby that has no swarm.
    EXPECT_EQ(captain->getLifesLeft(), lives - 2);
}

TEST_F(ContactDispatch, ABodyOfAnotherKindOfNodeUnderAWeaponTagIsIgnored) {
    // A weapon-tagged node whose parent is not an enemy (a broken build of a kind) changes nothing.
    Node* loose = taggedBody(TagEnemyWeapon, scene);
    const int lives = captain->getLifesLeft();
    touch(scene, captain, loose);
    Node* bullet = taggedBody(TagCaptainProjectile, scene);
    // The same loose node is also shot at. Here its parent is the scene, so there is no enemy to
    // kill and nothing to score.
    touch(scene, bullet, loose);
    EXPECT_EQ(captain->getLifesLeft(), lives);
    EXPECT_EQ(scene->progress().getRunScore(), 0);
}

}  // namespace
}  // namespace gametest
