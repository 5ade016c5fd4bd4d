#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

// One offer of the weapon store, a line of "conf/StoreInfo.csv".
class StoreItem : public engine::Ref {
public:
    static StoreItem* createStoreItem(int id, const std::string& name, int price,
                                      int requiredLevel);
    bool initStoreItem(int id, const std::string& name, int price, int requiredLevel);

    std::int32_t price = 0;
    std::int32_t requiredLevel = 0;
    // "images/Store/Items/item_<id>.png"
    std::string picture;
    // The localised text of "weapon<id>".
    std::string description;
    // The table's name column; not shown.
    std::string name;

    StoreItem() = default;
};
