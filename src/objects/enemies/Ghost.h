#pragma once

#include "objects/enemies/BaseFlyingEnemy.h"

// Drifts left at the captain's height and bites; having no weak point, only shots kill it.
class Ghost : public BaseFlyingEnemy {
public:
    const char* kindName() const override { return "Ghost"; }
    static Ghost* createGhost(engine::Node* target);
    bool initGhost(engine::Node* target);
    void playDeathSound() override;
};
