#pragma once

#include "objects/enemies/BaseStalkerEnemy.h"

// Waits in the water like the crocodile and leaps once as the captain swings over it.
class Orca : public BaseStalkerEnemy {
public:
    const char* kindName() const override { return "Orca"; }
    static Orca* createOrca(engine::Node* target, float speed);
    virtual bool initOrca();
    void update(float dt) override { stalk(); }

protected:
    void onTakeOff() override;
};
