/*
 * Turns linear progress between two keys into eased progress, and translates easing kinds to and
 * from their names. KeyEasing::apply() clamps its input and picks a formula by kind; the curve
 * kind instead solves a cubic Bezier numerically for the given progress. One table serves both
 * name lookups.
 */
#include "engine/skeleton/Easing.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/base/Geometry.h"

namespace engine {

namespace {

struct NamedKind {
    const char* name;
    EaseKind kind;
};

// A new kind needs a row here as well as a case in apply(); without the row its name is not
// recognised and nameOf() answers "linear".
constexpr NamedKind kNames[] = {
    {"linear", EaseKind::Linear},       {"step", EaseKind::Step},
    {"quadIn", EaseKind::QuadIn},       {"quadOut", EaseKind::QuadOut},
    {"quadInOut", EaseKind::QuadInOut}, {"cubicIn", EaseKind::CubicIn},
    {"cubicOut", EaseKind::CubicOut},   {"cubicInOut", EaseKind::CubicInOut},
    {"sineIn", EaseKind::SineIn},       {"sineOut", EaseKind::SineOut},
    {"sineInOut", EaseKind::SineInOut}, {"backIn", EaseKind::BackIn},
    {"backOut", EaseKind::BackOut},     {"curve", EaseKind::Curve},
};

// The overshoot of the back kinds: about 10 % past the target.
constexpr float kBack = 1.70158f;

// One coordinate of a cubic Bezier whose ends are fixed at 0 and 1, which is why the first term is
// absent and the last has no factor. With p1 = 0, p2 = 1 and s = 0.5 it gives 0.375 + 0.125 = 0.5.
float bezierAxis(float s, float p1, float p2) {
    float u = 1.0f - s;
    return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
}

// The derivative of bezierAxis() by s, needed for the Newton steps.
float bezierAxisSlope(float s, float p1, float p2) {
    float u = 1.0f - s;
    return 3.0f * u * u * p1 + 6.0f * u * s * (p2 - p1) + 3.0f * s * s * (1.0f - p2);
}

// Finds the curve parameter whose x is t (x is monotonic because x1, x2 lie in 0..1), then
// returns its y. Newton steps converge in a few rounds; bisection catches flat spots.
float curve(float t, float x1, float y1, float x2, float y2) {
    // Only x is limited; y1 and y2 may lie outside 0..1, so the result can overshoot.
    x1 = std::clamp(x1, 0.0f, 1.0f);
    x2 = std::clamp(x2, 0.0f, 1.0f);
    float s = t;
    for (int i = 0; i < 6; ++i) {
        float error = bezierAxis(s, x1, x2) - t;
        if (std::fabs(error) < 1e-6f) return bezierAxis(s, y1, y2);
        float slope = bezierAxisSlope(s, x1, x2);
        // Dividing by a slope near zero would throw s far off, so bisection takes over, as it does
        // when six rounds were not enough.
        if (std::fabs(slope) < 1e-6f) break;
        s = std::clamp(s - error / slope, 0.0f, 1.0f);
    }
    float low = 0.0f, high = 1.0f;
    s = t;
    // x rises with s, so s becomes the low end when x falls short of t and the high end otherwise.
    // Thirty halvings narrow the range to about 1e-9.
    for (int i = 0; i < 30; ++i) {
        float x = bezierAxis(s, x1, x2);
        if (std::fabs(x - t) < 1e-6f) break;
        (x < t ? low : high) = s;
        s = 0.5f * (low + high);
    }
    return bezierAxis(s, y1, y2);
}

}  // namespace

float KeyEasing::apply(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
        case EaseKind::Linear:
            return t;
        case EaseKind::Step:
            // Holds the start value until the very end of the span.
            return t >= 1.0f ? 1.0f : 0.0f;
        case EaseKind::QuadIn:
            return t * t;
        case EaseKind::QuadOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case EaseKind::QuadInOut:
            // The halves meet at 0.5 and mirror each other: 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case EaseKind::CubicIn:
            return t * t * t;
        case EaseKind::CubicOut: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case EaseKind::CubicInOut: {
            float u = 1.0f - t;
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        }
        case EaseKind::SineIn:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case EaseKind::SineOut:
            return std::sin(t * kPi * 0.5f);
        case EaseKind::SineInOut:
            return 0.5f * (1.0f - std::cos(t * kPi));
        case EaseKind::BackIn:
            // Dips below 0 first: t = 0.5 gives about -0.088. BackOut mirrors it with about 1.088,
            // so users of the result have to accept values outside 0..1.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case EaseKind::BackOut: {
            float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case EaseKind::Curve:
            return curve(t, x1, y1, x2, y2);
    }
    return t;
}

// The comparison is exact, including case; an unknown name gives nullopt, which the caller can
// tell from "linear".
std::optional<EaseKind> KeyEasing::kindFromName(const std::string& name) {
    for (const NamedKind& entry : kNames) {
        if (name == entry.name) return entry.kind;
    }
    return std::nullopt;
}

const char* KeyEasing::nameOf(EaseKind kind) {
    for (const NamedKind& entry : kNames) {
        if (entry.kind == kind) return entry.name;
    }
    return "linear";
}

}  // namespace engine
