#pragma once

#include "objects/enemies/BaseBouncingEnemy.h"

// What the swordfish and the monster fish share: a leap that turns the fish over from 45 to
// -45 degrees, and no second rest once spent: it falls through the surface and is gone.
class LeapingFish : public BaseBouncingEnemy {
public:
    void update(float dt) override;

protected:
    // Bodies, start and tilt; the caller has set the guide and the kind's armature.
    void setupFish();
    virtual void onLeap() {}
};
