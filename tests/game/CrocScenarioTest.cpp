// Every crocodile kind meeting the captain in a running game scene, through the physics world's
// own contacts: the masks of the bodies, the dispatch and the kinds' reactions together.
#include "ContactTestSupport.h"
#include "objects/enemies/BabyCrocSwarm.h"
#include "objects/enemies/BaseSwarmUnitEnemy.h"
#include "objects/enemies/Crocodile.h"
#include "objects/enemies/EelCroc.h"
#include "objects/enemies/EggCroc.h"
#include "objects/enemies/FlyingCrocodile.h"
#include "objects/items/BaseWeapon.h"
#include "objects/items/Projectile.h"

using namespace engine;

namespace gametest {
namespace {

// Each test puts an enemy into a started scene and lets the physics steps find the contact, so a
// wrong mask or a lost dispatch shows up here as a life not taken.
class CrocScenario : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        scene = start(1, 1, WeaponToiletPump);
        ASSERT_NE(scene, nullptr);
        captain = scene->getCaptain();
        serve({});  // nothing else comes
        ticks(60);  // the captain settles on his rope
        // Sounds played while the scene started and settled are dropped, so the tests can expect
        // exact counts.
        SoundPlayer::instance().clearPlayed();
    }

    // Holds the enemy still with the centre of its weapon body on the captain.
    void putJawsOnCaptain(BaseEnemy* enemy) {
        Node* weapon = enemy->getChildByTag(TagEnemyWeapon);
        ASSERT_NE(weapon, nullptr);
        // The box's centre is the weapon node's position plus the shape's own offset, both in the
        // enemy's space. Converting the sum to world space takes in the enemy's tilt, so the
        // result is the true distance from enemy to jaws.
        const Vec2 offset =
            enemy->convertToWorldSpace(weapon->getPosition() +
                                       dynamic_cast<PhysicsBody*>(weapon->getPhysicsBody())
                                           ->getFirstShape()
                                           ->getOffset()) -
            enemy->getWorldPosition();
        // The offset is taken away, not added: with the jaws 40 units left of the enemy, the enemy
        // goes 40 units right of the captain.
        enemy->setPosition(captain->getWorldPosition() - offset);
    }

    // A failed ASSERT in here ends only this helper, and the calling test carries on with its own
    // checks.
    void meet(BaseEnemy* enemy) {
        ASSERT_NE(enemy, nullptr);
        scene->addChild(enemy, play_layers::kPlay);
        // The pause comes before the placing, so that neither drift nor a leap carries the jaws
        // away before the world has stepped.
        enemy->pause();
        putJawsOnCaptain(enemy);
        ticks(2);
    }

    GameScene* scene = nullptr;
    Captain* captain = nullptr;
};

TEST_F(CrocScenario, ACrocodileBitesOnceAndThenGivesNothing) {
    const int lives = captain->getLifesLeft();
    Crocodile* croc = Crocodile::createCrocodile(captain, 5.0f);
    meet(croc);
    EXPECT_EQ(captain->getLifesLeft(), lives - 1);
    EXPECT_EQ(countOf(effects(), "sounds/bite2.mp3"), 1);
    // The spent crocodile is put back on the captain for 30 more ticks; a bite that could repeat
    // would take a second life here.
    putJawsOnCaptain(croc);
    ticks(30);
    EXPECT_EQ(captain->getLifesLeft(), lives - 1);
    EXPECT_TRUE(croc->awardsNoPoints());
}

TEST_F(CrocScenario, AFlyingCrocodileBites) {
    const int lives = captain->getLifesLeft();
    meet(FlyingCrocodile::createFlyingCrocodile(captain, 5.0f));
    EXPECT_EQ(captain->getLifesLeft(), lives - 1);
    EXPECT_EQ(countOf(effects(), "sounds/bite2.mp3"), 1);
}

TEST_F(CrocScenario, AnEelElectrocutes) {
    const int lives = captain->getLifesLeft();
    EelCroc* eel = EelCroc::createEelCroc(captain, 5.0f);
    meet(eel);
    EXPECT_EQ(captain->getLifesLeft(), lives - 1);
    EXPECT_EQ(countOf(effects(), "sounds/electricshock.mp3"), 1);
    EXPECT_FALSE(eel->canAttack());
}

TEST_F(CrocScenario, AnEggExplodesAndIsGone) {
    const int lives = captain->getLifesLeft();
    EggCroc* egg = EggCroc::createEggCroc();
    // The scene gives up its reference when the egg is removed, so the test holds its own to be
    // able to ask for the parent afterwards.
    RefPtr<EggCroc> keep(egg);
    meet(egg);
    EXPECT_EQ(captain->getLifesLeft(), lives - 1);
    EXPECT_EQ(countOf(effects(), "sounds/explosion.mp3"), 1);
    egg->resume();  // its removal is an action, which waits while the egg is held
    ticks(1);
    EXPECT_EQ(egg->getParent(), nullptr);
}

TEST_F(CrocScenario, ABabyBitesAndItsSwarmIsSpent) {
    const int lives = captain->getLifesLeft();
    BabyCrocSwarm* swarm = BabyCrocSwarm::createBabyCrocSwarm();
    ASSERT_NE(swarm, nullptr);
    scene->addChild(swarm, play_layers::kPlay);
    swarm->pause();
    BaseSwarmUnitEnemy* baby = swarm->units.at(0);
    // The swarm moved so that its first baby sits on the captain.
    swarm->setPosition(captain->getWorldPosition() - baby->getPosition());
    ticks(2);
    EXPECT_EQ(captain->getLifesLeft(), lives - 1);
    // The swarm is asked, not the baby that bit: one unit's bite disarms the whole group.
    EXPECT_FALSE(swarm->canAttack());
    EXPECT_EQ(countOf(effects(), "sounds/bite2.mp3"), 1);
}

TEST_F(CrocScenario, EveryKindDiesByAShotAndFallsOutOfSight) {
    // Each kind is given as a function, so an enemy is made only when its turn comes and goes
    // straight into the scene.
    struct Kind {
        const char* name;
        std::function<BaseEnemy*()> make;
    };
    const Kind kinds[] = {
        {"croc", [&] { return Crocodile::createCrocodile(captain, 5.0f); }},
        {"flying-croc", [&] { return FlyingCrocodile::createFlyingCrocodile(captain, 5.0f); }},
        {"eel-croc", [&] { return EelCroc::createEelCroc(captain, 5.0f); }},
        {"egg-croc", [] { return EggCroc::createEggCroc(); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        BaseEnemy* enemy = kind.make();
        ASSERT_NE(enemy, nullptr);
        // Keeps the enemy alive past the sweep, for the last check on its parent.
        RefPtr<BaseEnemy> keep(enemy);
        enemy->setPosition(0.75f * scene->getVisibleSize().width,
                           0.5f * scene->getVisibleSize().height);
        scene->addChild(enemy, play_layers::kPlay);
        enemy->pause();  // held still where the shot is
        Projectile* bullet = Projectile::createProjectile("images/Pirate/Weapons/bullet.png");
        ASSERT_NE(bullet, nullptr);
        bullet->setPosition(enemy->getWorldPosition());
        scene->addChild(bullet, play_layers::kPlay);
        ticks(2);
        EXPECT_TRUE(enemy->isKilled());
        EXPECT_FALSE(enemy->canAttack());
        // Held, it could not run its fall, and the loop below would wait for a mark that never
        // comes.
        enemy->resume();
        // The limit of 1200 ticks turns an enemy that never marks itself into a failed check
        // instead of an endless loop.
        for (int i = 0; i < 1200 && !enemy->isMarkedToDelete(); ++i) ticks(1);
        EXPECT_TRUE(enemy->isMarkedToDelete());
        ticks(30);  // the sweep takes it
        EXPECT_EQ(enemy->getParent(), nullptr);
    }
}

TEST_F(CrocScenario, ACrocodileThatLeapsAndMissesPaysItsPassAtTheSweep) {
    // Something above it far from the captain sets it off; it misses and sinks out of sight.
    Node* lure = Node::create();
    scene->addChild(lure);
    RefPtr<Crocodile> keep(Crocodile::createCrocodile(lure, 5.0f));
    Crocodile* croc = keep.get();
    croc->setPositionX(0.9f * scene->getVisibleSize().width);
    // The lure follows from the crocodile's x, so that is set first. At 20 units to the left it is
    // near enough to set off the leap, and a drift of 5 a frame only narrows the gap.
    lure->setPosition(croc->getPositionX() - 20.0f, 0.8f * scene->getVisibleSize().height);
    scene->addChild(croc, play_layers::kPlay);
    const int lives = captain->getLifesLeft();
    ticks(2);
    ASSERT_TRUE(croc->triggered);
    // Waits for the removal itself, not just the mark, because the points are paid at the sweep.
    for (int i = 0; i < 1200 && croc->getParent(); ++i) ticks(1);
    EXPECT_EQ(croc->getParent(), nullptr) << "swept";
    EXPECT_EQ(captain->getLifesLeft(), lives);
    // A pass pays 1 point times the level. The best possible total still grows by the kill's 3
    // points, times level and weapon multiplier, so a missed kill lowers the share reached.
    EXPECT_EQ(scene->progress().getRunScore(), 1 * scene->progress().getLevel());
    EXPECT_EQ(scene->progress().getRunMaxScore(),
              3 * scene->progress().getLevel() * captain->getWeaponScoreMultiplier());
}

}  // namespace
}  // namespace gametest
