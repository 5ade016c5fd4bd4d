#pragma once

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Geometry.h"

namespace engine {

// A cubic Bezier path: the start is where the node is, then two control points and the end.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Moves the node along a cubic Bezier curve whose points are relative to its start. Like
// MoveBy, it adds up with other moves of the same node.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    static BezierBy* create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
        return create(duration, BezierConfig{control1, control2, end});
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;

protected:
    // Relative to the start while running.
    BezierConfig config_;
    Vec2 start_;
    Vec2 previous_;
};

// Moves the node along a cubic Bezier curve given in its parent's space; it ends exactly on
// the end position.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    static BezierTo* create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
        return create(duration, BezierConfig{control1, control2, end});
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierTo* clone() const override;

private:
    BezierConfig absolute_;
};

// The point at t of the cubic Bezier curve from origin through c1 and c2 to end.
Vec2 cubicBezierPoint(Vec2 origin, Vec2 c1, Vec2 c2, Vec2 end, float t);

}  // namespace engine
