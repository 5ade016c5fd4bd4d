// The sea enemies of the later islands: orca, mine, swordfish, monster fish and the piranha
// swarms.
#include <algorithm>

#include "EnemyTestWorld.h"
#include "engine/base/RefPtr.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "objects/GameTags.h"
#include "objects/PlayField.h"
#include "objects/enemies/BonePiranha.h"
#include "objects/enemies/BonePiranhaSwarm.h"
#include "objects/enemies/Mine.h"
#include "objects/enemies/MonsterFish.h"
#include "objects/enemies/Orca.h"
#include "objects/enemies/Piranha.h"
#include "objects/enemies/PiranhaSwarm.h"
#include "objects/enemies/SwordFish.h"

using namespace engine;

namespace {

// Adds nothing to EnemyTestWorld; it only gives these tests a suite name of their own.
class SeaEnemies : public EnemyTestWorld {};

// The name alone does not tell whether the animation is still running, so the caller asks
// isPlaying() as well.
std::string playing(BaseAnimatedEnemy* enemy) {
    return enemy->armatureDisplay ? enemy->armatureDisplay->getAnimation()->getLastAnimationName()
                                  : "(no armature)";
}

TEST_F(SeaEnemies, EachKindHasItsPointsAttackAndOwnSpellingOfItsAnimation) {
    struct Case {
        const char* name;
        BaseAnimatedEnemy* enemy;
        int score;
        int killScore;
        int attackKind;
        const char* animation;
    };
    // The single piranhas are worth nothing themselves; their swarm carries the points, as the
    // swarm test below checks. The spelling of the animation differs in case between kinds and is
    // compared exactly.
    const Case cases[] = {
        {"orca", Orca::createOrca(target, 5), 2, 3, AttackBite, "Bite"},
        {"monster fish", MonsterFish::createMonsterFish(target, 5), 2, 4, AttackBite, "bite"},
        {"piranha", Piranha::createPiranha(), 0, 0, AttackSwarmBite, "Bite"},
        {"bone piranha", BonePiranha::createBonePiranha(), 0, 0, AttackSwarmBite, "bite"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.enemy, nullptr) << c.name;
        EXPECT_EQ(c.enemy->getPointsDue(), c.score) << c.name;
        EXPECT_EQ(c.enemy->getKillScore(), c.killScore) << c.name;
        EXPECT_EQ(c.enemy->getAttackKind(), c.attackKind) << c.name;
        EXPECT_EQ(playing(c.enemy), c.animation) << c.name;
        EXPECT_TRUE(c.enemy->armatureDisplay->getAnimation()->isPlaying()) << c.name;
        EXPECT_NE(c.enemy->getChildByTag(TagEnemyWeapon), nullptr) << c.name;
    }
    // Kept out of the table because it has no armature, which the loop above dereferences.
    SwordFish* sword = SwordFish::createSwordFish(target, 5);
    ASSERT_NE(sword, nullptr);
    EXPECT_TRUE(sword->getSpriteGuide()->isVisible()) << "the swordfish is its picture";
    EXPECT_EQ(sword->armatureDisplay, nullptr);
    EXPECT_NE(sword->getChildByTag(TagEnemyWeakPoint), nullptr);
    EXPECT_FLOAT_EQ(sword->getRotation(), 45.0f);
    EXPECT_EQ(sword->getPosition(), Vec2(1.5f * W, sword->getContentSize().height / 10));
}

TEST_F(SeaEnemies, TheOrcaStopsBitingAtTakeOff) {
    Orca* orca = Orca::createOrca(target, 0);
    scene->addChild(orca);
    // Moved to the middle, right below the target, while keeping the height it was created with.
    orca->setPosition(W / 2, orca->getPositionY());
    target->setPosition(W / 2, 600);
    tick(40);  // duck, then leap
    // A dynamic body means the orca is in the air. Without this check the test could look at the
    // animation before the leap has begun.
    ASSERT_TRUE(bodyOf(orca)->isDynamic());
    EXPECT_FALSE(orca->armatureDisplay->getAnimation()->isPlaying("Bite"));
}

TEST_F(SeaEnemies, ALeapingFishTurnsOverAndKilledInMidLeapFallsThroughTheSurface) {
    SwordFish* fish = SwordFish::createSwordFish(target, 0);
    scene->addChild(fish);
    tick(1);
    PhysicsBody* body = bodyOf(fish);
    // The body is dynamic during a leap and not while the fish rests, which is how the steps below
    // tell flight from landing.
    ASSERT_TRUE(body->isDynamic()) << "a resting fish leaps at once";
    EXPECT_GT(body->getVelocity().y, 0.0f);
    tick(119);
    // After 120 ticks in all the tilt should be near zero, midway between 45 and -45 degrees.
    EXPECT_NEAR(fish->getRotation(), -45.0f + 45.0f, 1.0f) << "halfway through its turn";
    // Let it land and leap again, then kill it on the way up.
    int landings = 0;
    // Stops at the first tick on which the body is no longer dynamic, that is, at the landing; the
    // limit keeps a fish that never lands from looping forever.
    for (int i = 0; i < 600 && landings == 0; ++i) {
        tick(1);
        if (!body->isDynamic()) ++landings;
    }
    // Long enough for the second leap to start and short enough that the fish is still rising,
    // which the two assertions confirm before the kill.
    tick(20);
    ASSERT_TRUE(body->isDynamic());
    ASSERT_GT(body->getVelocity().y, 0.0f);
    fish->kill();
    EXPECT_FALSE(fish->canAttack());
    float lowest = fish->getPositionY();
    // Checked on every tick, because a killed fish that came to rest at the surface even once
    // would not be falling through it.
    for (int i = 0; i < 1200 && !fish->isMarkedToDelete(); ++i) {
        tick(1);
        lowest = std::min(lowest, fish->getPositionY());
        ASSERT_TRUE(body->isDynamic()) << "never rests again";
    }
    EXPECT_TRUE(fish->isMarkedToDelete());
    // It may be marked for removal only after sinking more than half a screen height below the
    // bottom edge.
    EXPECT_LT(lowest, -H / 2);
}

TEST_F(SeaEnemies, TheMineDriftsWithTheSeaFromJustBeyondTheRightEdge) {
    Mine* mine = Mine::createMine();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getPointsDue(), 2);
    EXPECT_EQ(mine->getKillScore(), 2);
    EXPECT_EQ(mine->getAttackKind(), AttackExplode);
    EXPECT_TRUE(mine->isVisible());
    EXPECT_EQ(mine->getChildByTag(TagEnemyWeakPoint), nullptr) << "only projectiles kill it";
    // Floating with all of it above the front wave.
    EXPECT_EQ(mine->getPosition(),
              Vec2(1.1f * W,
                   std::max(0.13f * H, PlayField::floatingHeight(mine->getContentSize().height))));
    scene->addChild(mine);
    tick(10);
    // Ten ticks at 5 units each.
    EXPECT_FLOAT_EQ(mine->getPositionX(), 1.1f * W - 50);
    // Killed, the mine is marked at once, unlike the fish above, which has to fall out of sight
    // first.
    mine->kill();
    EXPECT_TRUE(mine->awardsNoPoints());
    EXPECT_TRUE(mine->isMarkedToDelete());
    EXPECT_EQ(effectCount("sounds/crocDeath.mp3"), 0) << "a mine has no voice";
}

TEST_F(SeaEnemies, BothSwarmsCarryFourUnitsSideBySideJustRightOfTheScreen) {
    struct Case {
        const char* name;
        engine::RefPtr<BaseSwarmEnemy> swarm;  // kept over the ticks below
    };
    const Case cases[] = {{"piranhas", PiranhaSwarm::createPiranhaSwarm()},
                          {"bone piranhas", BonePiranhaSwarm::createBonePiranhaSwarm()}};
    for (const Case& c : cases) {
        ASSERT_NE(c.swarm.get(), nullptr) << c.name;
        EXPECT_EQ(c.swarm->getPointsDue(), 2);
        EXPECT_EQ(c.swarm->getKillScore(), 2);
        EXPECT_FLOAT_EQ(c.swarm->jumpInterval, 0.1f);
        EXPECT_FLOAT_EQ(c.swarm->speed, 5.0f);
        const Size area{2 * W / 3, H / 4};
        // Half the area's width beyond W puts the swarm's left edge exactly on the right edge of
        // the screen.
        EXPECT_EQ(c.swarm->getPosition(), Vec2(W + area.width / 2, area.height / 3));
        ASSERT_EQ(c.swarm->units.size(), 4u) << c.name;
        // Along its bottom edge, or higher where a leap from there would stay in the sea.
        EXPECT_GE(c.swarm->rowY, -area.height / 2) << c.name;
        for (std::size_t i = 0; i < 4; ++i) {
            BaseSwarmUnitEnemy* unit = c.swarm->units.at(i);
            const float u = unit->getContentSize().width;
            EXPECT_TRUE(unit->inSwarm);
            EXPECT_EQ(unit->getParent(), c.swarm.get());
            // The row is packed from the left edge of the area: with units of width u, the centres
            // lie u/2, 3u/2, 5u/2 and 7u/2 from that edge.
            EXPECT_EQ(unit->getPosition(),
                      Vec2(-area.width / 2 + u / 2 + static_cast<float>(i) * u, c.swarm->rowY));
        }
        auto* body = bodyOf(c.swarm.get());
        // The swarm's own body asks for no contacts; the attack sits on the units, each with its
        // own weapon child.
        EXPECT_EQ(body->getContactTestBitmask(), 0u);

        // Swimming (and leaping) they keep their places in the row; one in the air is put back
        // over its place each frame, after which the world's step lags it by one frame's drift.
        scene->addChild(c.swarm.get());
        tick(120);
        for (std::size_t i = 0; i < 4; ++i) {
            BaseSwarmUnitEnemy* unit = c.swarm->units.at(i);
            const float u = unit->getContentSize().width;
            // The tolerance is one frame's drift, 5 units, plus a little for rounding.
            EXPECT_NEAR(unit->getPositionX(), -area.width / 2 + u / 2 + static_cast<float>(i) * u,
                        c.swarm->speed + 0.01f)
                << c.name << " " << i;
        }
        // Taken out so that the next swarm is ticked alone; the table's RefPtr keeps this one
        // alive until the test ends.
        c.swarm->removeFromParent();
    }
}

}  // namespace
