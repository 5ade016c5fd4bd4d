#include "ui/PauseMenu.h"

#include <algorithm>
#include <functional>

#include "data/PlayerSettings.h"
#include "data/TolvanI18n.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "ui/GameFont.h"
#include "ui/RunControls.h"

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kSmallestTitle = 60.0f;
constexpr float kScreenMargin = 20.0f;
constexpr const char* kTextButton =
    "images/Store/buyButton.png";  // above and below a map shrunk to fit

engine::Sprite* picture(const std::string& path) {
    if (engine::Sprite* sprite = engine::Sprite::create(path)) return sprite;
    return engine::Sprite::create();
}

// A button that shrinks while pressed (unless told not to) and acts when released on it.
engine::Button* addButton(engine::Node* parent, const std::string& path, engine::Vec2 position,
                          bool pressFeedback, std::function<void()> action) {
    engine::Button* button = engine::Button::create(path, path, path);
    if (!button) return nullptr;
    button->setPosition(position);
    button->addTouchEventListener([pressFeedback, action = std::move(action)](
                                      engine::Button* pressed, engine::ButtonEvent event) {
        if (event == engine::ButtonEvent::Began) {
            if (pressFeedback) pressed->setScale(kPressedScale);
        } else if (event == engine::ButtonEvent::Ended) {
            if (pressFeedback) pressed->setScale(1.0f);
            action();
        }
    });
    parent->addChild(button, 0);
    return button;
}

}  // namespace

PauseMenu* PauseMenu::createPauseMenu(RunControls* run) {
    return engine::createWith<PauseMenu>(
        [run](PauseMenu* menu) { return menu->initPauseMenu(run); });
}

bool PauseMenu::initPauseMenu(RunControls* run) {
    gameScene = run;
    engine::Sprite* backdrop = picture("images/UI/PauseMenu/colorLayer.png");
    if (!backdrop) return false;
    backdrop_ = backdrop;
    addChild(backdrop);
    const engine::Size size = backdrop->getContentSize();
    const float w = size.width;
    const float h = size.height;

    engine::Sprite* map = picture("images/UI/PauseMenu/map.png");
    map->setPosition(0.5f * w, 0.5f * h);
    backdrop->addChild(map);

    if (engine::Label* title = engine::Label::create(TolvanI18n::tr("pause"), kGameFont, 120.0f)) {
        // Between the play button and the island at the map's upper right.
        title->setPosition(0.55f * w, 0.7f * h);
        title->setTextColor({142, 1, 11, 255});
        title->setAlignment(engine::TextAlignment::Center);
        title->setFitBox({0.2f * w, 0.13f * h}, kSmallestTitle);
        backdrop->addChild(title);
    }

    restartButton =
        addButton(backdrop, "images/UI/PauseMenu/restart.png", {0.75f * w, 0.6f * h}, true, [this] {
            if (gameScene) gameScene->restart();
        });
    playButton =
        addButton(backdrop, "images/UI/PauseMenu/play.png", {0.38f * w, 0.66f * h}, true, [this] {
            if (gameScene) gameScene->resumeGame();
        });
    homeButton =
        addButton(backdrop, "images/UI/PauseMenu/home.png", {0.25f * w, 0.37f * h}, false, [this] {
            if (gameScene) gameScene->leaveGame();
        });
    soundButton = addButton(backdrop, "images/UI/PauseMenu/soundSkull.png", {0.54f * w, 0.37f * h},
                            true, [this] { toggleSound(); });
    if (soundButton) {
        engine::Sprite* mark = picture("images/UI/PauseMenu/sound.png");
        const engine::Size markSize = mark->getContentSize();
        mark->setPosition(0.23f * markSize.width,
                          soundButton->getContentSize().height / 2.0f + markSize.height / 2.0f);
        mark->setName(kSoundMarkName);
        mark->setVisible(!PlayerSettings::isMuted());
        soundButton->addChild(mark);
    }

    // How to play, in the empty lower right of the map.
    howToPlayButton = engine::Button::create(kTextButton, kTextButton, kTextButton);
    if (howToPlayButton) {
        howToPlayButton->setTitleFontName(kGameFont);
        howToPlayButton->setTitleFontSize(56.0f);
        howToPlayButton->setTitleText(TolvanI18n::tr("howToPlay"));
        if (engine::Label* text = howToPlayButton->getTitleLabel()) {
            const engine::Size face = howToPlayButton->getContentSize();
            text->setFitBox({0.86f * face.width, 0.8f * face.height}, 30.0f);
        }
        howToPlayButton->setPosition(0.76f * w, 0.24f * h);
        howToPlayButton->addClickEventListener([this](engine::Button*) { openHowToPlay(); });
        backdrop->addChild(howToPlayButton, 0);
    }

    engine::Sprite* dottedLine = picture("images/UI/PauseMenu/dottedLine.png");
    dottedLine->setPosition(0.6f * w, 0.45f * h);
    backdrop->addChild(dottedLine);
    fitToScreen(backdrop, map->getContentSize().height);

    // Enter and Space resume (the play button has the focus first), Tab reaches the others;
    // Esc and P are the play scene's own keys and resume too.
    if (engine::KeyboardNavigation* keys = engine::KeyboardNavigation::create()) {
        for (engine::Button* button :
             {playButton, restartButton, homeButton, soundButton, howToPlayButton}) {
            if (button) keys->addButton(button);
        }
        if (playButton) keys->setMainButton(playButton);
        addChild(keys);
        keys_ = keys;
    }
    return true;
}

void PauseMenu::followFrame(engine::Rect frame) {
    if (!backdrop_) return;
    if (!cover_) {
        cover_ = picture("images/UI/PauseMenu/colorLayer.png");
        addChild(cover_, -1);
    }
    const engine::Size size = cover_->getContentSize();
    if (size.width <= 0.0f || size.height <= 0.0f) return;
    // The backdrop's own dimming stops at the scene's edges: the cover takes over from it.
    backdrop_->setOpacity(0);
    if (engine::Node* tint = backdrop_->getChildByName("tint")) tint->setVisible(false);
    const engine::Vec2 middle =
        frame.origin + engine::Vec2{frame.size.width, frame.size.height} * 0.5f;
    cover_->setPosition(middle - getPosition());
    cover_->setScaleX(frame.size.width / size.width);
    cover_->setScaleY(frame.size.height / size.height);
}

void PauseMenu::fitToScreen(engine::Sprite* backdrop, float mapHeight) {
    // On a screen lower than the map (2.5:1 and wider) the whole menu shrinks until the map
    // fits; the backdrop's own tint then stops short of the edges, so a copy scaled back up to
    // the screen dims the play field behind it instead.
    const float visibleHeight = engine::Stage::instance().getVisibleSize().height;
    if (mapHeight <= 0.0f || visibleHeight <= 0.0f) return;
    const float fit = std::min(1.0f, visibleHeight / (mapHeight + 2.0f * kScreenMargin));
    if (fit >= 1.0f) return;
    backdrop->setScale(fit);
    backdrop->setOpacity(0);  // its children keep their own opacity: it does not cascade
    engine::Sprite* tint = picture("images/UI/PauseMenu/colorLayer.png");
    const engine::Size size = backdrop->getContentSize();
    tint->setPosition(0.5f * size.width, 0.5f * size.height);
    tint->setScale(1.0f / fit);
    tint->setName("tint");
    backdrop->addChild(tint, -1);
}

void PauseMenu::openHowToPlay() {
    // Made anew each time, in the language of now.
    howToPlay = HowToPlayPage::createHowToPlayPage();
    if (!howToPlay) return;
    // Beside the menu, on top of it, so that it dims the menu as well.
    engine::Node* parent = getParent() ? getParent() : this;
    howToPlay->open(parent, keys_, getParent() ? getLocalZOrder() + 1 : 10);
}

void PauseMenu::toggleSound() {
    // A mute that keeps the volumes of the settings and is kept for the next runs.
    const bool turnOn = PlayerSettings::isMuted();
    PlayerSettings::setMuted(!turnOn);
    if (!soundButton) return;
    if (engine::Node* mark = soundButton->getChildByName(kSoundMarkName)) mark->setVisible(turnOn);
}
