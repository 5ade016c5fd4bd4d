#pragma once

#include "engine/base/RefVector.h"
#include "objects/enemies/BaseSwarmEnemy.h"

class Bat;

// Four bats swinging up and down as they fly left together; after one bite the whole flock
// flies up and away.
class BatFlock : public BaseSwarmEnemy {
public:
    const char* kindName() const override { return "BatFlock"; }
    static BatFlock* createBatFlock();
    bool initBatFlock();
    void update(float dt) override;
    void setCanAttack(bool value) override;

    float flySpeed = 0.0f;
    engine::RefVector<Bat> bats;

    static constexpr int kBatCount = 4;
};
