#include "objects/items/PirateAngel.h"

#include "engine/skeleton/AnimationPlayer.h"
#include "engine/skeleton/ArmatureDisplay.h"

PirateAngel* PirateAngel::createPirateAngel() {
    return engine::createWith<PirateAngel>([](PirateAngel* angel) { return angel->initPirateAngel(); });
}

bool PirateAngel::initPirateAngel() {
    factory.loadSkeletonData("animations/PirateAngel_ske.json");
    factory.loadTextureAtlasData("animations/PirateAngel_tex.json");
    // Without its animation files the angel still rises, unseen, and removes itself.
    armatureDisplay = factory.buildArmatureDisplay("PirateAngel");
    if (armatureDisplay) {
        addChild(armatureDisplay);
        armatureDisplay->getAnimation()->play("fly", 0);
    }
    return true;
}
