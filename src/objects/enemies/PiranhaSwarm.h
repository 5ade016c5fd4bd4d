#pragma once

#include "objects/enemies/BaseSwarmEnemy.h"

// Four piranhas side by side that leap out of the sea one at a time.
class PiranhaSwarm : public BaseSwarmEnemy {
public:
    const char* kindName() const override { return "PiranhaSwarm"; }
    static PiranhaSwarm* createPiranhaSwarm();
    bool initPiranhaSwarm();

protected:
    // Everything but the kind of fish, shared with the bone piranhas' school.
    bool initSchool(BaseSwarmUnitEnemy* (*makeUnit)());
};
