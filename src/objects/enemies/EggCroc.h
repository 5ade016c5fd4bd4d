#pragma once

#include "objects/enemies/BaseExplosiveEnemy.h"

// A crocodile egg floating on the sea; it explodes when the captain touches it.
class EggCroc : public BaseExplosiveEnemy {
public:
    const char* kindName() const override { return "EggCroc"; }
    static EggCroc* createEggCroc();
};
