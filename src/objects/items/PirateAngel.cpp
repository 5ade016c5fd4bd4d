/*
 * Builds the animated ghost from its skeleton and texture files. Both are loaded into the factory
 * before the display is built from them.
 */
#include "objects/items/PirateAngel.h"

#include "engine/skeleton/AnimationPlayer.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "engine/skeleton/ArmatureFactory.h"

PirateAngel::PirateAngel() : factory(std::make_unique<engine::ArmatureFactory>()) {}

// Defined here, where ArmatureFactory is a complete type; the unique_ptr could not delete it in
// the header, which only declares it.
PirateAngel::~PirateAngel() = default;

PirateAngel* PirateAngel::createPirateAngel() {
    return engine::createWith<PirateAngel>(
        [](PirateAngel* angel) { return angel->initPirateAngel(); });
}

bool PirateAngel::initPirateAngel() {
    if (!factory) return false;
    factory->loadSkeletonData("animations/PirateAngel_ske.json");
    factory->loadTextureAtlasData("animations/PirateAngel_tex.json");
    // Without its animation files the angel still rises, unseen, and removes itself.
    armatureDisplay = factory->buildArmatureDisplay("PirateAngel");
    if (armatureDisplay) {
        addChild(armatureDisplay);
        armatureDisplay->getAnimation()->play("fly", 0);
    }
    return true;
}
