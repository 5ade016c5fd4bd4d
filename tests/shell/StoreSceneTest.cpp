// The weapon store: its table, what each offer shows, buying, equipping and the two messages.
#include "ShellFixture.h"
#include "data/Inventory.h"
#include "data/IslandInfo.h"
#include "data/LevelsInfo.h"
#include "data/ObjectInfo.h"
#include "data/SequenceInfo.h"
#include "data/UserProgress.h"
#include "engine/files/AssetFiles.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/GameScene.h"
#include "scenes/StoreScene.h"

using namespace shelltest;

namespace {

constexpr engine::Color4B kWhite{255, 255, 255, 255};

class StoreSceneTest : public ShellTest {
protected:
    // Unlocks the weapon before equipping it and fills the purse before the scene is built. The
    // data folder is fresh for each test, so the coins passed in are the whole purse. The tick
    // lets the new scene run once before a test reads it.
    StoreScene* openStore(int equipped, int coins = 0) {
        Inventory::unlockWeapon(equipped);
        Inventory::equipWeapon(equipped);
        Inventory::addCoins(coins);
        StoreScene* store = show(StoreScene::createStoreScene());
        ticks(1);
        return store;
    }
    // Accepts a band of strong reds, not one exact shade. White fails it, since its green and blue
    // are 255.
    static bool isRed(engine::Color4B c) { return c.r > 200 && c.g < 80 && c.b < 80; }
    // Brings the store to the offer of a weapon code.
    void page(StoreScene* store, int code) {
        // A bounded number of taps: an arrow that does nothing fails here instead of tapping for
        // ever.
        for (int taps = 0; taps < 16 && store->currentIndex < code; ++taps) tap(store->rightArrow);
        for (int taps = 0; taps < 16 && store->currentIndex > code; ++taps) tap(store->leftArrow);
        // The loops end silently after 16 taps, so a stuck arrow is reported here. At most one of
        // them does any work, depending on which side of the wanted code the store opened.
        EXPECT_EQ(store->currentIndex, code) << "the arrows never brought the offer up";
    }
};

TEST_F(StoreSceneTest, TheShippedTableHoldsFiveOffersInWeaponOrder) {
    StoreScene* store = openStore(1);
    ASSERT_EQ(store->items.size(), 5u);
    for (int i = 1; i <= 5; ++i) {
        // Weapon codes start at 1 and the list at 0, so weapon i is at i - 1 and the one before it
        // at i - 2. Prices must rise strictly, while neighbours may ask for the same level.
        StoreItem* item = store->items[i - 1];
        EXPECT_EQ(item->picture, "images/Store/Items/item_" + std::to_string(i) + ".png");
        EXPECT_TRUE(engine::AssetFiles::exists(item->picture)) << item->picture;
        EXPECT_FALSE(item->description.empty());
        if (i > 1) {
            EXPECT_GT(item->price, store->items[i - 2]->price);
            EXPECT_GE(item->requiredLevel, store->items[i - 2]->requiredLevel);
        }
    }
}

// The coins a level's chests can pay, from the shipped level tables.
int chestCoins(int level) {
    int coins = 0;
    for (int island = 1; island <= 5; ++island) {
        // Islands without an entry in the tables are skipped. Each chest adds 5 coins, so three
        // chests on a level make 15.
        IslandInfo* info =
            LevelsInfo::getLevelInfo(std::to_string(level) + "-" + std::to_string(island));
        if (!info) continue;
        for (SequenceInfo* sequence : info->sequences) {
            for (ObjectInfo* object : sequence->objects) {
                if (object->type == "chest") coins += 5;
            }
        }
    }
    return coins;
}

TEST_F(StoreSceneTest, TheFirstWeaponToBuyTakesAboutTwoLevelsOfCoins) {
    StoreScene* store = openStore(1);
    const int first = chestCoins(1);
    const int second = chestCoins(2);
    // With no chests on level 1, the lower bound below would hold for any positive price and prove
    // nothing.
    ASSERT_GT(first, 0);
    // The pump is found on the first island; the sword is the first weapon to buy.
    EXPECT_GT(store->items[1]->price, first);
    // Together the two bounds put the price above one level's chests and within two. With 30 and
    // 40 coins, for instance, prices from 31 to 70 would pass.
    EXPECT_LE(store->items[1]->price, first + second);
    // User level 3 takes 23 points, well within what the first level scores.
    EXPECT_LE(store->items[1]->requiredLevel, 3);
}

TEST_F(StoreSceneTest, LinesWithoutATabAreSkippedAndColumnsAreReadFromTheirStart) {
    StoreScene* store = openStore(1);
    // The header has spaces instead of tabs, so it is dropped like the broken and the empty line.
    // The carriage return after the 4 must not spoil the level, and "abc" and the empty last
    // column both read as 0. The new list replaces the shipped five offers.
    store->readItems("id name price level\n3\tpistol\t70\t4\r\nbroken line\n\n7\tx\tabc\t\n");
    ASSERT_EQ(store->items.size(), 2u);
    EXPECT_EQ(store->items[0]->name, "pistol");
    EXPECT_EQ(store->items[0]->price, 70);
    EXPECT_EQ(store->items[0]->requiredLevel, 4);
    // The picture follows the code in the first column, 3, and not the offer's place in the list.
    EXPECT_EQ(store->items[0]->picture, "images/Store/Items/item_3.png");
    EXPECT_EQ(store->items[1]->price, 0);
    EXPECT_EQ(store->items[1]->requiredLevel, 0);
}

TEST_F(StoreSceneTest, OpensOnTheEquippedPistolGreenAndWithoutABuyButton) {
    StoreScene* store = openStore(3);
    // The index is the weapon code and counts from 1, so its description is found at items[2]
    // below.
    EXPECT_EQ(store->currentIndex, 3);
    EXPECT_TRUE(store->acceptButton->isVisible());
    // Visible but disabled is how the store marks the weapon being carried. An owned weapon that
    // is not carried has the same button enabled.
    EXPECT_FALSE(store->acceptButton->isEnabled());
    EXPECT_EQ(store->acceptButton->getPictureSprite()->getTexture()->getName(),
              "images/Store/acceptButtonGreen.png");
    EXPECT_FALSE(store->buyButton->isVisible());
    EXPECT_FALSE(store->getPriceTag()->isVisible());
    EXPECT_FALSE(store->getLevelIcon()->isVisible());
    EXPECT_EQ(store->getDescriptionLabel()->getString(), store->items[2]->description);
}

TEST_F(StoreSceneTest, TheArrowsStopAtTheFirstAndTheLastOffer) {
    StoreScene* store = openStore(1);
    EXPECT_FALSE(store->leftArrow->isVisible());
    EXPECT_TRUE(store->rightArrow->isVisible());
    page(store, 5);
    EXPECT_EQ(store->currentIndex, 5);
    EXPECT_FALSE(store->rightArrow->isVisible());
    EXPECT_TRUE(store->leftArrow->isVisible());
    // Going from offer 1 to 5 takes four taps with one sound each. A sound played on opening the
    // store would break this count too.
    EXPECT_EQ(engine::SoundPlayer::instance().playedEffects().size(), 4u);
}

TEST_F(StoreSceneTest, EquippingAnOwnedWeaponTurnsItsButtonGreen) {
    // Owned but not carried: openStore equips weapon 1 afterwards, which leaves weapon 4 ready to
    // be equipped.
    Inventory::unlockWeapon(4);
    StoreScene* store = openStore(1);
    page(store, 4);
    EXPECT_TRUE(store->acceptButton->isEnabled());
    tap(store->acceptButton);
    EXPECT_EQ(Inventory::getCurrentWeapon(), 4);
    EXPECT_FALSE(store->acceptButton->isEnabled());
}

TEST_F(StoreSceneTest, TooFewCoinsShowTheCoinsMessageForFourSecondsThenFadeItOverTwo) {
    StoreScene* store = openStore(1, 5);
    page(store, 2);
    EXPECT_TRUE(isRed(store->priceLabel->getTextColor()));
    tap(store->buyButton);
    // A refused purchase shows just one of the two messages and leaves both the coins and the
    // ownership as they were.
    EXPECT_EQ(store->notEnoughCoinsMessage->getOpacity(), 255);
    EXPECT_EQ(store->notEnoughLevelMessage->getOpacity(), 0);
    EXPECT_EQ(Inventory::getCurrentCoins(), 5);
    EXPECT_FALSE(Inventory::isWeaponUnlocked(2));
    seconds(3.9f);
    EXPECT_EQ(store->notEnoughCoinsMessage->getOpacity(), 255);
    // This makes 5.0 s since the press: the 4 s wait is over and about half of the 2 s fade has
    // run, so the opacity must lie strictly between its ends.
    seconds(1.1f);
    const int fading = store->notEnoughCoinsMessage->getOpacity();
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 255);
    // At 6.05 s the wait and the fade, 4 + 2 s, are both over.
    seconds(1.05f);
    EXPECT_EQ(store->notEnoughCoinsMessage->getOpacity(), 0);
}

TEST_F(StoreSceneTest, ASecondPressRestartsTheMessagesWait) {
    StoreScene* store = openStore(1);
    page(store, 2);
    tap(store->buyButton);
    // Still inside the first wait, so the message is at full strength when the second press comes.
    seconds(3.0f);
    tap(store->buyButton);
    seconds(3.9f);  // 6.9 s after the first press: the first wait alone would be fading
    EXPECT_EQ(store->notEnoughCoinsMessage->getOpacity(), 255);
}

TEST_F(StoreSceneTest, EnoughCoinsButTooLowALevelShowsTheLevelMessage) {
    // 500 coins cover even the dearest offer, so its price is white and the level is the only
    // thing in the way.
    StoreScene* store = openStore(1, 500);
    page(store, 5);
    EXPECT_EQ(store->priceLabel->getTextColor(), kWhite);
    EXPECT_TRUE(isRed(store->levelLabel->getTextColor()));
    tap(store->buyButton);
    EXPECT_EQ(store->notEnoughLevelMessage->getOpacity(), 255);
    EXPECT_EQ(store->notEnoughCoinsMessage->getOpacity(), 0);
    EXPECT_EQ(Inventory::getCurrentCoins(), 500);
}

TEST_F(StoreSceneTest, APurchasePaysAndEquipsAtOnce) {
    // Enough experience to meet the level of offer 2, so that the purchase depends on the coins
    // alone.
    UserProgress::addXP(1000);
    StoreScene* store = openStore(1, 100);
    page(store, 2);
    // Read from the table, so the test survives a new price as long as 100 coins still cover it.
    // At a price of 60, the purse and its label would both have to show 40.
    const int price = store->items[1]->price;
    EXPECT_EQ(store->levelLabel->getTextColor(), kWhite);
    tap(store->buyButton);
    EXPECT_EQ(Inventory::getCurrentCoins(), 100 - price);
    EXPECT_EQ(store->getCoinsLabel()->getString(), std::to_string(100 - price));
    EXPECT_EQ(Inventory::getCurrentWeapon(), 2);
    // From here the offer must look just as it does when the store opens on a carried weapon: no
    // price, no buy button, and a disabled accept button.
    EXPECT_FALSE(store->buyButton->isVisible());
    EXPECT_FALSE(store->getPriceTag()->isVisible());
    EXPECT_TRUE(store->acceptButton->isVisible());
    EXPECT_FALSE(store->acceptButton->isEnabled());
}

TEST_F(StoreSceneTest, PlayReplacesTheStoreByTheGame) {
    StoreScene* store = openStore(1);
    // The touch is sent in two halves, not as a tap, because the shrunken button can only be seen
    // between press and release.
    host().touch(engine::TouchPhase::Began, store->playButton->getWorldPosition());
    EXPECT_FLOAT_EQ(store->playButton->getScale(), 0.9f);
    host().touch(engine::TouchPhase::Ended, store->playButton->getWorldPosition());
    EXPECT_FLOAT_EQ(store->playButton->getScale(), 1.0f);
    // The change of scene needs a tick to take effect. The store pointer must not be used after
    // it, as the count of one scene shows that the store was replaced and not merely covered.
    ticks(1);
    EXPECT_NE(runningAs<GameScene>(), nullptr);
    EXPECT_EQ(sceneCount(), 1u);
}

}  // namespace
