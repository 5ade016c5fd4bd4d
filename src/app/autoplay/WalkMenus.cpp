// The built-in player's way through the menu scenes: story, map, store, level end.
#include "app/LoadingScene.h"
#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/ButtonFinder.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/UserProgress.h"
#include "engine/ui/Button.h"
#include "scenes/IntroScene.h"
#include "scenes/LevelEndScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/StoreItem.h"
#include "scenes/StoreScene.h"

namespace autoplay {

namespace {

// Enough taps to look at every weapon, buy and equip; then the player goes to play.
constexpr int kStoreTapLimit = 20;
// How long the player looks at a screen it does not know before pressing something.
constexpr long long kUnknownSceneWait = 240;

}  // namespace

void Autoplayer::walkMenus(engine::Scene* scene) {
    if (!dynamic_cast<StoreScene*>(scene)) storeTaps_ = 0;

    if (auto* loading = dynamic_cast<LoadingScene*>(scene)) {
        pressButton(loading->nextButton);
        return;
    }
    if (auto* story = dynamic_cast<IntroScene*>(scene)) {
        // Every slide, then on.
        if (isPressable(story->nextArrow)) {
            pressButton(story->nextArrow);
        } else {
            pressButton(story->leaveButton);
        }
        return;
    }
    if (auto* map = dynamic_cast<LevelSelectionScene*>(scene)) {
        if (map->isSailing()) return;
        const int level = LevelManager::getCurrentLevel();
        if (map->displayedLevel < level && isPressable(map->rightArrow)) {
            pressButton(map->rightArrow);
            return;
        }
        if (map->displayedLevel > level && isPressable(map->leftArrow)) {
            pressButton(map->leftArrow);
            return;
        }
        // The current island, else the furthest one open.
        const int island = LevelManager::getCurrentIsland();
        engine::Button* chosen = nullptr;
        if (island >= 1 && island <= static_cast<int>(map->islandButtons.size()) &&
            isPressable(map->islandButtons[static_cast<std::size_t>(island - 1)])) {
            chosen = map->islandButtons[static_cast<std::size_t>(island - 1)];
        }
        for (std::size_t i = 0; !chosen && i < map->islandButtons.size(); ++i) {
            engine::Button* b = map->islandButtons[map->islandButtons.size() - 1 - i];
            if (isPressable(b)) chosen = b;
        }
        if (chosen) {
            pressButton(chosen);
        } else {
            pressAnyButton(scene);
        }
        return;
    }
    if (auto* store = dynamic_cast<StoreScene*>(scene)) {
        ++storeTaps_;
        StoreItem* item = store->getCurrentItem();
        if (storeTaps_ < kStoreTapLimit && item) {
            const bool affordable = Inventory::getCurrentCoins() >= item->price &&
                                    UserProgress::getUserLevel() >= item->requiredLevel;
            if (isPressable(store->buyButton) && affordable) {
                pressButton(store->buyButton);
                return;
            }
            if (isPressable(store->acceptButton)) {
                // The weapons further right are the better ones: equip as we go.
                pressButton(store->acceptButton);
                return;
            }
            if (isPressable(store->rightArrow)) {
                pressButton(store->rightArrow);
                return;
            }
        }
        pressButton(store->playButton);
        return;
    }
    if (auto* levelEnd = dynamic_cast<LevelEndScene*>(scene)) {
        pressButton(levelEnd->getNextButton());
        return;
    }
    // A screen this player does not know: after a while, the rightmost button.
    if (sceneTicks_ > kUnknownSceneWait) pressAnyButton(scene);
}

}  // namespace autoplay
