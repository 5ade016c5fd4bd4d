#pragma once

#include "objects/enemies/BaseExplosiveEnemy.h"

// A sea mine drifting with the sea; it explodes when the captain touches it.
class Mine : public BaseExplosiveEnemy {
public:
    const char* kindName() const override { return "Mine"; }
    static Mine* createMine();
    // A mine has no voice: the explosion says it all.
    void playDeathSound() override {}
};
