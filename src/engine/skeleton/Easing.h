#pragma once

#include <optional>
#include <string>

namespace engine {

// How a keyframe moves towards the next one: maps the fraction of the way in time (0..1) to
// the fraction of the way in value. Most kinds stay within 0..1; the "back" kinds overshoot.
enum class EaseKind {
    Linear,
    Step,  // holds the key's value until the next key
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    Curve,  // a cubic Bezier from (0,0) to (1,1) with two control points, as x1 y1 x2 y2
};

struct KeyEasing {
    EaseKind kind = EaseKind::Linear;
    float x1 = 0.0f, y1 = 0.0f, x2 = 1.0f, y2 = 1.0f;  // control points of a Curve

    float apply(float t) const;

    // The names used in the skeleton files ("linear", "sineInOut", ...); nullopt when unknown.
    static std::optional<EaseKind> kindFromName(const std::string& name);
    static const char* nameOf(EaseKind kind);
};

}  // namespace engine
