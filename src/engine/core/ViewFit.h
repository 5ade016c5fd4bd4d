#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace engine {

// How a scene's layout is fitted into the frame. Normally the layout is the visible area and
// fills the frame exactly. A scene laid out before the window changed shape is shown whole
// instead, centred between bars, until the next scene is laid out for the new shape.
struct ViewFit {
    float scale = 1.0f;  // pixels per design unit
    Vec2 offset;         // pixels from the frame's top-left corner to the layout's
    float layoutHeight = 0.0f;

    static ViewFit compute(Size framePixels, Size layout) {
        ViewFit fit;
        if (layout.width <= 0 || layout.height <= 0) return fit;
        fit.layoutHeight = layout.height;
        fit.scale = std::min(framePixels.width / layout.width, framePixels.height / layout.height);
        // Within a pixel of filling the frame counts as filling it, so that rounding of the
        // window size never shows a hairline bar.
        float spareX = framePixels.width - layout.width * fit.scale;
        float spareY = framePixels.height - layout.height * fit.scale;
        if (spareX < 1.0f && spareY < 1.0f) {
            fit.scale = framePixels.width / layout.width;
            return fit;
        }
        fit.offset = {spareX * 0.5f, spareY * 0.5f};
        return fit;
    }

    // Design units (y up) to frame pixels (y down), and back.
    Vec2 designToPixel(Vec2 p) const {
        return {offset.x + p.x * scale, offset.y + (layoutHeight - p.y) * scale};
    }
    Vec2 pixelToDesign(Vec2 px) const {
        return {(px.x - offset.x) / scale, layoutHeight - (px.y - offset.y) / scale};
    }
};

}  // namespace engine
