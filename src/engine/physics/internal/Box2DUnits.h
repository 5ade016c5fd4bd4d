#pragma once

// Only for the physics module's own sources: the one place where design units and clockwise
// degrees meet Box2D's meters and counter-clockwise radians.

#include <box2d/box2d.h>

#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics_detail {

constexpr float kPerMeter = PhysicsWorld::kUnitsPerMeter;

inline b2Vec2 toMeters(Vec2 units) {
    return {units.x / kPerMeter, units.y / kPerMeter};
}
inline Vec2 toUnits(b2Vec2 meters) {
    return {meters.x * kPerMeter, meters.y * kPerMeter};
}
// Node rotation (clockwise degrees) to Box2D angle (counter-clockwise radians), and back.
inline float toBox2DAngle(float clockwiseDegrees) {
    return -degreesToRadians(clockwiseDegrees);
}
inline float toClockwiseDegrees(float box2dAngle) {
    return -radiansToDegrees(box2dAngle);
}
// Angular velocity: ours is clockwise positive, Box2D's counter-clockwise.
inline float toBox2DSpin(float clockwise) {
    return -clockwise;
}
inline float fromBox2DSpin(float counterClockwise) {
    return -counterClockwise;
}

// The clockwise rotation (degrees) of a transform's x axis.
inline float rotationOf(const AffineTransform& t) {
    return radiansToDegrees(std::atan2(-t.b, t.a));
}

// Into (-180, 180].
inline float wrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace engine::physics_detail
