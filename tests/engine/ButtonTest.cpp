/*
 * Drives buttons through the touch dispatcher and checks which events, clicks and pictures come
 * out. The fixture puts a listener for the whole play field and one button into a running scene;
 * both write into one log, so its order and content show who claimed each touch. Stage,
 * dispatcher, texture cache and asset root are process-wide, so they are reset around each fixture
 * test. The closing test goes through a headless host instead and saves a picture of the button
 * states.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

const char* kNormal = "pictures/button_normal.png";  // 200 x 80
const char* kPressed = "pictures/button_pressed.png";
const char* kDisabled = "pictures/button_disabled.png";

using Log = std::vector<std::string>;

// The switch names the four events it knows, and the question mark is reached only by a value
// outside them.
std::string nameOf(ButtonEvent e) {
    switch (e) {
        case ButtonEvent::Began:
            return "began";
        case ButtonEvent::Moved:
            return "moved";
        case ButtonEvent::Ended:
            return "ended";
        case ButtonEvent::Cancelled:
            return "cancelled";
    }
    return "?";
}

class ButtonTest : public ::testing::Test {
protected:
    // The asset root is set before any picture is loaded, and the cache is emptied so that no
    // texture of an earlier test is found. The scene change is applied at once, so the listener
    // and the button join a scene that is already running.
    void SetUp() override {
        oldRoot = AssetFiles::getRoot();
        AssetFiles::setRoot(BRINEHOOK_FIXTURE_DIR);
        TextureCache::instance().removeAll();
        Stage::instance().reset();
        TouchDispatcher::instance().removeAllListeners();
        scene = Scene::create();
        Stage::instance().runWithScene(scene);
        Stage::instance().applySceneChanges();
        // The play field: hears every touch that nothing above claims.
        TouchListener* field = TouchListener::create();
        // Returning true claims the touch. Only the beginning is logged, so a whole tap on the
        // field leaves a single "field" entry.
        field->onTouchBegan = [this](const Touch&) {
            log.push_back("field");
            return true;
        };
        TouchDispatcher::instance().addListener(field, scene);
        button = makeButton(kNormal, kPressed, kDisabled);
        scene->addChild(button, 7);
    }
    void TearDown() override {
        Stage::instance().reset();
        TouchDispatcher::instance().removeAllListeners();
        TextureCache::instance().removeAll();
        AssetFiles::setRoot(oldRoot);
        AutoreleasePool::drain();
    }

    // Returns null when the button could not be made, and otherwise a button without a parent,
    // which the caller must add to a node. All buttons made here share the fixture's log and click
    // count, so a test with two of them cannot tell from the log alone which one spoke.
    Button* makeButton(const char* normal, const char* pressed = "", const char* disabled = "") {
        Button* b = Button::create(normal, pressed, disabled);
        if (!b) return nullptr;
        b->setPosition(500, 300);  // covers x 400..600, y 260..340
        b->addTouchEventListener([this](Button*, ButtonEvent e) { log.push_back(nameOf(e)); });
        b->addClickEventListener([this](Button*) { ++clicks; });
        return b;
    }

    // Hands the touch straight to the dispatcher, so listeners have run by the time it returns and
    // no frame needs to be ticked.
    static void touch(TouchPhase phase, Vec2 at) {
        TouchDispatcher::instance().handleTouch(phase, at);
    }
    // Gives the name of the texture on show, or an empty string when the sprite has none, so that
    // a missing texture fails a comparison instead of crashing the test.
    std::string shownPicture() const {
        Texture* t = button->getPictureSprite()->getTexture();
        return t ? t->getName() : "";
    }

    std::string oldRoot;
    Scene* scene = nullptr;
    Button* button = nullptr;
    Log log;
    int clicks = 0;
};

TEST_F(ButtonTest, TapActsWhenTheTouchEndsOnTheButton) {
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), (Size{200, 80}));
    touch(TouchPhase::Began, {450, 290});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(shownPicture(), kPressed);
    // Both points lie within x 400..600 and y 260..340, so the press stays on the button
    // throughout.
    touch(TouchPhase::Moved, {590, 330});
    touch(TouchPhase::Ended, {590, 330});
    EXPECT_EQ(log, (Log{"began", "moved", "ended"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(shownPicture(), kNormal);
}

TEST_F(ButtonTest, ReleasedOutsideItCancelsAndComingBackRestoresThePress) {
    touch(TouchPhase::Began, {500, 300});
    // 700 is 100 past the right edge at 600. The button keeps hearing the touch it claimed, but
    // drops the highlight.
    touch(TouchPhase::Moved, {700, 300});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(shownPicture(), kNormal);
    touch(TouchPhase::Ended, {700, 300});
    EXPECT_EQ(log, (Log{"began", "moved", "cancelled"}));
    EXPECT_EQ(clicks, 0);
    // Only the log is cleared. The click count is still 0 here, so the 1 expected at the end
    // belongs to the second gesture.
    log.clear();
    touch(TouchPhase::Began, {500, 300});
    touch(TouchPhase::Moved, {700, 300});
    touch(TouchPhase::Moved, {510, 300});
    EXPECT_TRUE(button->isHighlighted());
    touch(TouchPhase::Ended, {510, 300});
    EXPECT_EQ(log, (Log{"began", "moved", "moved", "ended"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClaimsItsTouchesSoThePlayFieldBelowHearsOnlyTheOthers) {
    touch(TouchPhase::Began, {500, 300});
    touch(TouchPhase::Ended, {500, 300});
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Ended, {100, 100});
    EXPECT_EQ(log, (Log{"began", "ended", "field"}));
}

// One way to keep a button from hearing touches. The function gets the button and its parent,
// since a case may act on either.
struct SilentCase {
    const char* name;
    std::function<void(Button*, Node* holder)> silence;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SilentCase; otherwise a failure prints the raw bytes of the struct.
void PrintTo(const SilentCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonSilent : public ButtonTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(ButtonSilent, TakesNoTouchAndLetsItThrough) {
    // The fixture's button covers the same spot and would claim the touch itself, so it has to go
    // first.
    button->removeFromParent();
    Node* holder = Node::create();
    scene->addChild(holder, 8);
    Button* b = makeButton(kNormal);
    holder->addChild(b);
    // Applied after the button is in the scene, so each case must silence a button that is already
    // in place.
    GetParam().silence(b, holder);
    touch(TouchPhase::Began, {500, 300});
    EXPECT_FALSE(b->isHighlighted());
    touch(TouchPhase::Ended, {500, 300});
    // The field's entry alone: the silenced button may report neither a beginning nor a cancel.
    EXPECT_EQ(log, (Log{"field"}));
    EXPECT_EQ(clicks, 0);
}

// Tests are named case0 to case3 by index because a GoogleTest name may not hold a space, as
// "invisible ancestor" does. The readable name comes from PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Button, ButtonSilent,
    ::testing::Values(SilentCase{"disabled", [](Button* b, Node*) { b->setEnabled(false); }},
                      SilentCase{"invisible", [](Button* b, Node*) { b->setVisible(false); }},
                      SilentCase{"invisible ancestor",
                                 [](Button*, Node* holder) { holder->setVisible(false); }},
                      SilentCase{"paused", [](Button* b, Node*) { b->pause(); }}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

TEST_F(ButtonTest, DisabledButtonLetsTheTouchReachThePlayField) {
    button->setEnabled(false);
    EXPECT_EQ(shownPicture(), kDisabled);
    touch(TouchPhase::Began, {500, 300});
    touch(TouchPhase::Ended, {500, 300});
    EXPECT_EQ(log, (Log{"field"}));
    button->setEnabled(true);
    EXPECT_EQ(shownPicture(), kNormal);
}

TEST_F(ButtonTest, DisabledWhileHeldDoesNotAct) {
    // Takes the place of the listener set by makeButton: were both called, "began" would be in the
    // log twice.
    button->addTouchEventListener([this](Button* b, ButtonEvent e) {
        log.push_back(nameOf(e));
        // Disables the button in the middle of its own press. The touch is already claimed, so its
        // end still comes to the button, but as a cancel and without a click.
        if (e == ButtonEvent::Began) b->setEnabled(false);
    });
    touch(TouchPhase::Began, {500, 300});
    touch(TouchPhase::Ended, {500, 300});
    EXPECT_EQ(log, (Log{"began", "cancelled"}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, WithoutPressedOrDisabledPicturesItGrowsAndGreys) {
    // A pressed picture that cannot be found counts as none given: the button is still made and
    // falls back to scaling its normal picture.
    Button* plain = makeButton(kNormal, "pictures/missing_pressed.png");
    ASSERT_NE(plain, nullptr);
    // Moved clear of the fixture's button, which ends at x 600, so only this one is pressed.
    plain->setPosition(1000, 300);
    scene->addChild(plain, 9);
    touch(TouchPhase::Began, {1000, 300});
    EXPECT_EQ(plain->getPictureSprite()->getTexture()->getName(), kNormal);
    // The growth is on the picture sprite, not on the button node.
    EXPECT_FLOAT_EQ(plain->getPictureSprite()->getScale(), 1.1f);
    touch(TouchPhase::Ended, {1000, 300});
    EXPECT_FLOAT_EQ(plain->getPictureSprite()->getScale(), 1.0f);
    plain->setEnabled(false);
    EXPECT_EQ(plain->getPictureSprite()->getColor(), (Color3B{150, 150, 150}));
}

TEST_F(ButtonTest, MissingNormalPictureGivesNull) {
    // The problem count is shared by the whole process, so it is set to nought first and what
    // follows must come from this create().
    resetReportedProblems();
    EXPECT_EQ(Button::create("pictures/nowhere.png"), nullptr);
    EXPECT_GE(reportedProblemCount(), 1);
}

TEST_F(ButtonTest, HitTestFollowsRotationAndScaleOfTheButtonAndItsParents) {
    Node* holder = Node::create();
    holder->setPosition(1000, 500);
    holder->setScale(2.0f);
    scene->addChild(holder, 9);
    Button* turned = makeButton(kNormal);
    turned->setPosition(0, 0);
    turned->setRotation(90);  // 80 wide and 200 high now, then doubled by the holder
    holder->addChild(turned);
    // Turned and doubled, the button is 160 wide and 400 high around (1000, 500): x 920..1080 and
    // y 300..700. So 190 up and 70 across are inside, while 150 across and 210 up are outside. A
    // test that forgot the rotation would give the opposite answer for all but the first of the
    // sideways points.
    EXPECT_TRUE(turned->hitTest({1000, 500 + 190}));
    EXPECT_TRUE(turned->hitTest({1000 + 70, 500}));
    EXPECT_FALSE(turned->hitTest({1000 + 150, 500}));
    EXPECT_FALSE(turned->hitTest({1000, 500 + 210}));
}

TEST_F(ButtonTest, ASmallButtonHearsTouchesAcrossTheLeastTouchExtentAroundItsCentre) {
    // Drawn 150 x 60 on the screen (three quarters, under a parent that halves again from 2x):
    // it hears touches in a box 150 wide and kMinimumTouchExtent high, centred on its picture.
    Node* holder = Node::create();
    holder->setPosition(1000, 500);
    holder->setScale(0.375f);
    scene->addChild(holder, 9);
    Button* small = makeButton(kNormal);
    small->setPosition(0, 0);
    // 2.0 times the holder's 0.375 is 0.75, which turns 200 x 80 into 150 x 60 on the screen.
    small->setScale(2.0f);
    holder->addChild(small);
    // Half the least extent, so the probes sit one unit inside and one unit outside each
    // horizontal edge. Sideways the half width is 75, which 74 and 76 straddle.
    const float half = 0.5f * Button::kMinimumTouchExtent;
    struct Probe {
        Vec2 at;
        bool hears;
    };
    for (const Probe& p : std::vector<Probe>{{{1000, 500}, true},
                                             {{1000, 500 + half - 1}, true},
                                             {{1000, 500 - half + 1}, true},
                                             {{1000 + 74, 500 + half - 1}, true},
                                             {{1000, 500 + half + 1}, false},
                                             {{1000, 500 - half - 1}, false},
                                             {{1000 + 76, 500}, false}}) {
        EXPECT_EQ(small->hitTest(p.at), p.hears) << p.at.x << ", " << p.at.y;
    }
    const Rect box = small->getTouchBox();
    // The touch box is in the button's own units, so it is multiplied by the 0.75 on the screen
    // before it is compared with screen sizes.
    EXPECT_NEAR(box.size.width * 0.75f, 150.0f, 0.01f);
    EXPECT_NEAR(box.size.height * 0.75f, Button::kMinimumTouchExtent, 0.01f);
    // The fixture's 200 x 80 button grows in height only. A tap past the small one's picture
    // goes to it, not to the play field.
    EXPECT_EQ(button->getTouchBox(), (Rect{0, -10.5f, 200, 101}));
    // The picture reaches only 30 above its centre, so this point is outside the drawing but 2
    // inside the touch box.
    touch(TouchPhase::Began, {1000, 500 + half - 2});
    touch(TouchPhase::Ended, {1000, 500 + half - 2});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (Log{"began", "ended"}));
}

TEST_F(ButtonTest, ATinyButtonGrowsToTwiceItsSizeAtMost) {
    // Drawn 20 x 8 (a tenth), or shrunk to nothing while it pops in: no wide net around it.
    for (float scale : {0.1f, 0.0001f}) {
        button->setScale(scale);
        const Rect box = button->getTouchBox();
        // In the button's own units the box is 400 x 160 at either scale, twice 200 x 80. At 0.1
        // that is 40 x 16 on the screen, and at 0.0001 it shrinks along to 0.04 x 0.016.
        EXPECT_NEAR(box.size.width * scale, 40.0f * scale / 0.1f, 0.01f) << scale;
        EXPECT_NEAR(box.size.height * scale, 16.0f * scale / 0.1f, 0.01f) << scale;
        // At scale 0.1 the box reaches 20 to each side of the centre, so a point 30 away must
        // miss. The distance shrinks with the scale to keep the same proportion.
        EXPECT_FALSE(button->hitTest({500 + 30.0f * scale / 0.1f, 300})) << scale;
    }
}

TEST_F(ButtonTest, ButtonMayRemoveItselfInItsCallback) {
    // Replaces the click listener from makeButton, which is why one tap still counts a single
    // click.
    button->addClickEventListener([this](Button* b) {
        ++clicks;
        b->removeFromParent();
        b->setTitleText("still alive");  // the button lives until the dispatch is over
    });
    touch(TouchPhase::Began, {500, 300});
    touch(TouchPhase::Ended, {500, 300});
    // Lets go of whatever was waiting for release before listeners are counted, so the count also
    // shows that the removed button left none behind.
    AutoreleasePool::drain();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TouchDispatcher::instance().getListenerCount(), 1u);  // the field's
    touch(TouchPhase::Began, {500, 300});
    EXPECT_EQ(log.back(), "field");
}

TEST_F(ButtonTest, ReaddedAfterRemovalWithCleanupItListensAgain) {
    // The parent's reference may be the last one, so the test holds its own across the removal and
    // gives it back once the scene holds the button again.
    button->retain();
    button->removeFromParent();
    scene->addChild(button, 7);
    button->release();
    touch(TouchPhase::Began, {500, 300});
    touch(TouchPhase::Ended, {500, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TitleSitsOnTheButton) {
    button->setTitleText("Play");
    ASSERT_NE(button->getTitleLabel(), nullptr);
    EXPECT_EQ(button->getTitleText(), "Play");
    // Half of 200 x 80, in the button's own coordinates: the title is centred on the picture.
    EXPECT_EQ(button->getTitleLabel()->getPosition(), (Vec2{100, 40}));
    // Size and colour are set after the text, so they must reach a label that already exists.
    button->setTitleFontSize(50);
    button->setTitleColor({255, 0, 0, 255});
    EXPECT_EQ(button->getTitleLabel()->getFontSize(), 50.0f);
    EXPECT_EQ(button->getTitleLabel()->getTextColor(), (Color4B{255, 0, 0, 255}));
}

}  // namespace

#include "engine/platform/HeadlessHost.h"

namespace {

// Writes <build dir>/button_states.png (normal, held, disabled; with and without state pictures)
// for a person to look at.
TEST(ButtonPicture, DrawsItsStates) {
    std::string oldRoot = AssetFiles::getRoot();
    {
        HeadlessHost host(960, 540, BRINEHOOK_FIXTURE_DIR);
        ASSERT_TRUE(host.isReady());
        Scene* scene = Scene::create();
        Stage::instance().runWithScene(scene);
        host.tick();
        const char* titles[] = {"Normal", "Held", "Disabled"};
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 3; ++i) {
                Button* b = row == 0 ? Button::create(kNormal, kPressed, kDisabled)
                                     : Button::create(kNormal);
                ASSERT_NE(b, nullptr);
                // Columns stand at x 400, 960 and 1520, rows at y 700 and 400. The upper row has
                // state pictures, the lower one only the normal picture.
                b->setPosition(400.0f + 560.0f * i, 700.0f - 300.0f * row);
                b->setTitleText(titles[i]);
                b->setTitleFontSize(40);
                if (i == 2) b->setEnabled(false);
                scene->addChild(b);
            }
        }
        host.touch(TouchPhase::Began, {960, 700});
        host.touch(TouchPhase::Ended, {960, 700});
        host.touch(TouchPhase::Began, {960, 400});  // held while drawn
        host.drawFrame();
        // Into the build tree, beside the game, never into the sources.
        std::string out =
            (std::filesystem::path(BRINEHOOK_BINARY).parent_path() / "button_states.png").string();
        EXPECT_TRUE(host.savePng(out));
        // Closes the press still open at (960, 400) before the host goes away.
        host.touch(TouchPhase::Cancelled, {960, 400});
    }
    AssetFiles::setRoot(oldRoot);
}

}  // namespace
