// The table of enemy kinds against the kinds themselves: every row makes its kind, with the
// family, the attack, the bodies and the armature the row gives, and every attack does what the
// row says. A new kind is checked here by its row alone.
#include <set>
#include <string>

#include "ContactTestSupport.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "engine/skeleton/ArmatureFactory.h"
#include "game/GameObjectFactory.h"
#include "objects/enemies/BaseBossEnemy.h"
#include "objects/enemies/BaseBouncingEnemy.h"
#include "objects/enemies/BaseExplosiveEnemy.h"
#include "objects/enemies/BaseFlyingEnemy.h"
#include "objects/enemies/BaseRangedEnemy.h"
#include "objects/enemies/BaseStalkerEnemy.h"
#include "objects/enemies/BaseSwarmEnemy.h"
#include "objects/enemies/BaseSwarmUnitEnemy.h"
#include "objects/enemies/EnemyKind.h"

using namespace engine;

namespace gametest {
namespace {

// The cast also accepts classes derived further from a family's base. A row of the family Other
// yields false, so the family test fails for it. A new family needs its own case here.
bool isOfFamily(BaseEnemy* enemy, EnemyFamily family) {
    switch (family) {
        case EnemyFamily::Explosive:
            return dynamic_cast<BaseExplosiveEnemy*>(enemy) != nullptr;
        case EnemyFamily::Stalker:
            return dynamic_cast<BaseStalkerEnemy*>(enemy) != nullptr;
        case EnemyFamily::Bouncing:
            return dynamic_cast<BaseBouncingEnemy*>(enemy) != nullptr;
        case EnemyFamily::Flying:
            return dynamic_cast<BaseFlyingEnemy*>(enemy) != nullptr;
        case EnemyFamily::Ranged:
            return dynamic_cast<BaseRangedEnemy*>(enemy) != nullptr;
        case EnemyFamily::SwarmUnit:
            return dynamic_cast<BaseSwarmUnitEnemy*>(enemy) != nullptr;
        case EnemyFamily::Swarm:
            return dynamic_cast<BaseSwarmEnemy*>(enemy) != nullptr;
        case EnemyFamily::Boss:
            return dynamic_cast<BaseBossEnemy*>(enemy) != nullptr;
        case EnemyFamily::Other:
            return false;
    }
    // Reached only by a value outside the listed families; the function must still return
    // something.
    return false;
}

// The nodes that carry the enemy's body boxes, in the order it added them.
std::vector<Node*> bodyCarriers(BaseEnemy* enemy) {
    std::vector<Node*> found;
    // The boss carries a box on its own node and not on a child, so that node goes first. The
    // order matters because the boxes are compared with the row's one by one.
    if (enemy->getTag() == TagBoss) found.push_back(enemy);
    for (Node* child : enemy->getChildren()) {
        if (child->getTag() == TagEnemyWeapon || child->getTag() == TagEnemyWeakPoint) {
            found.push_back(child);
        }
    }
    return found;
}

// Decides from the row alone, without making an enemy, so it can be held against the row's attack.
bool hasWeaponBox(const EnemyKind& kind) {
    for (const BodyBox& box : kind.bodies) {
        if (box.tag == TagEnemyWeapon) return true;
    }
    return false;
}

class EnemyKinds : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // A running scene is needed because the kinds are made with its captain as their target
        // and their attacks take his lives.
        scene = start(1, 1, WeaponToiletPump);
        ASSERT_NE(scene, nullptr);
        captain = scene->getCaptain();
        ASSERT_NE(captain, nullptr);
    }

    GameScene* scene = nullptr;
    Captain* captain = nullptr;
};

TEST_F(EnemyKinds, NamesAndTypesAreOneEachAndFindTheirRow) {
    std::set<std::string> names;
    std::set<std::string> types;
    for (const EnemyKind& kind : enemyKinds()) {
        // The insertion reports false for a name already in the set, which is how a second row of
        // that name is caught.
        EXPECT_TRUE(names.insert(kind.name).second) << "two rows for " << kind.name;
        // Addresses are compared, so the search must return this very row and not another with the
        // same contents.
        EXPECT_EQ(findEnemyKind(kind.name), &kind);
        // Rows with an empty type are left out: they are not to be found by type, and several may
        // share the empty one.
        if (*kind.type) {
            EXPECT_TRUE(types.insert(kind.type).second) << "two kinds of type " << kind.type;
            EXPECT_EQ(findEnemyKindByType(kind.type), &kind);
        }
    }
    EXPECT_EQ(findEnemyKind("Kraken"), nullptr);
    EXPECT_EQ(findEnemyKindByType(""), nullptr);
}

TEST_F(EnemyKinds, EveryRowMakesItsKindOfItsFamilyWithItsAttack) {
    for (const EnemyKind& kind : enemyKinds()) {
        SCOPED_TRACE(kind.name);
        ASSERT_NE(kind.make, nullptr);
        BaseEnemy* enemy = kind.make(captain);
        ASSERT_NE(enemy, nullptr);
        EXPECT_STREQ(enemy->kindName(), kind.name);
        // The enemy must refer to the row in the table itself, not to a copy.
        EXPECT_EQ(&enemy->kind(), &kind);
        EXPECT_TRUE(isOfFamily(enemy, kind.family));
        EXPECT_EQ(enemy->getAttackKind(), kind.attack);
        EXPECT_EQ(enemy->getName(), kGameObjectName);
        // Only what has jaws attacks, and whatever has jaws has an attack.
        EXPECT_EQ(hasWeaponBox(kind), kind.attack != AttackNone);
    }
}

TEST_F(EnemyKinds, EveryKindIsWorthThePointsOfItsRow) {
    for (const EnemyKind& kind : enemyKinds()) {
        SCOPED_TRACE(kind.name);
        BaseEnemy* enemy = kind.make(captain);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->getPointsDue(), kind.points.passing);
        EXPECT_EQ(enemy->getKillScore(), kind.points.kill);
        EXPECT_LE(kind.points.passing, kind.points.kill) << "a kill is worth at least a pass";
        // The factory is asked by type without an enemy at hand, and its answer must equal what
        // the finished enemy reports.
        if (*kind.type) {
            EXPECT_EQ(GameObjectFactory::mostPointsOf(kind.type), enemy->getMaxScore());
        }
    }
    // An unknown type and one that is no enemy both count as 0 instead of failing.
    EXPECT_EQ(GameObjectFactory::mostPointsOf("Kraken"), 0);
    EXPECT_EQ(GameObjectFactory::mostPointsOf("bottle"), 0);
}

TEST_F(EnemyKinds, EveryKindCarriesTheBoxesOfItsRowMeasuredByItsGuide) {
    for (const EnemyKind& kind : enemyKinds()) {
        SCOPED_TRACE(kind.name);
        BaseEnemy* enemy = kind.make(captain);
        ASSERT_NE(enemy, nullptr);
        // Without a guide picture the row makes no promise about the enemy's size, so only its
        // boxes are compared.
        if (*kind.guide) {
            EXPECT_EQ(enemy->getContentSize(), kind.guideSize);
        }
        const std::vector<Node*> carriers = bodyCarriers(enemy);
        // Fatal when the counts differ, because the loop below reads both lists with one index.
        ASSERT_EQ(carriers.size(), kind.bodies.size());
        for (std::size_t i = 0; i < carriers.size(); ++i) {
            const BodyBox& box = kind.bodies[i];
            EXPECT_EQ(carriers[i]->getTag(), box.tag) << "box " << i;
            PhysicsShape* shape = shapeOf(carriers[i]);
            ASSERT_NE(shape, nullptr) << "box " << i;
            EXPECT_EQ(shape->getSize(), box.sizeIn(kind.guideSize)) << "box " << i;
            EXPECT_EQ(shape->getOffset(), box.centreIn(kind.guideSize)) << "box " << i;
        }
    }
}

TEST_F(EnemyKinds, EveryAttackDoesWhatItsRowSays) {
    for (const EnemyKind& kind : enemyKinds()) {
        // A kind without jaws has no weapon child to touch the captain with.
        if (!hasWeaponBox(kind)) continue;
        SCOPED_TRACE(kind.name);
        // Set afresh for each kind, so every attack starts from 6 lives and must leave 5, and the
        // captain does not run out of them over the whole table.
        captain->setLifesLeft(6);
        // Without this a bite of the kind before would be counted again for the next biting kind.
        SoundPlayer::instance().clearPlayed();
        // Held here too: an exploder removes itself.
        RefPtr<BaseEnemy> held(kind.make(captain));
        BaseEnemy* enemy = held.get();
        ASSERT_NE(enemy, nullptr);
        scene->addChild(enemy, play_layers::kPlay);
        touch(scene, captain, enemy->getChildByTag(TagEnemyWeapon));
        EXPECT_EQ(captain->getLifesLeft(), 5);
        EXPECT_TRUE(enemy->awardsNoPoints());
        // Every kind but an exploder must be disarmed by its attack. For an exploder either answer
        // passes, since it leaves the scene anyway.
        EXPECT_FALSE(enemy->canAttack() && kind.attack != AttackExplode);
        const char* sound = "";
        switch (kind.attack) {
            case AttackBite:
            case AttackSwarmBite:
                sound = "sounds/bite2.mp3";
                break;
            case AttackElectric:
                sound = "sounds/electricshock.mp3";
                break;
            case AttackExplode:
                sound = "sounds/explosion.mp3";
                break;
            // Listed to complete the switch: by the test of families and attacks, a kind with jaws
            // has an attack, so the sound is not left empty.
            case AttackNone:
                break;
        }
        EXPECT_EQ(countOf(effects(), sound), 1);
        ticks(1);
        // An exploder is gone at the next action step; the others swim on, spent.
        EXPECT_EQ(enemy->getParent() == scene, kind.attack != AttackExplode);
        // Survivors are taken out, so the next kind meets the captain alone.
        if (enemy->getParent()) enemy->removeFromParent();
    }
}

TEST_F(EnemyKinds, EveryArmatureIsThereWithItsFirstAnimation) {
    for (const EnemyKind& kind : enemyKinds()) {
        // Kinds that name no armature file are skipped.
        if (!*kind.armature.file) continue;
        SCOPED_TRACE(kind.name);
        // A new factory for each kind, so data loaded for one cannot stand in for a file missing
        // from another.
        ArmatureFactory factory;
        const std::string base = std::string("animations/") + kind.armature.file;
        // The skeleton and its atlas are both loaded before the display is built from them.
        ASSERT_TRUE(factory.loadSkeletonData(base + "_ske.json"));
        ASSERT_TRUE(factory.loadTextureAtlasData(base + "_tex.json"));
        RefPtr<ArmatureDisplay> display(factory.buildArmatureDisplay(kind.armature.name));
        ASSERT_NE(display.get(), nullptr);
        ASSERT_NE(display->getAnimation(), nullptr);
        // The row's first animation is looked up by name, so a misspelt one is found here and not
        // when the enemy appears in play.
        EXPECT_TRUE(display->getAnimation()->hasAnimation(kind.armature.firstAnimation));
    }
}

}  // namespace
}  // namespace gametest
