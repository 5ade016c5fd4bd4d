/*
 * Plays out kills, bites, passes, pickups and direct awards in a started game scene and checks
 * what each does to the run's score, maximum, coins and pop-ups. A test begins a scene on a chosen
 * level with a chosen weapon, adds an object, then drives it by a simulated contact or a direct
 * call and reads the totals from progress(). The score moves at the moment of the kill or award,
 * but the maximum and the points for a passed enemy are settled by the sweep that removes marked
 * objects. A check on the maximum therefore depends on whether that sweep has run.
 */
#include "ContactTestSupport.h"
#include "engine/render/Label.h"
#include "objects/enemies/Crocodile.h"
#include "objects/items/BaseWeapon.h"
#include "objects/items/Chest.h"
#include "ui/GUI.h"

using namespace engine;

namespace gametest {
namespace {

class Scoring : public GameSceneTest {
protected:
    // Uses EXPECT because GoogleTest's fatal ASSERT macros cannot stand in a function that returns
    // a value. The level is checked here because it is a factor in the scores worked out below.
    GameScene* begin(int level, int weapon) {
        GameScene* scene = start(level, 1, weapon);
        EXPECT_NE(scene, nullptr);
        EXPECT_EQ(scene->progress().getLevel(), level);
        return scene;
    }

    // The scene takes the crocodile as its child, so a test that lets the sweep remove it must
    // hold its own RefPtr to ask it anything afterwards.
    Crocodile* addCroc(GameScene* scene) {
        Crocodile* croc = Crocodile::createCrocodile(scene->getCaptain(), 5.0f);
        croc->setPosition(scene->getVisibleSize().width / 2, 100.0f);
        scene->addChild(croc, play_layers::kPlay);
        return croc;
    }

    // Finds score pop-ups by their text: labels directly under the GUI that start with a plus
    // sign. A scene without a GUI gives an empty list, the same answer as no pop-up.
    static std::vector<std::string> popUps(GameScene* scene) {
        std::vector<std::string> found;
        if (!scene->overlays().getGUI()) return found;
        for (Node* child : static_cast<Node*>(scene->overlays().getGUI())->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            // The empty check must come before the first character is read.
            if (label && !label->getString().empty() && label->getString()[0] == '+') {
                found.push_back(label->getString());
            }
        }
        return found;
    }
};

// Kill score 10 x sword 2 x level 3 = 60.
TEST_F(Scoring, AKillScoreOfTenWithASwordOnLevelThreeIsSixty) {
    GameScene* scene = begin(3, WeaponSword);
    ASSERT_EQ(scene->getCaptain()->getWeaponScoreMultiplier(), 2);
    Crocodile* croc = addCroc(scene);
    croc->setKillScore(10);
    Node* sword = taggedBody(TagCaptainWeapon, scene);
    touch(scene, sword, croc->getChildByTag(TagEnemyWeakPoint));
    EXPECT_EQ(scene->progress().getRunScore(), 60);
    ASSERT_EQ(popUps(scene).size(), 1u);
    EXPECT_NE(popUps(scene).front().find("60"), std::string::npos) << popUps(scene).front();
    EXPECT_EQ(scene->progress().getRunMaxScore(), 0) << "the maximum grows only at the sweep";
}

// The bite has to come before the kill. Unbitten, this kill would pay 3 x 2 x 2 = 12.
TEST_F(Scoring, AKillOfAnEnemyThatBitGivesNothingAndNoPopUp) {
    GameScene* scene = begin(2, WeaponSword);
    Crocodile* croc = addCroc(scene);
    touch(scene, scene->getCaptain(), croc->getChildByTag(TagEnemyWeapon));
    scene->killEnemy(croc);
    EXPECT_EQ(scene->progress().getRunScore(), 0);
    EXPECT_TRUE(popUps(scene).empty());
}

TEST_F(Scoring, ASecondKillRequestChangesNothing) {
    GameScene* scene = begin(1, WeaponSword);
    Crocodile* croc = addCroc(scene);
    scene->killEnemy(croc);
    const int once = scene->progress().getRunScore();
    // Kill score 3 x sword 2 x level 1 = 6; the repeated request must add neither points nor a
    // second death sound.
    EXPECT_EQ(once, 3 * 2);
    scene->killEnemy(croc);
    EXPECT_EQ(scene->progress().getRunScore(), once);
    EXPECT_EQ(countOf(effects(), "sounds/crocDeath.mp3"), 1);
}

TEST_F(Scoring, PassesAreScaledByTheLevelOnlyAndTheMaximumByLevelAndWeapon) {
    GameScene* scene = begin(3, WeaponSword);
    const int M = scene->getCaptain()->getWeaponScoreMultiplier();
    // Both are held because the sweep detaches them and their parent is asked for at the end.
    RefPtr<Crocodile> passed(addCroc(scene));
    passed->markToDelete();
    RefPtr<Crocodile> killed(addCroc(scene));
    scene->killEnemy(killed.get());
    const int afterKill = scene->progress().getRunScore();
    EXPECT_EQ(afterKill, 3 * M * 3);
    // Marked by hand so that the same sweep settles both crocodiles.
    killed->markToDelete();

    GameSceneProbe::removeDeletableGameObjects(scene);
    // With the sword's 2, the kill paid 3 x 2 x 3 = 18 and the pass adds 1 x 3, making 21. The
    // killed one is not paid again.
    EXPECT_EQ(scene->progress().getRunScore(), afterKill + 1 * 3)
        << "a pass: score x level, no weapon";
    // Two crocodiles x kill score 3 x level 3 x sword 2 = 36, whether or not they were killed.
    EXPECT_EQ(scene->progress().getRunMaxScore(), 2 * 3 * 3 * M) << "both could have given 3";
    EXPECT_EQ(passed->getParent(), nullptr);
    EXPECT_EQ(killed->getParent(), nullptr);
}

TEST_F(Scoring, NoPointsOrNegativePointsChangeNothingAndShowNothing) {
    GameScene* scene = begin(2, WeaponToiletPump);
    scene->addPoints(0, {100, 100});
    scene->addPoints(-4, {100, 100});
    EXPECT_EQ(scene->progress().getRunScore(), 0);
    EXPECT_TRUE(popUps(scene).empty());
    scene->addPoints(4, {100, 100});
    // 4 points x level 2 = 8, and only this call leaves a pop-up.
    EXPECT_EQ(scene->progress().getRunScore(), 8);
    EXPECT_EQ(popUps(scene).size(), 1u);
}

TEST_F(Scoring, ACoinItemAddsNoPoints) {
    GameScene* scene = begin(1, WeaponToiletPump);
    RefPtr<Node> coin(taggedBody(TagCoinItem, scene));
    touch(scene, scene->getCaptain(), coin.get());
    EXPECT_EQ(scene->progress().getRunScore(), 0);
    EXPECT_EQ(scene->progress().getRunMaxScore(), 0);
    // Any of the five laughs may be played, so the sum is checked: exactly one in total.
    EXPECT_EQ(countOf(effects(), "sounds/laugh1.mp3") + countOf(effects(), "sounds/laugh2.mp3") +
                  countOf(effects(), "sounds/laugh3.mp3") +
                  countOf(effects(), "sounds/laugh4.mp3") + countOf(effects(), "sounds/laugh5.mp3"),
              1);
    ticks(1);
    EXPECT_EQ(coin->getParent(), nullptr);
}

TEST_F(Scoring, AChestOfFiveAddsFiveCoinsAtOnceAndNoPoints) {
    GameScene* scene = begin(2, WeaponSword);
    RefPtr<Chest> chest(Chest::createChest(5));
    ASSERT_NE(chest.get(), nullptr);
    chest->setPosition(700.0f, 300.0f);
    scene->addChild(chest.get(), play_layers::kPlay);
    // A negative wait holds back the next object until something sets it to zero, which is what
    // the pickup must do here.
    GameSceneProbe::clock(scene).setSpawnWait(-1.0f);
    touch(scene, scene->getCaptain(), chest.get());
    touch(scene, chest.get(), scene->getCaptain());  // a second touch before it goes pays nothing
    EXPECT_EQ(scene->progress().getRunCoins(), 5);
    EXPECT_EQ(scene->progress().getRunScore(), 0);
    EXPECT_EQ(scene->progress().getRunMaxScore(), 0);
    EXPECT_TRUE(chest->isMarkedToDelete());
    EXPECT_FLOAT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), 0.0f);
    ticks(1);
    EXPECT_EQ(chest->getParent(), nullptr);
    EXPECT_EQ(scene->progress().getRunCoins(), 5);
}

}  // namespace
}  // namespace gametest
