#pragma once

#include "objects/enemies/BaseBossEnemy.h"

// The snowman boss of level 2: throws snowballs, and a flurry of four when his life is exactly
// 5 or 1; laughs at every hit he survives.
class Snowman : public BaseBossEnemy {
public:
    const char* kindName() const override { return "Snowman"; }
    static Snowman* createSnowman();
    bool initSnowman();
    void update(float dt) override { updateBoss(dt); }
    void hurt(int damage) override;
    void throwProjectile() override;
    void attack();

protected:
    void startAttack(bool) override { attack(); }
    void playTaunt() override;
    void playDeath() override;
};
