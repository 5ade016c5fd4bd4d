/*
 * Supplies the chainsaw's stats and picture to the shared melee setup, which also schedules its
 * updates, so createChainsaw need not.
 */
#include "objects/items/Chainsaw.h"

#include "engine/audio/SoundPlayer.h"

Chainsaw* Chainsaw::createChainsaw() {
    return engine::createWith<Chainsaw>([](Chainsaw* weapon) { return weapon->initChainsaw(); });
}

bool Chainsaw::initChainsaw() {
    return initMeleeWeapon({.code = WeaponChainsaw,
                            .damage = 3,
                            .scoreMultiplier = 3,
                            .picture = "images/Pirate/Weapons/chainsaw.png"});
}

// Replaces the random slash or stab of BaseWeapon.
void Chainsaw::playAttackSound() {
    engine::SoundPlayer::instance().playEffect("sounds/chainsaw.mp3");
}
