/*
 * Lays out the settings on the backdrop once, then fills in texts, bars and button states from the
 * stored settings in a single refresh. A press, by touch or by key, goes to one of the change
 * methods, which writes the new value to PlayerSettings or the application and then calls refresh
 * to read it back. The panel keeps no copy of a value itself, so what it shows follows what was
 * really stored. A change of language is also passed on to the scene below, after the panel's own
 * texts are up to date.
 */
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
#include "ui/ShellKit.h"

using namespace engine;
using namespace shell_kit;

namespace {

constexpr const char* kPanel = "images/UI/Settings/panel.png";
constexpr Color4B kTitleRed{142, 1, 11, 255};
constexpr Color4B kInk{40, 24, 16, 255};
// Rows, as fractions of the panel's height, and the columns of their parts.
constexpr float kMusicRow = 0.71f;
// Rows are measured from the bottom edge, so a smaller fraction is lower. The four setting rows
// stand 0.125 apart.
constexpr float kEffectsRow = 0.585f;
constexpr float kLanguageRow = 0.46f;
constexpr float kFullscreenRow = 0.335f;
// The last row's buttons are a little smaller, so that they stand on the parchment clear of its
// lower edge.
constexpr float kLastRow = 0.19f;
constexpr float kLastRowScale = 0.8f;
constexpr float kLabelColumn = 0.11f;
constexpr float kDownColumn = 0.50f;
constexpr float kMiddleColumn = 0.68f;
constexpr float kUpColumn = 0.86f;
constexpr float kBarScale = 0.62f;
constexpr float kArrowScale = 0.72f;
// A volume button at its end of the bar is drawn faded.
constexpr std::uint8_t kAtEndOpacity = 120;

// Makes the label empty; refresh gives it its text and size limit. Anchored at its left edge, it
// grows to the right from the label column, so the labels line up whatever their language.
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

// Positions are in the parent's own unscaled units: on a panel 1000 wide, fx 0.68 gives x 680. The
// panel's scale then applies to parent and child together, so it must not be multiplied in here.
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

// Builds one volume row and returns its bar. The label and the two buttons come back through
// references to the caller's pointers, which must be set before refresh runs. Both buttons and the
// keyboard row share the one change function, called with -1 for down and 1 for up.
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
    // Centres the full bar in its frame although it is anchored at its left edge: a frame 500 wide
    // and a bar 460 wide leave 20 on each side. Scaling the bar later moves only its right end.
    bar->setPosition(0.5f * (frameSize.width - bar->getContentSize().width),
                     0.5f * frameSize.height);
    // As a child of the frame the bar takes on the frame's scale, so refresh can use the bar's own
    // scale for the volume alone.
    frame->addChild(bar);
    getNavigation()->addRow({down, up}, change);
    return bar;
}

bool SettingsPanel::initSettingsPanel() {
    // Must come first: it makes the backdrop and the navigation that everything below is added to.
    if (!initModalPanel(kPanel)) return false;
    Sprite* panel = getBackdrop();

    title_ = makeLabel("", 100.0f);
    title_->setTextColor(kTitleRed);
    place(panel, title_, 0.5f, 0.845f);

    musicBar_ = addVolumeRow(kMusicRow, musicLabel_, musicDown_, musicUp_,
                             [this](int steps) { changeMusicVolume(steps); });
    effectsBar_ = addVolumeRow(kEffectsRow, effectsLabel_, effectsDown_, effectsUp_,
                               [this](int steps) { changeEffectsVolume(steps); });

    languageLabel_ = rowLabel(panel, kLanguageRow);
    languagePrevious_ = makeButton("images/UI/Left.png");
    languagePrevious_->setScale(kArrowScale);
    // A plain tap, as for the last row's buttons: the arrows have a scale of their own too.
    onTap(languagePrevious_, [this] { changeLanguage(-1); });
    place(panel, languagePrevious_, kDownColumn, kLanguageRow);
    languageNext_ = makeButton("images/UI/Right.png");
    languageNext_->setScale(kArrowScale);
    onTap(languageNext_, [this] { changeLanguage(1); });
    place(panel, languageNext_, kUpColumn, kLanguageRow);
    languageName_ = makeLabel("", 70.0f);
    languageName_->setTextColor(kInk);
    place(panel, languageName_, kMiddleColumn, kLanguageRow);
    getNavigation()->addRow({languagePrevious_, languageNext_},
                            [this](int step) { changeLanguage(step); });

    fullscreenLabel_ = rowLabel(panel, kFullscreenRow);
    fullscreenButton_ = makeTextButton("", [this] { toggleFullscreen(); });
    place(panel, fullscreenButton_, kMiddleColumn, kFullscreenRow);
    getNavigation()->addButton(fullscreenButton_);

    howToPlayButton_ = makeTextButton("", [this] {
        // The callback is looked up at the press, not now, so it may be set after the panel is
        // made; until then a press does nothing.
        if (onHowToPlay_) onHowToPlay_();
    });
    doneButton_ = makeTextButton("", [this] { close(); });
    // The two columns lie equally far, 0.19 of the width, from the middle.
    for (auto [button, column] :
         {std::pair{howToPlayButton_, 0.31f}, std::pair{doneButton_, 0.69f}}) {
        button->setScale(kLastRowScale);
        place(panel, button, column, kLastRow);
    }
    // Without the shrink while held, which would undo their smaller size.
    onTap(howToPlayButton_, [this] {
        if (onHowToPlay_) onHowToPlay_();
    });
    onTap(doneButton_, [this] { close(); });
    getNavigation()->addRow({howToPlayButton_, doneButton_});
    getNavigation()->setMainButton(doneButton_);
    // The focus opens on the first setting, while the main button stays the one that closes the
    // panel.
    setOpeningFocus(musicDown_);

    // Only now, as refresh uses every label, bar and button made above without checking them for
    // null.
    refresh();
    return true;
}

void SettingsPanel::refresh() {
    const Size panel = getBackdrop()->getContentSize();
    // The labels end before the first button of their row.
    const float labelRoom = (kDownColumn - kLabelColumn - 0.06f) * panel.width;
    // Both limits are in the backdrop's unscaled units. On a panel 1000 wide and 1000 high a label
    // gets 0.50 - 0.11 - 0.06 = 0.33 of the width, so 330 by 80.
    const float rowRoom = kRowTextHeight * panel.height;
    title_->setString(TolvanI18n::tr("settings"));
    musicLabel_->setString(TolvanI18n::tr("music"));
    effectsLabel_->setString(TolvanI18n::tr("effects"));
    languageLabel_->setString(TolvanI18n::tr("language"));
    fullscreenLabel_->setString(TolvanI18n::tr("fullscreen"));
    for (Label* label : {musicLabel_, effectsLabel_, languageLabel_, fullscreenLabel_}) {
        fitIn(label, labelRoom, rowRoom);
    }
    languageName_->setString(PlayerSettings::languageName(PlayerSettings::currentLanguage()));
    // The name stands between the arrows' centres, 0.36 of the width apart; 0.14 is kept back for
    // the arrows, which leaves 220 on a panel 1000 wide.
    fitIn(languageName_, (kUpColumn - kDownColumn - 0.14f) * panel.width, rowRoom);

    // Volumes run from 0 to 100, so 35 draws the bar at 0.35 of its full width. At 0 it is hidden
    // altogether.
    musicBar_->setScaleX(static_cast<float>(PlayerSettings::getMusicVolume()) / 100.0f);
    effectsBar_->setScaleX(static_cast<float>(PlayerSettings::getEffectsVolume()) / 100.0f);
    musicBar_->setVisible(PlayerSettings::getMusicVolume() > 0);
    effectsBar_->setVisible(PlayerSettings::getEffectsVolume() > 0);
    // The buttons stay pressable at the ends (a press there changes nothing), so that the keys
    // reach every one of them whatever the volumes are.
    const int music = PlayerSettings::getMusicVolume();
    const int effects = PlayerSettings::getEffectsVolume();
    for (auto [button, atEnd] :
         {std::pair{musicDown_, music <= 0}, std::pair{musicUp_, music >= 100},
          std::pair{effectsDown_, effects <= 0}, std::pair{effectsUp_, effects >= 100}}) {
        button->setCascadeOpacityEnabled(true);
        button->setOpacity(atEnd ? kAtEndOpacity : 255);
    }

    Application* application = Application::instance();
    // With no application, or a headless one, there is no window to switch, so the button is
    // disabled; with no application it also reads as off.
    const bool windowed = application && !application->isHeadless();
    const bool full = application && application->isFullscreen();
    fullscreenButton_->setTitleText(TolvanI18n::tr(full ? "on" : "off"));
    fullscreenButton_->setEnabled(windowed);
    doneButton_->setTitleText(TolvanI18n::tr("done"));
    howToPlayButton_->setTitleText(TolvanI18n::tr("howToPlay"));
    for (Button* button : {fullscreenButton_, doneButton_, howToPlayButton_}) {
        if (Label* text = button->getTitleLabel()) {
            const Size size = button->getContentSize();
            fitIn(text, 0.86f * size.width, 0.8f * size.height);
        }
    }
}

void SettingsPanel::changeMusicVolume(int steps) {
    // The sum is passed on as it is, even past 0 or 100; refresh then shows whatever value was
    // stored.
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
    // A current language that is not in the list counts as the first one. The list must not be
    // empty, since its size is the divisor below.
    const int index = at == codes.end() ? 0 : static_cast<int>(at - codes.begin());
    // Wraps round at both ends. The remainder of a negative number is negative in C++, hence the
    // added count: with 5 languages, going back from index 0 gives -1, then 4, the last one.
    PlayerSettings::setLanguage(codes[((index + step) % count + count) % count]);
    SoundPlayer::instance().playEffect(kButtonSound);
    refresh();
    // Told last, when the new language is stored and the panel already shows it.
    if (onLanguageChanged_) onLanguageChanged_();
}

void SettingsPanel::toggleFullscreen() {
    if (Application* application = Application::instance()) {
        application->setFullscreen(!application->isFullscreen());
    }
    // Reads the state back from the application rather than assuming that the switch took place.
    refresh();
}

void SettingsPanel::setOnLanguageChanged(std::function<void()> told) {
    onLanguageChanged_ = std::move(told);
}

void SettingsPanel::setOnHowToPlay(std::function<void()> told) {
    onHowToPlay_ = std::move(told);
}

Button* SettingsPanel::getButton(Control control) const {
    switch (control) {
        case Control::MusicDown:
            return musicDown_;
        case Control::MusicUp:
            return musicUp_;
        case Control::EffectsDown:
            return effectsDown_;
        case Control::EffectsUp:
            return effectsUp_;
        case Control::LanguagePrevious:
            return languagePrevious_;
        case Control::LanguageNext:
            return languageNext_;
        case Control::Fullscreen:
            return fullscreenButton_;
        case Control::HowToPlay:
            return howToPlayButton_;
        case Control::Done:
            return doneButton_;
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new control is left out.
    return nullptr;
}
