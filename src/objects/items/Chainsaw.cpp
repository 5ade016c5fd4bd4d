#include "objects/items/Chainsaw.h"

#include "engine/audio/SoundPlayer.h"

Chainsaw* Chainsaw::createChainsaw() {
    return engine::createWith<Chainsaw>([](Chainsaw* weapon) { return weapon->initChainsaw(); });
}

bool Chainsaw::initChainsaw() {
    weaponCode = WeaponChainsaw;
    damage = 3;
    scoreMultiplier = 3;
    loadWeaponPicture("images/Pirate/Weapons/chainsaw.png");
    return initMeleeWeapon();
}

void Chainsaw::playAttackSound() {
    engine::SoundPlayer::instance().playEffect("sounds/chainsaw.mp3");
}
