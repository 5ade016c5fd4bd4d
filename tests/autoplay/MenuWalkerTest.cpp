// The built-in player's way through a menu screen it has never heard of, read only from what the
// screen declared to its keyboard navigation: the suggested buttons, the main one, a panel on top.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/ButtonFinder.h"
#include "app/autoplay/MenuWalker.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "support/HeadlessStage.h"

using autoplay::MenuWalker;
using engine::Button;
using engine::KeyboardNavigation;

namespace {

// A logbook of three pages: Turn pages on, Sign closes the book (and hides itself with it), and
// Burn, furthest right, is what a player who guessed would press. Its navigation suggests turning
// while pages are left, then signing.
class LogbookScene : public engine::Scene {
public:
    static LogbookScene* createLogbookScene() {
        return engine::createWith<LogbookScene>(
            [](LogbookScene* scene) { return scene->init() && scene->initLogbookScene(); });
    }

    bool initLogbookScene() {
        turn = addButton("turn", 1200.0f);
        sign = addButton("sign", 1500.0f);
        burn = addButton("burn", 1800.0f);
        keys = KeyboardNavigation::create();
        keys->addButton(turn);
        keys->addButton(burn);
        keys->setMainButton(sign);
        keys->setSuggestedButtons([this] {
            if (signed_) return std::vector<Button*>{};
            return page < 3 ? std::vector<Button*>{turn, sign} : std::vector<Button*>{sign};
        });
        addChild(keys);
        return true;
    }

    Button* addButton(const std::string& name, float x) {
        Button* button = Button::create("images/UI/Next.png");
        button->setName(name);
        button->setPosition(x, 300.0f);
        button->addClickEventListener([this, name](Button*) {
            pressed.push_back(name);
            if (name == "turn" && ++page == 3) turn->setVisible(false);
            if (name == "sign") signed_ = true;
        });
        addChild(button);
        return button;
    }

    Button* turn = nullptr;
    Button* sign = nullptr;
    Button* burn = nullptr;
    KeyboardNavigation* keys = nullptr;
    int page = 1;
    std::vector<std::string> pressed;

private:
    bool signed_ = false;
};

class MenuWalkerTest : public ::testing::Test {
protected:
    void SetUp() override { scene = stage.show(LogbookScene::createLogbookScene()); }

    std::string chosen(long long sceneTicks = 100, int taps = 0) {
        Button* button = MenuWalker::choose(scene, sceneTicks, taps);
        return button ? button->getName() : "";
    }

    HeadlessStage stage{{.name = "menu-walker"}};
    LogbookScene* scene = nullptr;
};

TEST_F(MenuWalkerTest, GetsThroughAScreenItDoesNotKnowByWhatTheScreenSuggests) {
    // As the player does it: the chosen button tapped on the screen, then a pause.
    for (int taps = 0; taps < 10; ++taps) {
        Button* button = MenuWalker::choose(scene, 100, taps);
        if (!button) break;
        stage.host().tap(autoplay::screenCentreOf(button));
        stage.ticks(45);
    }
    EXPECT_EQ(scene->pressed, (std::vector<std::string>{"turn", "turn", "sign"}));
}

struct WalkCase {
    const char* what;
    std::function<void(LogbookScene&)> setUp;
    long long sceneTicks;
    int taps;
    const char* expected;  // "" for nothing
};

class MenuWalkerCases : public MenuWalkerTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(MenuWalkerCases, PressesWhatTheScreenDeclared) {
    const WalkCase& walk = GetParam();
    walk.setUp(*scene);
    EXPECT_EQ(chosen(walk.sceneTicks, walk.taps), walk.expected) << walk.what;
}

// A second navigation on top of the scene's, as a panel opens one and puts the scene's aside.
void openPanel(LogbookScene& scene) {
    Button* close = scene.addButton("close", 900.0f);
    KeyboardNavigation* panel = KeyboardNavigation::create();
    panel->setMainButton(close);
    scene.addChild(panel, 10);
    scene.keys->setEnabled(false);
}

void withoutSuggestions(LogbookScene& scene) {
    scene.keys->setSuggestedButtons({});
}

const WalkCase kCases[] = {
    {"the first suggestion that can be pressed", [](LogbookScene&) {}, 100, 0, "turn"},
    {"past a suggestion that cannot be pressed", [](LogbookScene& s) { s.turn->setEnabled(false); },
     100, 0, "sign"},
    {"nothing while the screen suggests nothing", [](LogbookScene& s) { s.sign->press(); }, 10000,
     0, ""},
    {"the main button when the screen suggests nothing of its own", withoutSuggestions, 100, 0,
     "sign"},
    {"a main button that does not show yet is waited for",
     [](LogbookScene& s) {
         withoutSuggestions(s);
         s.sign->setVisible(false);
     },
     10000, 0, ""},
    {"the main button once the screen has had its taps", [](LogbookScene&) {}, 100,
     MenuWalker::kTapLimit - 1, "sign"},
    {"suggestions of which none can be pressed: the rightmost button",
     [](LogbookScene& s) {
         s.turn->setEnabled(false);
         s.sign->setEnabled(false);
     },
     100, 0, "burn"},
    {"the panel on top, not the screen below", openPanel, 100, 0, "close"},
    {"a screen that declares nothing: nothing at first",
     [](LogbookScene& s) { s.keys->removeFromParent(); }, MenuWalker::kUnknownSceneWait, 0, ""},
    {"a screen that declares nothing: its rightmost button after a while",
     [](LogbookScene& s) { s.keys->removeFromParent(); }, MenuWalker::kUnknownSceneWait + 1, 0,
     "burn"},
};

INSTANTIATE_TEST_SUITE_P(Screens, MenuWalkerCases, testing::ValuesIn(kCases));

}  // namespace
