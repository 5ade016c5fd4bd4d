/*
 * Shows a picture, or a rectangle of one, as a single textured quad. Every change of picture ends
 * in setTextureRect, which keeps the rectangle and the node's content size equal. On each draw
 * that rectangle is turned into texture coordinates and four vertices go to the renderer. Pictures
 * asked for by path come from the shared TextureCache, so sprites with the same path share one
 * texture.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create(const std::string& assetPath) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(assetPath); });
}

Sprite* Sprite::create() {
    return createWith<Sprite>([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rectInPixels) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rectInPixels); });
}

bool Sprite::initWithFile(const std::string& assetPath) {
    // A missing picture arrives as null from addImage, and initWithTexture turns that into false.
    return init() && initWithTexture(TextureCache::instance().addImage(assetPath), {});
}

bool Sprite::initWithTexture(Texture* texture, Rect rectInPixels) {
    if (!texture) return false;
    texture_ = texture;
    if (rectInPixels.size.width <= 0 || rectInPixels.size.height <= 0) {
        rectInPixels = {{0, 0}, texture->getSize()};
    }
    setTextureRect(rectInPixels);
    return true;
}

bool Sprite::setTexture(const std::string& assetPath) {
    Texture* texture = TextureCache::instance().addImage(assetPath);
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    // A null texture leaves an empty rectangle, and with it an empty content size.
    setTextureRect(texture ? Rect{{0, 0}, texture->getSize()} : Rect{});
}

void Sprite::setTextureRect(Rect rectInPixels) {
    rect_ = rectInPixels;
    setContentSize(rect_.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity) {
    Texture* texture = texture_.get();
    if (!texture || opacity == 0) return;
    const float w = rect_.size.width, h = rect_.size.height;
    // The rectangle is in design units, as the texture's size is.
    const float tw = texture->getSize().width;
    const float th = texture->getSize().height;
    // Fractions of the picture's size: in a picture 200 wide, a rectangle 100 wide starting at x
    // 50 gives u0 = 0.25 and u1 = 0.75.
    float u0 = rect_.minX() / tw, u1 = rect_.maxX() / tw;
    // Picture rows run downwards: the quad's bottom edge shows the rectangle's last row.
    float vBottom = rect_.maxY() / th, vTop = rect_.minY() / th;
    // Swapping coordinates mirrors the picture inside the same quad, so position and content size
    // don't change.
    if (flippedX_) std::swap(u0, u1);
    if (flippedY_) std::swap(vBottom, vTop);
    const Color3B tint = getColor();
    const Color4B color{tint.r, tint.g, tint.b, opacity};
    const Vertex quad[4] = {
        {world.apply({0, 0}), color, {u0, vBottom}},
        {world.apply({w, 0}), color, {u1, vBottom}},
        {world.apply({w, h}), color, {u1, vTop}},
        {world.apply({0, h}), color, {u0, vTop}},
    };
    renderer.drawQuads(texture, quad, 1);
}

}  // namespace engine
