#pragma once

#include <string>

#include "engine/skeleton/ArmatureFactory.h"
#include "objects/enemies/BaseEnemy.h"

namespace engine {
class Armature;
class ArmatureDisplay;
}  // namespace engine

// An enemy drawn by a skeletal armature of its own factory, moving left by speed units per frame.
class BaseAnimatedEnemy : public BaseEnemy {
public:
    // Plays an animation on the display; nothing when the armature could not be built.
    void playAnimation(const std::string& name, int times);

    float speed = 0.0f;
    engine::Armature* armature = nullptr;
    engine::ArmatureDisplay* armatureDisplay = nullptr;
    engine::ArmatureFactory factory;

protected:
    // Loads "animations/<fileStem>_ske.json" and "_tex.json", adds the display of armatureName
    // centred on the enemy and plays firstAnimation forever. Without the files the guide picture
    // is shown instead, so the enemy still looks like itself.
    void addArmature(const std::string& fileStem, const std::string& armatureName,
                     const std::string& firstAnimation);
};
