#pragma once

#include "data/WeaponCode.h"
#include "game/EventList.h"
#include "game/LevelResult.h"

// An island's objects are all served and dealt with.
struct IslandEnd {
    int level = 0;
    int island = 0;
    // The points awarded on this island since it began (or since the run restarted on it).
    int points = 0;
    // Island 5 ended: the level end follows instead of a next island.
    bool lastOfLevel = false;
};

// The changes of a run that other parts hear of. The play scene owns one list of each; a part
// or a test subscribes through GameScene::events().
struct RunEvents {
    EventList<IslandEnd> islandEnded;
    // The level's five islands are done; the result is what the level end pays.
    EventList<LevelResult> levelEnded;
    // The captain picked up a weapon lying on the field.
    EventList<WeaponCode> weaponTaken;
    // The captain's rum (energy) fell to Captain::kRumLowEnergy or below; the energy left.
    EventList<float> rumLow;
    // The player threw the captain (a touch on the sea that sent him flying).
    EventList<> thrown;
    // The player asked for a strike (the attack button or its key).
    EventList<> struck;
    // The captain's lives after a hurt, a heal or a restart.
    EventList<int> livesChanged;
};
