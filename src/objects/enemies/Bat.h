#pragma once

#include "objects/enemies/BaseSwarmUnitEnemy.h"

// One bat of a flock, or a lone bat released by the carnivorous plant, which flies left by
// itself and, once spent or dead, up and away.
class Bat : public BaseSwarmUnitEnemy {
public:
    const char* kindName() const override { return "Bat"; }
    static Bat* createBat();
    bool initBat();
    void update(float dt) override;
    void playDeathSound() override;
};
