#include "game/RopeSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Stage.h"
#include "engine/files/Device.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawNode.h"
#include "game/Captain.h"
#include "game/PlayLayers.h"
#include "game/RopeGeometry.h"

using namespace engine;

namespace {

// A body that only hangs and is hung from: it pushes nothing and reports nothing.
PhysicsBody* silentBox(Size size) {
    PhysicsBody* body = PhysicsBody::createBox(size);
    body->setCollisionBitmask(0);
    body->setContactTestBitmask(0);
    return body;
}

PhysicsBody* bodyOf(Node* node) {
    return static_cast<PhysicsBody*>(node->getPhysicsBody());
}

// The most rope the reel lets out: enough to take the captain from the mast to the far right of
// the sea. The edges of the screen stop him first in every other direction.
constexpr float kFullRope = 1250.0f;
// The segments hang along what holds him this much longer (a share, and units), so that they sag
// a little as a rope does and never pull against it.
constexpr float kRopeSag = 0.03f;
constexpr float kRopeSagUnits = 6.0f;

}  // namespace

RopeSystem::RopeSystem(Node& scene, PhysicsWorld* world, Sprite* anchorBoat, Size size, Vec2 origin)
    : scene_(scene), world_(world), boat(anchorBoat), visibleSize(size), visibleOrigin(origin) {}

Vec2 RopeGeometry::mastTopOffset(Size boat) {
    return Vec2{boat.width * 0.5f - kMastInset, boat.height * 0.5f - kMastInset};
}

int RopeGeometry::lineWidthPixels(int frameWidth) {
    return static_cast<int>(static_cast<float>(frameWidth) / 800.0f * 5.0f);
}

Vec2 RopeSystem::getMastTop() const {
    if (!boat) return Vec2{};
    return boat->getPosition() + RopeGeometry::mastTopOffset(boat->getContentSize());
}

void RopeSystem::setupRopeSystem() {
    const float maxSpeed = 2.0f * visibleSize.height;
    if (!boat) {
        // The scenery normally brings the boat; without it the rope still needs its anchor.
        boat = Sprite::create("images/Environment/boat.png");
        if (!boat) {
            boat = Sprite::create();
            boat->setContentSize(Size{500.0f, 400.0f});
        }
        boat->setPosition(visibleOrigin.x + boat->getContentSize().width / 2.0f - 20.0f,
                          visibleOrigin.y + boat->getContentSize().height / 2.0f);
        scene_.addChild(boat, play_layers::kBoat);
    }
    PhysicsBody* anchor = silentBox(boat->getContentSize());
    anchor->setDynamic(false);
    boat->setPhysicsBody(anchor);

    PhysicsWorld* world = world_;
    const Vec2 mastTop = getMastTop();
    float segmentHeight = 0.0f;
    Sprite* previous = nullptr;
    float y = mastTop.y;
    for (int i = 0; i < kRopeSegmentCount; ++i) {
        Sprite* segment = Sprite::create("images/Rope/rope.png");
        if (!segment) {
            segment = Sprite::create();
            segment->setContentSize(Size{8.0f, 24.0f});
        }
        segment->setVisible(false);
        const Size size = segment->getContentSize();
        segmentHeight = size.height;
        PhysicsBody* body = silentBox(size);
        body->setDynamic(true);
        body->setVelocityLimit(maxSpeed);
        body->setAngularVelocityLimit(100.0f);
        body->setMass(0.1f * size.width * size.height / 10.0f);
        segment->setPhysicsBody(body);
        segment->setPosition(mastTop.x, y);
        scene_.addChild(segment, play_layers::kPlay);
        ropeSegments.pushBack(segment);

        const Vec2 top{0.0f, segmentHeight / 6.0f};
        PhysicsJoint* joint = nullptr;
        if (previous) {
            // Between segments the rope can slacken, and the reel lengthens and shortens it.
            const Vec2 bottom{0.0f, -segmentHeight / 2.0f};
            const float apart =
                (previous->getPosition() + bottom).distance(segment->getPosition() + top);
            PhysicsJointLimit* between =
                PhysicsJointLimit::create(bodyOf(previous), body, bottom, top, 0.0f, apart);
            if (between) ropeJoints_.pushBack(between);
            joint = between;
        } else {
            joint = PhysicsJointDistance::create(
                anchor, body, RopeGeometry::mastTopOffset(boat->getContentSize()), top);
        }
        if (joint && world) {
            joint->setCollisionEnabled(false);
            world->addJoint(joint);
        }
        previous = segment;
        y -= 1.5f * segmentHeight;
    }
    ropeEnd = ropeSegments.back();

    ropeCanvas = DrawNode::create();
    scene_.addChild(ropeCanvas, play_layers::kPlay);
    // The line is built when a frame is drawn, not in the tick.
    ropeCanvas->setBuilder([this](DrawNode&) { drawRopeLine(); });

    anchor_ = anchor;
    segmentHeight_ = segmentHeight;
}

void RopeSystem::tieCaptain(Captain* tied) {
    captain = tied;
    if (!captain || !ropeEnd) return;
    const float maxSpeed = 2.0f * visibleSize.height;
    const float segmentHeight = segmentHeight_;
    PhysicsWorld* world = world_;
    captain->setPosition(ropeEnd->getPositionX() - 1.0f,
                         ropeEnd->getPositionY() - segmentHeight / 2.0f);
    if (PhysicsBody* body = bodyOf(captain)) {
        body->setVelocityLimit(maxSpeed);
        const Vec2 tie{0.0f, captain->getContentSize().height / 3.0f};
        PhysicsJointDistance* joint = PhysicsJointDistance::create(
            bodyOf(ropeEnd), body, Vec2{0.0f, -segmentHeight / 2.0f}, tie);
        if (joint && world) {
            joint->setCollisionEnabled(false);
            world->addJoint(joint);
        }
        setupRopeReel(anchor_, body, tie, segmentHeight);
    }
}

void RopeSystem::setupRopeReel(PhysicsBody* anchor, PhysicsBody* captainBody, Vec2 tie,
                               float segmentHeight) {
    // The rope as built, from the mast top to where the captain is tied: the tie at the mast
    // (h/6), each segment's two joint points (2h/3 apart), the joints between them and his own
    // joint, all in a line.
    ropeFixedPart_ = segmentHeight / 6.0f +
                     static_cast<float>(kRopeSegmentCount) * 2.0f * segmentHeight / 3.0f + tie.y;
    float between = 0.0f;
    for (PhysicsJointLimit* joint : ropeJoints_) between += joint->getMaxDistance();
    const float built = ropeFixedPart_ + between;
    // What holds him: as much rope as is out, mast top to tie, slack allowed. The segments hang
    // along it a little longer, so they sag as a rope does and never pull against it.
    ropeHold_ = PhysicsJointLimit::create(
        anchor, captainBody, RopeGeometry::mastTopOffset(boat->getContentSize()), tie, 0.0f, built);
    if (ropeHold_ && world_) {
        ropeHold_->setCollisionEnabled(false);
        world_->addJoint(ropeHold_.get());
    }
    // His centre keeps his chest's width inside every edge; the rope's end is a little above it.
    const float room = captain->getContentSize().width;
    ropeReel_ = RopeReel(built, kFullRope,
                         Rect{visibleOrigin.x + room, visibleOrigin.y + room,
                              visibleSize.width - 2.0f * room, visibleSize.height - 2.0f * room});
    ropeLength_ = 0.0f;
    payOutRope(built);
}

void RopeSystem::payOutRope(float length) {
    if (!ropeHold_ || ropeJoints_.empty() || std::fabs(length - ropeLength_) < 0.01f) return;
    ropeLength_ = length;
    ropeHold_->setMaxDistance(length);
    const float hanging = length * (1.0f + kRopeSag) + kRopeSagUnits;
    const float each =
        std::max(0.0f, (hanging - ropeFixedPart_) / static_cast<float>(ropeJoints_.size()));
    for (PhysicsJointLimit* joint : ropeJoints_) joint->setMaxDistance(each);
}

void RopeSystem::updateRopeSystem() {
    if (!ropeCanvas || ropeSegments.size() != kRopeSegmentCount || !captain) return;
    // The segments and the captain have moved: the next frame drawn builds the line again.
    ropeCanvas->markStale();
    PhysicsBody* body = bodyOf(captain);
    if (!body) return;
    Vec2 velocity = body->getVelocity();
    if (captain->getPositionY() > visibleSize.height && velocity.y > 0.0f) {
        velocity.y *= 0.9f;
        body->setVelocity(velocity);
    }
    if (ropeHold_) {
        const float dt = static_cast<float>(Stage::instance().getFrameInterval());
        payOutRope(ropeReel_.step(ropeHold_->getWorldAnchorA(), ropeHold_->getWorldAnchorB(),
                                  velocity, dt));
    }
}

void RopeSystem::drawRopeLine() {
    if (!ropeCanvas || ropeSegments.size() != kRopeSegmentCount || !captain) return;
    // The width is given in pixels of the device's frame; the canvas draws in design units.
    const float contentScale = Stage::instance().getContentScale();
    const float width = static_cast<float>(RopeGeometry::lineWidthPixels(Device::frameWidth())) /
                        (contentScale > 0.0f ? contentScale : 1.0f);
    const Color4F brown{126.0f / 255.0f, 97.0f / 255.0f, 58.0f / 255.0f, 1.0f};
    auto at = [this](int i) { return ropeSegments.at(static_cast<std::size_t>(i))->getPosition(); };

    bool odd = false;
    for (int i = 0; i < kRopeSegmentCount; ++i) {
        if (odd) {
            ropeCanvas->setLineWidth(width);
            const Vec2 start = i == 1 ? getMastTop() : at(i - 2);
            ropeCanvas->drawQuadBezier(start, at(i - 1), at(i), RopeGeometry::kCurveSegments,
                                       brown);
        }
        if (i == kRopeSegmentCount - 1) {
            ropeCanvas->setLineWidth(width);
            ropeCanvas->drawQuadBezier(at(i - 1), at(i), captain->getPosition(),
                                       RopeGeometry::kCurveSegments, brown);
        }
        odd = !odd;
    }
}
