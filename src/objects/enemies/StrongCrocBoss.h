#pragma once

#include "objects/enemies/BaseBossEnemy.h"

// The crocodile boss of level 1: throws baby crocodiles at the captain and cries when hit.
class StrongCrocBoss : public BaseBossEnemy {
public:
    const char* kindName() const override { return "StrongCrocBoss"; }
    static StrongCrocBoss* createStrongCrocBoss();
    bool initStrongCrocBoss();
    void update(float dt) override { updateBoss(dt); }
    void hurt(int damage) override;
    void throwProjectile() override;

protected:
    void startAttack(bool afterEntry) override;
    void playTaunt() override;
    void playDeath() override;
};
