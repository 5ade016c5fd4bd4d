/*
 * Builds box and circle shapes from checked input and describes them in the body's own space.
 * Sizes, offsets and materials are repaired rather than refused, so the factories go on with
 * usable values. A shape holds only its description; the world turns it into a fixture, and
 * setSize passes a change on to that world when the body is in one.
 */
#include "engine/physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Box2D cannot give a degenerate shape a mass or an outline: a zero or broken size (a missing
// picture) becomes a small one, and says so.
constexpr float kSmallestExtent = 1.0f;

std::uint32_t nextShapeSerial() {
    // Counting starts at 1, so 0 stays the mark of a shape that no factory has numbered. The world
    // builds its pair keys and its report order on these numbers.
    static std::uint32_t serial = 0;
    return ++serial;
}

float usableExtent(float value, const char* what) {
    if (std::isfinite(value) && value >= kSmallestExtent) return value;
    reportProblem(std::string("physics: a shape ") + what + " below 1 unit was made 1 unit");
    return kSmallestExtent;
}

Vec2 usableOffset(Vec2 offset) {
    if (std::isfinite(offset.x) && std::isfinite(offset.y)) return offset;
    reportProblem("physics: a shape offset that is not a number was made (0, 0)");
    return {};
}

PhysicsMaterial usableMaterial(PhysicsMaterial m) {
    // Bad values fall back to zero one by one and without a message, unlike sizes and offsets.
    if (!std::isfinite(m.density) || m.density < 0.0f) m.density = 0.0f;
    if (!std::isfinite(m.restitution) || m.restitution < 0.0f) m.restitution = 0.0f;
    if (!std::isfinite(m.friction) || m.friction < 0.0f) m.friction = 0.0f;
    return m;
}

}  // namespace

void PhysicsShape::setSize(Size size) {
    if (type_ == Type::Circle) {
        // The smaller side is the diameter: a size of 40 by 30 gives radius 15 and a stored size
        // of 30 by 30.
        radius_ = usableExtent(std::min(size.width, size.height), "diameter") / 2.0f;
        size_ = {2.0f * radius_, 2.0f * radius_};
    } else {
        size_ = {usableExtent(size.width, "width"), usableExtent(size.height, "height")};
    }
    if (body_ && body_->getWorld()) body_->getWorld()->reshape(this);
}

PhysicsShape* PhysicsShape::createBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
    return createWith<PhysicsShape>([&](PhysicsShape* s) {
        s->type_ = Type::Box;
        s->size_ = {usableExtent(size.width, "width"), usableExtent(size.height, "height")};
        s->offset_ = usableOffset(offset);
        s->material_ = usableMaterial(material);
        s->serial_ = nextShapeSerial();
        return true;
    });
}

PhysicsShape* PhysicsShape::createCircle(float radius, const PhysicsMaterial& material,
                                         Vec2 offset) {
    return createWith<PhysicsShape>([&](PhysicsShape* s) {
        s->type_ = Type::Circle;
        // The limit applies to the diameter, so a radius of 0.3 is checked as 0.6, raised to 1 and
        // stored as 0.5.
        s->radius_ = usableExtent(radius * 2.0f, "diameter") * 0.5f;
        s->size_ = {s->radius_ * 2.0f, s->radius_ * 2.0f};
        s->offset_ = usableOffset(offset);
        s->material_ = usableMaterial(material);
        s->serial_ = nextShapeSerial();
        return true;
    });
}

float PhysicsShape::getArea() const {
    return type_ == Type::Box ? size_.width * size_.height : kPi * radius_ * radius_;
}

std::vector<Vec2> PhysicsShape::localOutline(int circleSegments) const {
    std::vector<Vec2> points;
    if (type_ == Type::Box) {
        float hx = size_.width * 0.5f, hy = size_.height * 0.5f;
        points = {offset_ + Vec2{-hx, -hy}, offset_ + Vec2{hx, -hy}, offset_ + Vec2{hx, hy},
                  offset_ + Vec2{-hx, hy}};
        return points;
    }
    // Fewer than three points would enclose nothing. The points lie on the circle itself, so the
    // polygon stays inside it, and the first point is not repeated at the end.
    int n = std::max(circleSegments, 3);
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        points.push_back(offset_ + Vec2{std::cos(a), std::sin(a)} * radius_);
    }
    return points;
}

}  // namespace engine
