// The in-game display: flying score pop-ups, flying coins, the bars and the weapon controls.
#include <cmath>

#include "HudTestSupport.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "engine/ui/Button.h"
#include "ui/Minimap.h"

using engine::Size;
using engine::Vec2;

// Drives the in-game display through its public calls and then reads back what it shows: bar
// scales, label texts, opacities, child counts and effects played. Animations advance only through
// runSeconds, at 120 ticks a second, so a check can sit just before or just after the moment
// something lands. Weapon, level and island are static state: a test sets them before addHud, or
// changes them later and tells the display with refreshWeaponControls or updateCurrentIsland. The
// last test needs no engine and checks only how the island text is filled in.
TEST_F(HudTest, PointsNearTheEdgesArePushedInsideTheScreen) {
    GUI* gui = addHud();
    ASSERT_TRUE(gui);
    const Size screen = visibleSize();
    // Half of this, 80 by 30, is the margin a label's centre must keep: x from 80 to width - 80
    // and y from 30 to height - 30. A point 300 beyond the right edge therefore comes back to
    // width - 80.
    const Size label{160.0f, 60.0f};
    struct Case {
        const char* what;
        Vec2 scoredAt;
        Vec2 shownAt;  // on the screen
    };
    const Case cases[] = {
        {"inside stays", {500.0f, 400.0f}, {500.0f, 400.0f}},
        {"lower-left corner", {0.0f, 0.0f}, {80.0f, 30.0f}},
        {"off the right", {screen.width + 300.0f, 500.0f}, {screen.width - 80.0f, 500.0f}},
        {"above the top", {900.0f, screen.height + 10.0f}, {900.0f, screen.height - 30.0f}},
        {"off the left and below", {-40.0f, -5.0f}, {80.0f, 30.0f}},
        {"exactly on the limit", {80.0f, screen.height - 30.0f}, {80.0f, screen.height - 30.0f}},
    };
    for (const Case& c : cases) {
        // The clamp takes a screen position and answers in the HUD's own coordinates, so the HUD's
        // position is added to compare on the screen again.
        const Vec2 inHud = gui->clampedToScreen(c.scoredAt, label);
        EXPECT_EQ(inHud + gui->getPosition(), c.shownAt) << c.what;
    }
}

TEST_F(HudTest, APopUpStartsWhereTheClampPutsIt) {
    GUI* gui = addHud();
    ASSERT_TRUE(gui);
    // Beyond the lower-right corner, so both axes have to be clamped at once.
    const Vec2 corner{visibleSize().width + 50.0f, -50.0f};
    gui->displayPoints(30, corner, 0.5f);
    const auto popUps = labelsShowing(gui, "+30 XP");
    ASSERT_EQ(popUps.size(), 1u);
    engine::Label* popUp = popUps.front();
    EXPECT_EQ(popUp->getPosition(), gui->clampedToScreen(corner, popUp->getContentSize()));
    // The pop-up starts at double size while the clamp reckons with its normal size, so it may
    // stick out at first. That is why the edges are checked only after it has shrunk.
    EXPECT_FLOAT_EQ(popUp->getScale(), 2.0f);
    // Whole on the screen once it is back to its normal size.
    runSeconds(0.3f);
    const Vec2 onScreen = popUp->getPosition() + gui->getPosition();
    const Size size = popUp->getContentSize();
    EXPECT_LE(onScreen.x + size.width / 2.0f, visibleSize().width + 0.01f);
    EXPECT_GE(onScreen.y - size.height / 2.0f, -0.01f);
}

// Points count on arrival, not when they are scored: the first pop-up lands at 0.75 + 0.5 = 1.25 s
// and the second at 0.75 + 1 = 1.75 s. The checks at 1.15, 1.35 and 1.85 s lie 0.1 s to either
// side of those moments.
TEST_F(HudTest, EachPopUpAddsItsPointsWhenItReachesTheScore) {
    GUI* gui = addHud();
    ASSERT_TRUE(gui);
    // The first flies for 0.5 s after its 0.75 s of show, the second for 1 s.
    gui->displayPoints(10, {300.0f, 300.0f}, 0.5f);
    gui->displayPoints(30, {900.0f, 300.0f}, 1.0f);
    runSeconds(1.15f);
    EXPECT_EQ(gui->getDisplayedScore(), 0);
    EXPECT_EQ(gui->getScoreLabel()->getString(), "0 XP");
    runSeconds(0.2f);  // 1.35 s
    EXPECT_EQ(gui->getDisplayedScore(), 10);
    EXPECT_EQ(gui->getScoreLabel()->getString(), "10 XP");
    // A pop-up removes itself on landing, while the other one is still in flight.
    EXPECT_TRUE(labelsShowing(gui, "+10 XP").empty());
    EXPECT_EQ(labelsShowing(gui, "+30 XP").size(), 1u);
    runSeconds(0.5f);  // 1.85 s
    EXPECT_EQ(gui->getDisplayedScore(), 40);
    EXPECT_EQ(gui->getScoreLabel()->getString(), "40 XP");
    EXPECT_TRUE(labelsShowing(gui, "+30 XP").empty());
}

// Counting i from 0, the coins land at 0.3, 0.4, 0.5, 0.6 and 0.7 s. The checks fall halfway
// between landings, so a tick of rounding cannot change the expected count.
TEST_F(HudTest, CoinsCountUpOneByOneAsTheyReachTheBag) {
    GUI* gui = addHud();
    ASSERT_TRUE(gui);
    // Flying coins are direct children of the HUD, so its child count shows both that they were
    // added and, at the end, that they were removed.
    const std::size_t before = gui->getChildrenCount();
    gui->addCoins(5, {-200.0f, 100.0f});
    EXPECT_EQ(gui->getChildrenCount(), before + 5);
    // Coin i leaves after i x 0.1 s and takes 0.3 s.
    const struct {
        float at;
        int counted;
    } steps[] = {{0.25f, 0}, {0.35f, 1}, {0.45f, 2}, {0.55f, 3}, {0.65f, 4}, {0.75f, 5}, {1.5f, 5}};
    float now = 0.0f;
    for (const auto& step : steps) {
        // runSeconds takes a duration, while the table holds times since the start, hence the
        // difference.
        runSeconds(step.at - now);
        now = step.at;
        EXPECT_EQ(gui->getCoinCount(), step.counted) << "at " << step.at << " s";
        EXPECT_EQ(gui->getCoinLabel()->getString(), std::to_string(step.counted))
            << "at " << step.at;
        EXPECT_EQ(timesPlayed("sounds/collect_coin.mp3"), step.counted) << "at " << step.at;
    }
    EXPECT_EQ(gui->getChildrenCount(), before);
}

TEST_F(HudTest, NoCoinsForACountOfZeroOrLess) {
    GUI* gui = addHud();
    ASSERT_TRUE(gui);
    const std::size_t before = gui->getChildrenCount();
    for (int count : {0, -1, -5}) {
        gui->addCoins(count, {0.0f, 0.0f});
        EXPECT_EQ(gui->getChildrenCount(), before) << count;
    }
    // A coin is counted and heard only when it lands, so time has to pass before zero means that
    // none was sent.
    runSeconds(1.0f);
    EXPECT_EQ(gui->getCoinCount(), 0);
    EXPECT_EQ(timesPlayed("sounds/collect_coin.mp3"), 0);
}

// Between empty and full the button keeps the state it had: at 0.5 an enabled button stays enabled
// and a disabled one stays disabled, and even 0.99 does not bring it back. Only 0 switches it off
// and only 1 switches it on, so a weapon can be used until it is empty and then has to reload
// completely.
TEST_F(HudTest, AmmoBarEnablesOnlyWhenFullAndDisablesOnlyWhenEmpty) {
    Inventory::equipWeapon(3);
    GUI* gui = addHud();
    ASSERT_TRUE(gui);
    ASSERT_TRUE(gui->getAttackButton());
    struct Case {
        bool enabledBefore;
        float fraction;
        bool enabledAfter;
    };
    const Case cases[] = {
        {true, 1.0f, true},    {true, 0.5f, true},  {true, 0.0f, false},  {false, 0.5f, false},
        {false, 0.99f, false}, {false, 1.0f, true}, {false, 0.0f, false}, {true, 0.01f, true},
    };
    for (const Case& c : cases) {
        // Sets the starting state by hand, so that no case depends on the one before it.
        gui->enableAttackButton(c.enabledBefore);
        gui->updateAmmo(c.fraction);
        EXPECT_FLOAT_EQ(gui->getBar(GUI::Bar::Ammo)->getScaleX(), c.fraction);
        EXPECT_FLOAT_EQ(gui->getBar(GUI::Bar::Ammo)->getScaleY(), 1.0f);
        EXPECT_EQ(gui->getAttackButton()->isEnabled(), c.enabledAfter)
            << c.enabledBefore << " then " << c.fraction;
        EXPECT_EQ(gui->getAttackButton()->getOpacity(), c.enabledAfter ? 255 : 100);
    }
}

// The button can also be switched off for reasons other than ammo. updateAmmo does not remember
// why, so the next full reading enables it again.
TEST_F(HudTest, ButtonDisabledForALowCaptainComesBackWithTheNextFullAmmo) {
    Inventory::equipWeapon(2);
    GUI* gui = addHud();
    ASSERT_TRUE(gui);
    gui->enableAttackButton(false);
    for (int frame = 0; frame < 3; ++frame) gui->updateAmmo(1.0f);
    EXPECT_TRUE(gui->getAttackButton()->isEnabled());
    // Its icon dims with it: the button's opacity cascades.
    gui->enableAttackButton(false);
    // Without a child the loop below would pass without checking anything.
    ASSERT_FALSE(gui->getAttackButton()->getChildren().empty());
    for (engine::Node* child : gui->getAttackButton()->getChildren()) {
        // The displayed opacity includes the parent's, so a child left fully opaque shows the
        // button's 100.
        EXPECT_EQ(child->getDisplayedOpacity(), 100);
    }
}

// Both controls exist from the start and are merely hidden without a weapon, so the getters can be
// used before anything is equipped.
TEST_F(HudTest, WeaponControlsFollowTheEquippedWeapon) {
    GUI* gui = addHud();
    ASSERT_TRUE(gui);
    ASSERT_TRUE(gui->getAttackButton());
    EXPECT_FALSE(gui->getAttackButton()->isVisible());
    EXPECT_FALSE(gui->getAmmoFrame()->isVisible());

    Inventory::equipWeapon(5);
    gui->refreshWeaponControls();
    EXPECT_TRUE(gui->getAttackButton()->isVisible());
    EXPECT_TRUE(gui->getAmmoFrame()->isVisible());
    // The button's picture and exactly one icon, of the new weapon.
    int icons = 0;
    for (engine::Node* child : gui->getAttackButton()->getChildren()) {
        // The button's own picture is a child as well and must not be counted as an icon.
        if (child == gui->getAttackButton()->getPictureSprite()) continue;
        auto* icon = dynamic_cast<engine::Sprite*>(child);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->getTexture()->getName(), "images/Store/Items/item_5.png");
        EXPECT_FLOAT_EQ(icon->getScale(), 0.33f);
        ++icons;
    }
    EXPECT_EQ(icons, 1);
    // A second refresh has to replace the icon, not add another: the picture and one icon make two
    // children. The picture must also survive the clearing of the old icon.
    gui->refreshWeaponControls();
    EXPECT_EQ(gui->getAttackButton()->getChildrenCount(), 2u);
    EXPECT_TRUE(gui->getAttackButton()->getPictureSprite()->getParent() == gui->getAttackButton());
}

// Six lives are the full bar, and both axes shrink together: 3 lives give 0.5 by 0.5, and 0 lives
// give a bar of no size.
TEST_F(HudTest, LivesScaleTheLifeBarUniformly) {
    GUI* gui = addHud();
    ASSERT_TRUE(gui);
    for (int lives : {6, 5, 3, 1, 0}) {
        gui->showLifes(lives);
        EXPECT_FLOAT_EQ(gui->getBar(GUI::Bar::Life)->getScaleX(), lives / 6.0f) << lives;
        EXPECT_FLOAT_EQ(gui->getBar(GUI::Bar::Life)->getScaleY(), lives / 6.0f) << lives;
    }
}

// The boss's bar shrinks in height only, unlike the ammo bar, which shrinks in width.
// showHideBossLife also fills it again, from 0.25 back to 1. The bar can be updated on the islands
// where it is hidden too.
TEST_F(HudTest, BossLifeShowsOnlyOnTheFifthIsland) {
    for (int island = 1; island <= 5; ++island) {
        LevelManager::setCurrentLevel(2);
        LevelManager::setCurrentIsland(island);
        GUI* gui = addHud();
        ASSERT_TRUE(gui);
        EXPECT_EQ(gui->getBossLifeDisplay()->isVisible(), island == 5) << island;
        gui->updateBossLife(0.25f);
        EXPECT_FLOAT_EQ(gui->getBar(GUI::Bar::BossLife)->getScaleY(), 0.25f);
        EXPECT_FLOAT_EQ(gui->getBar(GUI::Bar::BossLife)->getScaleX(), 1.0f);
        gui->showHideBossLife();
        EXPECT_FLOAT_EQ(gui->getBar(GUI::Bar::BossLife)->getScaleY(), 1.0f);
        // Each island gets a new HUD, so the old one leaves the scene before the next is added.
        gui->removeFromParent();
    }
}

TEST_F(HudTest, IslandChangeMovesTheMinimapShowsTheBannerAndTheBossLife) {
    LevelManager::setCurrentLevel(1);
    LevelManager::setCurrentIsland(4);
    GUI* gui = addHud();
    ASSERT_TRUE(gui);
    EXPECT_FALSE(gui->getBossLifeDisplay()->isVisible());
    LevelManager::setCurrentIsland(5);
    // Taken after the HUD is complete, so that the one extra child is the banner.
    const std::size_t before = gui->getChildrenCount();
    gui->updateCurrentIsland();
    EXPECT_EQ(gui->getMinimap()->currentIsland, 5);
    EXPECT_TRUE(gui->getBossLifeDisplay()->isVisible());
    ASSERT_EQ(gui->getChildrenCount(), before + 1);
    // The banner waits 3.5 s unseen, then shows and fades away.
    engine::Label* banner = nullptr;
    // The banner has no getter, so it is found by elimination: the label among the HUD's children
    // that is neither the score nor the coins.
    for (engine::Node* child : gui->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child);
            label && label != gui->getScoreLabel() && label != gui->getCoinLabel()) {
            banner = label;
        }
    }
    ASSERT_TRUE(banner);
    // Only the island's digit is looked for, so the wording around it may change.
    EXPECT_NE(banner->getString().find('5'), std::string::npos) << banner->getString();
    EXPECT_EQ(banner->getOpacity(), 0);
    runSeconds(3.4f);
    EXPECT_EQ(banner->getOpacity(), 0);
    // 3.4 + 0.2 = 3.6 s, just past the wait, and the banner is already fully opaque.
    runSeconds(0.2f);
    EXPECT_EQ(banner->getOpacity(), 255);
    runSeconds(3.0f);
    EXPECT_EQ(gui->getChildrenCount(), before);
}

TEST_F(HudTest, RestartBringsTheDisplayBackToTheStartOfARun) {
    LevelManager::setCurrentLevel(1);
    LevelManager::setCurrentIsland(2);
    Inventory::equipWeapon(3);
    GUI* gui = addHud();
    ASSERT_TRUE(gui);
    gui->addCoins(3, {0.0f, 0.0f});
    gui->displayPoints(50, {200.0f, 200.0f}, 0.1f);
    // Long enough for everything to land: the last coin at 0.5 s and the points at 0.75 + 0.1 =
    // 0.85 s. A restart with some still in flight is not covered here.
    runSeconds(1.5f);
    gui->showLifes(2);
    gui->enableAttackButton(false);
    gui->updateBossLife(0.1f);
    gui->updateMinimap(0.8f);
    runSeconds(0.6f);
    // Confirms that there is something to reset; otherwise the zeros below would prove nothing.
    ASSERT_EQ(gui->getCoinCount(), 3);
    ASSERT_EQ(gui->getDisplayedScore(), 50);

    gui->restart();
    EXPECT_EQ(gui->getCoinCount(), 0);
    EXPECT_EQ(gui->getDisplayedScore(), 0);
    EXPECT_EQ(gui->getScoreLabel()->getString(), "0 XP");
    EXPECT_EQ(gui->getCoinLabel()->getString(), "0");
    EXPECT_FLOAT_EQ(gui->getBar(GUI::Bar::Life)->getScale(), 1.0f);
    EXPECT_TRUE(gui->getAttackButton()->isEnabled());
    EXPECT_FLOAT_EQ(gui->getBar(GUI::Bar::BossLife)->getScaleY(), 1.0f);
    // The boat goes back to the marker of the current island, here 2, and not to the first one.
    EXPECT_EQ(gui->getMinimap()->boat->getPosition(),
              gui->getMinimap()->markerOf(2)->getPosition());
}

// One blink takes 0.2 s: unseen at 0.1 s, back at 0.2 s. Only the frame is animated, and the bar
// vanishes with it through its displayed opacity.
TEST_F(HudTest, RefusedJumpBlinksTheEnergyBarTwice) {
    GUI* gui = addHud();
    ASSERT_TRUE(gui);
    gui->updateEnergy(0.3f);
    EXPECT_FLOAT_EQ(gui->getBar(GUI::Bar::Energy)->getScaleX(), 0.3f);
    gui->failedJump();
    runSeconds(0.1f);
    EXPECT_EQ(gui->getEnergyFrame()->getOpacity(), 0);
    EXPECT_EQ(gui->getBar(GUI::Bar::Energy)->getDisplayedOpacity(), 0);
    runSeconds(0.1f);
    EXPECT_EQ(gui->getEnergyFrame()->getOpacity(), 255);
    // A second refusal in the middle of a blink starts it again.
    runSeconds(0.05f);
    // This comes 0.25 s in, during the second blink. The new pair needs its full 0.4 s, after
    // which the frame must be opaque with no action left over from the first refusal.
    gui->failedJump();
    runSeconds(0.4f);
    EXPECT_EQ(gui->getEnergyFrame()->getOpacity(), 255);
    EXPECT_EQ(gui->getEnergyFrame()->getNumberOfRunningActions(), 0);
}

// A format is filled only if it holds exactly one integer conversion, %d or %i, with %% giving a
// plain percent sign: "Isla %i (100%%)" and 2 make "Isla 2 (100%)". Otherwise the text stays as it
// is and the number follows after a space, so "Isle %d of %d" and 2 make "Isle %d of %d 2".
// Handing such text to printf would be undefined behaviour, since %s or a second %d asks for an
// argument that was not given.
TEST(IslandText, FillsExactlyOneIntegerAndRefusesOtherConversions) {
    struct Case {
        const char* format;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {"Isle %d", 3, "Isle 3"},
        {"%d. Insel", 4, "4. Insel"},
        {"Isla %i (100%%)", 2, "Isla 2 (100%)"},
        {"Isle %s", 1, "Isle %s 1"},
        {"Isle %d of %d", 2, "Isle %d of %d 2"},
        {"Isle", 5, "Isle 5"},
        {"Isle %", 5, "Isle % 5"},
        {"", 1, " 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatWithOneInteger(c.format, c.value), c.text) << c.format;
}
