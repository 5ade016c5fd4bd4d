#pragma once

#include "objects/enemies/LeapingFish.h"

// A toothy fish that keeps leaping out of the sea with a snap.
class MonsterFish : public LeapingFish {
public:
    const char* kindName() const override { return "MonsterFish"; }
    static MonsterFish* createMonsterFish(engine::Node* target, float speed);
    bool initMonsterFish();

protected:
    void onLeap() override;
};
