#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefVector.h"
#include "engine/core/Scene.h"
#include "scenes/StoreItem.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

class ExperienceDisplayer;

// The weapon store, shown before a run once the player owns a weapon: one weapon at a time with
// its picture, description, price and required user level; buy it with coins, equip one already
// owned, or play on into the game with the weapon equipped now.
class StoreScene : public engine::Scene {
public:
    static constexpr const char* kTablePath = "conf/StoreInfo.csv";
    static constexpr float kMessageSeconds = 4.0f;
    static constexpr float kMessageFadeSeconds = 2.0f;

    static StoreScene* createStoreScene();
    bool initStoreScene();

    void setupItemList();
    // Reads the table's text into the items (lines without a tab are skipped).
    void readItems(const std::string& table);
    // The item shown, null when the table has no line for it.
    StoreItem* getCurrentItem() const;
    void refreshDisplayedItem();

    void showPreviousItem();
    void showNextItem();
    void equipShownItem();
    void buyShownItem();
    void play();
    // Back to the island map without playing.
    void goBack();

    // What the shown item's panel says, for reading (the scene keeps them up to date).
    const engine::Sprite* getPriceTag() const { return priceTag_; }
    const engine::Sprite* getLevelIcon() const { return levelIcon_; }
    const engine::Label* getDescriptionLabel() const { return descriptionLabel_; }
    const engine::Label* getCoinsLabel() const { return coinsLabel_; }
    // Back to the map, for the tests that press or measure it.
    engine::Button* getHomeButton() const { return homeButton_; }

    // 1-based: the weapon code shown.
    std::int32_t currentIndex = 1;
    // The buttons a player (or the built-in one) presses.
    engine::Button* leftArrow = nullptr;
    engine::Button* rightArrow = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Button* playButton = nullptr;
    engine::RefVector<StoreItem> items;
    engine::Label* priceLabel = nullptr;
    engine::Label* notEnoughCoinsMessage = nullptr;
    engine::Label* notEnoughLevelMessage = nullptr;
    engine::Label* levelLabel = nullptr;

private:
    void showMessage(engine::Label* message);
    // Enough coins and a high enough user level for the weapon shown.
    bool canBuyShownItem() const;
    // The way through the store for a player who goes on without reading it: buy what can be
    // bought, equip, look at the next weapon, play.
    std::vector<engine::Button*> buttonsWorthPressing() const;

    engine::Size screenSize_;
    engine::Sprite* priceTag_ = nullptr;
    engine::Sprite* itemPicture_ = nullptr;
    engine::Sprite* levelIcon_ = nullptr;
    engine::Label* coinsLabel_ = nullptr;
    engine::Label* descriptionLabel_ = nullptr;
    ExperienceDisplayer* experienceDisplay_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Button* homeButton_ = nullptr;

    bool leaving_ = false;
};
