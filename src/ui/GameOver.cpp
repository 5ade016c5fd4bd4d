/*
 * Lays out the panel around its own origin, taking each place as a fraction of the background's
 * size, and joins its two buttons and the keyboard to the run. init must succeed before showScore
 * or lose is called, since both write straight into labels built there. Input goes the other way,
 * through callbacks that ask gameScene to restart or leave and that do nothing to the run when it
 * is null.
 */
#include "ui/GameOver.h"

#include <functional>

#include "data/TolvanI18n.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "ui/GUI.h"
#include "ui/GameFont.h"
#include "ui/RunControls.h"

namespace {

constexpr engine::Color4B kBlack{0, 0, 0, 255};

// One picture serves all three button states. The action runs only on the Ended event, so touching
// down alone does nothing. Null comes back if the button can't be made, and init then goes on
// without it.
engine::Button* releaseButton(const std::string& path, std::function<void()> action) {
    engine::Button* button = engine::Button::create(path, path, path);
    if (!button) return nullptr;
    button->addTouchEventListener(
        [action = std::move(action)](engine::Button*, engine::ButtonEvent event) {
            if (event == engine::ButtonEvent::Ended) action();
        });
    return button;
}

}  // namespace

GameOver* GameOver::create(RunControls* run) {
    return engine::createWith<GameOver>([run](GameOver* panel) { return panel->init(run); });
}

bool GameOver::init(RunControls* run) {
    gameScene = run;
    background = engine::Sprite::create("images/UI/GameOverBackground.png");
    if (!background) background = engine::Sprite::create();
    if (!background) return false;
    background->setPosition(0.0f, 0.0f);
    addChild(background);
    const engine::Size size = background->getContentSize();

    titleLabel = engine::Label::create("GAME OVER", kGameFont, 85.0f);
    // Starts with a score of 0 so that the label already has a height for the placement below.
    scoreLabel = engine::Label::create(scoreText(0), kGameFont, 85.0f);
    if (!titleLabel || !scoreLabel) return false;
    titleLabel->setTextColor({255, 0, 0, 255});
    titleLabel->enableOutline(kBlack, 4);
    titleLabel->setPosition(0.0f, 0.25f * size.height + titleLabel->getContentSize().height / 2.0f);
    addChild(titleLabel);
    scoreLabel->enableOutline(kBlack, 4);
    scoreLabel->setPosition(0.0f,
                            -0.25f * size.height - scoreLabel->getContentSize().height / 2.0f);
    addChild(scoreLabel);

    restartButton = releaseButton("images/UI/PauseMenu/restart.png", [this] {
        if (gameScene) gameScene->restart();
        setVisible(false);
    });
    if (restartButton) {
        const engine::Size button = restartButton->getContentSize();
        // The two buttons mirror each other through the centre: with a 1000 by 800 background and
        // 100 by 100 buttons, this one sits at (440, 300) and home at (-440, -300).
        restartButton->setPosition(0.5f * size.width - 0.6f * button.width,
                                   0.5f * size.height - button.height);
        addChild(restartButton);
    }
    homeButton = releaseButton("images/UI/PauseMenu/home.png", [this] {
        if (gameScene) gameScene->leaveGame();
    });
    if (homeButton) {
        const engine::Size button = homeButton->getContentSize();
        homeButton->setPosition(-0.5f * size.width + 0.6f * button.width,
                                button.height - 0.5f * size.height);
        addChild(homeButton);
    }
    // Enter plays again, Esc goes home, Tab between the two.
    if (engine::KeyboardNavigation* keys = engine::KeyboardNavigation::create()) {
        if (restartButton) keys->setMainButton(restartButton);
        if (homeButton) keys->addButton(homeButton);
        // Set apart from homeButton, so Esc still leaves when that button could not be made.
        keys->setBackAction([this] {
            if (gameScene) gameScene->leaveGame();
        });
        addChild(keys);
    }
    return true;
}

std::string GameOver::scoreText(int score) {
    return formatWithOneInteger(TolvanI18n::tr("gameOverScore"), score);
}

void GameOver::showScore(int score) {
    // Only the text changes; the position worked out in init stays.
    scoreLabel->setString(scoreText(score));
}

void GameOver::lose() {
    const std::string text = TolvanI18n::tr("lose");
    // An untranslated key keeps the title it has rather than showing nothing.
    if (!text.empty()) titleLabel->setString(text);
}
