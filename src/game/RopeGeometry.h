#pragma once

#include "engine/base/Geometry.h"

// The numbers of the rope that tests and the scene share.
struct RopeGeometry {
    // The rope is tied this far in from the boat picture's upper right corner.
    static constexpr float kMastInset = 75.0f;
    static constexpr int kCurveSegments = 50;

    // The mast top relative to the boat's centre.
    static engine::Vec2 mastTopOffset(engine::Size boat);
    // The rope line's width in pixels of a frame this many pixels wide: 5 on 800.
    static int lineWidthPixels(int frameWidth);
};
