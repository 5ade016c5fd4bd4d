/*
 * Steps enemies frame by frame through a small test world and checks how each family moves, leaps,
 * scores, dies and marks itself for removal. A typical test creates an enemy aimed at the shared
 * target node, moves it from its starting place to a chosen one, adds it to the scene and then
 * calls tick(), which drives both the enemy's own step and the physics. A body that turns dynamic
 * is read as a leap or a fall, and one that is not dynamic as resting, swimming or steered. Other
 * tests read bodies, masks and points straight after creation, without any frame.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "EnemyTestWorld.h"
#include "engine/base/RefPtr.h"
#include "engine/files/AssetFiles.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "objects/GameTags.h"
#include "objects/PlayField.h"
#include "objects/ThrownObjectField.h"
#include "objects/enemies/BabyCroc.h"
#include "objects/enemies/BabyCrocSwarm.h"
#include "objects/enemies/BaseRangedEnemy.h"
#include "objects/enemies/Crocodile.h"
#include "objects/enemies/EelCroc.h"
#include "objects/enemies/EggCroc.h"
#include "objects/enemies/FlyingCrocodile.h"

using namespace engine;

namespace {

class EnemyFamily : public EnemyTestWorld {};

// --- off-screen bounds

TEST_F(EnemyFamily, AnEnemyExactlyHalfAScreenLeftStaysJustBeyondItIsMarked) {
    Crocodile* croc = Crocodile::createCrocodile(target, 5.0f);
    ASSERT_NE(croc, nullptr);
    struct Case {
        Vec2 position;
        bool marked;
    };
    // The cases come in pairs around each bound, 0.01 apart, to show that the comparison is
    // strict: a position exactly on the bound stays.
    const Case cases[] = {
        {{-W / 2, 10.0f}, false},  {{-W / 2 - 0.01f, 10.0f}, true},
        {{100.0f, -H / 2}, false}, {{100.0f, -H / 2 - 0.01f}, true},
        {{3 * W, 2 * H}, false},  // far right or high above is never "gone"
    };
    for (const Case& c : cases) {
        // One crocodile serves all the cases, so the mark left by the case before has to be
        // cleared.
        croc->setToDelete(false);
        croc->setPosition(c.position);
        croc->checkIfRemoveSelf();
        EXPECT_EQ(croc->isMarkedToDelete(), c.marked) << c.position.x << ", " << c.position.y;
    }
}

// --- stalker

TEST_F(EnemyFamily, TheStalkerWaitsTiltedThenDucksWhenTheCaptainIsStrictlyAboveAndLeapsOnce) {
    Crocodile* croc = Crocodile::createCrocodile(target, 5.0f);
    ASSERT_NE(croc, nullptr);
    const Size guide = croc->getContentSize();
    EXPECT_FLOAT_EQ(croc->getPositionX(), 1.5f * W);
    // At the surface, what it bites with and is hit on above the front wave.
    const float swimming = std::max(
        guide.height / 10, PlayField::showingAbove(croc->kind().hittableDepth() * guide.height));
    EXPECT_FLOAT_EQ(croc->getPositionY(), swimming);
    EXPECT_FLOAT_EQ(croc->getRotation(), 15.0f);
    EXPECT_EQ(croc->getAttackKind(), AttackBite);
    EXPECT_EQ(croc->getPointsDue(), 1);
    EXPECT_EQ(croc->getKillScore(), 3);
    croc->setPosition(W / 2, swimming);
    scene->addChild(croc, 5);

    tick();
    EXPECT_FLOAT_EQ(croc->getPositionX(), W / 2 - 5.0f) << "it drifts 5 units a frame";
    EXPECT_FALSE(croc->triggered);

    // Exactly half a guide width to the left is not "above": the test is strict.
    target->setPosition(croc->getPositionX() - guide.width / 2, 500.0f);
    // The captain is looked for before the frame's drift. This tick sees a gap of exactly half a
    // width and then drifts 5; the next one sees half a width less 5 and triggers. Drifting first
    // would trigger one frame early.
    tick();
    EXPECT_FALSE(croc->triggered);
    // It drifted 5 further left, so now the captain is inside.
    tick();
    ASSERT_TRUE(croc->triggered);
    EXPECT_FALSE(bodyOf(croc)->isDynamic()) << "it ducks first";

    int leaps = 0;
    // A leap is counted where the body changes from not dynamic to dynamic, so the many frames in
    // the air count once.
    bool wasDynamic = false;
    // Starts far below any height reached, so the first frame already replaces it.
    float highest = -1e9f;
    for (int i = 0; i < 240; ++i) {
        // With the captain kept overhead, the condition for leaping holds in every frame; only the
        // rule of a single leap keeps the count at one.
        target->setPosition(croc->getPositionX(), 500.0f);  // the captain stays above it
        tick();
        const bool dynamic = bodyOf(croc)->isDynamic();
        if (dynamic && !wasDynamic) {
            ++leaps;
            EXPECT_GT(bodyOf(croc)->getVelocity().y, 0.0f);
            // The duck turns it from the waiting 15 degrees to 70, and the leap may begin only
            // when that turn is complete.
            EXPECT_NEAR(croc->getRotation(), 70.0f, 0.5f) << "the duck has finished";
        }
        wasDynamic = dynamic;
        highest = std::max(highest, croc->getPositionY());
    }
    EXPECT_EQ(leaps, 1);
    EXPECT_TRUE(croc->landed);
    // The leap is meant to bring it up to about two thirds of the screen.
    EXPECT_NEAR(highest + guide.width / 2, 2 * H / 3, 0.08f * H);
}

TEST_F(EnemyFamily, APlacedStalkerSlidesToItsStartOnlyWhenThatIsOnScreen) {
    struct Case {
        float startX;
        bool slides;
    };
    // A start at exactly W already counts as off screen. With 0.7 W the crocodile is put at 1.2 W
    // and must slide back to 0.7 W; with W it is put at 1.5 W and must stay there.
    for (const Case c : {Case{0.7f * W, true}, Case{W, false}, Case{1.2f * W, false}}) {
        Crocodile* croc = Crocodile::createCrocodile(target, 5.0f);
        ASSERT_NE(croc, nullptr);
        // Drift is switched off, so that a change in x can come only from the slide.
        croc->setMoving(false);
        croc->setStartPosition({c.startX, croc->getPositionY()});
        croc->setPositionX(c.startX + W / 2);
        scene->addChild(croc, 5);
        tick(130);
        if (c.slides) {
            EXPECT_NEAR(croc->getPositionX(), c.startX, 0.01f);
        } else {
            EXPECT_FLOAT_EQ(croc->getPositionX(), c.startX + W / 2);
        }
        // Removed at once, so the next case has the scene to itself.
        croc->removeFromParent();
    }
}

// --- bouncing

TEST_F(EnemyFamily, TheEelLeapsAtItsFirstFrameAndRestsAgainAtMinusHalfItsHeight) {
    EelCroc* eel = EelCroc::createEelCroc(target, 5.0f);
    ASSERT_NE(eel, nullptr);
    const float h = eel->getContentSize().height;
    EXPECT_FLOAT_EQ(eel->getPositionY(), h / 10);
    EXPECT_EQ(eel->getAttackKind(), AttackElectric);
    eel->setPositionX(W);
    scene->addChild(eel, 5);
    tick();
    EXPECT_TRUE(bodyOf(eel)->isDynamic());
    EXPECT_GT(bodyOf(eel)->getVelocity().y, 0.0f);
    EXPECT_EQ(effectCount("sounds/bite1.mp3"), 1);

    float highest = -1e9f;
    int rests = 0;
    // Stops at the first frame in which the body is no longer dynamic, which is the end of the
    // first leap, before the next tick can start another.
    for (int i = 0; i < 200 && rests == 0; ++i) {
        tick();
        highest = std::max(highest, eel->getPositionY());
        if (!bodyOf(eel)->isDynamic()) ++rests;
    }
    ASSERT_EQ(rests, 1);
    // Compared as equal, not as near: the landing puts the eel exactly on its resting height,
    // whatever depth the last frame of the fall reached.
    EXPECT_FLOAT_EQ(eel->getPositionY(), -h / 2);
    // The rise is measured from h / 10, where this first leap began, and not from the resting
    // height.
    EXPECT_NEAR(highest - h / 10, 2 * H / 3, 0.05f * H) << "each leap rises two thirds of H";
    tick();
    EXPECT_TRUE(bodyOf(eel)->isDynamic()) << "resting, it leaps again";
    // The bite1 sound is played once for each leap, so its count serves as a count of leaps here
    // and in the tests below.
    EXPECT_EQ(effectCount("sounds/bite1.mp3"), 2);
}

TEST_F(EnemyFamily, ASpentEelFloatsAtTheSurfaceAndNeverLeapsAgain) {
    EelCroc* eel = EelCroc::createEelCroc(target, 5.0f);
    ASSERT_NE(eel, nullptr);
    const float h = eel->getContentSize().height;
    // Disarmed before its first frame, because an armed eel would leap in that frame.
    eel->disarm();
    eel->setPosition(W, -h / 2);
    scene->addChild(eel, 5);
    // Gravity times the tick squared is the distance a body at rest falls in one frame. Three
    // times that is allowed below the resting height, so the eel may bob there but not sink.
    const float oneFrameOfFall = kGameGravity * kTick * kTick * 3;
    for (int i = 0; i < 240; ++i) {
        tick();
        EXPECT_LE(eel->getPositionY(), -h / 2 + 0.01f);
        EXPECT_GE(eel->getPositionY(), -h / 2 - oneFrameOfFall);
    }
    EXPECT_EQ(effectCount("sounds/bite1.mp3"), 0);
    // 240 frames at 5 units make 1200 units to the left; being spent does not stop the drift.
    EXPECT_FLOAT_EQ(eel->getPositionX(), W - 240 * 5.0f) << "it still drifts left";
}

// --- flying

TEST_F(EnemyFamily, TheFlyerFollowsTheCaptainsHeightButNeverDivesWhileItCanBite) {
    // The target's height steers the flyer up or down, while its drift to the left goes on by
    // itself.
    FlyingCrocodile* flyer = FlyingCrocodile::createFlyingCrocodile(target, 5.0f);
    ASSERT_NE(flyer, nullptr);
    const float h = flyer->getContentSize().height;
    EXPECT_FLOAT_EQ(flyer->getPositionX(), 1.5f * W);
    EXPECT_FLOAT_EQ(flyer->getPositionY(), 2 * H / 3);
    flyer->setPositionX(W);
    scene->addChild(flyer, 5);

    target->setPosition(0.0f, H);
    // Ten frames give 40 units up at 4 a frame and 50 units left at 5 a frame, so the two speeds
    // are checked apart.
    tick(10);
    EXPECT_FLOAT_EQ(flyer->getPositionY(), 2 * H / 3 + 40.0f) << "4 units a frame upwards";
    EXPECT_FLOAT_EQ(flyer->getPositionX(), W - 50.0f);

    // A target far below asks for a dive, and 200 frames are time enough to reach the lower limit
    // and be held there.
    target->setPosition(0.0f, -H);
    tick(200);
    // Held above the sea: no lower than three quarters of its height, nor than what shows
    // all of its jaws above the front wave.
    EXPECT_FLOAT_EQ(flyer->getPositionY(), flyer->lowestHeight()) << "held above the sea";
    EXPECT_GE(flyer->lowestHeight(), 0.75f * h);
    const float jawsBelow = flyer->kind().hittableDepth() * h;
    EXPECT_FLOAT_EQ(flyer->lowestHeight(), std::max(0.75f * h, PlayField::showingAbove(jawsBelow)));
    const float held = flyer->getPositionY();
    // Held at its limit it is still steered, not falling: gravity gets hold of it only once it is
    // disarmed.
    EXPECT_FALSE(bodyOf(flyer)->isDynamic());

    flyer->disarm();
    tick(10);
    EXPECT_TRUE(bodyOf(flyer)->isDynamic()) << "a spent flyer falls";
    // Steering at 4 units a frame would cover just 40 units in these ten frames, so a larger drop
    // points to a free fall.
    EXPECT_LT(flyer->getPositionY(), held - 40.0f);
}

// --- swarm

TEST_F(EnemyFamily, ASwarmLeapsOneUnitAtATimeAndNeverWithinItsInterval) {
    BabyCrocSwarm* swarm = BabyCrocSwarm::createBabyCrocSwarm();
    ASSERT_NE(swarm, nullptr);
    ASSERT_EQ(swarm->units.size(), 4u);
    const Size area = swarm->getContentSize();
    EXPECT_FLOAT_EQ(area.width, 2 * W / 3);
    EXPECT_FLOAT_EQ(area.height, H / 4);
    // The swarm is placed by its centre, so half its width beyond W puts its left edge exactly at
    // W, just out of sight.
    EXPECT_FLOAT_EQ(swarm->getPositionX(), W + area.width / 2);
    EXPECT_FLOAT_EQ(swarm->getPositionY(), area.height / 3);
    const float u = swarm->units.at(0)->getContentSize().width;
    for (int i = 0; i < 4; ++i) {
        BaseSwarmUnitEnemy* unit = swarm->units.at(i);
        EXPECT_TRUE(unit->inSwarm);
        // Units stand side by side from the left edge, with x counted from the swarm's centre.
        // With units 100 wide their centres lie 50, 150, 250 and 350 from that edge.
        EXPECT_FLOAT_EQ(unit->getPositionX(), -area.width / 2 + u / 2 + i * u);
        // Along the bottom edge, or a little higher where a leap from there stays in the sea.
        EXPECT_FLOAT_EQ(unit->getPositionY(), swarm->rowY);
    }
    EXPECT_GE(swarm->rowY, -area.height / 2);
    swarm->speed = 0.0f;  // stays on screen for the whole test
    swarm->setPositionX(W / 2);
    scene->addChild(swarm, 5);

    std::vector<bool> wasDynamic(4, false);
    // Far enough in the past that the first leap passes the interval check with no leap before it.
    int lastLeapTick = -1000;
    int leaps = 0;
    for (int t = 0; t < 1200; ++t) {
        tick();
        int startedNow = 0;
        for (int i = 0; i < 4; ++i) {
            const bool dynamic = bodyOf(swarm->units.at(i))->isDynamic();
            // Only the change to dynamic counts as a start, so a unit still in the air does not
            // hide or double another one's leap.
            if (dynamic && !wasDynamic[i]) ++startedNow;
            wasDynamic[i] = dynamic;
        }
        ASSERT_LE(startedNow, 1) << "two units leapt in the frame " << t;
        if (startedNow) {
            // Ticks are turned into seconds before the comparison, and the small allowance takes
            // up rounding in the sums of frame times.
            EXPECT_GT((t - lastLeapTick) * kTick, swarm->jumpInterval - 1e-4f);
            lastLeapTick = t;
            ++leaps;
        }
    }
    // Without this the test would also pass for a swarm that never leaps.
    EXPECT_GT(leaps, 10) << "units do leap";
}

TEST_F(EnemyFamily, AfterSetCanAttackFalseUnitsInTheAirLandAndNoneLeapsAgain) {
    BabyCrocSwarm* swarm = BabyCrocSwarm::createBabyCrocSwarm();
    ASSERT_NE(swarm, nullptr);
    swarm->speed = 0.0f;
    swarm->setPositionX(W / 2);
    scene->addChild(swarm, 5);
    // Units rest at this height within the swarm, so it can be compared with their own positions
    // later.
    const float rest = swarm->rowY;
    auto airborne = [&] {
        int count = 0;
        // A dynamic body adds one, as true converts to 1.
        for (BaseSwarmUnitEnemy* unit : swarm->units) count += bodyOf(unit)->isDynamic();
        return count;
    };
    // Waits for a unit in mid leap, so that the disarming meets both cases, units in the air and
    // units at rest.
    for (int t = 0; t < 600 && airborne() == 0; ++t) tick();
    ASSERT_GT(airborne(), 0);

    swarm->setCanAttack(false);
    EXPECT_FALSE(swarm->canAttack());
    // Disarming the swarm has to reach each unit, since a unit's own flag is asked as well.
    for (BaseSwarmUnitEnemy* unit : swarm->units) EXPECT_FALSE(unit->canAttack());
    // Counted after the disarming, so the leaps made before it are left out and a single new one
    // would show.
    const int leapsBefore = effectCount("sounds/bite1.mp3");
    tick(600);
    EXPECT_EQ(airborne(), 0);
    for (BaseSwarmUnitEnemy* unit : swarm->units) EXPECT_FLOAT_EQ(unit->getPositionY(), rest);
    EXPECT_EQ(effectCount("sounds/bite1.mp3"), leapsBefore);
}

// --- explosive

TEST_F(EnemyFamily, AnEggDriftsFiveUnitsAFrameAndIsMarkedOnlyPastTheLeftBound) {
    EggCroc* egg = EggCroc::createEggCroc();
    ASSERT_NE(egg, nullptr);
    EXPECT_FLOAT_EQ(egg->getPositionX(), 1.1f * W);
    // Floating, all of it above the front wave.
    EXPECT_FLOAT_EQ(egg->getPositionY(),
                    std::max(0.13f * H, PlayField::floatingHeight(egg->getContentSize().height)));
    EXPECT_GT(egg->getPositionY() - egg->getContentSize().height / 2, PlayField::seaSurface());
    EXPECT_EQ(egg->getPointsDue(), 2);
    EXPECT_EQ(egg->getKillScore(), 2);
    EXPECT_EQ(egg->getMaxScore(), 2);
    EXPECT_EQ(egg->getAttackKind(), AttackExplode);
    EXPECT_TRUE(egg->isMoving());
    // Starting 10 units inside the bound, the three frames reach -W / 2 + 5, then exactly -W / 2,
    // then -W / 2 - 5, and only the last is beyond it.
    egg->setPosition(-W / 2 + 10.0f, -H);  // far below: the explosive family ignores y
    scene->addChild(egg, 5);
    tick();
    EXPECT_FLOAT_EQ(egg->getPositionX(), -W / 2 + 5.0f);
    EXPECT_FALSE(egg->isMarkedToDelete());
    tick();
    EXPECT_FALSE(egg->isMarkedToDelete()) << "exactly -W/2 stays";
    tick();
    EXPECT_TRUE(egg->isMarkedToDelete());
    EXPECT_EQ(egg->getPointsDue(), 2) << "a drifting egg still pays its 2 points at the sweep";
}

TEST_F(EnemyFamily, AKilledEggGivesNothingAndLeavesAtTheNextSweep) {
    EggCroc* egg = EggCroc::createEggCroc();
    ASSERT_NE(egg, nullptr);
    scene->addChild(egg, 5);
    egg->kill();
    EXPECT_TRUE(egg->awardsNoPoints());
    // The mark is set by kill() itself, with no frame in between. A killed crocodile, in contrast,
    // first falls out of sight.
    EXPECT_TRUE(egg->isMarkedToDelete());
    EXPECT_FALSE(egg->canAttack());
    EXPECT_EQ(effectCount("sounds/crocDeath.mp3"), 1);
}

// --- points and death of the base

TEST_F(EnemyFamily, MaxScoreIsTheLargerOfPassAndKillScoreEvenAfterABite) {
    Crocodile* croc = Crocodile::createCrocodile(target, 5.0f);
    ASSERT_NE(croc, nullptr);
    // A pass is worth 1 and a kill 3, so the larger is 3.
    EXPECT_EQ(croc->getMaxScore(), 3);
    croc->setPointsDue(0);
    croc->awardNoPoints();
    // Neither clearing the points due nor refusing points lowers the maximum, so a bite does not
    // shrink the total that was possible.
    EXPECT_EQ(croc->getMaxScore(), 3);
}

TEST_F(EnemyFamily, AKilledEnemyTakesItsKillScoreAndFallsATenthOfASecondLater) {
    Crocodile* croc = Crocodile::createCrocodile(target, 5.0f);
    ASSERT_NE(croc, nullptr);
    croc->setPosition(W / 2, 100.0f);
    scene->addChild(croc, 5);
    tick();
    croc->kill();
    // The points due change from the 1 of a pass to the 3 of a kill, so the sweep has a single
    // value to read.
    EXPECT_EQ(croc->getPointsDue(), 3);
    EXPECT_FALSE(croc->canAttack());
    EXPECT_EQ(effectCount("sounds/crocDeath.mp3"), 1);
    // Six frames in, the delay still holds the body; twelve more are comfortably past it.
    tick(6);
    EXPECT_FALSE(bodyOf(croc)->isDynamic());
    tick(12);
    EXPECT_TRUE(bodyOf(croc)->isDynamic());
    for (int i = 0; i < 600 && !croc->isMarkedToDelete(); ++i) tick();
    EXPECT_TRUE(croc->isMarkedToDelete()) << "it falls out of sight and marks itself";
    EXPECT_LT(croc->getPositionY(), -H / 2);
}

// --- bodies

TEST_F(EnemyFamily, BodiesCarryTheirTagsAndMasksAndTheOwnBodyReportsNothing) {
    Crocodile* croc = Crocodile::createCrocodile(target, 5.0f);
    ASSERT_NE(croc, nullptr);
    EXPECT_EQ(croc->getTag(), TagEnemy);
    EXPECT_EQ(croc->getName(), "game_object");
    PhysicsBody* own = bodyOf(croc);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->isDynamic());
    // Although the category has all bits set, the empty contact and collision masks keep the
    // enemy's own body silent and passable. Contacts are left to the weapon and weak point
    // children.
    EXPECT_EQ(own->getContactTestBitmask(), 0u);
    EXPECT_EQ(own->getCollisionBitmask(), 0u);
    EXPECT_EQ(own->getCategoryBitmask(), PhysicsBody::kAllBits);

    Node* weapon = croc->getChildByTag(TagEnemyWeapon);
    Node* weak = croc->getChildByTag(TagEnemyWeakPoint);
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(weak, nullptr);
    EXPECT_EQ(bodyOf(weapon)->getCategoryBitmask(), CategoryEnemyWeapon);
    EXPECT_EQ(bodyOf(weapon)->getContactTestBitmask(), 5u);
    EXPECT_EQ(bodyOf(weapon)->getCollisionBitmask(), 0u);
    EXPECT_EQ(bodyOf(weak)->getCategoryBitmask(), CategoryEnemyWeakPoint);
    EXPECT_EQ(bodyOf(weak)->getContactTestBitmask(), 6u);
    EXPECT_EQ(bodyOf(weak)->getCollisionBitmask(), 0u);
    const Size guide = croc->getContentSize();
    PhysicsShape* jaws = bodyOf(weapon)->getFirstShape();
    EXPECT_FLOAT_EQ(jaws->getSize().width, guide.width / 3);
    // The box is a third of the guide wide and centred a third to the left. On a guide 300 wide it
    // covers -150 to -50, so it begins at the front edge and ends before the middle.
    EXPECT_FLOAT_EQ(jaws->getOffset().x, -guide.width / 3);
    EXPECT_FLOAT_EQ(jaws->getOffset().y, 0.0f) << "on the mouth line";

    // The eel, the egg and the babies have no weak point: only projectiles kill them.
    EelCroc* eel = EelCroc::createEelCroc(target, 5.0f);
    EggCroc* egg = EggCroc::createEggCroc();
    BabyCroc* baby = BabyCroc::createBabyCroc();
    // The casts give the three pointers one common type, without which the list in the braces
    // could not be deduced.
    for (Node* node :
         {static_cast<Node*>(eel), static_cast<Node*>(egg), static_cast<Node*>(baby)}) {
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getChildByTag(TagEnemyWeakPoint), nullptr);
        EXPECT_NE(node->getChildByTag(TagEnemyWeapon), nullptr);
    }
    EXPECT_EQ(baby->getAttackKind(), AttackSwarmBite);
    // A baby has no points of its own, neither for passing nor for being killed.
    EXPECT_EQ(baby->getPointsDue() + baby->getKillScore(), 0);
}

TEST_F(EnemyFamily, AnEnemyWithoutItsPicturesStillHasItsMeasures) {
    // No pictures at all: the table's guide size stands in, and the bodies are measured by it.
    const std::string root = AssetFiles::getRoot();
    const EnemyKind* kind = findEnemyKind("Crocodile");
    ASSERT_NE(kind, nullptr);
    // A guide picture cached by an earlier test would be found even without its folder, so it is
    // dropped first.
    TextureCache::instance().removeTexture(kind->guidePath());
    AssetFiles::setRoot((std::filesystem::temp_directory_path() / "brinehook-no-assets").string());
    Crocodile* croc = Crocodile::createCrocodile(target, 5.0f);
    // Restored before the next ASSERT, which could leave the test early and let the following
    // tests run without assets.
    AssetFiles::setRoot(root);
    ASSERT_NE(croc, nullptr);
    EXPECT_EQ(croc->getContentSize(), kind->guideSize);
    PhysicsShape* jaws = bodyOf(croc->getChildByTag(TagEnemyWeapon))->getFirstShape();
    EXPECT_FLOAT_EQ(jaws->getSize().width, kind->guideSize.width / 3);
}

// --- ranged

class Thrower : public BaseRangedEnemy {
public:
    const char* kindName() const override { return "Thrower"; }
    // Does nothing, so a projectile appears only when the test asks for one.
    void update(float) override {}
};

TEST_F(EnemyFamily, AThrownProjectileFliesUnderGravityAndOnlyHurtsTheCaptain) {
    // Made without a play field, it throws into the scene it stands in.
    Thrower* thrower = engine::createWith<Thrower>([](Thrower*) { return true; });
    ASSERT_NE(thrower, nullptr);
    scene->addChild(thrower, 5);
    Sprite* ball = thrower->throwProjectile("images/EnemySpriteGuides/eggCroc.png", {W / 2, H / 2},
                                            {-300.0f, 200.0f});
    // The picture is built with the assets every test depends on: no ball is a fault.
    ASSERT_NE(ball, nullptr) << "no projectile thrown with the shipped egg picture";
    EXPECT_EQ(ball->getTag(), TagEnemyProjectile);
    EXPECT_EQ(ball->getParent(), scene);
    EXPECT_EQ(ball->getLocalZOrder(), 5);
    // Enemies carry the name game_object; the ball must not, or code that looks objects up by that
    // name would take it for one of them.
    EXPECT_NE(ball->getName(), "game_object");
    PhysicsBody* body = bodyOf(ball);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isDynamic());
    EXPECT_EQ(body->getContactTestBitmask(), CategoryCaptain);
    EXPECT_EQ(body->getCollisionBitmask(), 0u);
    EXPECT_EQ(body->getCategoryBitmask(), PhysicsBody::kAllBits);
    // The flight is checked on both axes: the ball has moved left, and its upward speed has fallen
    // below the 200 it was thrown with, which shows gravity at work.
    tick(12);
    EXPECT_LT(ball->getPositionX(), W / 2 - 25.0f);
    EXPECT_LT(body->getVelocity().y, 200.0f);
}

// A play field that keeps what it is handed, to see that a thrower uses the one it was made with.
class KeptThrows final : public ThrownObjectField {
public:
    // Holds a reference to what it is handed, so a ball without a parent stays alive for the
    // checks.
    void addThrownObject(Node* thrown) override { thrown_.emplace_back(thrown); }
    const std::vector<RefPtr<Node>>& thrown() const { return thrown_; }

private:
    std::vector<RefPtr<Node>> thrown_;
};

TEST_F(EnemyFamily, AThrowerMadeWithAPlayFieldThrowsOntoThatFieldOnly) {
    KeptThrows field;
    Thrower* thrower = engine::createWith<Thrower>([](Thrower*) { return true; });
    ASSERT_NE(thrower, nullptr);
    // Setting a field is the only difference from the test before, in which the ball went into the
    // scene.
    thrower->setThrownObjectField(&field);
    scene->addChild(thrower, 5);
    Sprite* ball = thrower->throwProjectile("images/EnemySpriteGuides/eggCroc.png", {W / 2, H / 2},
                                            {-300.0f, 200.0f});
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(field.thrown().size(), 1u);
    EXPECT_EQ(field.thrown().front().get(), ball);
    EXPECT_EQ(ball->getParent(), nullptr) << "the field places it, not the thrower";
    EXPECT_EQ(ball->getTag(), TagEnemyProjectile);
}

}  // namespace

namespace {

class SwarmTravel : public EnemyTestWorld {};

TEST_F(SwarmTravel, UnitsKeepTheirPlacesAcrossTheSwarmThroughTheirLeaps) {
    BabyCrocSwarm* swarm = BabyCrocSwarm::createBabyCrocSwarm();
    ASSERT_NE(swarm, nullptr);
    std::vector<float> home;
    // The places are noted before the first frame and are relative to the swarm, so the swarm's
    // own travel does not change them.
    for (BaseSwarmUnitEnemy* unit : swarm->units) home.push_back(unit->getPositionX());
    scene->addChild(swarm, 5);
    int airborne = 0;
    for (int t = 0; t < 300; ++t) {
        tick();
        for (int i = 0; i < 4; ++i) {
            BaseSwarmUnitEnemy* unit = swarm->units.at(i);
            airborne += bodyOf(unit)->isDynamic();
            // The world moves an airborne unit after the swarm's step: it may lag one frame's
            // drift.
            ASSERT_NEAR(unit->getPositionX(), home[i], swarm->speed + 0.01f)
                << "unit " << i << " at frame " << t;
        }
    }
    // Shows that units did leap during the 300 frames; if all had rested, keeping their places
    // would prove little.
    EXPECT_GT(airborne, 0);
    // 300 frames at 5 units take the swarm 1500 units to the left of its starting point.
    EXPECT_FLOAT_EQ(swarm->getPositionX(), W + swarm->getContentSize().width / 2 - 300 * 5.0f);
}

}  // namespace
