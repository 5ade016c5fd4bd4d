#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture, or a rectangle of one, drawn as a textured quad. Anchored at its centre; its
// content size is the rectangle's size (one pixel is one design unit).
class Sprite : public Node {
public:
    // Null when the picture is missing (reported once by the texture cache).
    static Sprite* create(const std::string& assetPath);
    // A sprite with no picture yet (draws nothing until setTexture).
    static Sprite* create();
    // rectInPixels: a rectangle of the picture file, origin at its top-left corner; an empty
    // rectangle means the whole picture. Null for a null texture.
    static Sprite* createWithTexture(Texture* texture, Rect rectInPixels = {});

    bool initWithFile(const std::string& assetPath);
    bool initWithTexture(Texture* texture, Rect rectInPixels);

    // Shows another picture, whole. A missing one is reported and the old picture stays;
    // returns whether the picture changed.
    bool setTexture(const std::string& assetPath);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // The part of the picture shown, in pixels from its top-left corner; also the content size.
    void setTextureRect(Rect rectInPixels);
    Rect getTextureRect() const { return rect_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity) override;

    Sprite();

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
