#include "ui/HowToPlayPage.h"

#include <algorithm>
#include <string_view>

#include "data/TolvanI18n.h"
#include "engine/actions/Actions.h"
#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/ArmatureFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputHints.h"
#include "engine/ui/KeyboardNavigation.h"
#include "ui/GameFont.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "images/UI/Settings/panel.png";
constexpr const char* kTextButton = "images/Store/buyButton.png";
constexpr const char* kHand = "images/UI/Tutorial/hand.png";
constexpr Color4B kTitleRed{142, 1, 11, 255};
constexpr Color4B kInk{40, 24, 16, 255};
// The panel is wider than the settings' parchment: four pictures side by side in two rows.
constexpr float kPanelWidthScale = 1.45f;
// A cell's picture box and its caption's box, as fractions of the panel.
constexpr float kCellPicture = 0.17f;
constexpr float kCaptionWidth = 0.36f;
constexpr float kCaptionHeight = 0.09f;
constexpr float kSmallestCaption = 28.0f;
// The pointing hand, small beside what it points at, above the caption.
constexpr float kHandScale = 0.42f;
// The rows of pictures, their captions under them, and Done under both (fractions of the
// panel's height from its centre).
constexpr float kTopRow = 0.2f;
constexpr float kBottomRow = -0.08f;
constexpr float kCaptionBelow = 0.13f;
constexpr float kDoneRow = -0.35f;
constexpr float kDoneScale = 0.85f;

Sprite* picture(const std::string& path) {
    if (Sprite* sprite = Sprite::create(path)) return sprite;
    return Sprite::create();
}

// Scales a node down (never up) to fit a square box.
void fitPicture(Node* node, Size content, float box) {
    const float larger = std::max(content.width, content.height);
    if (larger > box) node->setScale(box / larger);
}

// A hand that taps, again and again, over what it points at.
Sprite* tappingHand(Node* parent, Vec2 at) {
    Sprite* hand = picture(kHand);
    hand->setAnchorPoint({0.22f, 0.97f});  // the fingertip
    hand->setPosition(at);
    hand->setScale(kHandScale);
    hand->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.3f, 0.85f * kHandScale),
                          ScaleTo::create(0.3f, kHandScale), DelayTime::create(0.6f)})));
    parent->addChild(hand, 3);
    return hand;
}

std::string withKey(const std::string& text, const std::string& key) {
    // "{key}" in the text stands for the key's name, the same in every language.
    constexpr std::string_view kMark = "{key}";
    const std::size_t at = text.find(kMark);
    if (at == std::string::npos) return text;
    return text.substr(0, at) + key + text.substr(at + kMark.size());
}

}  // namespace

HowToPlayPage::HowToPlayPage() : parrots_(std::make_unique<ArmatureFactory>()) {}

HowToPlayPage::~HowToPlayPage() = default;

HowToPlayPage* HowToPlayPage::createHowToPlayPage() {
    return createWith<HowToPlayPage>([](HowToPlayPage* page) { return page->initHowToPlayPage(); });
}

bool HowToPlayPage::initHowToPlayPage() {
    if (!initModalPanel(kPanel)) return false;
    setCentredOnFrame();
    const Size visible = Stage::instance().getVisibleSize();
    // The whole page is scaled to the screen, so that its rows keep their places on the panel.
    Sprite* panel = getBackdrop();
    panel->setScale(1.0f);
    const Size panelPicture = panel->getContentSize();
    if (panelPicture.width > 0 && panelPicture.height > 0) {
        // As wide as it takes, never wider or taller than the screen.
        const float scaleY = std::min(1.0f, 0.94f * visible.height / panelPicture.height);
        const float scaleX =
            std::min(kPanelWidthScale * scaleY, 0.96f * visible.width / panelPicture.width);
        panel->setScaleX(scaleX / scaleY);
        setScale(scaleY);
    }
    const Size size{panelPicture.width * panel->getScaleX(), panelPicture.height};

    title = Label::create(TolvanI18n::tr("howToPlay"), kGameFont, 100.0f);
    title->setTextColor(kTitleRed);
    title->setAlignment(TextAlignment::Center);
    title->setFitBox({0.7f * size.width, 0.11f * size.height}, 50.0f);
    title->setPosition(0.0f, 0.36f * size.height);
    addChild(title, 2);

    const float box = kCellPicture * size.height;
    // Throw: the captain, and a hand tapping where he should fly, on a dotted way to it.
    Node* throwCell = addCell(-0.25f, kTopRow, TolvanI18n::tr("howThrow"), throwText);
    Sprite* captain = picture("images/Pirate/Heads/head1.png");
    fitPicture(captain, captain->getContentSize(), 0.8f * box);
    captain->setPosition(-0.7f * box, -0.25f * box);
    throwCell->addChild(captain, 1);
    for (int dot = 1; dot <= 3; ++dot) {
        Label* mark = Label::create(".", kGameFont, 90.0f);
        mark->setTextColor(kInk);
        mark->setPosition(-0.7f * box + dot * 0.35f * box, -0.25f * box + dot * 0.17f * box);
        throwCell->addChild(mark, 1);
    }
    tappingHand(throwCell, {0.7f * box, 0.5f * box});

    // The weapon: the parrot with its load, and the hand on it.
    Node* parrotCell = addCell(0.25f, kTopRow, TolvanI18n::tr("howParrot"), parrotText);
    if (parrots_->loadSkeletonData("animations/PirateParrot_ske.json") &&
        parrots_->loadTextureAtlasData("animations/PirateParrot_tex.json")) {
        if (ArmatureDisplay* parrot = parrots_->buildArmatureDisplay("PirateParrot")) {
            parrot->getAnimation()->play("fly_carry", 0);
            parrot->setScale(0.55f);
            parrotCell->addChild(parrot, 1);
        }
    }
    Sprite* load = picture("images/Store/Items/item_1.png");
    fitPicture(load, load->getContentSize(), 0.6f * box);
    load->setPosition(-0.3f * box, -0.3f * box);
    parrotCell->addChild(load, 1);
    tappingHand(parrotCell, {0.3f * box, 0.1f * box});

    // Strike: the attack button with a weapon in it, pressed by the hand.
    Node* strikeCell = addCell(-0.25f, kBottomRow, "", strikeText);
    writeStrikeText();
    scheduleUpdate();
    Sprite* attack = picture("images/UI/WeaponButton/buttonBg.png");
    fitPicture(attack, attack->getContentSize(), 0.9f * box);
    strikeCell->addChild(attack, 1);
    Sprite* weapon = picture("images/Store/Items/item_1.png");
    fitPicture(weapon, weapon->getContentSize(), 0.6f * box);
    strikeCell->addChild(weapon, 1);
    attack->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(0.4f, attack->getScale() * 1.1f),
                                                ScaleTo::create(0.4f, attack->getScale())})));
    tappingHand(strikeCell, {0.2f * box, 0.05f * box});

    // Rum: a bottle, and the rum bar it fills.
    Node* rumCell = addCell(0.25f, kBottomRow, TolvanI18n::tr("howRum"), rumText);
    Sprite* bottle = picture("images/GameElements/bottle.png");
    fitPicture(bottle, bottle->getContentSize(), 0.8f * box);
    bottle->setPosition(-0.8f * box, 0.0f);
    rumCell->addChild(bottle, 1);
    Sprite* bar = picture("images/UI/EnergyBar/energyBarBackground.png");
    fitPicture(bar, bar->getContentSize(), 1.3f * box);
    bar->setPosition(0.45f * box, 0.0f);
    rumCell->addChild(bar, 1);
    Sprite* fill = picture("images/UI/EnergyBar/energyBar.png");
    const Size barSize = bar->getContentSize();
    fill->setAnchorPoint({0.0f, 0.5f});
    fill->setPosition(0.5f * (barSize.width - fill->getContentSize().width), 0.5f * barSize.height);
    fill->setScaleX(0.3f);
    fill->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(1.2f, 1.0f, 1.0f), DelayTime::create(0.6f),
                          ScaleTo::create(0.0f, 0.3f, 1.0f)})));
    bar->addChild(fill);

    doneButton = Button::create(kTextButton, kTextButton, kTextButton);
    if (!doneButton) return false;
    doneButton->setTitleFontName(kGameFont);
    doneButton->setTitleFontSize(64.0f);
    doneButton->setTitleText(TolvanI18n::tr("done"));
    if (Label* text = doneButton->getTitleLabel()) {
        const Size button = doneButton->getContentSize();
        text->setFitBox({0.86f * button.width, 0.8f * button.height}, 36.0f);
    }
    doneButton->setScale(kDoneScale);
    doneButton->setPosition(0.0f, kDoneRow * size.height);
    doneButton->addClickEventListener([this](Button*) { close(); });
    addChild(doneButton, 2);
    getNavigation()->setMainButton(doneButton);
    return true;
}

Node* HowToPlayPage::addCell(float fx, float fy, const std::string& caption, Label*& text) {
    const Sprite* panel = getBackdrop();
    const Size picture = panel->getContentSize();
    const Size size{picture.width * panel->getScaleX(), picture.height};
    Node* cell = Node::create();
    cell->setPosition(fx * size.width, fy * size.height);
    addChild(cell, 2);
    text = Label::create(caption, kGameFont, 46.0f);
    text->setTextColor(kInk);
    text->setAlignment(TextAlignment::Center);
    text->setFitBox({kCaptionWidth * size.width, kCaptionHeight * size.height}, kSmallestCaption);
    text->setPosition(0.0f, -kCaptionBelow * size.height);
    cell->addChild(text, 2);
    return cell;
}

void HowToPlayPage::writeStrikeText() {
    strikeKeyWatch_ = InputHintWatch();
    strikeText->setString(
        withKey(TolvanI18n::tr("howStrike"), InputHints::hintFor(InputAction::Strike)));
}

void HowToPlayPage::update(float) {
    if (strikeKeyWatch_.changed()) writeStrikeText();
}
