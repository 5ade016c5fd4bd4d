#pragma once

#include <functional>
#include <string>

#include "ui/ModalPanel.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

// The settings, opened from the island map: music and effects volumes, the language and
// fullscreen, each kept in the stored settings as soon as it changes; and the way to the page
// that shows how to play.
class SettingsPanel : public ModalPanel {
public:
    static SettingsPanel* createSettingsPanel();
    bool initSettingsPanel();

    void changeMusicVolume(int steps);
    void changeEffectsVolume(int steps);
    // The next (1) or previous (-1) language; the texts change at once.
    void changeLanguage(int step);
    void toggleFullscreen();
    // Every text again in the language of now, and the volumes and switches as stored.
    void refresh();

    // Told after the language changed, so that the scene below can put up its new texts.
    std::function<void()> onLanguageChanged;
    // Told when the player asks for the page that shows how to play.
    std::function<void()> onHowToPlay;

    engine::Label* title = nullptr;
    engine::Label* musicLabel = nullptr;
    engine::Label* effectsLabel = nullptr;
    engine::Label* languageLabel = nullptr;
    engine::Label* fullscreenLabel = nullptr;
    engine::Label* languageName = nullptr;
    engine::Sprite* musicBar = nullptr;
    engine::Sprite* effectsBar = nullptr;
    engine::Button* musicDown = nullptr;
    engine::Button* musicUp = nullptr;
    engine::Button* effectsDown = nullptr;
    engine::Button* effectsUp = nullptr;
    engine::Button* languagePrevious = nullptr;
    engine::Button* languageNext = nullptr;
    engine::Button* fullscreenButton = nullptr;
    engine::Button* doneButton = nullptr;
    engine::Button* howToPlayButton = nullptr;

    SettingsPanel() = default;

private:
    engine::Sprite* addVolumeRow(float y, engine::Label*& label, engine::Button*& down,
                                 engine::Button*& up, std::function<void(int)> change);
};
