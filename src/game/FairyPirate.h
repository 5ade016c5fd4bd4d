#pragma once

#include <functional>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/core/Node.h"

namespace engine {
class Armature;
class ArmatureDisplay;
class ArmatureFactory;
}  // namespace engine

class GameScene;

// The pirate fairy who waits off screen to the right. At the end of an island her magic moves
// the run on; on a boss stage it heals the captain. A flight is a 4 s sequence of actions; the
// scene treats her as busy while she runs any action.
class FairyPirate : public engine::Node {
public:
    static constexpr float kFlightSeconds = 4.0f;
    static constexpr float kMagicAfterSeconds = 2.0f;

    static FairyPirate* createFairyPirate(GameScene* scene);
    bool initFairyPirate(GameScene* scene);

    void playFlyAnimation();
    void playMagicAnimation();
    void doIslandEndMagic();
    void doBossLvlMagic();
    // Flies in along two random curves, casts the magic in the middle of the screen (the
    // callback), and flies out to the right.
    void doMagic(std::function<void()> callback);
    // Stops a flight at once, before its callback if it has not come yet.
    void resetFairy();

    bool isFlying() const { return getNumberOfRunningActions() > 0; }

    engine::Vec2 homePosition;
    GameScene* scene = nullptr;
    engine::Armature* armature = nullptr;
    engine::ArmatureDisplay* armatureDisplay = nullptr;
    // Owned for her whole life; held by pointer so that the skeleton headers stay out of here.
    std::unique_ptr<engine::ArmatureFactory> factory;

    FairyPirate();

protected:
    ~FairyPirate() override;

private:
    // Builds her display from the animation files; false when they are missing.
    bool loadArmature();
    engine::Size screenSize() const;
};
