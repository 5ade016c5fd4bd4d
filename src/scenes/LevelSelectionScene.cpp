/*
 * Shows one level's map at a time, lets the player browse levels, and starts the island that is
 * tapped. displayedLevel is what the map shows, while LevelManager holds the level and island
 * being played; browsing changes the first alone, and selectIsland() writes both to LevelManager.
 * A tap then runs selectIsland(), moveBoatAndStart() and, once the boat is there, playIntroScene()
 * or playGameScene(), which push the next scene over this one. sailing_ blocks further input from
 * that tap until onEnter() clears it and rereads the progress. refreshScene() redraws everything
 * that depends on displayedLevel, so a change of level has to be followed by it.
 */
#include "scenes/LevelSelectionScene.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/LevelsInfo.h"
#include "data/TolvanI18n.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/FormatPath.h"
#include "engine/core/Stage.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/KeyboardNavigation.h"
#include "game/PlayStart.h"
#include "scenes/QuitConfirmation.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SettingsPanel.h"
#include "ui/GUI.h"
#include "ui/ShellKit.h"

using namespace engine;
using namespace shell_kit;

namespace {

constexpr const char* kBackground = "images/UI/LevelSelection/levelSelectionBg%d.png";
// The first number is the level and the second the island: level 2, island 3 gives isle2-3.png, or
// isle2-3_gray.png while it is locked.
constexpr const char* kOpenIsland = "images/UI/LevelSelection/isle%d-%d.png";
constexpr const char* kLockedIsland = "images/UI/LevelSelection/isle%d-%d_gray.png";
constexpr const char* kBoat = "images/UI/LevelSelection/little_boat.png";
constexpr const char* kLockedSound = "sounds/locked.mp3";
// The arrows, the settings button and the locked message share this depth, above the islands and
// the boat, which are added without one. Panels open at 20 and the how-to-play page one higher, so
// it covers the settings panel it is opened from.
constexpr int kArrowDepth = 7;
constexpr int kPanelDepth = 20;
constexpr Color4B kTitleRed{142, 1, 11, 255};
constexpr Color4B kInk{40, 24, 16, 255};
// The locked-island message: under the title, above every level's islands (fractions of the
// map picture), shown for a while and then faded.
constexpr Rect kLockedText{0.25f, 0.685f, 0.5f, 0.07f};
constexpr float kLockedSeconds = 1.5f;
constexpr float kLockedFadeSeconds = 0.5f;

// Keeps a stored level from outside the range from asking for pictures of a level that has no map:
// 0 becomes 1, and anything above kLevels becomes kLevels. The stored island is not clamped; its
// users check it against islandButtons instead.
int clampLevel(int level) {
    return std::clamp(level, 1, LevelSelectionScene::kLevels);
}

}  // namespace

// The base init runs first, and if it fails the && skips the scene's own set-up.
LevelSelectionScene* LevelSelectionScene::createLevelSelectionScene() {
    return createWith<LevelSelectionScene>([](LevelSelectionScene* scene) {
        return scene->Scene::init() && scene->initLevelSelectionScene();
    });
}

std::string LevelSelectionScene::backgroundPicture(int level) {
    return engine::formatPath(kBackground, level);
}

// Keeps at most the current level's background among the preloaded ones. With level 2 current,
// level 1's picture is dropped if it was waiting, and level 2's is requested; the path comes from
// backgroundPicture(), built from the same pattern the scene loads with.
void LevelSelectionScene::decodeAhead() {
    TextureCache& cache = TextureCache::instance();
    const int current = clampLevel(LevelManager::getCurrentLevel());
    for (int level = 1; level <= kLevels; ++level) {
        if (level != current) cache.dropPreloaded(backgroundPicture(level));
    }
    cache.preload({backgroundPicture(current)});
}

// Builds the nodes once; later changes of level reuse them through refreshScene(). The order
// matters: the boat needs the island buttons to find its mooring, the keyboard needs the buttons
// it walks through, and refreshIslandButtons() needs both arrows and the badges.
bool LevelSelectionScene::initLevelSelectionScene() {
    const Size visible = Stage::instance().getVisibleSize();
    // Set before anything else is built, because the background, title, arrows, lock states and
    // island positions below are all read for this level.
    displayedLevel = clampLevel(LevelManager::getCurrentLevel());

    setStill(true);                   // a menu: drawn at the calm rate
    PlayStart::decodeAheadForPlay();  // the store or the island comes next

    background_ = makeSprite(engine::formatPath(kBackground, displayedLevel));
    background_->setPosition(0.5f * visible.width, 0.5f * visible.height);
    addChild(background_);

    const Size map = background_->getContentSize();
    title_ = makeLabel(formatWithOneInteger(TolvanI18n::tr("level"), displayedLevel), 120.0f);
    title_->setTextColor(kTitleRed);
    title_->setPosition(0.5f * map.width, 0.8f * map.height);
    background_->addChild(title_);

    lockedMessage_ = makeLabel(TolvanI18n::tr("islandLocked"), 60.0f);
    lockedMessage_->enableOutline(kInk, 4);
    // The message is fitted into half the map's width and 7% of its height, centred at 0.5 and
    // 0.72 of the map (0.685 + 0.07 / 2), just below the title at 0.8.
    lockedMessage_->setFitBox(
        {kLockedText.size.width * map.width, kLockedText.size.height * map.height}, 30.0f);
    lockedMessage_->setPosition(kLockedText.midX() * map.width, kLockedText.midY() * map.height);
    // Hidden by opacity rather than visibility, so that showIslandLocked() can bring it up at 255
    // and let a fade take it away again.
    lockedMessage_->setOpacity(0);
    background_->addChild(lockedMessage_, kArrowDepth);

    leftArrow = makeButton("images/UI/Left.png");
    leftArrow->setPosition(0.6f * leftArrow->getContentSize().width, 0.5f * visible.height);
    leftArrow->setVisible(displayedLevel > 1);
    onTap(leftArrow, [this] { showPreviousLevel(); });
    addChild(leftArrow, kArrowDepth);

    rightArrow = makeButton("images/UI/Right.png");
    rightArrow->setPosition(visible.width - 0.6f * rightArrow->getContentSize().width,
                            0.5f * visible.height);
    // Shown on levels 1 and 2. The 2 is written out here and in refreshIslandButtons(), while
    // showNextLevel() stops at kLevels, so a change to the number of levels concerns all three
    // places.
    rightArrow->setVisible(displayedLevel <= 2);
    onTap(rightArrow, [this] { showNextLevel(); });
    addChild(rightArrow, kArrowDepth);

    for (int island = 1; island <= kIslands; ++island) {
        const bool locked = LevelManager::isLevelIslandLocked(displayedLevel, island);
        Button* button = makeButton(
            engine::formatPath(locked ? kLockedIsland : kOpenIsland, displayedLevel, island));
        onTap(button, [this, island] { selectIsland(island); });
        placeIslandButton(button, island);
        background_->addChild(button);
        islandButtons.pushBack(button);
        const Size picture = button->getContentSize();
        IslandRecordBadge* badge = IslandRecordBadge::createIslandRecordBadge(picture.width);
        badge->setPosition(0.5f * picture.width, 0.92f * picture.height);
        // As a child of the button the badge moves, pulses and shakes with its island, and its
        // position is in the button's own space.
        button->addChild(badge);
        islandBadges.pushBack(badge);
    }

    boat = makeSprite(kBoat);
    putBoatInCurrentIsland();
    addChild(boat);

    settingsButton = makeButton("images/UI/Settings/settingsButton.png");
    const Size wheel = settingsButton->getContentSize();
    const Rect mapPart = shownPart(background_, visible);
    settingsButton->setPosition(mapPart.maxX() - 0.6f * wheel.width,
                                mapPart.maxY() - 0.6f * wheel.height);
    onPressAndRelease(settingsButton, [this] { openSettings(); });
    addChild(settingsButton, kArrowDepth);

    keys_ = KeyboardNavigation::create();
    for (Button* island : islandButtons) keys_->addButton(island);
    keys_->addButton(leftArrow);
    keys_->addButton(rightArrow);
    keys_->addButton(settingsButton);
    keys_->setPageButtons(leftArrow, rightArrow);
    keys_->setBackAction([this] { askToQuit(); });
    keys_->setSuggestedButtons([this] { return buttonsWorthPressing(); });
    addChild(keys_);

    refreshIslandButtons();
    listenForLockedTaps();
    focusPlayableIsland();
    scheduleUpdate();
    return true;
}

void LevelSelectionScene::listenForLockedTaps() {
    // A locked island's button is disabled and hears nothing; the map under it does.
    TouchListener* listener = TouchListener::create();
    if (!listener) return;
    // A press is accepted only when it starts on a locked island and the boat is not sailing. The
    // island is remembered so that the release can be compared with it.
    listener->onTouchBegan = [this](const Touch& touch) {
        lockedPressed_ = sailing_ ? 0 : lockedIslandAt(touch.getLocation());
        return lockedPressed_ != 0;
    };
    listener->onTouchEnded = [this](const Touch& touch) {
        const int island = lockedPressed_;
        lockedPressed_ = 0;
        // The message needs press and release on the same island; sliding off, or onto another
        // locked one, does nothing.
        if (island != 0 && lockedIslandAt(touch.getLocation()) == island) showIslandLocked(island);
    };
    listener->onTouchCancelled = [this](const Touch&) { lockedPressed_ = 0; };
    TouchDispatcher::instance().addListener(listener, background_);
}

// Returns the one-based number of the locked island under a world position, or 0 for none. It
// tests the button's whole rectangle, edges included, and where two overlap the lower number wins.
// A disabled button is what counts as locked here, so it relies on refreshIslandButtons() keeping
// the enabled state right.
int LevelSelectionScene::lockedIslandAt(Vec2 location) const {
    for (int island = 1; island <= static_cast<int>(islandButtons.size()); ++island) {
        Button* button = islandButtons[island - 1];
        if (button->isEnabled() || !button->isVisibleInTree()) continue;
        const Vec2 local = button->convertToNodeSpace(location);
        const Size size = button->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height)
            return island;
    }
    return 0;
}

void LevelSelectionScene::showIslandLocked(int island) {
    if (island < 1 || island > static_cast<int>(islandButtons.size())) return;
    Button* button = islandButtons[island - 1];
    // Stopping an earlier shake and levelling the button first makes quick repeated taps start the
    // 0.3 second shake afresh from zero instead of stacking.
    button->stopAllActions();
    button->setRotation(0.0f);
    button->runAction(
        Sequence::create({RotateTo::create(0.05f, 6.0f), RotateTo::create(0.1f, -6.0f),
                          RotateTo::create(0.08f, 3.0f), RotateTo::create(0.07f, 0.0f)}));
    SoundPlayer::instance().playEffect(kLockedSound);
    // A new tap restarts the message at full strength: 1.5 seconds shown, then 0.5 fading.
    lockedMessage_->stopAllActions();
    lockedMessage_->setOpacity(255);
    lockedMessage_->runAction(
        Sequence::create({DelayTime::create(kLockedSeconds), FadeOut::create(kLockedFadeSeconds)}));
}

// Picks the current island when its level is on the map and it is open; a different level, a
// stored island out of range or a locked one falls back to island 1. It reads the enabled state,
// so it must run after refreshIslandButtons().
void LevelSelectionScene::focusPlayableIsland() {
    if (!keys_ || islandButtons.empty()) return;
    const int current = LevelManager::getCurrentIsland();
    Button* target = nullptr;
    if (displayedLevel == LevelManager::getCurrentLevel() && current >= 1 &&
        current <= static_cast<int>(islandButtons.size())) {
        target = islandButtons[current - 1];
    }
    if (!target || !target->isEnabled()) target = islandButtons[0];
    keys_->setMainButton(target);
    keys_->focus(target);
}

// Lists buttons in order of preference. With level 1 shown, level 2 and island 3 current and five
// islands, it gives the right arrow, island 3, then 5, 4, 3, 2, 1. Locked islands are not filtered
// out, and the current island comes up twice.
std::vector<Button*> LevelSelectionScene::buttonsWorthPressing() const {
    if (sailing_) return {};
    std::vector<Button*> way;
    // Towards the level the player is on, then its island, else the furthest one open.
    const int level = LevelManager::getCurrentLevel();
    if (displayedLevel < level) way.push_back(rightArrow);
    if (displayedLevel > level) way.push_back(leftArrow);
    const int island = LevelManager::getCurrentIsland();
    if (island >= 1 && island <= static_cast<int>(islandButtons.size())) {
        way.push_back(islandButtons[island - 1]);
    }
    for (std::size_t i = islandButtons.size(); i > 0; --i) way.push_back(islandButtons[i - 1]);
    return way;
}

void LevelSelectionScene::openSettings() {
    if (sailing_) return;
    // The panel is made on first use and kept; refresh() is called before each opening because the
    // same panel is shown again.
    if (!settingsPanel) {
        settingsPanel = SettingsPanel::createSettingsPanel();
        if (!settingsPanel) return;
        // The title and the locked message hold text already translated, so a language change has
        // to set them again.
        settingsPanel->setOnLanguageChanged([this] {
            refreshTitle();
            lockedMessage_->setString(TolvanI18n::tr("islandLocked"));
        });
        settingsPanel->setOnHowToPlay([this] { openHowToPlay(); });
    }
    settingsPanel->refresh();
    settingsPanel->open(this, keys_, kPanelDepth);
}

void LevelSelectionScene::openHowToPlay() {
    // Made anew each time, in the language of now.
    howToPlay = HowToPlayPage::createHowToPlayPage();
    if (!howToPlay) return;
    // The page is handed the settings panel's navigation when there is a panel, since it opens on
    // top of it, and the scene's own otherwise.
    howToPlay->open(this, settingsPanel ? settingsPanel->getNavigation() : keys_, kPanelDepth + 1);
}

void LevelSelectionScene::askToQuit() {
    if (sailing_) return;
    if (!quitConfirmation) {
        quitConfirmation = QuitConfirmation::createQuitConfirmation();
        if (!quitConfirmation) return;
    }
    quitConfirmation->open(this, keys_, kPanelDepth);
}

// Also runs when a pushed scene is popped and the map comes back, perhaps with another level
// current. Clearing sailing_ here is what makes the map answer again after a trip.
void LevelSelectionScene::onEnter() {
    Scene::onEnter();
    sailing_ = false;
    displayedLevel = clampLevel(LevelManager::getCurrentLevel());
    refreshScene();
}

// Polls the focus each frame, so a badge follows the keyboard without being told. A tapped island
// keeps its score up while the boat sails; tappedIsland_ of 0 matches no island.
void LevelSelectionScene::update(float) {
    Button* focused = keys_ ? keys_->getFocusedButton() : nullptr;
    for (int island = 1; island <= static_cast<int>(islandBadges.size()); ++island) {
        const bool pointed = island == tappedIsland_ || islandButtons[island - 1] == focused;
        islandBadges[island - 1]->showBestScore(pointed);
    }
}

// The buttons are refreshed before the boat and the focus, because the mooring is worked out from
// their new positions and the focus from their enabled state.
void LevelSelectionScene::refreshScene() {
    tappedIsland_ = 0;
    lockedMessage_->stopAllActions();
    lockedMessage_->setOpacity(0);
    refreshBackground();
    refreshTitle();
    refreshIslandButtons();
    refreshBoatPosition();
    focusPlayableIsland();
}

void LevelSelectionScene::refreshBackground() {
    background_->setTexture(engine::formatPath(kBackground, displayedLevel));
}

void LevelSelectionScene::refreshTitle() {
    title_->setString(formatWithOneInteger(TolvanI18n::tr("level"), displayedLevel));
}

void LevelSelectionScene::placeIslandButton(Button* button, int island) {
    const Size map = background_->getContentSize();
    // The position is a fraction of the map picture: 0.3 on a map 2000 wide puts the button at
    // 600.
    const Vec2 at = LevelsInfo::getIslandPosition(displayedLevel, island);
    button->setPosition(map.width * at.x, map.height * at.y);
}

void LevelSelectionScene::refreshIslandButtons() {
    for (int island = 1; island <= static_cast<int>(islandButtons.size()); ++island) {
        Button* button = islandButtons[island - 1];
        const bool locked = LevelManager::isLevelIslandLocked(displayedLevel, island);
        const std::string picture =
            engine::formatPath(locked ? kLockedIsland : kOpenIsland, displayedLevel, island);
        button->loadPictures(picture, picture, picture);
        button->stopAllActions();
        // A pulse or shake stopped midway leaves the button enlarged or tilted, so both are reset
        // before the new pulse begins.
        button->setScale(1.0f);
        button->setRotation(0.0f);
        if (!locked) {
            button->runAction(RepeatForever::create(
                Sequence::create({ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1.0f)})));
        }
        placeIslandButton(button, island);
        button->setEnabled(!locked);
        if (island <= static_cast<int>(islandBadges.size()))
            islandBadges[island - 1]->refresh(displayedLevel, island);
    }
    leftArrow->setVisible(displayedLevel > 1);
    rightArrow->setVisible(displayedLevel <= 2);
}

// A level whose first island is locked has no boat. On the current level it lies at the current
// island, on any other open level at island 1, which is also where a trip from there begins.
void LevelSelectionScene::refreshBoatPosition() {
    if (LevelManager::isLevelIslandLocked(displayedLevel, 1)) {
        boat->setVisible(false);
        return;
    }
    boat->setVisible(true);
    if (displayedLevel == LevelManager::getCurrentLevel()) {
        putBoatInCurrentIsland();
    } else if (!islandButtons.empty()) {
        putBoatInIsland(islandButtons[0]);
    }
}

void LevelSelectionScene::putBoatInCurrentIsland() {
    const int island = LevelManager::getCurrentIsland();
    if (island >= 1 && island <= static_cast<int>(islandButtons.size())) {
        putBoatInIsland(islandButtons[island - 1]);
    } else if (!islandButtons.empty()) {
        putBoatInIsland(islandButtons[0]);  // a stored island out of range
    }
}

Vec2 LevelSelectionScene::mooringPoint(Button* button) const {
    // The buttons sit on the map picture, the boat on the scene: when the screen is lower than
    // the picture the two spaces differ by the picture's overhang.
    const Vec2 onScene = convertToNodeSpace(
        button->getParent() ? button->getParent()->convertToWorldSpace(button->getPosition())
                            : button->getPosition());
    // One button height below the button's position: a button at 500 that is 120 high moors the
    // boat at 380.
    return onScene - Vec2{0.0f, button->getContentSize().height};
}

// Moors the boat and records the one-based island number in its tag, 0 for a button not in the
// list. moveBoatAndStart() measures the trip from that tag, so the boat should be moored through
// here.
void LevelSelectionScene::putBoatInIsland(Button* button) {
    boat->setPosition(mooringPoint(button));
    int tag = 0;
    for (std::size_t i = 0; i < islandButtons.size(); ++i) {
        if (islandButtons[i] == button) tag = static_cast<int>(i) + 1;
    }
    boat->setTag(tag);
    boat->stopAllActions();
    // The three moves add up to zero (10 - 20 + 10), so the boat bobs without drifting however
    // long it waits.
    boat->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(1.0f, {0.0f, 10.0f}), MoveBy::create(1.0f, {0.0f, -20.0f}),
                          MoveBy::create(1.0f, {0.0f, 10.0f})})));
}

// Changes the view only; the level in LevelManager stays until an island is tapped.
void LevelSelectionScene::showPreviousLevel() {
    if (sailing_ || displayedLevel <= 1) return;
    --displayedLevel;
    rightArrow->setVisible(true);
    leftArrow->setVisible(displayedLevel > 1);
    SoundPlayer::instance().playEffect(kButtonSound);
    refreshScene();
}

void LevelSelectionScene::showNextLevel() {
    if (sailing_ || displayedLevel >= kLevels) return;
    ++displayedLevel;
    leftArrow->setVisible(true);
    SoundPlayer::instance().playEffect(kButtonSound);
    refreshScene();
}

void LevelSelectionScene::selectIsland(int island) {
    // One start at a time: taps while the boat sails are ignored.
    if (sailing_) return;
    tappedIsland_ = island;
    // Stored before the boat moves, because moveBoatAndStart() and the scenes after it read the
    // island from LevelManager.
    LevelManager::setCurrentLevelAndIsland(displayedLevel, island);
    moveBoatAndStart();
}

void LevelSelectionScene::moveBoatAndStart() {
    LevelsInfo::getInstance()->reset();
    const int island = LevelManager::getCurrentIsland();
    const bool storyFirst = island == 1;
    // Signed distance from the island the boat is moored at: from 2 to 5 it is 3 with step 1, from
    // 4 to 1 it is -3 with step -1.
    const int distance = island - boat->getTag();
    const int step = distance > 0 ? 1 : -1;
    const int moves = std::abs(distance);
    sailing_ = true;

    // The boat is already there, so the next scene starts at once. Here island 1 gets the story
    // only when isFirstTime() is false; after a trip it gets it regardless.
    if (moves == 0) {
        if (!LevelManager::isFirstTime() && island == 1) {
            playIntroScene();
        } else {
            playGameScene();
        }
        return;
    }
    std::vector<FiniteTimeAction*> trip;
    for (int k = 1; k <= moves; ++k) {
        // The boat calls at each island on the way rather than cutting across: from 2 to 5 it goes
        // through 3 and 4, taking three times kSailSeconds. The tag keeps the starting island
        // throughout and is renewed when the map is entered again.
        const int index = boat->getTag() + k * step;
        if (index < 1 || index > static_cast<int>(islandButtons.size())) break;
        trip.push_back(MoveTo::create(kSailSeconds, mooringPoint(islandButtons[index - 1])));
    }
    // Last in the sequence, so the next scene is pushed only after the final leg.
    trip.push_back(CallFunc::create([this, storyFirst] {
        if (storyFirst) {
            playIntroScene();
        } else {
            playGameScene();
        }
    }));
    boat->runAction(Sequence::create(trip));
}

void LevelSelectionScene::playIntroScene() {
    if (Scene* story = SceneRegistry::make(scene_names::kStory)) Stage::instance().pushScene(story);
}

// A current weapon other than 0 leads through the store, and 0 goes straight into the game. Either
// is pushed, which leaves the map below to return to.
void LevelSelectionScene::playGameScene() {
    Scene* next = nullptr;
    if (Inventory::getCurrentWeapon() != 0) {
        next = SceneRegistry::make(scene_names::kStore);
    } else {
        next = PlayStart::createGame();
    }
    if (next) Stage::instance().pushScene(next);
}
