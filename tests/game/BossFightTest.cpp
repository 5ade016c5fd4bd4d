// The three bosses in a running game scene: their state machine, the hits they accept, the
// boss-life display and the points of their death.
#include "ContactTestSupport.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "game/GameObjectFactory.h"
#include "game/WeaponRescue.h"
#include "objects/enemies/BabyCroc.h"
#include "objects/enemies/CarnivorePlant.h"
#include "objects/enemies/Snowball.h"
#include "objects/enemies/Snowman.h"
#include "objects/enemies/StrongCrocBoss.h"
#include "objects/items/BaseWeapon.h"
#include "objects/items/PirateParrot.h"
#include "objects/items/ToiletPump.h"
#include "ui/GUI.h"

using namespace engine;

namespace gametest {
namespace {

// Puts real bosses into a running scene and checks their states, the damage they accept, what they
// throw, the score for a kill and the pump brought to an unarmed captain. Most tests call begin()
// first, since it fills the scene pointer the helpers share, then add() a boss and tick play
// forward until it reaches a wanted state. Damage comes from a direct hurt() or from touch()
// between a captain's projectile and the boss, and counts only in a hittable state, so
// untilHittable() goes before a hit. Sounds are counted from the SoundPlayer's record, which is
// cleared before the stretch being measured.
class BossFight : public GameSceneTest {
protected:
    void begin(int level, int weapon = WeaponToiletPump) {
        scene = start(level, 5, weapon);
        ASSERT_NE(scene, nullptr);
        // Records that put nothing on screen and wait long, so that a dead boss ends nothing.
        serve({1000.0f, 1000.0f, 1000.0f, 1000.0f, 1000.0f});
        // What the bosses throw flies through the captain: these fights never end his run.
        captainBody()->setContactTestBitmask(0);
        // The first frame runs before the record of sounds is cleared, so count() starts from
        // nothing when the test proper begins.
        ticks(1);
        SoundPlayer::instance().clearPlayed();
    }

    // Boss may be a concrete boss, BaseBossEnemy or plain Node: the cast finds out at run time
    // whether there is an arena to set. The arena is handed over before the boss joins the scene
    // and starts to act. A null boss fails the test and comes back as null.
    template <typename Boss>
    Boss* add(Boss* boss) {
        EXPECT_NE(boss, nullptr);
        if (!boss) return nullptr;
        // The run hands a boss its arena as the spawner does.
        if (auto* fighter = dynamic_cast<BaseBossEnemy*>(static_cast<engine::Node*>(boss)))
            fighter->setArena(scene);
        scene->addChild(boss, play_layers::kPlay);
        // A boss made by GameObjectFactory arrives paused and would neither rise nor attack
        // without this.
        boss->resume();
        return boss;
    }

    // Ticks until the boss can be hit (attacking or waiting), at most a minute of play.
    static bool untilHittable(BossFight& fight, BaseBossEnemy* boss) {
        // A second of play is 120 ticks, so the limit is 120 * 60 = 7200 ticks. The state is read
        // before each tick: a boss that can already be hit returns at once with no time passed.
        for (int i = 0; i < 120 * 60; ++i) {
            if (boss->state == BossAttacking || boss->state == BossWaiting) return true;
            fight.ticks(1);
        }
        return false;
    }

    // Ticks until the boss is in state, at most a minute of play.
    bool until(BaseBossEnemy* boss, int wanted) {
        for (int i = 0; i < 120 * 60; ++i) {
            if (boss->state == wanted) return true;
            ticks(1);
        }
        // Giving up with false lets the caller's ASSERT_TRUE report a state that never comes,
        // instead of hanging the run.
        return false;
    }

    int count(const std::string& effect) const { return countOf(effects(), effect); }

    // Looks at the scene's direct children only, and counts classes derived from T too. A creature
    // that has left the scene drops out of the count, so tests that count throws must keep them
    // from being removed.
    template <typename T>
    int childrenOfKind() const {
        int found = 0;
        for (Node* child : scene->getChildren()) found += dynamic_cast<T*>(child) ? 1 : 0;
        return found;
    }

    // A boss without an armature gives an empty string, which cannot equal an animation name such
    // as "flurry".
    static std::string lastAnimation(BaseBossEnemy* boss) {
        return boss->armatureDisplay ? boss->armatureDisplay->getAnimation()->getLastAnimationName()
                                     : "";
    }

    GameScene* scene = nullptr;
};

// All three bosses share one course: they begin at 0.2 H - H / 2 = -0.3 H, below the screen, and
// rise by half a screen height to 0.2 H in half a second. With H = 1000 that is from -300 to 200.
// Attacking starts only once the rise is over.
TEST_F(BossFight, EachBossRisesToItsPlaceAndStartsAsTheTableSays) {
    begin(1);
    struct Case {
        BaseBossEnemy* boss;
        float life;
        int killScore;
        float startX;
    };
    const float W = scene->getVisibleSize().width;
    const float H = scene->getVisibleSize().height;
    Case cases[] = {
        {add(StrongCrocBoss::createStrongCrocBoss()), 10, 10, 0.9f * W},
        {add(Snowman::createSnowman()), 15, 15, 0.9f * W},
        // The plant rises where the others do, all of it in view.
        {add(CarnivorePlant::createCarnivorePlant(scene->getCaptain())), 20, 15, 0.9f * W},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.boss, nullptr);
        EXPECT_EQ(c.boss->getTag(), TagBoss);
        EXPECT_EQ(c.boss->getName(), kGameObjectName);
        EXPECT_FLOAT_EQ(c.boss->life, c.life);
        EXPECT_FLOAT_EQ(c.boss->maxLife, c.life);
        // The 5 is the same for each boss and is separate from the kill score of 10 or 15; the
        // test of the bosses' deaths shows that only the kill score reaches the run.
        EXPECT_EQ(c.boss->getPointsDue(), 5);
        EXPECT_EQ(c.boss->getKillScore(), c.killScore);
        EXPECT_FALSE(c.boss->canAttack());
        EXPECT_EQ(c.boss->state, BossEntering);
        EXPECT_NEAR(c.boss->getPositionY(), 0.2f * H - H / 2, 1.0f) << "starts under the sea";
        EXPECT_NE(c.boss->armatureDisplay, nullptr) << "the boss armatures are built";
        auto* body = dynamic_cast<PhysicsBody*>(c.boss->getPhysicsBody());
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getCategoryBitmask(), CategoryEnemyWeakPoint);
        // The boss reports touches by the captain's weapon and projectiles, and its empty
        // collision mask means that nothing pushes it about.
        EXPECT_EQ(body->getContactTestBitmask(), CategoryCaptainWeapon | CategoryCaptainProjectile);
        EXPECT_EQ(body->getCollisionBitmask(), 0u);
    }
    seconds(0.5f);
    // Two spare ticks let the rise finish and the change of state follow, as half a second may end
    // just short of either.
    ticks(2);
    for (const Case& c : cases) {
        EXPECT_NEAR(c.boss->getPositionX(), c.startX, 1.0f);
        EXPECT_NEAR(c.boss->getPositionY(), 0.2f * H, 1.0f);
        EXPECT_EQ(c.boss->state, BossAttacking);
    }
}

TEST_F(BossFight, TheCrocBossThrowsItsFirstBabyJustAfterTheRiseAndNoneWhileHurt) {
    begin(1);
    StrongCrocBoss* boss = add(StrongCrocBoss::createStrongCrocBoss());
    ASSERT_NE(boss, nullptr);
    GameSceneProbe::clock(scene).setGameOver(true);  // no sweep: every baby thrown stays countable
    seconds(0.5f);
    ticks(1);
    ASSERT_EQ(boss->state, BossAttacking);
    EXPECT_EQ(childrenOfKind<BabyCroc>(), 0);
    seconds(0.1f);
    ticks(1);
    // The attack state comes first and the throw 0.1 s later, so the count must be 0 at the first
    // check and 1 here.
    ASSERT_EQ(childrenOfKind<BabyCroc>(), 1) << "one baby 0.1 s after the attack starts";
    BabyCroc* baby = nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* found = dynamic_cast<BabyCroc*>(child)) baby = found;
    }
    EXPECT_FALSE(baby->inSwarm);
    EXPECT_TRUE(baby->canAttack());
    // The baby flies left at about half a screen width per second or faster, with one unit of
    // slack: for a width of 1000 the velocity must be below -499.
    EXPECT_LT(baby->getBody()->getVelocity().x, -0.5f * scene->getVisibleSize().width + 1);

    // Hit at once: the hurt and the six cries pass with no new throw.
    boss->hurt(1);
    ASSERT_EQ(boss->state, BossHurt);
    ASSERT_TRUE(until(boss, BossTaunting));
    // Counted as the taunt begins, so the comparison below covers the whole taunt up to the next
    // attack.
    const int thrownBeforeTaunt = childrenOfKind<BabyCroc>();
    ASSERT_TRUE(until(boss, BossAttacking));
    EXPECT_EQ(childrenOfKind<BabyCroc>(), thrownBeforeTaunt);
    EXPECT_EQ(count("sounds/monster_cry.mp3"), 1);
    seconds(0.1f);
    ticks(1);
    // The new attack keeps the rhythm of the first: its throw comes 0.1 s after the attack state
    // begins.
    EXPECT_EQ(childrenOfKind<BabyCroc>(), thrownBeforeTaunt + 1);
}

TEST_F(BossFight, HitsWhileEnteringHurtTauntingOrDyingChangeNothing) {
    begin(1);
    StrongCrocBoss* boss = add(StrongCrocBoss::createStrongCrocBoss());
    ASSERT_NE(boss, nullptr);
    GUI* gui = scene->overlays().getGUI();
    ASSERT_NE(gui, nullptr);
    // Takes life, state and the boss-life bar before a hit of 3 and compares them afterwards. The
    // sounds are cleared just before the hit, so any effect found can only come from it.
    auto ignored = [&](const char* when) {
        const float life = boss->life;
        const int state = boss->state;
        const float bar = gui->getBar(GUI::Bar::BossLife)->getScaleY();
        SoundPlayer::instance().clearPlayed();
        boss->hurt(3);
        EXPECT_FLOAT_EQ(boss->life, life) << when;
        EXPECT_EQ(boss->state, state) << when;
        EXPECT_TRUE(effects().empty()) << when;
        EXPECT_FLOAT_EQ(gui->getBar(GUI::Bar::BossLife)->getScaleY(), bar) << when;
    };
    ignored("entering");
    ASSERT_TRUE(untilHittable(*this, boss));
    boss->hurt(1);
    ASSERT_EQ(boss->state, BossHurt);
    ignored("hurt");
    ASSERT_TRUE(until(boss, BossTaunting));
    ignored("taunting");
    ASSERT_TRUE(untilHittable(*this, boss));
    // The boss is hittable again here, so this hit counts, and 100 is far above the 9 points it
    // has left. It still plays out its hurt first, which is why the next line waits for the dying
    // state.
    boss->hurt(100);
    ASSERT_TRUE(until(boss, BossDying));
    ignored("dying");
}

TEST_F(BossFight, TheFirstHitOfOneOnTheCrocBossReportsNineTenths) {
    begin(1);
    StrongCrocBoss* boss = add(StrongCrocBoss::createStrongCrocBoss());
    ASSERT_TRUE(untilHittable(*this, boss));
    boss->hurt(1);
    // One point off ten leaves 9, and 9 / 10 = 0.9 is both the reported share and the height of
    // the bar.
    EXPECT_FLOAT_EQ(boss->life, 9.0f);
    EXPECT_FLOAT_EQ(boss->getLifePercent(), 0.9f);
    EXPECT_FLOAT_EQ(scene->overlays().getGUI()->getBar(GUI::Bar::BossLife)->getScaleY(), 0.9f);
    EXPECT_EQ(count("sounds/monster_pain.mp3"), 1);
}

// A flurry depends on the exact life left after a hit, not on passing a threshold. Hits of 2 take
// 15 down through 5 and 1, and both bring a flurry. Hits of 3 go 15, 12, 9, 6, 3, 0 and skip both
// values, so none comes. The last hit of 2 finds one point left and stops at 0, not at -1.
TEST_F(BossFight, TheSnowmanThrowsAFlurryAtFiveAndOneWithDamageTwoButNeverWithThree) {
    struct Case {
        int damage;
        std::vector<float> lives;
        std::vector<float> flurries;
    };
    const Case cases[] = {
        {2, {13, 11, 9, 7, 5, 3, 1, 0}, {5, 1}},
        {3, {12, 9, 6, 3, 0}, {}},
    };
    begin(2);
    for (const Case& c : cases) {
        SoundPlayer::instance().clearPlayed();
        // The reference keeps the snowman alive for the checks below even if the scene lets go of
        // it after its death.
        RefPtr<Snowman> held(add(Snowman::createSnowman()));
        Snowman* boss = held.get();
        ASSERT_NE(boss, nullptr);
        std::vector<float> lives;
        std::vector<float> flurries;
        // Every hit takes at least one point off: the fight ends within its life's worth of hits.
        const int mostHits = static_cast<int>(boss->life) + 1;
        for (int hit = 0; boss->life > 0.0f; ++hit) {
            ASSERT_LT(hit, mostHits) << "a hit that took nothing off";
            ASSERT_TRUE(untilHittable(*this, boss))
                << "state " << boss->state << " running " << boss->isRunning() << " paused "
                << scene->isPaused() << " life " << boss->life;
            boss->hurt(c.damage);
            lives.push_back(boss->life);
            // A dead boss never attacks again, so waiting for BossAttacking after the last hit
            // would fail.
            if (boss->life == 0.0f) break;
            ASSERT_TRUE(until(boss, BossAttacking));
            // The kind of attack is chosen after the hit and shows in the animation at the moment
            // the attack state begins, so it must be read here, before more ticks pass.
            if (lastAnimation(boss) == "flurry") flurries.push_back(boss->life);
        }
        EXPECT_EQ(lives, c.lives) << "damage " << c.damage;
        EXPECT_EQ(flurries, c.flurries) << "damage " << c.damage;
        // Each hit but the fatal one brings one laugh: eight hits of 2 give seven, five hits of 3
        // give four. The fatal one has the dying laugh instead.
        EXPECT_EQ(count("sounds/evilLaugh.mp3"), static_cast<int>(c.lives.size()) - 1);
        ASSERT_TRUE(until(boss, BossDying));
        EXPECT_EQ(count("sounds/evilLaughDying.mp3"), 1);
        boss->removeFromParent();
    }
}

TEST_F(BossFight, AFlurryThrowsFourSnowballsAQuarterSecondApart) {
    begin(2);
    Snowman* boss = add(Snowman::createSnowman());
    GameSceneProbe::clock(scene).setGameOver(
        true);  // no sweep: every snowball thrown stays countable
    ASSERT_TRUE(untilHittable(*this, boss));
    boss->hurt(10);  // 15 to 5: the next attack is a flurry
    ASSERT_TRUE(until(boss, BossTaunting));
    seconds(0.3f);  // the throw scheduled before the hit has gone by now
    const int before = childrenOfKind<Snowball>();
    ASSERT_TRUE(until(boss, BossAttacking));
    EXPECT_EQ(lastAnimation(boss), "flurry");
    EXPECT_EQ(childrenOfKind<Snowball>(), before + 1) << "the first at once";
    // Three gaps of 0.25 s follow the first throw, which makes four snowballs; the extra tick
    // covers a throw that falls right on the boundary.
    seconds(0.75f);
    ticks(1);
    EXPECT_EQ(childrenOfKind<Snowball>(), before + 4);
    // Time for two more throws passes, to show that the flurry ends at four.
    seconds(0.5f);
    EXPECT_EQ(childrenOfKind<Snowball>(), before + 4);
}

// A hit takes off what the captain's weapon deals, not one point whatever he holds.
TEST_F(BossFight, AHitTakesOffTheWeaponsDamage) {
    begin(2, WeaponSword);
    for (const char* type : {"CrocBoss", "snowman", "carnivorePlant"}) {
        RefPtr<ObjectInfo> info(ObjectInfo::createObjectInfo(type, "start;0", "10"));
        RefPtr<BaseBossEnemy> held(dynamic_cast<BaseBossEnemy*>(
            GameObjectFactory::createGameObject(info.get(), scene->getCaptain(), scene)));
        BaseBossEnemy* boss = held.get();
        ASSERT_NE(boss, nullptr) << type;
        add(boss);
        ASSERT_TRUE(untilHittable(*this, boss)) << type;
        Node* bullet = taggedBody(TagCaptainProjectile, scene);
        // Read from the captain rather than written out, so the test holds if the sword's damage
        // is changed, provided it stays above one.
        const int damage = scene->getCaptain()->getWeaponDamage();
        ASSERT_GT(damage, 1) << "a weapon that deals more than one point";
        // A life far above any single hit keeps the boss alive, so the whole damage shows: a
        // weapon of 3 would leave 97.
        boss->life = 100.0f;
        touch(scene, bullet, boss);
        EXPECT_FLOAT_EQ(boss->life, 100.0f - static_cast<float>(damage)) << type;
        EXPECT_FALSE(boss->isKilled()) << type;
        boss->removeFromParent();
    }
}

TEST_F(BossFight, DamageAboveTheLifeLeftKillsOnceAndTheBossSinksSlowly) {
    struct Case {
        const char* type;
        int killScore;
        const char* deathSound;
    };
    begin(2, WeaponSword);
    const Case cases[] = {
        {"CrocBoss", 10, "sounds/death.mp3"},
        {"snowman", 15, "sounds/evilLaughDying.mp3"},
        {"carnivorePlant", 15, "sounds/death.mp3"},
    };
    for (const Case& c : cases) {
        // All three cases share one scene, so the score starts again from zero for each of them.
        GameSceneProbe::setRunScore(scene, 0);
        SoundPlayer::instance().clearPlayed();
        RefPtr<ObjectInfo> info(ObjectInfo::createObjectInfo(c.type, "start;0", "10"));
        RefPtr<BaseBossEnemy> held(dynamic_cast<BaseBossEnemy*>(
            GameObjectFactory::createGameObject(info.get(), scene->getCaptain(), scene)));
        BaseBossEnemy* boss = held.get();
        ASSERT_NE(boss, nullptr) << c.type;
        EXPECT_TRUE(boss->isPaused()) << "the scene resumes it when it adds it";
        add(boss);
        ASSERT_TRUE(untilHittable(*this, boss))
            << c.type << " state " << boss->state << " running " << boss->isRunning() << " paused "
            << boss->isPaused() << " actions " << boss->getNumberOfRunningActions();
        Node* bullet = taggedBody(TagCaptainProjectile, scene);
        // With one point left and a weapon that deals more, the life must stop at 0 instead of
        // going negative.
        boss->life = 1.0f;
        const int multiplier = scene->getCaptain()->getWeaponScoreMultiplier();
        ASSERT_GT(scene->getCaptain()->getWeaponDamage(), 1) << "a hit above the life left";
        touch(scene, bullet, boss);
        EXPECT_FLOAT_EQ(boss->life, 0.0f) << c.type;
        EXPECT_TRUE(boss->isKilled());
        // The award is the kill score times the weapon's multiplier times the level: on level 2
        // with a multiplier of 1, the croc boss would give 10 * 1 * 2 = 20. It is paid at the hit,
        // before the death is played.
        EXPECT_EQ(scene->progress().getRunScore(),
                  c.killScore * multiplier * scene->progress().getLevel())
            << c.type;
        EXPECT_FLOAT_EQ(scene->overlays().getGUI()->getBar(GUI::Bar::BossLife)->getScaleY(), 0.0f);
        EXPECT_EQ(boss->state, BossHurt) << "dies when the hurt animation ends";

        ASSERT_TRUE(until(boss, BossDying)) << c.type;
        EXPECT_EQ(count(c.deathSound), 1) << c.type;
        // Once dying, the boss gets no more frame updates; only the wait and the sinking remain.
        EXPECT_FALSE(boss->isUpdateScheduled());
        const float y = boss->getPositionY();
        seconds(4.4f);
        EXPECT_FLOAT_EQ(boss->getPositionY(), y) << "still for 4.5 s";
        EXPECT_FALSE(boss->isMarkedToDelete());
        // This takes the time since the death to 6.6 s, past the 4.5 s of stillness and the
        // sinking by half a screen height that follows.
        seconds(2.2f);
        EXPECT_NEAR(boss->getPositionY(), y - scene->getVisibleSize().height / 2, 1.0f);
        // Either outcome will do, as the scene may already have removed the marked boss by now.
        // The reference in held keeps its fields readable in both cases.
        EXPECT_TRUE(boss->isMarkedToDelete() || boss->getParent() == nullptr);
        seconds(0.3f);
        EXPECT_EQ(scene->progress().getRunScore(),
                  c.killScore * multiplier * scene->progress().getLevel())
            << c.type << ": the boss's score of 5 is never awarded";
        boss->removeFromParent();
    }
}

TEST_F(BossFight, ThePlantSpitsTwoCreaturesPerAttackAsFullEnemies) {
    begin(3);
    CarnivorePlant* plant = add(CarnivorePlant::createCarnivorePlant(scene->getCaptain()));
    ASSERT_NE(plant, nullptr);
    // Taken after the plant was added, so the plant is already in this number and only its spits
    // raise it.
    const int before = scene->gameObjectsCount();
    seconds(0.5f);
    ticks(1);
    ASSERT_EQ(plant->state, BossAttacking);
    seconds(0.1f);
    ticks(1);
    EXPECT_EQ(scene->gameObjectsCount(), before + 1) << "first spit 0.1 s after the rise";
    seconds(0.1f);
    ticks(1);
    EXPECT_EQ(scene->gameObjectsCount(), before + 2);
    for (Node* child : scene->getChildren()) {
        // The plant is left out because canAttack() is false for a boss, while what it spits must
        // be able to attack and carry a weapon of its own.
        if (auto* enemy = dynamic_cast<BaseEnemy*>(child); enemy && enemy != plant) {
            EXPECT_TRUE(enemy->canAttack());
            EXPECT_NE(enemy->getChildByTag(TagEnemyWeapon), nullptr);
        }
    }
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// A captain who only throws himself at the boss, never dodging, is worn down by what it throws.
// (Resting low by the boat he is mostly out of the snowballs' reach.)
TEST_F(BossFight, EveryBossWearsDownACaptainWhoChargesWithoutDodging) {
    struct Case {
        int level;
        const char* type;
    };
    const Case cases[] = {{1, "CrocBoss"}, {2, "snowman"}, {3, "carnivorePlant"}};
    for (const Case& c : cases) {
        // The scene is started here and not through begin(), which would switch off the captain's
        // contacts and leave him unable to be worn down.
        scene = start(c.level, 5, WeaponToiletPump);
        ASSERT_NE(scene, nullptr);
        serve({1000.0f});
        ticks(1);
        RefPtr<ObjectInfo> info(ObjectInfo::createObjectInfo(c.type, "start;0", "10"));
        Node* boss = GameObjectFactory::createGameObject(info.get(), scene->getCaptain(), scene);
        ASSERT_NE(boss, nullptr);
        add(boss);
        const int lives = scene->getCaptain()->getLifesLeft();
        // At the boss's chest: its feet are under the attack button, which a tap would press.
        const engine::Vec2 chest{boss->getPositionX() - 150.0f,
                                 0.5f * scene->getVisibleSize().height};
        // 120 charges half a second apart make a minute of play against each boss.
        for (int charge = 0; charge < 120; ++charge) {
            host().tap(chest);
            seconds(0.5f);
        }
        EXPECT_LT(scene->getCaptain()->getLifesLeft(), lives) << c.type;
        // The captain holds a pump but never swings it, so ramming the boss with his body must
        // cost it nothing.
        EXPECT_EQ(static_cast<BaseBossEnemy*>(boss)->life,
                  static_cast<BaseBossEnemy*>(boss)->maxLife)
            << c.type << ": never struck, it is never hurt";
        // The fixture gives up its hold on the scene before the host restarts, and the next case
        // builds a new one. Until start() runs again, scene must not be used.
        scene_ = nullptr;
        stage_->restartHost();
    }
}

// The parrots on the field that carry the toilet pump.
int pumpParrots(GameScene* scene) {
    // A pump counts only as a direct child of a parrot that is itself a direct child of the scene.
    // Parrots with another load add nothing.
    int count = 0;
    for (Node* child : scene->getChildren()) {
        if (!dynamic_cast<PirateParrot*>(child)) continue;
        for (Node* load : child->getChildren()) {
            if (dynamic_cast<ToiletPump*>(load)) ++count;
        }
    }
    return count;
}

TEST_F(BossFight, AnEmptyHandedCaptainBeforeABossIsBroughtOnePumpWithinReach) {
    begin(1, WeaponNone);
    add(StrongCrocBoss::createStrongCrocBoss());
    // Stops half a second short of the delay; the second added next goes half a second past it, so
    // the pump's arrival is caught between the two checks.
    seconds(WeaponRescue::kDelaySeconds - 0.5f);
    EXPECT_EQ(pumpParrots(scene), 0) << "not at once: the level's own pump may still come";
    seconds(1.0f);
    ASSERT_EQ(pumpParrots(scene), 1);
    // Three more full delays pass with the captain still unarmed, time enough for further parrots
    // if the first did not hold them back.
    seconds(3.0f * WeaponRescue::kDelaySeconds);
    EXPECT_EQ(pumpParrots(scene), 1) << "one parrot at a time, and it waits for the captain";
    // It hovers where the rope reaches: the left part of the sky, over the boat's side.
    for (Node* child : scene->getChildren()) {
        if (!dynamic_cast<PirateParrot*>(child)) continue;
        EXPECT_LT(child->getPositionX(), 0.5f * scene->getVisibleSize().width);
        EXPECT_GT(child->getPositionY(), 0.5f * scene->getVisibleSize().height);
    }
}

TEST_F(BossFight, NoPumpIsBroughtToAnArmedCaptain) {
    begin(1, WeaponSword);
    add(StrongCrocBoss::createStrongCrocBoss());
    // Twice the delay is well past the moment at which an unarmed captain would have had his pump.
    seconds(2.0f * WeaponRescue::kDelaySeconds);
    EXPECT_EQ(pumpParrots(scene), 0);
}

TEST_F(BossFight, NoPumpIsBroughtBeforeTheBossComes) {
    // Here the captain is unarmed but no boss is added: both conditions are needed for the rescue.
    begin(1, WeaponNone);
    seconds(2.0f * WeaponRescue::kDelaySeconds);
    EXPECT_EQ(pumpParrots(scene), 0);
}

}  // namespace
}  // namespace gametest
