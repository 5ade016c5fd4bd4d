// Every menu screen and overlay in every language the game ships, at a 16:9 and a 2.5:1 screen
// and in a portrait window:
// each text must stay whole (no word cut), inside the screen and inside the picture it is
// written on, clear of the other texts and of the buttons. With BRINEHOOK_SHOTS=<folder> set
// every screen is also written as a PNG (<folder>/<language>/<screen>-<height>.png) for a
// person to look at.
#include <cstdlib>
#include <sstream>
#include <vector>

#include "ShellFixture.h"
#include "app/LoadingScene.h"
#include "data/Inventory.h"
#include "data/IslandRecord.h"
#include "data/LevelManager.h"
#include "data/LevelsInfo.h"
#include "data/PlayerSettings.h"
#include "data/TolvanI18n.h"
#include "data/UserProgress.h"
#include "engine/files/Device.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/GameScene.h"
#include "scenes/IntroScene.h"
#include "scenes/LevelEndScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/QuitConfirmation.h"
#include "scenes/SettingsPanel.h"
#include "scenes/StoreScene.h"
#include "support/GameSceneProbe.h"
#include "support/LabelWords.h"
#include "ui/GUI.h"
#include "ui/GameOver.h"
#include "ui/HowToPlayPage.h"
#include "ui/PauseMenu.h"

using namespace shelltest;
using engine::Button;
using engine::Label;
using engine::Node;
using engine::Rect;

namespace {

using Control = SettingsPanel::Control;

// One run of the tour. The language is a borrowed pointer, so its text must outlive the case.
struct TourCase {
    const char* language;
    int width;
    int height;
};

// GoogleTest finds this function by its name and uses it to show the case in its messages.
void PrintTo(const TourCase& c, std::ostream* out) {
    *out << c.language << " " << c.width << "x" << c.height;
}

// Half a unit of slack for rounding at the edges.
constexpr float kSlack = 0.5f;

// A box in a node's own space, seen on the screen.
Rect onScreen(const Node* node, const Rect& local) {
    // All four corners are carried over, because a turned node's box cannot be had from two. A 10
    // by 10 square turned by 45 degrees gives a box about 14.1 wide.
    const engine::AffineTransform world = node->nodeToWorldTransform();
    const engine::Vec2 corners[4] = {
        world.apply({local.minX(), local.minY()}), world.apply({local.maxX(), local.minY()}),
        world.apply({local.maxX(), local.maxY()}), world.apply({local.minX(), local.maxY()})};
    // Starts from a real corner and not from zero, which would stretch the box to the origin.
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const engine::Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

// The whole content box of a node, used for pictures and buttons; texts are measured by their ink
// instead.
Rect worldBox(const Node* node) {
    return onScreen(node, {{0, 0}, node->getContentSize()});
}

// Where a label's letters are drawn.
Rect inkBox(const Label* label) {
    return onScreen(label, label->getInkBox());
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

// Boxes must share more than one unit both ways to count. An end at 100 and a start at 99.5 share
// half a unit and pass as neighbours; boxes that are apart give a negative width or height.
bool overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return w > 1.0f && h > 1.0f;
}

std::string describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.minX() << ", " << r.minY() << ")-(" << r.maxX() << ", " << r.maxY() << ")";
    return out.str();
}

// A node counts as within itself.
bool isWithin(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (n == ancestor) return true;
    }
    return false;
}

// Whether a visible picture in the node's tree covers the whole box (the screen, a text).
bool coversScreen(const Node* node, const Rect& screen) {
    // A hidden node hides its children too, so the search stops here.
    if (!node->isVisible()) return false;
    // The box has to lie inside the picture, hence the order of the arguments. One picture must
    // cover it alone; two that each cover half do not count.
    if (dynamic_cast<const engine::Sprite*>(node) && inside(screen, worldBox(node))) return true;
    for (const Node* child : node->getChildren()) {
        if (coversScreen(child, screen)) return true;
    }
    return false;
}

// Whether a text is drawn over by a picture of a later layer (a story page over the one
// before it, where the pages do not fill a tall screen).
bool coveredLater(const Label* label, const std::vector<Node*>& layers) {
    // Climbs to the ancestor that is a direct child of the scene: the loop stops when the parent
    // has no parent of its own. That makes it comparable with the entries of layers.
    const Node* own = label;
    while (own->getParent() && own->getParent()->getParent()) own = own->getParent();
    bool later = false;
    const Rect box = inkBox(label);
    for (const Node* layer : layers) {
        if (later && coversScreen(layer, box)) return true;
        // Set after the check above, so the label's own layer never counts as covering it, and
        // only layers drawn after it do.
        if (layer == own) later = true;
    }
    return false;
}

// Gathers the visible nodes of one kind, parents before children. It goes on below a match, so the
// caption inside a button is found as well as the button.
template <class T>
void collect(Node* node, std::vector<T*>& out) {
    if (!node->isVisible()) return;
    if (auto* found = dynamic_cast<T*>(node)) out.push_back(found);
    for (Node* child : node->getChildren()) collect(child, out);
}

// Each test brings up one screen after another and calls shot() for each, which draws it, saves it
// if wanted and runs the text checks. Most checks only record a failure and go on, so one run
// lists every bad text of a screen; an ASSERT marks a state without which the following shots
// would be of the wrong thing.
class ScreenTour : public ShellTest, public ::testing::WithParamInterface<TourCase> {
protected:
    void SetUp() override {
        // An unset or empty variable leaves out_ empty, and then no picture is written.
        if (const char* folder = std::getenv("BRINEHOOK_SHOTS"); folder && *folder) {
            out_ = std::string(folder) + "/" + GetParam().language;
            std::filesystem::create_directories(out_);
        }
        open(GetParam().width, GetParam().height);
        // The override must be in place before the texts are built anew on the next line, since
        // that is when they take their language. Scenes are made only after this, so their labels
        // start out translated.
        engine::Device::setLanguageOverride(GetParam().language);
        *TolvanI18n::getInstance() = TolvanI18n();
        // Stops the case at once if the language has no texts, where empty labels would be skipped
        // by the checks and pass unread.
        ASSERT_FALSE(TolvanI18n::tr("pause").empty()) << GetParam().language;
    }

    // The texts are rebuilt once the override is gone, so the next test does not start in this
    // case's language.
    void TearDown() override {
        ShellTest::TearDown();
        engine::Device::setLanguageOverride("");
        *TolvanI18n::getInstance() = TolvanI18n();
    }

    // Draws the screen, writes it when asked to, and checks every text on it.
    void shot(const std::string& name) {
        // Drawn whether or not a PNG is wanted, so the checks see the same state either way.
        host().drawFrame();
        if (!out_.empty()) {
            // The height alone tells the sizes apart, because 1080, 768 and 1000 all differ. Two
            // sizes of equal height would overwrite each other's pictures.
            const std::string path =
                out_ + "/" + name + "-" + std::to_string(GetParam().height) + ".png";
            EXPECT_TRUE(host().savePng(path)) << path;
        }
        checkTexts(name);
    }

    // Works from the layers down to single texts: first it drops what cannot be seen, then each
    // remaining text is held against the screen, its box or picture, the other texts and the
    // buttons.
    void checkTexts(const std::string& screen) {
        const engine::Size visible = engine::Stage::instance().getVisibleSize();
        const Rect screenBox{0, 0, visible.width, visible.height};
        // What lies under a picture that covers the whole screen (the pages of the story
        // under the one on top, the map under the dimming of a panel) is not read.
        const std::vector<Node*>& layers = running()->getChildren();
        // Ends up as the last layer that covers the screen, as layers are drawn in order. With
        // covering layers at 0 and 3, reading starts at 3; with none it stays 0 and everything is
        // read.
        std::size_t firstSeen = 0;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (coversScreen(layers[i], screenBox)) firstSeen = i;
        }
        std::vector<Label*> labels;
        std::vector<Button*> buttons;
        for (std::size_t i = firstSeen; i < layers.size(); ++i) {
            collect(layers[i], labels);
            collect(layers[i], buttons);
        }
        // The displayed opacity takes in the parents' fading, so a text in a panel that has faded
        // out is dropped too.
        std::erase_if(labels, [&layers](Label* l) {
            return l->getString().empty() || l->getDisplayedOpacity() == 0 ||
                   coveredLater(l, layers);
        });

        for (std::size_t i = 0; i < labels.size(); ++i) {
            Label* label = labels[i];
            const Rect box = inkBox(label);
            // Only a text wholly outside is passed over. One that is partly in view goes on and
            // fails the next check.
            if (!overlap(box, screenBox)) continue;  // off the screen (flying in): not seen
            const std::string where = screen + " \"" + label->getString() + "\" " + describe(box);
            EXPECT_TRUE(inside(box, screenBox)) << where << " leaves the screen";
            // A word broken across two lines comes out as two pieces, so the two lists of words
            // differ.
            EXPECT_EQ(labeltest::wordsOfLines(*label), labeltest::words(label->getString()))
                << where << ": a word was cut";
            // A fitting label shrinks its letters to its own box, so that box is the measure.
            // Other labels are measured against the picture they hang on, if their parent is one.
            if (label->isFitting()) {
                EXPECT_TRUE(label->doesTextFit())
                    << where << " does not fit its box even at " << label->getShownFontSize();
            } else if (auto* picture = dynamic_cast<engine::Sprite*>(label->getParent())) {
                // Written on a picture smaller than the screen (a tag, a panel, a badge): it
                // stays on it.
                const Rect frame = worldBox(picture);
                // A parent as wide as the screen is a background, and the screen check above
                // already covers that case.
                const bool fullScreen = frame.size.width >= visible.width - 1.0f;
                if (!fullScreen && frame.size.width > 0.0f) {
                    EXPECT_TRUE(inside(box, frame))
                        << where << " leaves its picture " << describe(frame);
                }
            }
            // Starts after i, so each pair is compared once and no text is compared with itself.
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                EXPECT_FALSE(overlap(box, inkBox(labels[j])))
                    << where << " runs into \"" << labels[j]->getString() << "\" "
                    << describe(inkBox(labels[j]));
            }
            for (Button* button : buttons) {
                // A button's own caption naturally lies over it, and a button without a width has
                // no area to collide with.
                if (isWithin(label, button) || button->getContentSize().width <= 0.0f) continue;
                EXPECT_FALSE(overlap(box, worldBox(button)))
                    << where << " is under a button at " << describe(worldBox(button));
            }
        }
    }

    // Folder for this language's pictures; empty when none are to be written.
    std::string out_;
};

TEST_P(ScreenTour, LoadingAndStory) {
    show(LoadingScene::create());
    // The waits add up: the shots fall at 1.0, 5.3 and 10.3 seconds from the start.
    seconds(1.0f);
    shot("loading-splash");
    seconds(4.3f);
    shot("loading-text");
    seconds(5.0f);
    shot("loading-done");

    IntroScene* story = show(IntroScene::createIntroScene());
    ticks(1);
    for (int page = 1; page <= 6; ++page) {
        shot("story1-page" + std::to_string(page));
        // Turned after the shot, so also once after page 6. Where that leads does not matter, as
        // new scenes are shown below.
        story->showNextPage();
        ticks(1);
    }
    for (int level = 2; level <= 3; ++level) {
        // Set before the scene is made, because the story shown depends on the current level.
        LevelManager::setCurrentLevel(level);
        show(IntroScene::createIntroScene());
        ticks(1);
        shot("story" + std::to_string(level));
    }
}

TEST_P(ScreenTour, Map) {
    LevelSelectionScene* map = show(LevelSelectionScene::createLevelSelectionScene());
    ticks(30);
    shot("map-fresh");
    // With fresh progress the fifth island is still closed, so the tap brings up the answer for a
    // locked one.
    tap(map->islandButtons[4]);
    ticks(12);
    shot("map-locked-tap");
    // Gives that answer time to go away, so it does not mix with the texts of the settings.
    ticks(300);

    ASSERT_TRUE(map->settingsButton);
    tap(map->settingsButton);
    ticks(30);
    ASSERT_TRUE(map->settingsPanel && map->settingsPanel->isVisible());
    shot("map-settings");
    tap(map->settingsPanel->getButton(Control::HowToPlay));
    ticks(60);
    ASSERT_TRUE(map->howToPlay && map->howToPlay->isOpen());
    shot("map-howtoplay");
    // Closed from the inside out: the page lies over the settings and would catch the tap meant
    // for their Done button.
    tap(map->howToPlay->doneButton);
    ticks(1);
    tap(map->settingsPanel->getButton(Control::Done));
    ticks(30);
    // Down, then up: one full press of Esc, which opens the quit question once the panels are
    // closed.
    for (bool down : {true, false})
        engine::KeyboardDispatcher::instance().handleKey(engine::Key::Escape, down);
    ticks(30);
    ASSERT_TRUE(map->quitConfirmation && map->quitConfirmation->isVisible());
    shot("map-quit");
    tap(map->quitConfirmation->noButton);
    ticks(30);
    // Progress is set before a new map is made, and the pointer moves on to that map.
    LevelManager::setLastLevelIslandUnlocked(2, 3);
    LevelManager::setCurrentLevel(2);
    LevelManager::setCurrentIsland(3);
    map = show(LevelSelectionScene::createLevelSelectionScene());
    ticks(30);
    shot("map2-island3");
    map->showPreviousLevel();
    ticks(30);
    shot("map1-open");
    // Two steps on from level 1 show level 3, which is beyond the progress of level 2, island 3.
    map->showNextLevel();
    map->showNextLevel();
    ticks(30);
    shot("map3-locked");
    LevelManager::setLastLevelIslandUnlocked(3, 5);
    // Level 3 is already on show when it is unlocked; paging away and back makes the map set it up
    // again with the new progress.
    map->showPreviousLevel();
    map->showNextLevel();
    ticks(30);
    shot("map3-open");
}

TEST_P(ScreenTour, MapWithIslandRecords) {
    LevelManager::setLastLevelIslandUnlocked(1, 4);
    LevelManager::setCurrentLevelAndIsland(1, 2);
    // Three unlike results, the first with both numbers equal, so the records do not all look the
    // same. The fourth island is open but has none.
    IslandRecord::recordCleared(1, 1, 25, 25);
    IslandRecord::recordCleared(1, 2, 20, 34);
    IslandRecord::recordCleared(1, 3, 5, 43);
    LevelSelectionScene* map = show(LevelSelectionScene::createLevelSelectionScene());
    ticks(30);
    // Index 1 is the second island. Without this check a missing record would leave nothing to
    // measure and the shot would still pass.
    ASSERT_TRUE(map->islandBadges[1]->isBestScoreShown());
    shot("map-records");
}

TEST_P(ScreenTour, Store) {
    // Too little for the dearer weapons, so the refusals further down bring up their messages,
    // which are the texts to be measured.
    Inventory::addCoins(50);
    Inventory::unlockWeapon(1);
    Inventory::equipWeapon(1);
    StoreScene* store = show(StoreScene::createStoreScene());
    ticks(2);
    shot("store-pump");
    store->showNextItem();
    ticks(2);
    shot("store-sword");
    store->buyShownItem();
    ticks(2);
    shot("store-sword-level-refused");
    store->showNextItem();
    store->buyShownItem();
    ticks(2);
    shot("store-pistol-coins-refused");
    store->showNextItem();
    ticks(2);
    shot("store-chainsaw");
    store->showNextItem();
    store->buyShownItem();
    ticks(2);
    shot("store-flamethrower-coins-refused");
}

TEST_P(ScreenTour, HighLevelBadge) {
    // Two-figure levels make the longest badge text.
    UserProgress::addXP(5000);
    // Holds the test to its purpose: should the experience needed per level change, this fails
    // instead of measuring a one-figure badge.
    ASSERT_GE(UserProgress::getUserLevel(), 10);
    Inventory::unlockWeapon(2);
    Inventory::equipWeapon(2);
    show(StoreScene::createStoreScene());
    ticks(2);
    shot("store-high-level");
}

TEST_P(ScreenTour, PauseAndGameOver) {
    Inventory::unlockWeapon(1);
    Inventory::equipWeapon(1);
    LevelManager::setCurrentLevel(1);
    LevelManager::setCurrentIsland(2);
    LevelsInfo::getInstance()->reset();
    GameScene* game = show(GameScene::createScene());
    seconds(4.0f);
    // Hits the captain and has the end of the run checked after every hit, as no ticks pass inside
    // the loop to do it.
    for (int i = 0; i < 6; ++i) {
        game->hurtPirate();
        GameSceneProbe::checkGameOver(game);
    }
    // Time for the game over panel to come in before it is looked for.
    seconds(4.5f);
    ASSERT_TRUE(game->overlays().getGameOverPanel() &&
                game->overlays().getGameOverPanel()->isVisible());
    shot("gameover");

    ASSERT_TRUE(game->overlays().getGameOverPanel()->restartButton);
    tap(game->overlays().getGameOverPanel()->restartButton);
    ticks(1);
    // The restart happens within the same scene, so game stays valid and the pause shots use the
    // new run.
    ASSERT_FALSE(game->overlays().getGameOverPanel()->isVisible());
    ASSERT_TRUE(game->overlays().getGUI() && game->overlays().getGUI()->getPauseButton());
    // Set just before pausing, so that no tick of play can put the real score back first.
    game->overlays().getGUI()->displayScore(987654);  // a long run's score in its frame
    tap(game->overlays().getGUI()->getPauseButton());
    ticks(1);
    ASSERT_TRUE(game->isPaused());
    shot("pause");
    ASSERT_TRUE(game->overlays().getPauseMenu()->howToPlayButton);
    tap(game->overlays().getPauseMenu()->howToPlayButton);
    ticks(60);
    ASSERT_TRUE(game->overlays().getPauseMenu()->howToPlay &&
                game->overlays().getPauseMenu()->howToPlay->isOpen());
    shot("pause-howtoplay");
}

TEST_P(ScreenTour, LevelEnd) {
    Inventory::addCoins(12);
    UserProgress::addXP(8);
    // The shots follow one animation, at 1, 3, 8, 12, 14 and 22 seconds from its start. A change
    // to its timing can move a shot to a different stage, so the names and the waits belong
    // together.
    show(LevelEndScene::createLevelEndScene(15, 60, 80, 1));
    seconds(1.0f);
    shot("levelend-swing");
    seconds(2.0f);
    shot("levelend-rated");
    seconds(5.0f);  // the coins paid, their "+15" risen off the panel
    shot("levelend-coins");
    seconds(4.0f);
    shot("levelend-xp-in");
    seconds(2.0f);
    shot("levelend-counting");
    seconds(8.0f);
    shot("levelend-done");
}

TEST_P(ScreenTour, LevelEndWithANewBest) {
    const LevelResult result{.runCoins = 15,
                             .runScore = 60,
                             .runMaxScore = 80,
                             .startIsland = 1,
                             .level = 1,
                             .newBest = true};
    show(LevelEndScene::createFor(result));
    // Falls between the swing at 1 second and the rated shot at 3 seconds of the test above.
    seconds(2.3f);
    shot("levelend-new-best");
}

// Three sizes for each language, so a newly added language joins the tour by itself.
std::vector<TourCase> tourCases() {
    std::vector<TourCase> cases;
    // Taken by reference on purpose: a copy would end with each turn of the loop and leave the
    // case pointing at freed text.
    for (const std::string& language : PlayerSettings::languages()) {
        // The list lives as long as the program, so its texts outlast the cases.
        const char* code = language.c_str();
        cases.push_back({code, 1920, 1080});
        cases.push_back({code, 1920, 768});
        cases.push_back({code, 700, 1000});  // a desktop window stood on end
    }
    return cases;
}

// Test names must be unique and hold only letters, digits and underscores. German gives de_1080,
// de_768 and de_1000, while a code with a dash in it would be refused.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenTour, ::testing::ValuesIn(tourCases()),
                         [](const auto& test) {
                             return std::string(test.param.language) + "_" +
                                    std::to_string(test.param.height);
                         });

}  // namespace
