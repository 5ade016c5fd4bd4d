#include "scenes/StoreScene.h"

#include <algorithm>
#include <cstdlib>

#include "data/Inventory.h"
#include "data/TextCut.h"
#include "data/TolvanI18n.h"
#include "data/UserProgress.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "game/PlayStart.h"
#include "scenes/SceneRegistry.h"
#include "ui/ExperienceDisplayer.h"
#include "ui/ShellKit.h"

using namespace engine;
using namespace shell_kit;

namespace {

constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kRed{230, 20, 20, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kInk{40, 24, 16, 255};

// Where the store picture leaves room for texts, as fractions of its size (x, y of the lower
// left corner, width, height). The description fills the parchment scroll on the counter; the
// refusals show on the wall above the weapon's window, clear of the row of buttons under it.
constexpr Rect kScrollText{0.297f, 0.085f, 0.406f, 0.134f};
constexpr Rect kMessageText{0.25f, 0.68f, 0.5f, 0.1f};
constexpr Rect kCoinsText{0.851f, 0.671f, 0.098f, 0.102f};
constexpr float kSmallestText = 30.0f;
// A text's margin from the bottom of the screen where the picture is cut there.
constexpr float kScreenMargin = 8.0f;

void place(Node* parent, Node* child, float fx, float fy, int z) {
    const Size size = parent->getContentSize();
    child->setPosition(fx * size.width, fy * size.height);
    parent->addChild(child, z);
}

// Puts the label in the middle of a box given in fractions of the parent's size and fits its
// text there; lowest is the lowest y in the parent that is on the screen.
void placeInBox(Node* parent, Label* label, const Rect& box, float lowest, int z) {
    const Size size = parent->getContentSize();
    const float top = box.maxY() * size.height;
    const float bottom = std::min(top, std::max(box.minY() * size.height, lowest));
    label->setFitBox({box.size.width * size.width, top - bottom}, kSmallestText);
    label->setPosition(box.midX() * size.width, 0.5f * (top + bottom));
    parent->addChild(label, z);
}

}  // namespace

StoreScene* StoreScene::createStoreScene() {
    return createWith<StoreScene>(
        [](StoreScene* scene) { return scene->Scene::init() && scene->initStoreScene(); });
}

bool StoreScene::initStoreScene() {
    screenSize_ = Stage::instance().getVisibleSize();
    setStill(true);  // a menu: drawn at the calm rate
    PlayStart::decodeAheadForPlay();
    const float w = screenSize_.width;
    const float h = screenSize_.height;
    // Only opened with a weapon equipped; anything else shows the first offer.
    currentIndex = std::clamp<int>(Inventory::getCurrentWeapon(), 1, kWeaponCount);
    setupItemList();

    background_ = makeSprite("images/Store/background.png");
    const Size bg = background_->getContentSize();
    background_->setPosition(0.5f * w, 0.5f * h + (bg.height - h) * 0.25f);
    addChild(background_, 0);

    leftArrow = makeButton("images/Store/leftButton.png");
    leftArrow->setPosition(0.29f * bg.width - 0.6f * leftArrow->getContentSize().width,
                           0.5f * bg.height);
    background_->addChild(leftArrow, 7);
    onTap(leftArrow, [this] { showPreviousItem(); });

    rightArrow = makeButton("images/Store/rightButton.png");
    rightArrow->setPosition(0.72f * bg.width + 0.6f * rightArrow->getContentSize().width,
                            0.5f * bg.height);
    background_->addChild(rightArrow, 7);
    onTap(rightArrow, [this] { showNextItem(); });
    leftArrow->setVisible(currentIndex > 1);
    rightArrow->setVisible(currentIndex < kWeaponCount);

    priceTag_ = makeSprite("images/Store/price.png");
    place(background_, priceTag_, 0.4f, 0.35f, 0);

    acceptButton = makeButton("images/Store/acceptButton.png");
    place(background_, acceptButton, 0.5f, 0.35f, 7);
    onTap(acceptButton, [this] { equipShownItem(); });

    buyButton = makeButton("images/Store/buyButton.png");
    buyButton->setTitleFontName(kGameFont);
    buyButton->setTitleFontSize(70.0f);
    buyButton->setTitleText(TolvanI18n::tr("buy"));
    place(background_, buyButton, 0.62f, 0.35f, 7);
    onTap(buyButton, [this] { buyShownItem(); });

    // The corner buttons and the level bar sit in the corners of the store picture as shown.
    const Rect shown = shownPart(background_, screenSize_);
    playButton = makeButton("images/UI/Next.png");
    const Size playSize = playButton->getContentSize();
    playButton->setPosition(shown.maxX() - 0.6f * playSize.width * playButton->getScale(),
                            shown.minY() + 0.6f * playSize.height * playButton->getScale());
    addChild(playButton, 4);
    onPressAndRelease(playButton, [this] { play(); });

    // The lowest part of the store picture that shows on this screen.
    const float lowest =
        std::max(0.0f, 0.5f * bg.height - background_->getPositionY()) + kScreenMargin;

    coinsLabel_ = makeLabel(std::to_string(Inventory::getCurrentCoins()), 100.0f);
    placeInBox(background_, coinsLabel_, kCoinsText, lowest, 4);

    priceLabel = makeLabel("0", 100.0f);
    priceLabel->enableOutline(kInk, 4);  // readable on the pale tag
    const Size tag = priceTag_->getContentSize();
    priceLabel->setFitBox({0.68f * tag.width, 0.85f * tag.height}, kSmallestText);
    place(priceTag_, priceLabel, 0.6f, 0.5f, 4);

    descriptionLabel_ = Label::create("", kGameFont, 50.0f);
    descriptionLabel_->setTextColor(kBlack);
    descriptionLabel_->setAlignment(TextAlignment::Left);
    placeInBox(background_, descriptionLabel_, kScrollText, lowest, 4);

    itemPicture_ = Sprite::create();  // the weapon on show is set when the page turns
    place(background_, itemPicture_, 0.5f, 0.5f, 4);

    notEnoughCoinsMessage = makeLabel(TolvanI18n::tr("notEnoughCoins"), 70.0f);
    notEnoughLevelMessage = makeLabel(TolvanI18n::tr("notEnoughLevel"), 70.0f);
    for (Label* message : {notEnoughCoinsMessage, notEnoughLevelMessage}) {
        message->setTextColor(kRed);
        message->enableOutline(kInk, 3);
        message->setOpacity(0);
        placeInBox(background_, message, kMessageText, lowest, 4);
    }

    experienceDisplay_ = ExperienceDisplayer::createExperienceDisplayer();
    if (experienceDisplay_) {
        // On a screen lower than the store picture the display shrinks with it, so that it
        // keeps clear of the level badge.
        const float scale = std::min(1.0f, h / Stage::kDesignHeight);
        experienceDisplay_->setScale(scale);
        const Size xp = experienceDisplay_->getContentSize();
        experienceDisplay_->setPosition(shown.minX() + 0.6f * xp.width * scale,
                                        shown.maxY() - 0.6f * xp.height * scale);
        addChild(experienceDisplay_, 4);
    }

    levelIcon_ = makeSprite("images/Store/item_level.png");
    place(background_, levelIcon_, 0.34f, 0.62f, 4);
    levelLabel = makeLabel("0", 70.0f);
    levelLabel->enableOutline(kInk, 3);
    const Size badge = levelIcon_->getContentSize();
    levelLabel->setFitBox({0.55f * badge.width, 0.5f * badge.height}, kSmallestText);
    place(levelIcon_, levelLabel, 0.5f, 0.5f, 0);

    // Back to the map, in the bottom left corner across from the play button.
    homeButton_ = makeButton("images/UI/PauseMenu/home.png");
    const Size homeSize = homeButton_->getContentSize();
    homeButton_->setPosition(shown.minX() + 0.6f * homeSize.width,
                             shown.minY() + 0.6f * homeSize.height);
    addChild(homeButton_, 4);
    onPressAndRelease(homeButton_, [this] { goBack(); });

    // Enter and Space play, the arrow keys page, Tab reaches buy and equip, Esc goes back.
    if (KeyboardNavigation* keys = KeyboardNavigation::create()) {
        keys->addButton(acceptButton);
        keys->addButton(buyButton);
        keys->addButton(leftArrow);
        keys->addButton(rightArrow);
        keys->addButton(homeButton_);
        keys->setMainButton(playButton);
        keys->setPageButtons(leftArrow, rightArrow);
        keys->setBackAction([this] { goBack(); });
        keys->setSuggestedButtons([this] { return buttonsWorthPressing(); });
        addChild(keys);
    }

    refreshDisplayedItem();
    return true;
}

void StoreScene::goBack() {
    if (leaving_) return;
    Stage& stage = Stage::instance();
    leaving_ = true;
    // The store lies above the map that opened it; alone (no map below) it makes one.
    if (stage.getSceneCount() > 1) {
        stage.popScene();
    } else if (Scene* map = SceneRegistry::make(scene_names::kMap)) {
        stage.replaceScene(map);
    } else {
        leaving_ = false;
    }
}

void StoreScene::setupItemList() {
    readItems(AssetFiles::readText(kTablePath));
    if (static_cast<int>(items.size()) != kWeaponCount) {
        reportProblem(std::string(kTablePath) + " should hold " + std::to_string(kWeaponCount) +
                      " offers in weapon order, one per line, and holds " +
                      std::to_string(items.size()));
    }
}

void StoreScene::readItems(const std::string& table) {
    items.clear();
    for (std::string_view line : text_cut::lines(table)) {
        const text_cut::Cut id = text_cut::cutAtFirst(line, '\t');
        if (!id.found) continue;
        const text_cut::Cut name = text_cut::cutAtFirst(id.rest, '\t');
        const text_cut::Cut price = text_cut::cutAtFirst(name.rest, '\t');
        // atoi reads up to the first character that is not part of a number, so each piece
        // is read from the start of its column.
        const std::string idText(id.head);
        const std::string priceText(name.rest);
        const std::string levelText(price.rest);
        StoreItem* item =
            StoreItem::createStoreItem(std::atoi(idText.c_str()), std::string(name.head),
                                       std::atoi(priceText.c_str()), std::atoi(levelText.c_str()));
        items.pushBack(item);
    }
}

StoreItem* StoreScene::getCurrentItem() const {
    if (currentIndex < 1 || currentIndex > static_cast<int>(items.size())) return nullptr;
    return items[currentIndex - 1];
}

void StoreScene::refreshDisplayedItem() {
    StoreItem* item = getCurrentItem();
    if (!item) {
        for (Node* node : {static_cast<Node*>(acceptButton), static_cast<Node*>(buyButton),
                           static_cast<Node*>(priceTag_), static_cast<Node*>(levelIcon_)}) {
            node->setVisible(false);
        }
        descriptionLabel_->setString("");
        return;
    }
    itemPicture_->setTexture(item->picture);
    descriptionLabel_->setString(item->description);

    priceLabel->setString(std::to_string(item->price));
    priceLabel->setTextColor(Inventory::getCurrentCoins() < item->price ? kRed : kWhite);

    const bool equipped = currentIndex == Inventory::getCurrentWeapon();
    acceptButton->setEnabled(!equipped);
    const char* accept =
        equipped ? "images/Store/acceptButtonGreen.png" : "images/Store/acceptButton.png";
    acceptButton->loadPictures(accept, accept, accept);

    const bool owned = Inventory::isWeaponUnlocked(currentIndex);
    acceptButton->setVisible(owned);
    buyButton->setVisible(!owned);
    priceTag_->setVisible(!owned);
    levelIcon_->setVisible(!owned);

    levelLabel->setString(std::to_string(item->requiredLevel));
    // Red on the red badge needs a light edge to be read.
    const bool tooLow = UserProgress::getUserLevel() < item->requiredLevel;
    levelLabel->setTextColor(tooLow ? kRed : kWhite);
    levelLabel->enableOutline(tooLow ? kWhite : kInk, 3);
}

void StoreScene::showPreviousItem() {
    if (currentIndex <= 1) return;
    --currentIndex;
    rightArrow->setVisible(true);
    leftArrow->setVisible(currentIndex > 1);
    SoundPlayer::instance().playEffect(kButtonSound);
    refreshDisplayedItem();
}

void StoreScene::showNextItem() {
    if (currentIndex >= kWeaponCount) return;
    ++currentIndex;
    rightArrow->setVisible(currentIndex < kWeaponCount);
    leftArrow->setVisible(true);
    SoundPlayer::instance().playEffect(kButtonSound);
    refreshDisplayedItem();
}

bool StoreScene::canBuyShownItem() const {
    const StoreItem* item = getCurrentItem();
    return item && Inventory::getCurrentCoins() >= item->price &&
           UserProgress::getUserLevel() >= item->requiredLevel;
}

std::vector<Button*> StoreScene::buttonsWorthPressing() const {
    if (!getCurrentItem()) return {playButton};
    std::vector<Button*> way;
    if (canBuyShownItem()) way.push_back(buyButton);
    // The weapons further right are the better ones: equip each as it comes, then look on.
    way.push_back(acceptButton);
    way.push_back(rightArrow);
    way.push_back(playButton);
    return way;
}

void StoreScene::equipShownItem() {
    if (Inventory::isWeaponUnlocked(currentIndex)) Inventory::equipWeapon(currentIndex);
    refreshDisplayedItem();
}

void StoreScene::buyShownItem() {
    StoreItem* item = getCurrentItem();
    if (!item) return;
    const int result = Inventory::buyWeapon(currentIndex, item->price, item->requiredLevel);
    if (result == Inventory::PURCHASE_SUCCESSFUL) {
        coinsLabel_->setString(std::to_string(Inventory::getCurrentCoins()));
    } else if (result == Inventory::NOT_ENOUGH_COINS) {
        showMessage(notEnoughCoinsMessage);
    } else if (result == Inventory::NOT_ENOUGH_LEVEL) {
        showMessage(notEnoughLevelMessage);
    }
    refreshDisplayedItem();
}

void StoreScene::showMessage(Label* message) {
    // Both messages share one place: the newer one replaces the other.
    Label* other = message == notEnoughCoinsMessage ? notEnoughLevelMessage : notEnoughCoinsMessage;
    other->stopAllActions();
    other->setOpacity(0);
    message->stopAllActions();
    message->setOpacity(255);
    message->runAction(Sequence::create(
        {DelayTime::create(kMessageSeconds), FadeOut::create(kMessageFadeSeconds)}));
}

void StoreScene::play() {
    if (leaving_) return;
    if (engine::Scene* game = PlayStart::createGame()) {
        leaving_ = true;
        Stage::instance().replaceScene(game);
    }
}
