// A newcomer's hints during a run: each shows when it is due, goes when it is done, and is
// stored so that a returning player never sees it again.
#include "data/NewcomerHints.h"
#include "data/PlayerSettings.h"
#include "data/TolvanI18n.h"
#include "engine/files/Device.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "game/GameSceneFixture.h"
#include "game/RunHints.h"
#include "objects/items/PirateParrot.h"
#include "ui/GUI.h"

using namespace gametest;
using Hint = NewcomerHints::Hint;

namespace {

// Looks through the scene's direct children only and gives null if none is a RunHints. The scene
// keeps ownership of what is returned.
RunHints* hintsOf(GameScene* scene) {
    for (engine::Node* child : scene->getChildren()) {
        if (auto* hints = dynamic_cast<RunHints*>(child)) return hints;
    }
    return nullptr;
}

// Gives the first parrot in child order, or null while none is in the scene, so a caller waiting
// for one has to ask again after each tick.
PirateParrot* parrotOf(GameScene* scene) {
    for (engine::Node* child : scene->getChildren()) {
        if (auto* parrot = dynamic_cast<PirateParrot*>(child)) return parrot;
    }
    return nullptr;
}

// Makes the stored state that of a returning player; it has to run before the scene whose hints
// should stay away.
void markAllShown() {
    for (Hint hint : {Hint::Throw, Hint::Parrot, Hint::Strike, Hint::Rum})
        NewcomerHints::markShown(hint);
}

class RunHintsTest : public GameSceneTest {
protected:
    // One throw: the touch is held for a tick before it is released, then 60 ticks, half a second,
    // pass before the caller checks anything.
    void throwAt(engine::Vec2 target) {
        host().touch(engine::TouchPhase::Began, target);
        ticks(1);
        host().touch(engine::TouchPhase::Ended, target);
        ticks(60);
    }
};

TEST_F(RunHintsTest, TheThrowHandStaysOnTheFirstIslandUntilThePlayerHasThrownEnough) {
    GameScene* scene = start(1, 1, 0);
    ticks(1);
    RunHints* hints = hintsOf(scene);
    ASSERT_NE(hints, nullptr);
    // Either hint may be the one showing this early, so the test accepts both.
    EXPECT_TRUE(hints->isThrowHintShown() || hints->isParrotHintShown());
    const engine::Size visible = scene->getVisibleSize();
    // Makes one throw fewer than kThrowsToLearn, each of which must leave the hint unstored; the
    // throw after the loop completes the count. If the constant were 3, throws 1 and 2 would run
    // here.
    for (int i = 1; i < RunHints::kThrowsToLearn; ++i) {
        throwAt({0.6f * visible.width, 0.6f * visible.height});
        EXPECT_FALSE(NewcomerHints::isShown(Hint::Throw)) << "after throw " << i;
    }
    throwAt({0.6f * visible.width, 0.6f * visible.height});
    EXPECT_TRUE(NewcomerHints::isShown(Hint::Throw));
    EXPECT_FALSE(hints->isThrowHintShown());

    // The next run on the first island shows it no more, nor does any other island ever.
    scene = start(1, 1, 0);
    ticks(1);
    EXPECT_FALSE(hintsOf(scene)->isThrowHintShown());
}

TEST_F(RunHintsTest, ALostRunHidesTheHintsUntilARestart) {
    GameScene* scene = start(1, 1, 0);
    ticks(1);
    RunHints* hints = hintsOf(scene);
    ASSERT_TRUE(hints->getCaption()->isVisible());
    // The loss is set straight on the clock, so the hints only follow it at the next tick.
    // Visibility is asked of the whole tree, which also covers hiding by a parent.
    GameSceneProbe::clock(scene).setGameOver(true);
    ticks(1);
    EXPECT_FALSE(hints->isVisibleInTree());
    scene->restart();
    ticks(1);
    // The pointer from before the restart is used again, so restart has to keep the same RunHints
    // node.
    EXPECT_TRUE(hints->isVisibleInTree());
    EXPECT_TRUE(hints->getCaption()->isVisible());
}

TEST_F(RunHintsTest, NoThrowHandAwayFromTheFirstIsland) {
    GameScene* scene = start(1, 2, 0);
    ticks(1);
    EXPECT_FALSE(hintsOf(scene)->isThrowHintShown());
    // Not showing the hand must not store it as seen either, or the first island would no longer
    // teach it.
    EXPECT_FALSE(NewcomerHints::isShown(Hint::Throw));
}

// The first island opens with a parrot crossing with the pump: for a newcomer it waits within
// reach, pointed at, for a few seconds, then flies on; a returning player's parrot crosses.
TEST_F(RunHintsTest, TheFirstWeaponParrotWaitsForANewcomerOnlyAndIsPointedAt) {
    struct Case {
        bool returning;
        bool waits;
    };
    // The newcomer has to come first: markAllShown in the second case stores the hints as seen,
    // and that would carry over into a newcomer's run after it.
    for (Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.returning ? "returning player" : "newcomer");
        if (c.returning) markAllShown();
        GameScene* scene = start(1, 1, 0);
        RunHints* hints = hintsOf(scene);
        PirateParrot* parrot = nullptr;
        // Waits up to 240 ticks, 2 s, and stops at the first tick that brings a parrot.
        for (int i = 0; i < 240 && !parrot; ++i) {
            ticks(1);
            parrot = parrotOf(scene);
        }
        ASSERT_NE(parrot, nullptr);
        // Holds a reference so that the parrot can still be asked for its state after the scene
        // has let it go.
        engine::RefPtr<PirateParrot> kept(parrot);
        seconds(3.5f);
        EXPECT_EQ(hints->isParrotHintShown(), !c.returning);
        const float x = parrot->getPositionX();
        seconds(3.0f);
        if (c.waits) {
            EXPECT_EQ(parrot->getPositionX(), x) << "hovering";
            // The wait must be in the left fifth of the screen, with one unit to spare: at a width
            // of 1920, x may be 385 at most.
            EXPECT_LE(x, 0.2f * scene->getVisibleSize().width + 1.0f);
            EXPECT_FALSE(parrot->isMarkedToDelete());
        } else {
            // A crossing parrot flies left, so after 3 s it is either further left or already
            // finished.
            EXPECT_TRUE(parrot->isMarkedToDelete() || parrot->getPositionX() < x);
        }
        // After its wait it flies on and out; the hint is then stored as seen.
        seconds(RunHints::kParrotHoverSeconds + 3.0f);
        EXPECT_TRUE(parrot->isMarkedToDelete() || parrot->getParent() == nullptr);
        EXPECT_FALSE(hints->isParrotHintShown());
        EXPECT_TRUE(NewcomerHints::isShown(Hint::Parrot));
    }
}

TEST_F(RunHintsTest, TheAttackButtonPulsesWithItsKeyUntilTheFirstStrike) {
    GameScene* scene = start(1, 1, 1);
    ticks(2);
    RunHints* hints = hintsOf(scene);
    ASSERT_TRUE(hints->isStrikeHintShown());
    ASSERT_NE(hints->getStrikeLabel(), nullptr);
    EXPECT_NE(hints->getStrikeLabel()->getString().find("Space"), std::string::npos);
    EXPECT_TRUE(hints->getStrikeLabel()->isVisible());
    // The strike is asked of the scene directly, without pressing the button.
    scene->attack();
    ticks(1);
    EXPECT_FALSE(hints->isStrikeHintShown());
    EXPECT_FALSE(hints->getStrikeLabel()->isVisible());
    EXPECT_TRUE(NewcomerHints::isShown(Hint::Strike));

    scene = start(1, 1, 1);
    ticks(2);
    EXPECT_FALSE(hintsOf(scene)->isStrikeHintShown());
}

TEST_F(RunHintsTest, NoStrikeHintWithoutAWeaponInHand) {
    GameScene* scene = start(1, 1, 0);
    ticks(2);
    scene->attack();
    ticks(1);
    // An attack with empty hands must not use up the hint, which has to remain for the first run
    // with a weapon.
    EXPECT_FALSE(hintsOf(scene)->isStrikeHintShown());
    EXPECT_FALSE(NewcomerHints::isShown(Hint::Strike));
}

TEST_F(RunHintsTest, TheRumHintShowsOnceWhenTheRumFirstRunsLow) {
    markAllShown();
    // The other hints are stored as seen so that the caption can only be the rum's. Clearing this
    // one flag must come after markAllShown, which sets it too.
    engine::Settings::shared().setBool(NewcomerHints::keyOf(Hint::Rum), false);
    GameScene* scene = start(1, 2, 0);
    ticks(1);
    RunHints* hints = hintsOf(scene);
    EXPECT_FALSE(hints->isRumHintShown());
    scene->events().rumLow.emit(2.0f);
    // No tick lies between the signal and these checks: the hint shows, and is stored, within the
    // emit itself.
    EXPECT_TRUE(hints->isRumHintShown());
    EXPECT_TRUE(NewcomerHints::isShown(Hint::Rum));
    ASSERT_NE(hints->getCaption(), nullptr);
    EXPECT_TRUE(hints->getCaption()->isVisible());
    seconds(RunHints::kRumHintSeconds + 0.5f);
    EXPECT_FALSE(hints->isRumHintShown());
    EXPECT_FALSE(hints->getCaption()->isVisible());
    scene->events().rumLow.emit(2.0f);
    EXPECT_FALSE(hints->isRumHintShown()) << "once only";
}

// The exact strings matter because they name stored settings: with a renamed key, a returning
// player's flag would not be found under the new name.
TEST(NewcomerHintsKeys, EachHintHasAKeyOfItsOwn) {
    const std::vector<std::string> keys{
        NewcomerHints::keyOf(Hint::Throw), NewcomerHints::keyOf(Hint::Parrot),
        NewcomerHints::keyOf(Hint::Strike), NewcomerHints::keyOf(Hint::Rum)};
    EXPECT_EQ(keys, (std::vector<std::string>{"hint_throw_shown", "hint_parrot_shown",
                                              "hint_strike_shown", "hint_rum_shown"}));
}

}  // namespace

namespace {

const std::string kShots = std::string(BRINEHOOK_ASSET_DIR) + "/../screenshots";

// Picture checks of each hint, written into the build tree for a person to look at.
class RunHintsPictures : public GameSceneTest {
protected:
    // Draws first, because ticking alone does not draw a frame. The folder is made if needed, and
    // the name gets its .png ending here.
    void shoot(const std::string& name) {
        std::filesystem::create_directories(kShots);
        host().drawFrame();
        EXPECT_TRUE(host().savePng(kShots + "/" + name + ".png"));
    }
};

TEST_F(RunHintsPictures, EveryHintOnThePlayFieldInEveryLanguage) {
    for (const std::string& language : PlayerSettings::languages()) {
        SCOPED_TRACE(language);
        // The language is set before the shared TolvanI18n is replaced with a fresh one, and both
        // come before start, so the scene's captions are built after the change.
        engine::Device::setLanguageOverride(language);
        *TolvanI18n::getInstance() = TolvanI18n();
        // The pass for the previous language left hints stored as seen; without this reset they
        // would not show again.
        for (Hint hint : {Hint::Throw, Hint::Parrot, Hint::Strike, Hint::Rum})
            engine::Settings::shared().setBool(NewcomerHints::keyOf(hint), false);
        const std::string suffix = std::string("-") + language;

        GameScene* scene = start(1, 1, 0);
        seconds(3.5f);
        RunHints* hints = hintsOf(scene);
        ASSERT_TRUE(hints->isParrotHintShown());
        EXPECT_TRUE(hints->getCaption()->doesTextFit());
        shoot("hint-parrot" + suffix);
        // Outlasts the parrot's wait, after which the throw hand has the caption. No throw has
        // been made, so that hint is still due.
        seconds(RunHints::kParrotHoverSeconds + 3.0f);
        ASSERT_TRUE(hints->isThrowHintShown());
        EXPECT_TRUE(hints->getCaption()->doesTextFit());
        shoot("hint-throw" + suffix);

        scene = start(1, 2, 1);
        seconds(1.3f);
        ASSERT_TRUE(hintsOf(scene)->isStrikeHintShown());
        shoot("hint-strike" + suffix);
        // No attack is made in this scene, so the strike hint is still unlearned when the rum hint
        // is called up beside it.
        scene->events().rumLow.emit(2.0f);
        seconds(0.5f);
        ASSERT_TRUE(hintsOf(scene)->isRumHintShown());
        EXPECT_TRUE(hintsOf(scene)->getCaption()->doesTextFit());
        shoot("hint-rum" + suffix);
    }
    // The override and the shared texts outlive this test, so both are set again after the last
    // language.
    engine::Device::setLanguageOverride("");
    *TolvanI18n::getInstance() = TolvanI18n();
}

}  // namespace
