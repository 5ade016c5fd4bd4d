#pragma once

#include "objects/enemies/BaseBossEnemy.h"

// The plant boss of level 3: spits out bone piranhas, lone bats and now and then a ghost,
// two at a time, and roars at every hit it survives.
class CarnivorePlant : public BaseBossEnemy {
public:
    const char* kindName() const override { return "CarnivorePlant"; }
    static CarnivorePlant* createCarnivorePlant(engine::Node* target);
    bool initCarnivorePlant(engine::Node* target);
    void update(float dt) override { updateBoss(dt); }
    void hurt(int damage) override;
    void throwProjectile() override;

protected:
    void startAttack(bool afterEntry) override;
    void playTaunt() override;
    void playDeath() override;
};
