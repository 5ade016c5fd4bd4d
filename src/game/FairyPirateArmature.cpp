// The fairy's skeletal animation. Kept apart from her flight, which is made of actions: the
// skeleton and action headers are not included together.
#include "engine/audio/SoundPlayer.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "engine/skeleton/ArmatureFactory.h"
#include "game/FairyPirate.h"

FairyPirate::FairyPirate() : factory(std::make_unique<engine::ArmatureFactory>()) {}

FairyPirate::~FairyPirate() = default;

bool FairyPirate::loadArmature() {
    if (!factory) return false;
    factory->loadSkeletonData("animations/FairyPirate_ske.json");
    factory->loadTextureAtlasData("animations/FairyPirate_tex.json");
    armatureDisplay = factory->buildArmatureDisplay("Fairy");
    if (!armatureDisplay) return false;
    armature = armatureDisplay->getArmature();
    addChild(armatureDisplay);
    return true;
}

void FairyPirate::playFlyAnimation() {
    if (armatureDisplay) armatureDisplay->getAnimation()->play("fly", 0);
}

void FairyPirate::playMagicAnimation() {
    if (armatureDisplay) armatureDisplay->getAnimation()->play("magic", 1);
    engine::SoundPlayer::instance().playEffect("sounds/burp.mp3");
}
