#include "scenes/SettingsPanel.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "data/PlayerSettings.h"
#include "data/TolvanI18n.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/platform/Application.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "scenes/ShellKit.h"

using namespace engine;
using namespace shell_kit;

namespace {

constexpr const char* kPanel = "images/UI/Settings/panel.png";
constexpr Color4B kTitleRed{142, 1, 11, 255};
constexpr Color4B kInk{40, 24, 16, 255};
// Rows, as fractions of the panel's height, and the columns of their parts.
constexpr float kMusicRow = 0.71f;
constexpr float kEffectsRow = 0.585f;
constexpr float kLanguageRow = 0.46f;
constexpr float kFullscreenRow = 0.335f;
constexpr float kDoneRow = 0.165f;
constexpr float kLabelColumn = 0.11f;
constexpr float kDownColumn = 0.50f;
constexpr float kMiddleColumn = 0.68f;
constexpr float kUpColumn = 0.86f;
constexpr float kBarScale = 0.62f;
constexpr float kArrowScale = 0.72f;
// A volume button at its end of the bar is drawn faded.
constexpr std::uint8_t kAtEndOpacity = 120;

Label* rowLabel(Node* parent, float y) {
    Label* label = Label::create("", kGameFont, 70.0f);
    label->setAlignment(TextAlignment::Left);
    label->setAnchorPoint({0.0f, 0.5f});
    label->setTextColor(kInk);
    const Size size = parent->getContentSize();
    label->setPosition(kLabelColumn * size.width, y * size.height);
    parent->addChild(label, 2);
    return label;
}

void place(Node* parent, Node* child, float fx, float fy, int z = 2) {
    const Size size = parent->getContentSize();
    child->setPosition(fx * size.width, fy * size.height);
    parent->addChild(child, z);
}

// The height of a row's texts, as a fraction of the panel's: the language's name stays clear
// of the fullscreen button under it.
constexpr float kRowTextHeight = 0.08f;
constexpr float kSmallestText = 36.0f;

// A label no larger than its place: longer texts shrink rather than run out of it.
void fitIn(Label* label, float width, float height) {
    label->setFitBox({width, height}, kSmallestText);
}

}  // namespace

SettingsPanel* SettingsPanel::createSettingsPanel() {
    return createWith<SettingsPanel>(
        [](SettingsPanel* panel) { return panel->initSettingsPanel(); });
}

Sprite* SettingsPanel::addVolumeRow(float y, Label*& label, Button*& down, Button*& up,
                                    std::function<void(int)> change) {
    Sprite* panel = getBackdrop();
    label = rowLabel(panel, y);
    down = makeButton("images/UI/Settings/minus.png");
    onPressAndRelease(down, [change] { change(-1); });
    place(panel, down, kDownColumn, y);
    up = makeButton("images/UI/Settings/plus.png");
    onPressAndRelease(up, [change] { change(1); });
    place(panel, up, kUpColumn, y);

    Sprite* frame = makeSprite("images/UI/Settings/barBackground.png");
    frame->setScale(kBarScale);
    place(panel, frame, kMiddleColumn, y);
    Sprite* bar = makeSprite("images/UI/Settings/bar.png");
    // Filled from the left: its width follows the volume.
    bar->setAnchorPoint({0.0f, 0.5f});
    const Size frameSize = frame->getContentSize();
    bar->setPosition(0.5f * (frameSize.width - bar->getContentSize().width),
                     0.5f * frameSize.height);
    frame->addChild(bar);
    getNavigation()->addRow({down, up}, change);
    return bar;
}

bool SettingsPanel::initSettingsPanel() {
    if (!initModalPanel(kPanel)) return false;
    Sprite* panel = getBackdrop();

    title = makeLabel("", 100.0f);
    title->setTextColor(kTitleRed);
    place(panel, title, 0.5f, 0.845f);

    musicBar = addVolumeRow(kMusicRow, musicLabel, musicDown, musicUp,
                            [this](int steps) { changeMusicVolume(steps); });
    effectsBar = addVolumeRow(kEffectsRow, effectsLabel, effectsDown, effectsUp,
                              [this](int steps) { changeEffectsVolume(steps); });

    languageLabel = rowLabel(panel, kLanguageRow);
    languagePrevious = makeButton("images/UI/Left.png");
    languagePrevious->setScale(kArrowScale);
    onTap(languagePrevious, [this] { changeLanguage(-1); });
    place(panel, languagePrevious, kDownColumn, kLanguageRow);
    languageNext = makeButton("images/UI/Right.png");
    languageNext->setScale(kArrowScale);
    onTap(languageNext, [this] { changeLanguage(1); });
    place(panel, languageNext, kUpColumn, kLanguageRow);
    languageName = makeLabel("", 70.0f);
    languageName->setTextColor(kInk);
    place(panel, languageName, kMiddleColumn, kLanguageRow);
    getNavigation()->addRow({languagePrevious, languageNext},
                            [this](int step) { changeLanguage(step); });

    fullscreenLabel = rowLabel(panel, kFullscreenRow);
    fullscreenButton = makeTextButton("", [this] { toggleFullscreen(); });
    place(panel, fullscreenButton, kMiddleColumn, kFullscreenRow);
    getNavigation()->addButton(fullscreenButton);

    doneButton = makeTextButton("", [this] { close(); });
    place(panel, doneButton, 0.5f, kDoneRow);
    getNavigation()->setMainButton(doneButton);
    setOpeningFocus(musicDown);

    refresh();
    return true;
}

void SettingsPanel::refresh() {
    const Size panel = getBackdrop()->getContentSize();
    // The labels end before the first button of their row.
    const float labelRoom = (kDownColumn - kLabelColumn - 0.06f) * panel.width;
    const float rowRoom = kRowTextHeight * panel.height;
    title->setString(TolvanI18n::tr("settings"));
    musicLabel->setString(TolvanI18n::tr("music"));
    effectsLabel->setString(TolvanI18n::tr("effects"));
    languageLabel->setString(TolvanI18n::tr("language"));
    fullscreenLabel->setString(TolvanI18n::tr("fullscreen"));
    for (Label* label : {musicLabel, effectsLabel, languageLabel, fullscreenLabel}) {
        fitIn(label, labelRoom, rowRoom);
    }
    languageName->setString(PlayerSettings::languageName(PlayerSettings::currentLanguage()));
    fitIn(languageName, (kUpColumn - kDownColumn - 0.14f) * panel.width, rowRoom);

    musicBar->setScaleX(static_cast<float>(PlayerSettings::getMusicVolume()) / 100.0f);
    effectsBar->setScaleX(static_cast<float>(PlayerSettings::getEffectsVolume()) / 100.0f);
    musicBar->setVisible(PlayerSettings::getMusicVolume() > 0);
    effectsBar->setVisible(PlayerSettings::getEffectsVolume() > 0);
    // The buttons stay pressable at the ends (a press there changes nothing), so that the keys
    // reach every one of them whatever the volumes are.
    const int music = PlayerSettings::getMusicVolume();
    const int effects = PlayerSettings::getEffectsVolume();
    for (auto [button, atEnd] :
         {std::pair{musicDown, music <= 0}, std::pair{musicUp, music >= 100},
          std::pair{effectsDown, effects <= 0}, std::pair{effectsUp, effects >= 100}}) {
        button->setCascadeOpacityEnabled(true);
        button->setOpacity(atEnd ? kAtEndOpacity : 255);
    }

    Application* application = Application::instance();
    const bool windowed = application && !application->isHeadless();
    const bool full = application && application->isFullscreen();
    fullscreenButton->setTitleText(TolvanI18n::tr(full ? "on" : "off"));
    fullscreenButton->setEnabled(windowed);
    doneButton->setTitleText(TolvanI18n::tr("done"));
    for (Button* button : {fullscreenButton, doneButton}) {
        if (Label* text = button->getTitleLabel()) {
            const Size size = button->getContentSize();
            fitIn(text, 0.86f * size.width, 0.8f * size.height);
        }
    }
}

void SettingsPanel::changeMusicVolume(int steps) {
    PlayerSettings::setMusicVolume(PlayerSettings::getMusicVolume() +
                                   steps * PlayerSettings::kVolumeStep);
    refresh();
}

void SettingsPanel::changeEffectsVolume(int steps) {
    PlayerSettings::setEffectsVolume(PlayerSettings::getEffectsVolume() +
                                     steps * PlayerSettings::kVolumeStep);
    // The effects are heard at their new volume at once.
    SoundPlayer::instance().playEffect(kButtonSound);
    refresh();
}

void SettingsPanel::changeLanguage(int step) {
    const auto& codes = PlayerSettings::languages();
    const auto at = std::find(codes.begin(), codes.end(), PlayerSettings::currentLanguage());
    const int count = static_cast<int>(codes.size());
    const int index = at == codes.end() ? 0 : static_cast<int>(at - codes.begin());
    PlayerSettings::setLanguage(codes[((index + step) % count + count) % count]);
    SoundPlayer::instance().playEffect(kButtonSound);
    refresh();
    if (onLanguageChanged) onLanguageChanged();
}

void SettingsPanel::toggleFullscreen() {
    if (Application* application = Application::instance()) {
        application->setFullscreen(!application->isFullscreen());
    }
    refresh();
}
