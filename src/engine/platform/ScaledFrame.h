#pragma once

#include <SDL.h>

#include "engine/base/Geometry.h"

namespace engine {

// Where a frame is drawn when its output (a window, an offscreen target) is not the size the
// pictures were made for: into a target of the picture set's own size, every picture 1:1, and
// then onto the output in one scaled copy. No picture is scaled on its own, which is what makes
// a window smaller than the pictures cheap (the software renderer scales every copy it makes
// through a slow path) and keeps the frame as sharp as its pictures.
//
// When the output is the set's size the frame is drawn straight into it, and so it is with a
// picture scale of 0.
class ScaledFrame {
public:
    ScaledFrame() = default;
    ~ScaledFrame() { release(); }
    ScaledFrame(const ScaledFrame&) = delete;
    ScaledFrame& operator=(const ScaledFrame&) = delete;

    // The size of the frame drawn for an output of outputPixels, when the layout is designWidth
    // units wide and the pictures have pictureScale pixels a design unit: the output's shape,
    // designWidth * pictureScale pixels wide. Within a pixel of the output counts as the output.
    static Size frameSizeFor(Size outputPixels, float designWidth, float pictureScale);

    // Sets the output's size and the pictures' scale; the target is made again on the next
    // frame when its size changed.
    void configure(Size outputPixels, float designWidth, float pictureScale);
    // What the stage draws into, in pixels.
    Size frameSize() const { return frame_; }
    Size outputSize() const { return output_; }
    // Whether frames go through the target (false: straight into the output).
    bool isScaling() const { return scaling_; }

    // Makes the renderer draw into the frame: the target, or the output itself. False when the
    // target cannot be made; the frame is then drawn straight into the output at its size.
    bool begin(SDL_Renderer* renderer);
    // Copies the target onto the output, scaled, and leaves the renderer drawing into the
    // output again. Nothing to do when the frame was drawn straight.
    void finish(SDL_Renderer* renderer);
    // Lets go of the target (before its renderer goes).
    void release();

private:
    Size output_;
    Size frame_;
    bool scaling_ = false;
    SDL_Texture* target_ = nullptr;
    SDL_Renderer* targetRenderer_ = nullptr;
    SDL_Texture* outputTarget_ = nullptr;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    bool drawingIntoTarget_ = false;
};

}  // namespace engine
