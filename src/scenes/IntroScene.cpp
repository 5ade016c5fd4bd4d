/*
 * Shows the story as a stack of sprites and turns pages by hiding or showing the upper ones. For
 * level 1, initIntroScene fills slides and slidePictures_, which share their indexes, and each
 * page turn calls keepPicturesNear to load and release pictures around the new page. Other levels
 * get one slide, no arrows and no managed pictures. Taps and keys both end in leave, which chooses
 * the next scene, and initIntroScene makes the same first-start test to decide what to decode
 * ahead.
 */
#include "scenes/IntroScene.h"

#include <cstdlib>

#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/TolvanI18n.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/FormatPath.h"
#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "game/PlayStart.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/SceneRegistry.h"
#include "ui/ShellKit.h"

using namespace engine;
using namespace shell_kit;

namespace {

constexpr const char* kPaper = "images/Story/img4.png";
constexpr const char* kChapterPicture = "images/Story/img%d.png";
constexpr const char* kLevelPicture = "images/Story/level%dStartStory.png";
constexpr const char* kStoryKey = "story_%d";
constexpr int kChapters = 3;
// Above every slide, the highest of which sits at depth 4.
constexpr int kButtonDepth = 12;
constexpr Color4B kInk{0, 0, 0, 255};
constexpr Color4B kInkEdge{167, 139, 76, 255};
constexpr float kTextWidth = 0.7f;
constexpr float kTextHeight = 0.64f;
constexpr float kSmallestText = 60.0f;

}  // namespace

// The base scene is initialised before the story is built; if either step fails, the creation
// callback reports failure.
IntroScene* IntroScene::createIntroScene() {
    return createWith<IntroScene>(
        [](IntroScene* scene) { return scene->Scene::init() && scene->initIntroScene(); });
}

bool IntroScene::initIntroScene() {
    const Size visible = Stage::instance().getVisibleSize();
    const Vec2 centre{0.5f * visible.width, 0.5f * visible.height};
    SoundPlayer::instance().playBackgroundMusic(kMusic, true);
    setStill(true);  // a menu: drawn at the calm rate
    // What comes after the story (leave).
    if (LevelManager::isFirstTime()) {
        LevelSelectionScene::decodeAhead();
    } else {
        // This branch also serves the way through the store, since leave tests for an equipped
        // weapon only when it is called.
        PlayStart::decodeAheadForPlay();
    }

    if (LevelManager::getCurrentLevel() == 1) {
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            Sprite* paper = makeSprite(kPaper);
            paper->setPosition(centre);
            slides.pushBack(paper);
            // Depths fall in reading order: 4 and 3 for chapter 1, 2 and 1 for chapter 2, 0 and -1
            // for chapter 3. Hiding the top page is therefore enough to reveal the next.
            addChild(paper, 6 - 2 * chapter);

            const Size page = paper->getContentSize();
            Label* text = makeLabel(TolvanI18n::tr(engine::formatPath(kStoryKey, chapter)), 100.0f);
            text->setTextColor(kInk);
            text->enableOutline(kInkEdge, 2);
            // Between the two rules drawn across the paper.
            text->setFitBox({kTextWidth * page.width, kTextHeight * page.height}, kSmallestText);
            text->setPosition(0.5f * page.width, 0.5f * page.height);
            paper->addChild(text);

            // Given its pixels when its page comes near (keepPicturesNear).
            Sprite* picture = Sprite::create();
            picture->setPosition(centre);
            slides.pushBack(picture);
            addChild(picture, 5 - 2 * chapter);
            // Growing to the slide count also leaves an empty entry for the written page, keeping
            // both lists aligned; after chapter 1 they hold two entries each, with the path in the
            // second.
            slidePictures_.resize(slides.size());
            slidePictures_.back() = engine::formatPath(kChapterPicture, chapter);
        }
        // Needs the finished lists. On page 0 only the picture at index 1 is near enough to load;
        // those at 3 and 5 are not.
        keepPicturesNear(0);
        previousArrow = makeButton("images/UI/Left.png");
        previousArrow->setPosition(0.6f * previousArrow->getContentSize().width, centre.y);
        previousArrow->setVisible(false);
        onTap(previousArrow, [this] { showPreviousPage(); });
        addChild(previousArrow, kButtonDepth);

        nextArrow = makeButton("images/UI/Right.png");
        nextArrow->setPosition(visible.width - 0.6f * nextArrow->getContentSize().width, centre.y);
        onTap(nextArrow, [this] { showNextPage(); });
        addChild(nextArrow, kButtonDepth);
    } else {
        Sprite* picture =
            makeSprite(engine::formatPath(kLevelPicture, LevelManager::getCurrentLevel()));
        picture->setPosition(centre);
        slides.pushBack(picture);
        addChild(picture);
    }

    leaveButton = makeButton("images/UI/Next.png");
    const Size button = leaveButton->getContentSize();
    leaveButton->setPosition(visible.width - 0.6f * button.width,
                             0.5f * button.height + Button::kFocusRingReach);
    onTap(leaveButton, [this] { leave(); });
    addChild(leaveButton, kButtonDepth);

    // Enter and Space go on, the arrow keys turn the pages, Esc skips the story.
    if (KeyboardNavigation* keys = KeyboardNavigation::create()) {
        // The arrows exist only for level 1; elsewhere both pointers stay null.
        if (previousArrow) keys->addButton(previousArrow);
        if (nextArrow) keys->addButton(nextArrow);
        keys->setMainButton(leaveButton);
        keys->setPageButtons(previousArrow, nextArrow);
        keys->setBackAction([this] { leave(); });
        // Read to the end, then on.
        keys->setSuggestedButtons([this] {
            std::vector<Button*> way;
            if (nextArrow) way.push_back(nextArrow);
            way.push_back(leaveButton);
            return way;
        });
        addChild(keys);
    }
    return true;
}

// The pictures sit at slides 1, 3 and 5. On page 1, picture 1 is loaded, 3 is decoded ahead and 5
// is dropped; on page 2, both 1 and 3 are loaded; on page 3, 3 is loaded while 1 and 5 are decoded
// ahead. Written pages have an empty path and are skipped.
void IntroScene::keepPicturesNear(int page) {
    std::vector<std::string> ahead;
    for (std::size_t i = 0; i < slidePictures_.size(); ++i) {
        const std::string& path = slidePictures_[i];
        if (path.empty()) continue;
        const int distance = std::abs(static_cast<int>(i) - page);
        if (distance <= 1) {
            // A picture that was already near keeps its texture, so turning a page does not set it
            // again.
            if (!slides[i]->getTexture()) slides[i]->setTexture(path);
        } else {
            // The cache lets a story picture go once nothing shows it.
            slides[i]->setTexture(static_cast<Texture*>(nullptr));
            if (distance == 2) {
                ahead.push_back(path);
            } else {
                TextureCache::instance().dropPreloaded(path);
            }
        }
    }
    // Requested after the loop, when the pictures that are too far away have been let go.
    TextureCache::instance().preload(ahead);
}

// Pictures decoded ahead may never have been shown, for example when the player leaves on page 1
// with picture 3 waiting, so their preloads are dropped here.
IntroScene::~IntroScene() {
    for (const std::string& path : slidePictures_) {
        if (!path.empty()) TextureCache::instance().dropPreloaded(path);
    }
}

// Pages below the current one stay visible and are merely covered, so the lowest visible index is
// the page being read.
int IntroScene::currentPage() const {
    for (std::size_t i = 0; i < slides.size(); ++i) {
        if (slides[i]->isVisible()) return static_cast<int>(i);
    }
    return -1;
}

void IntroScene::showNextPage() {
    const int pages = static_cast<int>(slides.size());
    int shown = -1;
    // Stops short of the last page, which is therefore never hidden. On that page, or with a
    // single slide, shown stays -1 and the call does nothing.
    for (int i = 0; i + 1 < pages; ++i) {
        if (slides[i]->isVisible()) {
            shown = i;
            break;
        }
    }
    if (shown < 0) return;
    slides[shown]->setVisible(false);
    keepPicturesNear(shown + 1);
    if (previousArrow) previousArrow->setVisible(true);
    // With six pages, moving from index 4 to 5 hides the arrow, as 5 is not below 5.
    if (nextArrow) nextArrow->setVisible(shown + 1 < pages - 1);
}

void IntroScene::showPreviousPage() {
    const int shown = currentPage();
    // Covers both the first page and the -1 for no visible page.
    if (shown <= 0) return;
    // The page being left stays visible; the one shown again lies above it and covers it.
    slides[shown - 1]->setVisible(true);
    keepPicturesNear(shown - 1);
    if (previousArrow) previousArrow->setVisible(shown > 1);
    if (nextArrow) nextArrow->setVisible(true);
}

// The first-start test comes before the weapon test, so an equipped weapon does not matter on a
// first start.
void IntroScene::leave() {
    if (leaving_) return;  // a second tap before the change takes effect
    Scene* next = nullptr;
    if (LevelManager::isFirstTime()) {
        next = SceneRegistry::make(scene_names::kMap);
    } else if (Inventory::getCurrentWeapon() != 0) {
        next = SceneRegistry::make(scene_names::kStore);
    } else {
        next = PlayStart::createGame();
    }
    // When no scene could be made, leaving_ stays false and a later press can try again.
    if (!next) return;
    leaving_ = true;
    Stage::instance().replaceScene(next);
}
