#pragma once

#include "objects/enemies/BaseAnimatedEnemy.h"

// Flies left while following the captain's height; never dives into the sea while it can bite.
class BaseFlyingEnemy : public BaseAnimatedEnemy {
public:
    void fly();
    // The lowest it flies while it can bite: what can be hit stays above the front wave.
    float lowestHeight() const;
    void update(float dt) override { fly(); }

private:
    float floor_ = -1.0f;  // lowestHeight, once known
};
