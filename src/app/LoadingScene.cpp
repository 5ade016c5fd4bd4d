/*
 * Shows the splash over the logo and loads the session's pictures and sounds behind it, then leads
 * on to the story or the map. init() builds the path lists and hands the kept pictures to the
 * workers, and update() walks the lists by index, pictures first, then sounds together with
 * atlases, then the button. The splash's opacity is the gate: update() loads nothing until it is
 * 0, whether the fade or skipSplash() brought it there. The button's visibility marks the end of
 * loading, and goOn() changes the scene.
 */
#include "app/LoadingScene.h"

#include <algorithm>
#include <iterator>

#include "data/LevelManager.h"
#include "data/PlayerSettings.h"
#include "data/TextCut.h"
#include "data/TolvanI18n.h"
#include "data/WeaponCode.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/FormatPath.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/KeyboardListener.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/TextureAtlasData.h"
#include "engine/skeleton/TextureAtlasParser.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "objects/enemies/EnemyKind.h"
#include "scenes/IntroScene.h"
#include "scenes/LevelSelectionScene.h"
#include "ui/ShellKit.h"

using namespace engine;
using namespace shell_kit;

namespace {
// Loaded here and kept for the whole session; the others are decoded when their scene comes.
bool kept(const std::string& path) {
    // Answers from what markPicturesShownForAWhile() told the cache, so that call has to come
    // before the pictures are sorted here.
    return !TextureCache::instance().isShownForAWhile(path);
}

void addOnce(std::vector<std::string>& paths, const std::string& path) {
    // Weapon rows may leave a path empty or share one; both cases are dropped, and the first
    // mention keeps its place.
    if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end())
        paths.push_back(path);
}
}  // namespace

std::vector<std::string> LoadingScene::withWeaponPictures(std::vector<std::string> listed) {
    // The weapon pictures go behind the listed lines, so an index into the result still matches
    // the list's own line for as long as the list lasts.
    for (const WeaponRow& row : weaponRows()) {
        addOnce(listed, row.picture);
        addOnce(listed, row.shotPicture);
        addOnce(listed, formatPath("images/Store/Items/item_%d.png", row.code));
    }
    return listed;
}

std::vector<std::string> LoadingScene::withWeaponSounds(std::vector<std::string> listed) {
    for (const WeaponRow& row : weaponRows()) addOnce(listed, row.sound);
    return listed;
}

LoadingScene* LoadingScene::create() {
    LoadingScene* scene = createWith<LoadingScene>([](LoadingScene* s) { return s->init(); });
    // Without this, update() would not run, and neither the loading nor the button would come.
    if (scene) scene->scheduleUpdate();
    return scene;
}

void LoadingScene::preloadFirstPictures() {
    TextureCache::instance().preload({kLogoPicture, kSplashPicture});
}

void LoadingScene::markPicturesShownForAWhile() {
    TextureCache::instance().setShownForAWhile(
        {kLogoPicture, kSplashPicture, "images/Story/", "images/Environment/background",
         "images/UI/LevelSelection/levelSelectionBg", "images/UI/PauseMenu/colorLayer.png"});
}

std::vector<std::string> LoadingScene::creatureAtlasPictures() {
    std::vector<std::string> stems{"PirateParrot", "PirateAngel", "FairyPirate"};
    for (const EnemyKind& kind : enemyKinds()) {
        // A kind with an empty file name has no atlas to read. The pointer itself must not be
        // null, as it is dereferenced here.
        if (*kind.armature.file) stems.emplace_back(kind.armature.file);
    }
    std::vector<std::string> pictures;
    for (const std::string& stem : stems) {
        const std::string text = AssetFiles::readOptionalText("animations/" + stem + "_tex.json");
        if (text.empty()) continue;  // the creature says so when it comes in
        std::string error;
        auto atlas = parseTextureAtlasData(text, "animations", error);
        // Skeletons may share one picture, which is then taken once. A text that does not parse
        // gives no atlas and is passed over, its error not reported here.
        if (atlas &&
            std::find(pictures.begin(), pictures.end(), atlas->imagePath) == pictures.end())
            pictures.push_back(atlas->imagePath);
    }
    return pictures;
}

std::vector<std::string> LoadingScene::picturesKeptForTheSession() {
    std::vector<std::string> pictures;
    const std::vector<std::string> listed = withWeaponPictures(readList(kPictureList));
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(pictures),
                 [](const std::string& path) { return kept(path); });
    // The atlases are added without asking kept(), as init() does too, so they are decoded ahead
    // in either way of starting.
    const std::vector<std::string> atlases = creatureAtlasPictures();
    pictures.insert(pictures.end(), atlases.begin(), atlases.end());
    return pictures;
}

bool LoadingScene::init() {
    if (!Scene::init()) return false;
    const Size visible = Stage::instance().getVisibleSize();
    const Vec2 centre{0.5f * visible.width, 0.5f * visible.height};
    setStill(true);  // a menu: drawn at the calm rate

    soundsLoaded = 0;
    imagesLoaded = 0;
    picturePaths = withWeaponPictures(readList(kPictureList));
    atlasPaths = creatureAtlasPictures();
    atlasesLoaded = 0;
    soundPaths = withWeaponSounds(readList(kSoundList));
    // Worker threads decode the logo and the splash side by side, then the listed pictures
    // while the splash shows, so that each loading step only takes finished pixels.
    std::vector<std::string> ahead{kLogoPicture, kSplashPicture};
    // The pictures shown for a while only would be let go as soon as they are loaded.
    std::copy_if(picturePaths.begin(), picturePaths.end(), std::back_inserter(ahead),
                 [](const std::string& path) { return kept(path); });
    ahead.insert(ahead.end(), atlasPaths.begin(), atlasPaths.end());
    TextureCache::instance().preload(ahead);

    logo = makeSprite(kLogoPicture);
    logo->setPosition(centre);
    addChild(logo);

    const Size logoSize = logo->getContentSize();
    Label* loading = makeLabel(TolvanI18n::tr("loading"), 50.0f);
    // A fifth of the logo up, or just above the screen's bottom edge when the screen is lower
    // than the logo and cuts that place off.
    const float hiddenBelow = 0.5f * (logoSize.height - visible.height);
    // Worked through: a logo 1000 high on a screen 600 high has 200 hidden below the edge. A text
    // 60 high then needs 260, which beats a fifth of the logo, 200. On a screen 1000 high nothing
    // is hidden, lowest is 60 and the fifth wins.
    const float lowest = hiddenBelow + loading->getContentSize().height;
    loading->setPosition(0.5f * logoSize.width, std::max(0.2f * logoSize.height, lowest));
    loading->setTag(kLoadingTextTag);
    logo->addChild(loading);
    loading->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.5f, 1.5f), ScaleTo::create(0.5f, 1.0f)})));

    splash = makeSprite(kSplashPicture);
    splash->setPosition(centre);
    addChild(splash);
    // Three seconds whole and two of fading: unless it is skipped, the opacity reaches 0 and
    // update() starts loading after about five seconds. The workers decode meanwhile.
    splash->runAction(Sequence::create({DelayTime::create(3.0f), FadeOut::create(2.0f)}));

    nextButton = makeButton("images/UI/Next.png");
    const Size button = nextButton->getContentSize();
    // With the position at the button's middle, 0.6 of its width leaves a tenth free at the right:
    // a button 100 wide sits 60 from the edge, with 10 to spare. Below, the gap is the reach of
    // the focus ring.
    nextButton->setPosition(visible.width - 0.6f * button.width,
                            0.5f * button.height + Button::kFocusRingReach);
    // Hidden is also a state: update() takes a hidden button to mean that the final step is still
    // to be done.
    nextButton->setVisible(false);
    onTap(nextButton, [this] { goOn(); });
    addChild(nextButton);

    if (KeyboardNavigation* keys = KeyboardNavigation::create()) {
        keys->setMainButton(nextButton);
        addChild(keys);
    }
    listenForSkip();
    return true;
}

void LoadingScene::listenForSkip() {
    // The very first start shows the maker's splash whole; after that it may be cut short.
    if (!PlayerSettings::wasSplashSeen()) return;
    TouchListener* touches = TouchListener::create();
    touches->onTouchBegan = [this](const Touch&) {
        // Once the splash is gone there is nothing to skip, so the touch is refused. While it is
        // still fading, a touch counts.
        if (splash->getOpacity() == 0) return false;
        skipSplash();
        return true;
    };
    TouchDispatcher::instance().addListener(touches, this);
    KeyboardListener* keys = KeyboardListener::create();
    keys->onKeyPressed = [this](Key) {
        if (splash->getOpacity() == 0) return false;
        skipSplash();
        return true;
    };
    KeyboardDispatcher::instance().addListener(keys, this);
}

void LoadingScene::skipSplash() {
    if (skipping_) return;
    // Remembered beyond the splash: update() reads it after the last load and goes on without
    // waiting for the button.
    skipping_ = true;
    // The actions stop first, since a fade still running would set the opacity again and hold
    // update() back.
    splash->stopAllActions();
    splash->setOpacity(0);
}

std::vector<std::string> LoadingScene::readList(const std::string& path) {
    return listFromText(AssetFiles::readText(path));
}

std::vector<std::string> LoadingScene::listFromText(const std::string& text) {
    std::vector<std::string> paths;
    for (std::string_view line : text_cut::lines(text)) {
        // Each line is copied into a string of its own, because the views point into text, which
        // readList() passes as a temporary.
        paths.emplace_back(line);
    }
    return paths;
}

void LoadingScene::update(float) {
    if (splash->getOpacity() != 0) return;
    if (imagesLoaded < static_cast<int>(picturePaths.size())) {
        // The check stands first so that it runs for every entry: a missing file is reported even
        // if the picture is not kept, and the report is closed at the last one.
        if (listedFileIsThere(pictureReport_, picturePaths, imagesLoaded) &&
            kept(picturePaths[imagesLoaded]))
            TextureCache::instance().addImage(picturePaths[imagesLoaded]);
        // Counts on even when the file is missing or left out, so a bad entry cannot hold up the
        // loading.
        ++imagesLoaded;
    } else if (soundsLoaded < static_cast<int>(soundPaths.size())) {
        if (listedFileIsThere(soundReport_, soundPaths, soundsLoaded))
            SoundPlayer::instance().preloadEffect(soundPaths[soundsLoaded]);
        ++soundsLoaded;
        // One atlas goes with each sound, and the last sound takes the rest. With 10 sounds and 14
        // atlases, nine steps file one each and the tenth files the remaining five.
        fileAtlases(soundsLoaded == static_cast<int>(soundPaths.size()) ? atlasPaths.size() : 1);
    } else if (!nextButton->isVisible()) {
        fileAtlases(atlasPaths.size());  // with no sounds to share frames with
        if (Node* loading = logo->getChildByTag(kLoadingTextTag)) loading->setVisible(false);
        // Ends this branch for good: the next update() finds the button visible and does nothing.
        nextButton->setVisible(true);
        // Stored only when everything is loaded, so a first start that is broken off earlier still
        // counts as not having shown the splash.
        PlayerSettings::setSplashSeen();
        if (skipping_) goOn();
    }
}

void LoadingScene::fileAtlases(std::size_t count) {
    // Stops at whichever comes first, the count or the end of the list, so callers may ask for
    // more than is left.
    for (; count > 0 && atlasesLoaded < atlasPaths.size(); --count) {
        TextureCache::instance().addImage(atlasPaths[atlasesLoaded++]);
    }
}

// A list's entry that names no file is told against the list and its line (a broken list says
// at most a few lines' worth); the engine reports what is there and still does not load.
bool LoadingScene::listedFileIsThere(engine::FileReport& report,
                                     const std::vector<std::string>& paths, int index) {
    const std::string& path = paths[static_cast<std::size_t>(index)];
    const std::string problem = AssetFiles::problemWith(path);
    if (!problem.empty())
        report.problemAt(static_cast<std::size_t>(index),
                         problem + ": \"" + engine::quoteInput(path) + "\"");
    // The report is closed with the last entry whether that one is there or not, so the entries
    // have to be checked in order up to the end.
    if (index + 1 == static_cast<int>(paths.size())) report.finish();
    return problem.empty();
}

void LoadingScene::goOn() {
    // Keeps a second tap from replacing the scene twice.
    if (leaving_) return;
    Scene* next = nullptr;
    if (LevelManager::isFirstTime()) {
        next = IntroScene::createIntroScene();
    } else {
        next = LevelSelectionScene::createLevelSelectionScene();
    }
    if (!next) return;
    // Set only once the next scene exists. If making it fails, this scene stays and the button can
    // be tapped again.
    leaving_ = true;
    Stage::instance().replaceScene(next);
}
