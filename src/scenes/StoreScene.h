#pragma once

#include <cstdint>
#include <string>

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

    // 1-based: the weapon code shown.
    std::int32_t currentIndex = 1;
    engine::Size screenSize;
    engine::Button* leftArrow = nullptr;
    engine::Button* rightArrow = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Sprite* priceTag = nullptr;
    engine::Sprite* itemPicture = nullptr;
    engine::Sprite* levelIcon = nullptr;
    engine::RefVector<StoreItem> items;
    engine::Label* coinsLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    engine::Label* notEnoughCoinsMessage = nullptr;
    engine::Label* notEnoughLevelMessage = nullptr;
    engine::Label* levelLabel = nullptr;
    ExperienceDisplayer* experienceDisplay = nullptr;
    engine::Sprite* background = nullptr;
    engine::Button* playButton = nullptr;
    engine::Button* homeButton = nullptr;

private:
    void showMessage(engine::Label* message);

    bool leaving_ = false;
};
