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
    // Loads the kind's armature files ("animations/<file>_ske.json" and "_tex.json"), adds the
    // display of its armature centred on the enemy and plays its first animation forever.
    // Without the files the guide picture is shown instead, so the enemy still looks like itself.
    void addArmature();
    void addArmature(const std::string& fileStem, const std::string& armatureName,
                     const std::string& firstAnimation);
};
