/*
 * Fills a store item's fields from its arguments and derives the picture path and the description
 * from the id, which is not itself stored here.
 */
#include "scenes/StoreItem.h"

#include "data/TolvanI18n.h"
#include "engine/base/FormatPath.h"
#include "ui/ShellKit.h"

StoreItem* StoreItem::createStoreItem(int id, const std::string& name, int price,
                                      int requiredLevel) {
    return engine::createWith<StoreItem>(
        [&](StoreItem* item) { return item->initStoreItem(id, name, price, requiredLevel); });
}

bool StoreItem::initStoreItem(int id, const std::string& itemName, int itemPrice,
                              int itemRequiredLevel) {
    name = itemName;
    price = itemPrice;
    requiredLevel = itemRequiredLevel;
    picture = engine::formatPath("images/Store/Items/item_%d.png", id);
    // For id 3 the text key is "weapon3". The text is looked up once, in the language current at
    // creation.
    description = TolvanI18n::tr("weapon" + std::to_string(id));
    return true;
}
