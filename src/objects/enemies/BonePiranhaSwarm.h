#pragma once

#include "objects/enemies/BaseSwarmEnemy.h"

// Four bone piranhas side by side that leap out of the sea one at a time.
class BonePiranhaSwarm : public BaseSwarmEnemy {
public:
    static BonePiranhaSwarm* createBonePiranhaSwarm();
    bool initBonePiranhaSwarm();

    static constexpr int kUnitCount = 4;
};
