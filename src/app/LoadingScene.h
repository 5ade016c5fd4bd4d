#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/FileReport.h"
#include "engine/core/Scene.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

// The first screen: the maker's splash over the game's logo, then one picture or sound of the
// preload lists per frame, then a button on to the story (very first start) or the map. The
// pictures are decoded on the texture cache's workers from the start, so that a loading frame
// only files finished pixels.
class LoadingScene : public engine::Scene {
public:
    static constexpr const char* kPictureList = "conf/Images.txt";
    static constexpr const char* kSoundList = "conf/Sounds.txt";
    static constexpr const char* kLogoPicture = "images/logoStart.png";
    static constexpr const char* kSplashPicture = "images/tolvan-bg.png";
    static constexpr int kLoadingTextTag = 13;

    static LoadingScene* create();
    // Starts decoding the logo and the splash on the texture cache's workers, before the scene
    // is made (while the window and its renderer are).
    static void preloadFirstPictures();
    // Tells the picture cache which pictures are shown for a while only and let go after: the
    // logo and the splash, the story, each level's background and map, the dimming layer of
    // panels. The loading scene leaves them out; they are decoded when their scene comes.
    static void markPicturesShownForAWhile();
    // The atlas pictures of every creature, the captain's helpers and the fairy, so that none
    // is decoded in a play tick when it first comes in.
    static std::vector<std::string> creatureAtlasPictures();
    // What this scene decodes for the whole session: the listed pictures that are not shown for
    // a while only, then the creatures' atlases. A run that starts on an island without this
    // scene decodes them ahead on the workers instead.
    static std::vector<std::string> picturesKeptForTheSession();
    bool init() override;

    // One preloading step; loads nothing while the splash is still showing.
    void update(float dt) override;
    // Replaces this scene by the story on the very first start, else by the map.
    void goOn();
    // A click or a key while the splash shows, on any start after the first: the splash goes
    // at once and the game goes on by itself as soon as everything is loaded.
    void skipSplash();
    bool isSkipping() const { return skipping_; }

    // The lines of a list, each used as it stands.
    static std::vector<std::string> readList(const std::string& path);
    // The same for a list's text.
    static std::vector<std::string> listFromText(const std::string& text);
    // A list with every weapon's pictures (held, shot, store item) or sound (kWeaponRows) added
    // after its lines, each once: the weapon table names them, the lists do not.
    static std::vector<std::string> withWeaponPictures(std::vector<std::string> listed);
    static std::vector<std::string> withWeaponSounds(std::vector<std::string> listed);

    engine::Sprite* logo = nullptr;
    engine::Sprite* splash = nullptr;
    engine::Button* nextButton = nullptr;
    std::int32_t soundsLoaded = 0;
    std::int32_t imagesLoaded = 0;
    std::vector<std::string> soundPaths;
    std::vector<std::string> picturePaths;
    // The creatures' atlases, filed one a frame beside the sounds (the loading takes as many
    // frames as before), the last ones together if the sounds run out first.
    std::vector<std::string> atlasPaths;
    std::size_t atlasesLoaded = 0;
    void fileAtlases(std::size_t count);

private:
    static bool listedFileIsThere(engine::FileReport& report, const std::vector<std::string>& paths,
                                  int index);
    void listenForSkip();

    bool leaving_ = false;
    bool skipping_ = false;
    engine::FileReport pictureReport_{kPictureList};
    engine::FileReport soundReport_{kSoundList};
};
