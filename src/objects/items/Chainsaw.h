/*
 * A melee weapon with its own stats and attack sound.
 */
#pragma once

#include "objects/items/MeleeWeapon.h"

class Chainsaw : public MeleeWeapon {
public:
    static Chainsaw* createChainsaw();
    bool initChainsaw();
    void playAttackSound() override;
};
