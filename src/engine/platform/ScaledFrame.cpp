/*
 * Redirects a frame's drawing into a texture, then stretches that texture onto the output.
 * configure settles both sizes and whether they differ; begin acts on that, makes or reuses the
 * texture and remembers the render target it replaces; finish restores that target and copies.
 * drawingIntoTarget_ links the two, so finish does nothing unless begin redirected the drawing.
 */
#include "engine/platform/ScaledFrame.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The target in the output's own pixel format, so that the software renderer's scaled copy is a
// plain stretch with no conversion.
Uint32 targetFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const bool software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (software) {
        if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
            const Uint32 format = SDL_GetWindowPixelFormat(window);
            if (format != SDL_PIXELFORMAT_UNKNOWN) return format;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

Size ScaledFrame::frameSizeFor(Size outputPixels, float designWidth, float pictureScale) {
    // The output's width is a divisor below; returning the output size also makes configure turn
    // scaling off.
    if (outputPixels.width <= 0 || outputPixels.height <= 0 || designWidth <= 0 ||
        pictureScale <= 0) {
        return outputPixels;
    }
    const float width = std::round(designWidth * pictureScale);
    if (std::abs(width - outputPixels.width) <= 1.0f) return outputPixels;
    // Keeps the output's shape: design width 400 at scale 2 gives 800, so a 1200 by 900 output
    // gets an 800 by 600 frame.
    const float height = std::round(width * outputPixels.height / outputPixels.width);
    return {width, std::max(height, 1.0f)};
}

void ScaledFrame::configure(Size outputPixels, float designWidth, float pictureScale) {
    output_ = outputPixels;
    frame_ = frameSizeFor(outputPixels, designWidth, pictureScale);
    scaling_ = frame_.width != output_.width || frame_.height != output_.height;
}

bool ScaledFrame::begin(SDL_Renderer* renderer) {
    if (!renderer) return true;
    // A frame drawn but not shown (a screenshot read it) still has the target set.
    if (drawingIntoTarget_) {
        // Without this, the query further down would take target_ itself for the output.
        SDL_SetRenderTarget(renderer, outputTarget_);
        drawingIntoTarget_ = false;
    }
    if (!scaling_) return true;
    const int width = static_cast<int>(frame_.width), height = static_cast<int>(frame_.height);
    // A texture belongs to the renderer that made it, so a new renderer forces a new one even at
    // the same size.
    if (target_ &&
        (targetRenderer_ != renderer || width != targetWidth_ || height != targetHeight_)) {
        release();
    }
    outputTarget_ = SDL_GetRenderTarget(renderer);
    if (!target_) {
        target_ = SDL_CreateTexture(renderer, targetFormat(renderer), SDL_TEXTUREACCESS_TARGET,
                                    width, height);
        if (!target_) {
            reportProblem(std::string("cannot make the frame's target: ") + SDL_GetError());
            // Drawing goes straight to the output until configure is called again, so the failure
            // is not repeated every frame.
            scaling_ = false;
            frame_ = output_;
            return false;
        }
        // The copy must replace the output's pixels, whatever alpha the drawing left in the
        // texture.
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
        targetRenderer_ = renderer;
        targetWidth_ = width;
        targetHeight_ = height;
    }
    if (SDL_SetRenderTarget(renderer, target_) != 0) {
        // A lost device: made again on the next frame.
        release();
        SDL_SetRenderTarget(renderer, outputTarget_);
        return false;
    }
    drawingIntoTarget_ = true;
    return true;
}

void ScaledFrame::finish(SDL_Renderer* renderer) {
    if (!drawingIntoTarget_ || !renderer) return;
    drawingIntoTarget_ = false;
    SDL_SetRenderTarget(renderer, outputTarget_);
    const SDL_Rect whole{0, 0, static_cast<int>(output_.width), static_cast<int>(output_.height)};
    SDL_RenderCopy(renderer, target_, nullptr, &whole);
}

// Nulling target_ lets the destructor follow an earlier call. The old width and height may stay,
// as begin compares them only while target_ is set.
void ScaledFrame::release() {
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    targetRenderer_ = nullptr;
    drawingIntoTarget_ = false;
}

}  // namespace engine
