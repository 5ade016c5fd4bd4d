#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class b2Fixture;

namespace engine {

class PhysicsBody;

// What a shape is made of. The defaults are the engine's default material.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

// One shape of a body: a box or a circle, placed at an offset from the body's centre (the
// centre of its node's content; for a node without size, its position). Sizes and offsets are in
// design units in the node's own axes; the node's scale does not change them (setSize does).
class PhysicsShape : public Ref {
public:
    enum class Type { Box, Circle };

    static PhysicsShape* createBox(Size size, const PhysicsMaterial& material = {},
                                   Vec2 offset = {});
    static PhysicsShape* createCircle(float radius, const PhysicsMaterial& material = {},
                                      Vec2 offset = {});

    Type getType() const { return type_; }
    Size getSize() const { return size_; }  // a circle's is its diameter both ways
    float getRadius() const { return radius_; }
    Vec2 getOffset() const { return offset_; }
    const PhysicsMaterial& getMaterial() const { return material_; }
    float getArea() const;
    // The body this shape belongs to (null until added to one).
    PhysicsBody* getBody() const { return body_; }

    // Resizes the shape where it is (a box to size, a circle to the smaller side as its
    // diameter), in the world too: its touches go on as they were, none begins again.
    void setSize(Size size);

    // The outline in the body's own space (four corners, or a polygon around a circle).
    std::vector<Vec2> localOutline(int circleSegments = 24) const;

    // Order of creation; contacts are reported in this order.
    std::uint32_t getSerial() const { return serial_; }

    PhysicsShape() = default;

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    Type type_ = Type::Box;
    Size size_;
    float radius_ = 0.0f;
    Vec2 offset_;
    PhysicsMaterial material_;
    PhysicsBody* body_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    std::uint32_t serial_ = 0;
};

}  // namespace engine
