#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/render/Sprite.h"
#include "game/RopeReel.h"

namespace engine {
class DrawNode;
class Node;
class PhysicsBody;
class PhysicsJointLimit;
class PhysicsWorld;
}  // namespace engine

class Captain;

// The rope and the reel: segments hanging from the boat's mast top, the captain tied to the last
// one, the hold that keeps him as far as the reel lets out, and the line drawn through them.
class RopeSystem {
public:
    static constexpr int kRopeSegmentCount = 15;

    // scene: where the segments and the line go; boat: the rope's anchor (null: one is made).
    RopeSystem(engine::Node& scene, engine::PhysicsWorld* world, engine::Sprite* anchorBoat,
               engine::Size size, engine::Vec2 origin);

    // Hangs the segments from the mast top and adds the canvas that draws the line.
    void setupRopeSystem();
    // Ties the captain (already in the scene) to the rope's end and sets up the reel.
    void tieCaptain(Captain* tied);
    // Marks the line stale and holds the captain below the top of the screen; every tick.
    void updateRopeSystem();
    // Draws the line into the canvas, from the mast top through the segments to the captain;
    // the canvas calls it when a frame is drawn.
    void drawRopeLine();
    // A throw or a blow: the reel lets the rope run out with him.
    void release() { ropeReel_.release(); }

    // Where the rope is tied: the top of the boat's mast, in scene coordinates.
    engine::Vec2 getMastTop() const;
    // How much rope is out now, from the mast top to where the captain hangs on it.
    float getRopeLength() const { return ropeLength_; }
    const RopeReel& getRopeReel() const { return ropeReel_; }
    // What the rope is made of, to look at: the canvas its line is drawn in, the boat it is tied
    // to, its segments from the mast down and the last of them, which the captain hangs on.
    engine::DrawNode* getRopeCanvas() const { return ropeCanvas; }
    engine::Sprite* getBoat() const { return boat; }
    engine::Sprite* getRopeEnd() const { return ropeEnd; }
    const engine::RefVector<engine::Sprite>& getRopeSegments() const { return ropeSegments; }

private:
    void setupRopeReel(engine::PhysicsBody* anchor, engine::PhysicsBody* captainBody,
                       engine::Vec2 tie, float segmentHeight);
    void payOutRope(float length);

    engine::Node& scene_;
    engine::PhysicsWorld* world_;
    engine::Sprite* boat;
    engine::Size visibleSize;
    engine::Vec2 visibleOrigin;
    Captain* captain = nullptr;
    engine::PhysicsBody* anchor_ = nullptr;
    float segmentHeight_ = 0.0f;
    engine::DrawNode* ropeCanvas = nullptr;
    engine::Sprite* ropeEnd = nullptr;
    engine::RefVector<engine::Sprite> ropeSegments;
    // The joints between the segments, which the reel lengthens and shortens with the rope.
    engine::RefVector<engine::PhysicsJointLimit> ropeJoints_;
    RopeReel ropeReel_;
    float ropeLength_ = 0.0f;
    // What of the segments' line keeps its length: the ties at both ends and the segments.
    float ropeFixedPart_ = 0.0f;
    engine::RefPtr<engine::PhysicsJointLimit> ropeHold_;
};
