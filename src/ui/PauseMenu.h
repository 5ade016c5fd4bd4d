#pragma once

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "ui/HowToPlayPage.h"

namespace engine {
class Sprite;
class Button;
class KeyboardNavigation;
}  // namespace engine

class RunControls;

// The overlay of a paused run: resume, restart, back to the island map, sound on or off, and
// the page that shows how to play.
// Built once per game scene, hidden; the scene shows it while paused.
class PauseMenu : public engine::Node {
public:
    static constexpr const char* kSoundMarkName = "headphones";

    static PauseMenu* createPauseMenu(RunControls* run);
    bool initPauseMenu(RunControls* run);

    // Sound off when the music plays, else on for music and effects alike; the mark on the
    // sound button follows.
    void toggleSound();

    // The window changed shape during the run: the dimming reaches to the frame's edges again
    // (frame in the menu parent's units); the menu itself stays in the middle.
    void followFrame(engine::Rect frame);

    // The run the overlay belongs to, seen through what it may ask of it (null in tests).
    RunControls* gameScene = nullptr;

    // The buttons, for the keys and for tests.
    engine::Button* restartButton = nullptr;
    engine::Button* playButton = nullptr;
    engine::Button* homeButton = nullptr;
    engine::Button* soundButton = nullptr;
    engine::Button* howToPlayButton = nullptr;
    engine::RefPtr<HowToPlayPage> howToPlay;  // open over the menu, or null
    // Opens the page that shows how to play, over the menu.
    void openHowToPlay();

    PauseMenu() = default;

private:
    void fitToScreen(engine::Sprite* backdrop, float mapHeight);

    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* cover_ = nullptr;  // the dimming over the whole frame, made when needed
    engine::KeyboardNavigation* keys_ = nullptr;
};
