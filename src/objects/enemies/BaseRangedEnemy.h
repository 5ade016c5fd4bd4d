#pragma once

#include <cstdint>
#include <string>

#include "objects/enemies/BaseAnimatedEnemy.h"

namespace engine {
class Sprite;
}

class ThrownObjectField;

// Throws physics projectiles at the captain. It stays where it stands until it is killed, or
// until it withdraws.
class BaseRangedEnemy : public BaseAnimatedEnemy {
public:
    // Gives up the fight: throws no more, slides back out beyond the right edge the way it came
    // and is marked for deletion there. Nothing happens to one that is dead or already leaving.
    void withdraw();
    // A hit on the way out still kills it: it falls instead of sliding on.
    void kill() override;

    // Where its projectiles go, given by its maker; without one they go into the scene it
    // stands in, at the level objects' depth.
    void setThrownObjectField(ThrownObjectField* field) { thrownField_ = field; }
    // A dynamic picture on the play field that hurts the captain whenever it begins to touch him
    // and flies on out of sight. Returns it (null when the picture is missing or the enemy is on
    // no field).
    engine::Sprite* throwProjectile(const std::string& imagePath, engine::Vec2 from,
                                    engine::Vec2 velocity);

    bool withdrawing = false;
    std::int32_t throwing = 0;
    float throwTimer = 0.0f;
    engine::Size visibleSize;

private:
    ThrownObjectField* thrownField_ = nullptr;
};
