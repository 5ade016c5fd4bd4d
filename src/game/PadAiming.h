#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/core/Node.h"
#include "engine/input/Gamepad.h"

namespace engine {
class DrawNode;
class GamepadListener;
}  // namespace engine

// What the aiming mark works with: where the captain is, where the mark may go, and what the
// controller's buttons do. All in the play scene's space.
struct PadAimingSetup {
    std::function<engine::Vec2()> captainPosition;
    std::function<void(engine::Vec2 target)> throwAt;
    std::function<void()> strike;
    std::function<void()> pause;
    engine::Rect sea;  // the mark stays inside it
};

// A run played with a game controller: the left stick (or the D-pad) moves an aiming mark around
// the captain, within his reach, and A throws him at it; a flick of the right stick throws him
// straight that way; X or the right trigger strikes; pulling out the controller pauses the run.
// B and Start are left to the keys they stand for (Esc and P pause). Lives as a child of the
// play scene, so that it hears nothing while the run is paused and the pause menu takes the
// controller.
class PadAiming : public engine::Node {
public:
    // How far from the captain the mark may go (design units): about as far as a throw carries
    // him before the rope swings him round.
    static constexpr float kReach = 600.0f;
    // How fast a stick pushed all the way moves the mark (units a second).
    static constexpr float kMarkSpeed = 1100.0f;
    // A right stick pushed past this share of its travel is a flick; it throws once and must come
    // back under kFlickRearm before it throws again.
    static constexpr float kFlick = 0.85f;
    static constexpr float kFlickRearm = 0.4f;

    static PadAiming* createPadAiming(PadAimingSetup setup);
    bool initPadAiming(PadAimingSetup setup);

    void update(float dt) override;

    // Where the mark is now, in the play scene's space.
    engine::Vec2 getMark() const;
    // Whether the mark shows: once the controller has been used in this run.
    bool isMarkShown() const { return shown_; }

    PadAiming() = default;

private:
    bool onButton(engine::GamepadButton button, bool pressed);
    bool onStick(engine::GamepadStick stick, engine::Vec2 value);
    void clampOffset();
    void showMark();
    void drawMark(engine::DrawNode& node) const;

    PadAimingSetup setup_;
    engine::Vec2 offset_{260.0f, 220.0f};  // the mark from the captain: ahead and above
    bool flickArmed_ = true;
    bool shown_ = false;
    engine::DrawNode* mark_ = nullptr;
};
