/*
 * Builds rotations and inverts transforms.
 */
#include "engine/base/Geometry.h"

namespace engine {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // Exact values for the quarter turns, so that stacked right angles stay exact.
    float s = 0.0f, co = 1.0f;
    // fmod keeps the sign, so -90 is lifted to 270 and still takes an exact branch.
    float turns = std::fmod(degrees, 360.0f);
    if (turns < 0) turns += 360.0f;
    if (turns == 0.0f) {
        s = 0.0f, co = 1.0f;
    } else if (turns == 90.0f) {
        s = 1.0f, co = 0.0f;
    } else if (turns == 180.0f) {
        s = 0.0f, co = -1.0f;
    } else if (turns == 270.0f) {
        s = -1.0f, co = 0.0f;
    } else {
        float r = degreesToRadians(degrees);
        s = std::sin(r);
        co = std::cos(r);
    }
    return {co, -s, s, co, 0.0f, 0.0f};
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; callers get the identity.
    if (det == 0.0f) return identity();
    float inv = 1.0f / det;
    AffineTransform r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    // The offset passes through the inverted linear part: scale 2 with tx 10 gives tx -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace engine
