// The night enemies: the bat flock, the lone bat and the ghost.
#include "ContactTestSupport.h"
#include "engine/actions/MoveActions.h"
#include "objects/enemies/Bat.h"
#include "objects/enemies/BatFlock.h"
#include "objects/enemies/Ghost.h"
#include "objects/items/BaseWeapon.h"

using namespace engine;

namespace gametest {
namespace {

class NightEnemies : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        scene = start(3, 1, WeaponSword);
        ASSERT_NE(scene, nullptr);
        serve({1000.0f, 1000.0f});
        ticks(1);
        W = scene->getVisibleSize().width;
        H = scene->getVisibleSize().height;
        // The tests count sounds from here on, so whatever the start of the run played must not be
        // among them.
        SoundPlayer::instance().clearPlayed();
    }
    template <typename T>
    T* add(T* enemy) {
        // EXPECT and not ASSERT, because the fatal checks of GoogleTest work only in functions
        // that return void.
        EXPECT_NE(enemy, nullptr);
        scene->addChild(enemy, play_layers::kPlay);
        return enemy;
    }

    GameScene* scene = nullptr;
    float W = 0, H = 0;
};

TEST_F(NightEnemies, AFlockSwingsItsBatsAndAfterOneBiteRisesAndBitesNoMore) {
    BatFlock* flock = add(BatFlock::createBatFlock());
    const Size area{2 * W / 3, H / 4};
    // The flock starts with its left edge on the right edge of the screen: at W = 1920 it is 1280
    // wide and its middle is at 2560.
    EXPECT_EQ(flock->getPosition(), Vec2(W + area.width / 2, 0.66f * H));
    // The bats are kept in a list of their own, so code that goes through the units of a swarm
    // does not meet them.
    EXPECT_TRUE(flock->units.empty());
    ASSERT_EQ(flock->bats.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Even bats start at the bottom and odd ones at the top: at H = 1080 the area is 270 high
        // and they stand at -135 and 135.
        const float sign = i % 2 == 0 ? -1.0f : 1.0f;
        EXPECT_FLOAT_EQ(flock->bats.at(i)->getPositionY(), sign * area.height / 2);
        EXPECT_TRUE(flock->bats.at(i)->inSwarm);
    }
    ticks(120);
    EXPECT_NEAR(flock->bats.at(0)->getPositionY(), area.height / 2, 0.5f) << "swung up in 1 s";
    EXPECT_NEAR(flock->bats.at(1)->getPositionY(), -area.height / 2, 0.5f);
    const Vec2 before = flock->getPosition();
    ticks(10);
    // Five units a tick, which at 120 ticks a second is 600 a second.
    EXPECT_FLOAT_EQ(flock->getPositionX(), before.x - 50);
    EXPECT_FLOAT_EQ(flock->getPositionY(), before.y);

    const int lives = scene->getCaptain()->getLifesLeft();
    Bat* biter = flock->bats.at(2);
    touch(scene, scene->getCaptain(), biter->getChildByTag(TagEnemyWeapon));
    EXPECT_EQ(scene->getCaptain()->getLifesLeft(), lives - 1);
    for (Bat* bat : flock->bats) EXPECT_FALSE(bat->canAttack());
    EXPECT_FALSE(flock->canAttack());
    // A different bat from the biter, which shows that one bite disarms the whole flock.
    touch(scene, scene->getCaptain(), flock->bats.at(0)->getChildByTag(TagEnemyWeapon));
    EXPECT_EQ(scene->getCaptain()->getLifesLeft(), lives - 1) << "no bat of the flock bites again";
    const Vec2 bitten = flock->getPosition();
    ticks(10);
    // The bite leaves the speed to the left as it was and adds an equal one upwards.
    EXPECT_FLOAT_EQ(flock->getPositionX(), bitten.x - 50);
    EXPECT_FLOAT_EQ(flock->getPositionY(), bitten.y + 50) << "flies up and away";
}

TEST_F(NightEnemies, ALoneBatDriftsLeftAndOnceItHasBittenRisesToo) {
    Bat* bat = Bat::createBat();
    ASSERT_NE(bat, nullptr);
    // Outside a flock the bat has to move itself, which the steps below measure.
    bat->inSwarm = false;
    bat->setPosition(0.8f * W, 0.5f * H);
    add(bat);
    // The 0.2 s take 24 ticks, so the move is over before the drift is measured and adds no height
    // to it.
    bat->runAction(MoveBy::create(0.2f, {0, 100}));
    ticks(24);
    EXPECT_NEAR(bat->getPositionY(), 0.5f * H + 100, 0.5f);
    const Vec2 popped = bat->getPosition();
    ticks(10);
    EXPECT_FLOAT_EQ(bat->getPositionX(), popped.x - 50);
    EXPECT_FLOAT_EQ(bat->getPositionY(), popped.y);
    touch(scene, scene->getCaptain(), bat->getChildByTag(TagEnemyWeapon));
    EXPECT_FALSE(bat->canAttack());
    ticks(10);
    // Measured from the height before the bite, since the bat drifted level until then; the rise
    // is the same 50 in ten ticks as a flock's.
    EXPECT_FLOAT_EQ(bat->getPositionY(), popped.y + 50);
    bat->kill();
    EXPECT_EQ(countOf(effects(), "sounds/squeak.mp3"), 1);
}

TEST_F(NightEnemies, AGhostBitesWithBothPartsButOnlyShotsKillIt) {
    Ghost* ghost = add(Ghost::createGhost(scene->getCaptain()));
    EXPECT_EQ(ghost->getPointsDue(), 2);
    EXPECT_EQ(ghost->getKillScore(), 3);
    // Half a screen beyond the right edge: at W = 1920 it starts at 2880.
    EXPECT_EQ(ghost->getPosition(), Vec2(1.5f * W, 2 * H / 3));
    // With no weak point, a hit can land only on the weapon parts, the same ones that bite.
    EXPECT_EQ(ghost->getChildByTag(TagEnemyWeakPoint), nullptr);
    std::vector<Node*> parts;
    for (Node* child : ghost->getChildren()) {
        if (child->getTag() == TagEnemyWeapon) parts.push_back(child);
    }
    ASSERT_EQ(parts.size(), 2u);

    Node* sword = taggedBody(TagCaptainWeapon, scene);
    for (Node* part : parts) touch(scene, sword, part);
    EXPECT_FALSE(ghost->isKilled()) << "a blade passes through a ghost";

    // A fresh ghost for the shot, so that the first one's touches with the sword and the captain
    // have no part in its death.
    Ghost* other = add(Ghost::createGhost(scene->getCaptain()));
    const int lives = scene->getCaptain()->getLifesLeft();
    touch(scene, scene->getCaptain(), parts[1]);
    EXPECT_EQ(scene->getCaptain()->getLifesLeft(), lives - 1);
    EXPECT_EQ(countOf(effects(), "sounds/bite2.mp3"), 1);

    Node* bullet = taggedBody(TagCaptainProjectile, scene);
    touch(scene, bullet, other->getChildByTag(TagEnemyWeapon));
    EXPECT_TRUE(other->isKilled());
    EXPECT_EQ(countOf(effects(), "sounds/ghostDeath.mp3"), 1);
    // Only the ghost that was shot scores: its kill score of 3 times the weapon's multiplier and
    // the level, so 9 on level 3 with a multiplier of 1.
    EXPECT_EQ(scene->progress().getRunScore(),
              3 * scene->getCaptain()->getWeaponScoreMultiplier() * scene->progress().getLevel());
}

}  // namespace
}  // namespace gametest
