#pragma once

#include "objects/enemies/LeapingFish.h"

// Keeps leaping out of the sea, sword first; its picture is its guide.
class SwordFish : public LeapingFish {
public:
    const char* kindName() const override { return "SwordFish"; }
    static SwordFish* createSwordFish(engine::Node* target, float speed);
    bool initSwordFish();
};
