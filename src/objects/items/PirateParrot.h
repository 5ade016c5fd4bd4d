#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "objects/BaseGameObject.h"

namespace engine {
class Armature;
class ArmatureDisplay;
class ArmatureFactory;
}  // namespace engine

// Brings a pickup into the level hanging from its feet: it hovers at its place, circles the
// shared loop, or crosses the screen, and flies off as soon as its load has been taken.
class PirateParrot : public BaseGameObject {
public:
    static PirateParrot* createPirateParrot();
    bool initPirateParrot();
    // The four loop points every parrot with a path circles, built once from the visible size.
    static std::vector<engine::Vec2> getPath();
    // The load is a child named "game_object" (a collectable) or of tag 8 (a weapon pickup).
    bool isCarrying() const;
    void update(float dt) override;
    // A hovering parrot waits for the captain to take its load: now and then it squawks, hops
    // and waggles the load, so that the player sees what the island is waiting for.
    void callForPickup();

    // A hovering parrot's first call comes after this long, the next ones this far apart.
    static constexpr float kFirstCallSeconds = 3.0f;
    static constexpr float kCallEverySeconds = 5.0f;

    std::int32_t pathIndex = 0;
    std::string path;
    engine::Size visibleSize;
    // Time spent hovering with the load, and when the next call is due.
    float hoverSeconds = 0.0f;
    float nextCallSeconds = kFirstCallSeconds;
    engine::Armature* armature = nullptr;
    engine::ArmatureDisplay* armatureDisplay = nullptr;
    // Held by pointer so that the skeleton headers stay out of this one.
    std::unique_ptr<engine::ArmatureFactory> factory;

    PirateParrot();

protected:
    ~PirateParrot() override;
};
