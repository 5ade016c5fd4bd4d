#pragma once

#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
}

// The story before a level: for level 1 three chapters, each a written page and then a picture,
// paged with arrows; for the other levels one picture. The leave button goes on to the map on
// the very first start, else to the store when a weapon is equipped, else into the game.
class IntroScene : public engine::Scene {
public:
    static constexpr const char* kMusic = "sounds/Intro_theme.mp3";

    ~IntroScene() override;

    static IntroScene* createIntroScene();
    bool initIntroScene();

    void showNextPage();
    void showPreviousPage();
    void leave();

    // The page on screen: the first one still visible (the pages above it are hidden); -1 when
    // every page is hidden.
    int currentPage() const;

    engine::Button* previousArrow = nullptr;
    engine::Button* nextArrow = nullptr;
    engine::Button* leaveButton = nullptr;
    // The pages in reading order, topmost first.
    engine::RefVector<engine::Sprite> slides;

private:
    // Gives the chapter pictures on or next to the page their pixels, lets go of the others and
    // decodes the one after next on the workers, so that at most three story pictures are held.
    void keepPicturesNear(int page);

    bool leaving_ = false;
    std::vector<std::string> slidePictures_;  // a chapter picture's path by slide, else ""
};
