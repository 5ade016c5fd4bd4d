#pragma once

#include <cstdint>
#include <string>

#include "objects/enemies/BaseAnimatedEnemy.h"

namespace engine {
class Sprite;
}

// Throws physics projectiles at the captain.
class BaseRangedEnemy : public BaseAnimatedEnemy {
public:
    // A dynamic picture in the running scene at depth 5 that hurts the captain whenever it begins
    // to touch him and flies on out of sight. Returns it (null when the picture is missing).
    engine::Sprite* throwProjectile(const std::string& imagePath, engine::Vec2 from,
                                    engine::Vec2 velocity);

    std::int32_t throwing = 0;
    float throwTimer = 0.0f;
    engine::Size visibleSize;
};
