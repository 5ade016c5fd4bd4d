#pragma once

#include "objects/enemies/PiranhaSwarm.h"

// Four bone piranhas side by side that leap out of the sea one at a time: a piranha school of
// another kind of fish.
class BonePiranhaSwarm : public PiranhaSwarm {
public:
    const char* kindName() const override { return "BonePiranhaSwarm"; }
    static BonePiranhaSwarm* createBonePiranhaSwarm();
    bool initBonePiranhaSwarm();
};
