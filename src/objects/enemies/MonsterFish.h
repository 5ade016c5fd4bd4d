#pragma once

#include "objects/enemies/LeapingFish.h"

// A toothy fish that keeps leaping out of the sea with a snap.
class MonsterFish : public LeapingFish {
public:
    static MonsterFish* createMonsterFish(engine::Node* target, float speed);
    bool initMonsterFish();

    MonsterFish(engine::Node* chased, float pace) : LeapingFish(chased, pace) {}

protected:
    void onLeap() override;
};
