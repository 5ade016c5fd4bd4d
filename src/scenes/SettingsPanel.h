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
    void setOnLanguageChanged(std::function<void()> told);
    // Told when the player asks for the page that shows how to play.
    void setOnHowToPlay(std::function<void()> told);

    // The panel's buttons, for whoever presses them or measures them (the keys, the tests).
    enum class Control {
        MusicDown,
        MusicUp,
        EffectsDown,
        EffectsUp,
        LanguagePrevious,
        LanguageNext,
        Fullscreen,
        HowToPlay,
        Done,
    };
    engine::Button* getButton(Control control) const;
    const engine::Label* getTitle() const { return title_; }

    SettingsPanel() = default;

private:
    engine::Sprite* addVolumeRow(float y, engine::Label*& label, engine::Button*& down,
                                 engine::Button*& up, std::function<void(int)> change);

    std::function<void()> onLanguageChanged_;
    std::function<void()> onHowToPlay_;

    engine::Label* title_ = nullptr;
    engine::Label* musicLabel_ = nullptr;
    engine::Label* effectsLabel_ = nullptr;
    engine::Label* languageLabel_ = nullptr;
    engine::Label* fullscreenLabel_ = nullptr;
    engine::Label* languageName_ = nullptr;
    engine::Sprite* musicBar_ = nullptr;
    engine::Sprite* effectsBar_ = nullptr;
    engine::Button* musicDown_ = nullptr;
    engine::Button* musicUp_ = nullptr;
    engine::Button* effectsDown_ = nullptr;
    engine::Button* effectsUp_ = nullptr;
    engine::Button* languagePrevious_ = nullptr;
    engine::Button* languageNext_ = nullptr;
    engine::Button* fullscreenButton_ = nullptr;
    engine::Button* doneButton_ = nullptr;
    engine::Button* howToPlayButton_ = nullptr;
};
