/*
 * Wraps the coin and experience writes in one transaction, around the one addCoins opens.
 */
#include "data/LevelPayout.h"

#include "data/Inventory.h"
#include "data/UserProgress.h"
#include "engine/storage/Settings.h"

bool LevelPayout::pay(int coins, int points) {
    engine::Settings::Transaction step;
    Inventory::addCoins(coins);
    return UserProgress::addXP(points);
}
