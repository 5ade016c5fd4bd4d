#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// SDL's software renderer (2.26) can crash on textured triangles that cover a large part of
// the target; such triangles (of a mesh, or of a quad that cannot be copied) are cut into
// pieces no bigger than this many pixels a side.
constexpr float kMaxSoftwarePiece = 256.0f;

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

bool isLarge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const float w = std::max({a.position.x, b.position.x, c.position.x}) -
                    std::min({a.position.x, b.position.x, c.position.x});
    const float h = std::max({a.position.y, b.position.y, c.position.y}) -
                    std::min({a.position.y, b.position.y, c.position.y});
    return w > kMaxSoftwarePiece || h > kMaxSoftwarePiece;
}

bool isOutside(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Size target) {
    return std::max({a.position.x, b.position.x, c.position.x}) < 0 ||
           std::max({a.position.y, b.position.y, c.position.y}) < 0 ||
           std::min({a.position.x, b.position.x, c.position.x}) > target.width ||
           std::min({a.position.y, b.position.y, c.position.y}) > target.height;
}

// Appends the triangle, cut into four at its edges' midpoints until the pieces are small;
// pieces off the target are dropped.
void appendSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Size target,
                 std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int depth) {
    if (isOutside(a, b, c, target)) return;
    if (depth == 0 || !isLarge(a, b, c)) {
        const int base = static_cast<int>(vertices.size());
        vertices.push_back(a);
        vertices.push_back(b);
        vertices.push_back(c);
        indices.insert(indices.end(), {base, base + 1, base + 2});
        return;
    }
    const SDL_Vertex ab = between(a, b), bc = between(b, c), ca = between(c, a);
    appendSplit(a, ab, ca, target, vertices, indices, depth - 1);
    appendSplit(ab, b, bc, target, vertices, indices, depth - 1);
    appendSplit(ca, bc, c, target, vertices, indices, depth - 1);
    appendSplit(ab, bc, ca, target, vertices, indices, depth - 1);
}

// A picture at least this large (in source pixels) whose opaque rows are at least this many,
// and a quarter of it, is copied in three pieces: its opaque body unblended, the rest blended.
constexpr int kSplitArea = 256 * 256;
constexpr int kSplitRows = 64;
// In pixels: twice a 1920 x 1080 frame.
constexpr float kLargestTurnedCopy = 4.2e6f;

// How far (in pixels) corners may be from an exact rectangle, and source edges from whole
// pixels, for a quad to count as a rectangle of its picture.
constexpr float kCornerSlack = 0.02f;
constexpr float kSourceSlack = 0.01f;
// How far (in pixels) a side may lean off square before the quad counts as skewed: a bone
// chain scaled unevenly leans its pictures by a fraction of a pixel, which a copy may ignore.
constexpr float kSkewSlack = 0.5f;

// Where the software renderer's triangles put an edge that falls inside a pixel: at that
// pixel's start (they drop the fraction of their corners). Copies follow, so that a picture
// keeps its place to the pixel.
float pixelEdge(float edge) {
    return std::floor(edge);
}

bool wholePixel(float value, int& out) {
    const float rounded = std::round(value);
    if (std::abs(rounded - value) > kSourceSlack) return false;
    out = static_cast<int>(rounded);
    return true;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (software_) pieces_ = std::make_unique<ScaledPieces>(renderer);
}

void SdlRenderer::beginFrame(Size pixelSize, Size layoutSize, Color4B clearColor) {
    if (pieces_) pieces_->beginFrame();
    fit_ = ViewFit::compute(pixelSize, layoutSize);
    target_ = pixelSize;
    clearColour_ = clearColor;
    cleared_ = false;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    batchFirst_ = 0;
    batches_ = 0;
    copies_ = 0;
    fills_ = 0;
    hidden_ = 0;
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (texture && texture->isFlatColour() && vertexCount > 0) {
        std::vector<Vertex> plain = inFlatColour(texture, vertices, vertexCount);
        appendTriangles(nullptr, plain.data(), vertexCount, indices, indexCount);
        return;
    }
    appendTriangles(texture, vertices, vertexCount, indices, indexCount);
}

std::vector<Vertex> SdlRenderer::inFlatColour(Texture* texture, const Vertex* vertices,
                                              int vertexCount) {
    const Color4B flat = texture->getFlatColour();
    auto times = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((a * b + 127) / 255);
    };
    std::vector<Vertex> plain(vertices, vertices + vertexCount);
    for (Vertex& v : plain) {
        v.color = {times(v.color.r, flat.r), times(v.color.g, flat.g), times(v.color.b, flat.b),
                   times(v.color.a, flat.a)};
    }
    return plain;
}

void SdlRenderer::drawQuads(Texture* texture, const Vertex* corners, int quadCount) {
    if (texture && texture->isFlatColour()) {
        static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
        for (int q = 0; q < quadCount; ++q) {
            std::vector<Vertex> plain = inFlatColour(texture, corners + 4 * q, 4);
            if (!copyPath_ || !fillQuad(plain.data())) {
                appendTriangles(nullptr, plain.data(), 4, kQuadIndices, 6);
            }
        }
        return;
    }
    if (!copyPath_ || !texture) {
        Renderer::drawQuads(texture, corners, quadCount);
        return;
    }
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    for (int q = 0; q < quadCount; ++q) {
        const Vertex* quad = corners + 4 * q;
        if (!copyQuad(texture, quad)) {
            appendTriangles(texture, quad, 4, kQuadIndices, 6);
        }
    }
}

bool SdlRenderer::fillQuad(const Vertex* q) {
    const Color4B colour = q[0].color;
    if (!(q[1].color == colour && q[2].color == colour && q[3].color == colour)) return false;
    const Vec2 p0 = fit_.designToPixel(q[0].position), p1 = fit_.designToPixel(q[1].position),
               p2 = fit_.designToPixel(q[2].position), p3 = fit_.designToPixel(q[3].position);
    // Upright: its sides along the target's rows and columns.
    const bool rows =
        std::abs(p0.y - p1.y) <= kCornerSlack && std::abs(p2.y - p3.y) <= kCornerSlack &&
        std::abs(p0.x - p3.x) <= kCornerSlack && std::abs(p1.x - p2.x) <= kCornerSlack;
    const bool columns =
        std::abs(p0.x - p1.x) <= kCornerSlack && std::abs(p2.x - p3.x) <= kCornerSlack &&
        std::abs(p0.y - p3.y) <= kCornerSlack && std::abs(p1.y - p2.y) <= kCornerSlack;
    if (!rows && !columns) return false;
    if (colour.a == 0) return true;
    const float minX = std::min({p0.x, p1.x, p2.x, p3.x}),
                maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    const float minY = std::min({p0.y, p1.y, p2.y, p3.y}),
                maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    if (maxX <= 0 || maxY <= 0 || minX >= target_.width || minY >= target_.height) return true;
    SDL_FRect dst{minX, minY, maxX - minX, maxY - minY};
    if (software_) {
        // Whole-pixel edges, where the copy of the picture would have put them.
        const float x0 = pixelEdge(minX), y0 = pixelEdge(minY);
        dst = {x0, y0, pixelEdge(maxX) - x0, pixelEdge(maxY) - y0};
    }
    if (dst.w <= 0 || dst.h <= 0) return true;
    closeBatch();
    Command command;
    command.fill = true;
    command.dst = dst;
    command.colour = colour;
    command.blend = colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    commands_.push_back(std::move(command));
    return true;
}

bool SdlRenderer::copyQuad(Texture* texture, const Vertex* q) {
    const Color4B colour = q[0].color;
    if (!(q[1].color == colour && q[2].color == colour && q[3].color == colour)) return false;
    const Vec2 p0 = fit_.designToPixel(q[0].position), p1 = fit_.designToPixel(q[1].position),
               p2 = fit_.designToPixel(q[2].position), p3 = fit_.designToPixel(q[3].position);
    const Vec2 ex = p1 - p0, ey = p3 - p0;
    const float width = ex.length(), height = ey.length();
    if (width < 1e-3f || height < 1e-3f) return false;
    // A rectangle: the far corner closes the parallelogram, and its sides meet square.
    if ((p0 + ex + ey - p2).length() > kCornerSlack ||
        std::abs(ex.dot(ey)) > kSkewSlack * std::min(width, height)) {
        return false;
    }
    // Its picture: a whole-pixel rectangle of the texture, its sides along the quad's sides.
    const Vec2 uv0 = q[0].uv, uv1 = q[1].uv, uv2 = q[2].uv, uv3 = q[3].uv;
    if (uv1.y != uv0.y || uv3.x != uv0.x || uv2.x != uv1.x || uv2.y != uv3.y) return false;
    const float tw = static_cast<float>(texture->getPixelWidth());
    const float th = static_cast<float>(texture->getPixelHeight());
    int sx0 = 0, sx1 = 0, sy0 = 0, sy1 = 0;
    if (!wholePixel(std::min(uv0.x, uv1.x) * tw, sx0) ||
        !wholePixel(std::max(uv0.x, uv1.x) * tw, sx1) ||
        !wholePixel(std::min(uv0.y, uv3.y) * th, sy0) ||
        !wholePixel(std::max(uv0.y, uv3.y) * th, sy1)) {
        return false;
    }
    if (sx0 < 0 || sy0 < 0 || sx1 > texture->getPixelWidth() || sy1 > texture->getPixelHeight() ||
        sx1 <= sx0 || sy1 <= sy0) {
        return false;
    }
    if (colour.a == 0) return true;

    // Where the picture's top-left corner lands, and which way its rows and columns run.
    const Vec2 topLeft = p0 + (uv1.x < uv0.x ? ex : Vec2{}) + (uv3.y < uv0.y ? ey : Vec2{});
    const Vec2 right = (uv1.x > uv0.x ? ex : -ex) * (1.0f / width);
    const Vec2 down = (uv3.y > uv0.y ? ey : -ey) * (1.0f / height);
    const float perColumn = width / static_cast<float>(sx1 - sx0);
    const float perRow = height / static_cast<float>(sy1 - sy0);
    // Fully transparent margins are left out: no blending of nothing.
    const PictureCoverage& coverage = texture->getCoverage();
    const int cx0 = std::max(sx0, coverage.visibleLeft), cx1 = std::min(sx1, coverage.visibleRight);
    const int cy0 = std::max(sy0, coverage.visibleTop), cy1 = std::min(sy1, coverage.visibleBottom);
    if (cx1 <= cx0 || cy1 <= cy0) return true;
    const SDL_Rect src{cx0, cy0, cx1 - cx0, cy1 - cy0};
    const float w = static_cast<float>(src.w) * perColumn, h = static_cast<float>(src.h) * perRow;
    const Vec2 a = topLeft + right * (static_cast<float>(cx0 - sx0) * perColumn) +
                   down * (static_cast<float>(cy0 - sy0) * perRow);
    const Vec2 b = a + right * w, c = b + down * h, d = a + down * h;
    const float minX = std::min({a.x, b.x, c.x, d.x}), maxX = std::max({a.x, b.x, c.x, d.x});
    const float minY = std::min({a.y, b.y, c.y, d.y}), maxY = std::max({a.y, b.y, c.y, d.y});
    if (maxX <= 0 || maxY <= 0 || minX >= target_.width || minY >= target_.height) return true;

    const bool turned = !(std::abs(right.y) < 1e-4f && std::abs(down.x) < 1e-4f);
    const bool flipped = right.x < 0 || down.y < 0;
    // The software renderer turns and flips a copy through scratch surfaces of the whole
    // stretched picture: a huge one goes to the triangles, which are clipped to the target.
    if (software_ && (turned || flipped) && w * h > kLargestTurnedCopy) return false;
    closeBatch();
    const bool opaque = colour.a == 255 && coverage.opaque;

    if (!turned) {
        SDL_FRect dst{minX, minY, maxX - minX, maxY - minY};
        if (software_) {
            // Whole-pixel edges, as the triangles would cover them (SDL would truncate).
            const float x0 = pixelEdge(minX), y0 = pixelEdge(minY);
            dst = {x0, y0, pixelEdge(maxX) - x0, pixelEdge(maxY) - y0};
            if (dst.w <= 0 || dst.h <= 0) return true;
        }
        const bool flipX = right.x < 0, flipY = down.y < 0;
        const int bodyTop = std::max(coverage.opaqueTop, src.y);
        const int bodyBottom = std::min(coverage.opaqueBottom, src.y + src.h);
        const int body = bodyBottom - bodyTop;
        const bool split = colour.a == 255 && !opaque && src.w * src.h >= kSplitArea &&
                           body >= kSplitRows && body * 4 >= src.h;
        if (!split) {
            copyRows(texture, colour, src, dst, flipX, flipY, src.y, src.y + src.h,
                     opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            return true;
        }
        copyRows(texture, colour, src, dst, flipX, flipY, src.y, bodyTop, SDL_BLENDMODE_BLEND);
        copyRows(texture, colour, src, dst, flipX, flipY, bodyTop, bodyBottom, SDL_BLENDMODE_NONE);
        copyRows(texture, colour, src, dst, flipX, flipY, bodyBottom, src.y + src.h,
                 SDL_BLENDMODE_BLEND);
        return true;
    }

    // Turned: SDL turns the picture clockwise about the destination's centre, after a flip.
    const double angle = std::atan2(right.y, right.x) * 180.0 / 3.14159265358979323846;
    const bool mirrored = right.x * down.y - right.y * down.x < 0;
    const Vec2 centre = (a + c) * 0.5f;
    const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    addCopy(texture, colour, src, dst, angle, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE,
            opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return true;
}

void SdlRenderer::copyRows(Texture* texture, Color4B colour, const SDL_Rect& src,
                           const SDL_FRect& dst, bool flipX, bool flipY, int top, int bottom,
                           SDL_BlendMode blend) {
    if (bottom <= top) return;
    // Where a source row lands: the destination is the source stretched, upside down if flipped.
    const float perRow = dst.h / static_cast<float>(src.h);
    auto rowAt = [&](int row) {
        const float along = static_cast<float>(row - src.y) * perRow;
        float y = flipY ? dst.y + dst.h - along : dst.y + along;
        return software_ ? pixelEdge(y) : y;
    };
    const float a = rowAt(top), b = rowAt(bottom);
    const SDL_Rect part{src.x, top, src.w, bottom - top};
    const SDL_FRect to{dst.x, std::min(a, b), dst.w, std::abs(b - a)};
    if (to.h <= 0) return;
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    addCopy(texture, colour, part, to, 0.0, static_cast<SDL_RendererFlip>(flip), blend);
}

void SdlRenderer::addCopy(Texture* texture, Color4B colour, const SDL_Rect& src,
                          const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                          SDL_BlendMode blend) {
    Command command;
    command.texture = texture;
    command.src = src;
    command.dst = dst;
    command.angle = angle;
    command.flip = flip;
    command.blend = blend;
    command.colour = colour;
    commands_.push_back(std::move(command));
}

void SdlRenderer::appendTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                  const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (texture != batchTexture_) {
        closeBatch();
        batchTexture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        const Vec2 pixel = fit_.designToPixel(v.position);
        vertices_.push_back(
            {{pixel.x, pixel.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
    }
    const bool splitLarge = software_ && texture;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            continue;  // a broken mesh loses that triangle rather than crashing the renderer
        }
        if (splitLarge && isLarge(vertices_[base + a], vertices_[base + b], vertices_[base + c])) {
            const SDL_Vertex va = vertices_[base + a], vb = vertices_[base + b],
                             vc = vertices_[base + c];
            appendSplit(va, vb, vc, target_, vertices_, indices_, 10);
            continue;
        }
        indices_.insert(indices_.end(), {base + a, base + b, base + c});
    }
}

void SdlRenderer::closeBatch() {
    const int count = static_cast<int>(indices_.size()) - batchFirst_;
    if (count > 0) {
        Command command;
        command.texture = batchTexture_;
        command.triangles = true;
        command.first = batchFirst_;
        command.count = count;
        commands_.push_back(std::move(command));
    }
    batchFirst_ = static_cast<int>(indices_.size());
    batchTexture_ = nullptr;
}

bool SdlRenderer::coversTarget(const Command& command) const {
    return !command.triangles && command.blend == SDL_BLENDMODE_NONE && command.angle == 0.0 &&
           command.dst.x <= 0 && command.dst.y <= 0 &&
           command.dst.x + command.dst.w >= target_.width &&
           command.dst.y + command.dst.h >= target_.height;
}

void SdlRenderer::flush() {
    closeBatch();
    std::size_t start = 0;
    for (std::size_t i = commands_.size(); i-- > 0;) {
        if (coversTarget(commands_[i])) {
            start = i;
            break;
        }
    }
    const bool covered = !commands_.empty() && coversTarget(commands_[start]);
    if (!cleared_ && !covered) {
        SDL_SetRenderDrawColor(renderer_, clearColour_.r, clearColour_.g, clearColour_.b,
                               clearColour_.a);
        SDL_RenderClear(renderer_);
    }
    cleared_ = true;
    hidden_ += static_cast<int>(start);
    for (std::size_t i = start; i < commands_.size(); ++i) send(commands_[i]);
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    batchFirst_ = 0;
}

void SdlRenderer::send(const Command& command) {
    if (command.fill) {
        SDL_SetRenderDrawBlendMode(renderer_, command.blend);
        SDL_SetRenderDrawColor(renderer_, command.colour.r, command.colour.g, command.colour.b,
                               command.colour.a);
        SDL_RenderFillRectF(renderer_, &command.dst);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        ++fills_;
        return;
    }
    Texture* texture = command.texture.get();
    SDL_Texture* device = texture ? texture->getDeviceTexture() : nullptr;
    if (texture && !device) return;  // reported by the texture; nothing to draw with
    if (!command.triangles) {
        const bool upright = command.angle == 0.0 && command.flip == SDL_FLIP_NONE;
        SDL_Rect src = command.src;
        if (pieces_ && upright) {
            // Whole pixels on the software renderer (see copyQuad).
            const int w = static_cast<int>(command.dst.w), h = static_cast<int>(command.dst.h);
            SDL_Texture* piece =
                w != src.w || h != src.h ? pieces_->find(texture, device, src, w, h) : nullptr;
            if (piece) {
                device = piece;
                src = {0, 0, w, h};
            }
        }
        SDL_SetTextureColorMod(device, command.colour.r, command.colour.g, command.colour.b);
        SDL_SetTextureAlphaMod(device, command.colour.a);
        SDL_SetTextureBlendMode(device, command.blend);
        if (upright) {
            SDL_RenderCopyF(renderer_, device, &src, &command.dst);
        } else {
            SDL_RenderCopyExF(renderer_, device, &command.src, &command.dst, command.angle, nullptr,
                              command.flip);
        }
        ++copies_;
        return;
    }
    const int* indices = indices_.data() + command.first;
    bool opaqueShapes = !device;
    if (device) {
        // A copy may have left its own modulation and blending on the texture.
        SDL_SetTextureColorMod(device, 255, 255, 255);
        SDL_SetTextureAlphaMod(device, 255);
        SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    } else {
        // Plain opaque shapes need no blending, and the software renderer fills a blended
        // triangle through a scratch surface of its own: far slower.
        for (int i = 0; i < command.count && opaqueShapes; ++i) {
            opaqueShapes = vertices_[static_cast<std::size_t>(indices[i])].color.a == 255;
        }
    }
    if (opaqueShapes) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, device, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices, command.count);
    if (opaqueShapes) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++batches_;
}

}  // namespace engine
