/*
 * Gives an enemy its skeletal figure, falling back to the guide picture, which must be added
 * beforehand because pictureOffset also measures it to centre the display.
 */
#include "objects/enemies/BaseAnimatedEnemy.h"

#include "engine/render/Sprite.h"
#include "engine/skeleton/ArmatureDisplay.h"

using namespace engine;

void BaseAnimatedEnemy::addArmature() {
    const EnemyKind::Armature& source = kind().armature;
    addArmature(source.file, source.name, source.firstAnimation);
}

void BaseAnimatedEnemy::addArmature(const std::string& fileStem, const std::string& armatureName,
                                    const std::string& firstAnimation) {
    const std::string base = "animations/" + fileStem;
    ArmatureDisplay* display = nullptr;
    // The atlas is loaded only after the skeleton loads, and the display is built only when both
    // succeed.
    if (factory.loadSkeletonData(base + "_ske.json") &&
        factory.loadTextureAtlasData(base + "_tex.json")) {
        display = factory.buildArmatureDisplay(armatureName);
    }
    // armatureDisplay is left unset on this path, so later playAnimation calls return without
    // effect and the guide stays the visible picture.
    if (!display) {
        if (getSpriteGuide()) getSpriteGuide()->setVisible(true);
        return;
    }
    armatureDisplay = display;
    armature = display->getArmature();
    display->setPosition(pictureOffset());
    addChild(display);
    playAnimation(firstAnimation, -1);
}

void BaseAnimatedEnemy::playAnimation(const std::string& name, int times) {
    if (!armatureDisplay || !armatureDisplay->getAnimation()) return;
    armatureDisplay->getAnimation()->play(name, times);
}
