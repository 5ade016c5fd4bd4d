#pragma once

#include <functional>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/core/Node.h"
#include "game/EventList.h"

namespace engine {
class Armature;
class ArmatureDisplay;
class ArmatureFactory;
}  // namespace engine

// The pirate fairy who waits off screen to the right. At the end of an island her magic moves
// the run on; on a boss stage it heals the captain. She knows nothing of the run: her magic is
// told as an event (islandMagicCast, healingCast), which the play scene hears. A flight is a 4 s
// sequence of actions; the scene treats her as busy while she runs any action.
class FairyPirate : public engine::Node {
public:
    static constexpr float kFlightSeconds = 4.0f;
    static constexpr float kMagicAfterSeconds = 2.0f;

    // screen: the visible size she flies across (the Stage's when empty).
    static FairyPirate* createFairyPirate(engine::Size screen = {});
    bool initFairyPirate(engine::Size screen);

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

    // Where she waits between flights; she is put there at once.
    void setHome(engine::Vec2 home);
    engine::Vec2 getHome() const { return homePosition; }

    // Her magic at an island's end is cast: the run moves on to its next island.
    EventList<> islandMagicCast;
    // Her magic on a boss stage is cast: the captain is healed.
    EventList<> healingCast;

    engine::Armature* armature = nullptr;
    engine::ArmatureDisplay* armatureDisplay = nullptr;
    // Owned for her whole life; held by pointer so that the skeleton headers stay out of here.
    std::unique_ptr<engine::ArmatureFactory> factory;

    FairyPirate();

protected:
    ~FairyPirate() override;

private:
    engine::Vec2 homePosition;
    engine::Size screen_;

    // Builds her display from the animation files; false when they are missing.
    bool loadArmature();
    engine::Size screenSize() const;
};
