/*
 * Builds a chain of jointed bodies under a movable anchor and offers the motions that disturb it,
 * leaving the physics steps to the caller. build() comes first: it fills the pointers that
 * moveBoat() and throwCaptain() follow, and stores the home position from which the sway is
 * computed. Nodes go into the scene and joints into the world; the rig keeps plain pointers and
 * frees nothing, so it must not be used after they are gone.
 */
#pragma once

// The captain on his rope as the game builds it: a boat that heaves and rolls, 15 light box
// segments on distance joints, a heavy circle at the end with three limbs on pins. Shared by
// the physics tests and the physics benchmark.

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"

struct PhysicsRopeRig {
    struct Sizes {
        engine::Size rope{5, 27};  // a segment of a tenth of its material mass: 1.35
        engine::Size boat{420, 300};
        engine::Size chest{100, 120};
        engine::Size arm{40, 70};
        engine::Size leg{35, 80};
        float visibleHeight = 1080;
    };

    // Set before build(), which shapes the bodies from it. The boat's height and visibleHeight are
    // read again by the later motions, so changing them afterwards alters heave and throw but not
    // the bodies.
    Sizes sizes;
    engine::Node* boat = nullptr;
    std::vector<engine::Node*> segments;
    engine::Node* captain = nullptr;
    engine::PhysicsBody* captainBody = nullptr;
    // Sixteen after build(): index 0 ties the boat to the first segment, 1 to 14 tie neighbouring
    // segments, 15 ties the last segment to the captain.
    std::vector<engine::PhysicsJointDistance*> ropeJoints;  // mast to captain, in order
    std::vector<engine::PhysicsJointPin*> limbPins;
    engine::Vec2 boatHome;
    float elapsed = 0.0f;

    static engine::PhysicsBody* box(engine::Size size, engine::PhysicsMaterial material = {}) {
        return engine::PhysicsBody::createBox(size, material);
    }

    // Call once per rig: the vectors are appended to and not cleared, so a second call would mix
    // two ropes. Each node gets its place before its rope joint is created, because the joint's
    // rest length comes from where the two anchors then lie.
    void build(engine::Scene* scene, engine::PhysicsWorld* world, engine::Vec2 boatPosition) {
        using namespace engine;
        const float H = sizes.visibleHeight;
        const float h = sizes.rope.height;
        // the anchor: a static box that the boat's node moves
        boat = Node::create();
        boat->setContentSize(sizes.boat);
        boat->setAnchorPoint({0.5f, 0.5f});
        boat->setPosition(boatPosition);
        boatHome = boatPosition;
        PhysicsBody* boatBody = box(sizes.boat);
        boatBody->setDynamic(false);
        boatBody->setCollisionBitmask(0);
        boatBody->setContactTestBitmask(0);
        boat->setPhysicsBody(boatBody);
        scene->addChild(boat, 4);
        // From the boat's centre, 75 units in from the right and top edges: for 420 x 300 this is
        // (135, 75). It serves both as the world position of the first segment and as the joint's
        // anchor on the boat.
        Vec2 mastOffset{sizes.boat.width * 0.5f - 75, sizes.boat.height * 0.5f - 75};
        Vec2 mast = boatPosition + mastOffset;

        float y = mast.y;
        PhysicsBody* previous = nullptr;
        for (int i = 0; i < 15; ++i) {
            Node* segment = Node::create();
            segment->setContentSize(sizes.rope);
            segment->setAnchorPoint({0.5f, 0.5f});
            segment->setVisible(false);
            PhysicsBody* body = box(sizes.rope);
            body->setCollisionBitmask(0);
            body->setContactTestBitmask(0);
            body->setVelocityLimit(2 * H);
            body->setAngularVelocityLimit(100);
            body->setMass(body->getMass() / 10);
            segment->setPhysicsBody(body);
            segment->setPosition({mast.x, y});
            // Centres lie 1.5 h apart, while the anchors sit h/2 below one centre and h/6 above
            // the next, which leaves a gap of 1.5 h - h/2 - h/6 = 5h/6. With h = 27 that is 22.5
            // units; the first joint is only h/6 = 4.5 long.
            y -= 1.5f * h;
            scene->addChild(segment, 5);
            segments.push_back(segment);
            PhysicsJointDistance* joint =
                previous ? PhysicsJointDistance::create(previous, body, {0, -h / 2}, {0, h / 6})
                         : PhysicsJointDistance::create(boatBody, body, mastOffset, {0, h / 6});
            world->addJoint(joint);
            ropeJoints.push_back(joint);
            previous = body;
        }

        const Size cw = sizes.chest;
        captain = Node::create();
        scene->addChild(captain, 5);
        captainBody = PhysicsBody::createCircle(std::min(cw.width, cw.height) / 2, {1, 1, 1});
        // Replaces the mass the circle got from its material; against a thin segment of 1.35 this
        // is a ratio of 20 to 1.
        captainBody->setMass(27);
        captainBody->setCategoryBitmask(1);
        captainBody->setContactTestBitmask(16 | 32 | 64);
        captain->setPhysicsBody(captainBody);
        captain->setTag(2);
        Node* chest = Node::create();
        chest->setContentSize(cw);
        chest->setAnchorPoint({0.5f, 0.5f});
        captain->addChild(chest, 1);
        struct LimbSpec {
            Size size;
            Vec2 anchor, position, onBody, onLimb;
        };
        const Size arm = sizes.arm, leg = sizes.leg;
        // onLimb is the limb's anchor point measured from its centre, (anchor - 0.5) * size: the
        // arm's (0.75, 0.1) on 40 x 70 gives (10, -28). Change the two together.
        const LimbSpec limbs[] = {
            {arm,
             {0.75f, 0.1f},
             {cw.width / 6, cw.height * 5 / 6},
             {-cw.width / 6, cw.height / 4.5f},
             {0.25f * arm.width, -0.4f * arm.height}},
            {leg,
             {1, 1},
             {cw.width * 0.5f, 0},
             {cw.width * 0.5f, 0},
             {0.5f * leg.width, 0.5f * leg.height}},
            {leg, {0.5f, 1}, {cw.width * 0.5f, 0}, {cw.width * 0.5f, 0}, {0, 0.5f * leg.height}},
        };
        for (const LimbSpec& spec : limbs) {
            Node* limb = Node::create();
            limb->setContentSize(spec.size);
            limb->setAnchorPoint(spec.anchor);
            limb->setPosition(spec.position);
            PhysicsBody* body = box(spec.size, {0, 0, 0});
            body->setMass(0);
            body->setCollisionBitmask(0);
            body->setContactTestBitmask(0);
            body->setAngularVelocityLimit(1);
            limb->setPhysicsBody(body);
            chest->addChild(limb, -1);
            PhysicsJointPin* pin =
                PhysicsJointPin::create(captainBody, body, spec.onBody, spec.onLimb);
            world->addJoint(pin);
            limbPins.push_back(pin);
        }

        Node* end = segments.back();
        // Placed before the last joint is created, since this position fixes its length: 1 unit
        // sideways and a third of the chest's height up, about 40 for a chest of 120.
        captain->setPosition({end->getPositionX() - 1, end->getPositionY() - h / 2});
        captainBody->setVelocityLimit(2 * H);
        PhysicsJointDistance* last =
            PhysicsJointDistance::create(static_cast<PhysicsBody*>(end->getPhysicsBody()),
                                         captainBody, {0, -h / 2}, {0, cw.height / 3});
        world->addJoint(last);
        ropeJoints.push_back(last);
    }

    // The boat heaves a fiftieth of its height every 2 s and rolls 4 degrees every 4 s.
    void moveBoat(float dt) {
        // Position and angle are computed from the total time, not added step by step, so rounding
        // in the steps does not make the boat drift from its home.
        elapsed += dt;
        float heave = std::fmod(elapsed, 2.0f);
        // A triangle wave from 1 down to 0 and back, so the boat starts at the top: 300 / 50 = 6
        // units above home at time 0, 3 at 0.5 s, 0 at 1 s.
        float up = heave < 1.0f ? 1.0f - heave : heave - 1.0f;
        float roll = std::fmod(elapsed, 4.0f);
        // Rises from 0 to 4 degrees in two seconds and falls back, never leaning the other way: at
        // 3 s it is 2 * (4 - 3) = 2.
        float degrees = roll < 2.0f ? 2.0f * roll : 2.0f * (4.0f - roll);
        boat->setPosition(boatHome + engine::Vec2{0, sizes.boat.height / 50 * up});
        boat->setRotation(degrees);
    }

    // A touch: the captain is thrown at 5 H per second, upright and without spin.
    void throwCaptain(engine::Vec2 direction) {
        // Replaces the current velocity instead of adding to it, and only the direction of the
        // argument counts, not its length.
        captainBody->setVelocity(direction.normalized() * (5 * sizes.visibleHeight));
        captain->setRotation(0);
        captainBody->setAngularVelocity(0);
    }

    // The generator is advanced by reference, so one seed replays the same series of throws.
    static engine::Vec2 randomDirection(std::mt19937& random) {
        std::uniform_real_distribution<float> angle(0.0f, 2.0f * engine::kPi);
        float a = angle(random);
        return {std::cos(a), std::sin(a)};
    }
};
