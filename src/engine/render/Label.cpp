#include "engine/render/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Renderer.h"
#include "engine/render/FontCache.h"

namespace engine {

namespace {

int textWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Length of the UTF-8 sequence starting with this byte.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Greedy word wrap of one paragraph; a word wider than the line is cut between characters.
void wrapParagraph(TTF_Font* font, const std::string& paragraph, int maxWidth,
                   std::vector<std::string>& out) {
    if (maxWidth <= 0) {
        out.push_back(paragraph);
        return;
    }
    std::string line;
    std::size_t pos = 0;
    while (pos <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        if (space == std::string::npos) space = paragraph.size();
        std::string word = paragraph.substr(pos, space - pos);
        pos = space + 1;
        std::string candidate = line.empty() ? word : line + " " + word;
        if (textWidth(font, candidate) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) out.push_back(line);
        line.clear();
        // The word alone may still be too wide: cut it.
        while (textWidth(font, word) > maxWidth) {
            std::size_t cut = 0;
            for (std::size_t next = 0; next < word.size();) {
                next += sequenceLength(static_cast<unsigned char>(word[next]));
                if (textWidth(font, word.substr(0, next)) > maxWidth) break;
                cut = next;
            }
            if (cut == 0) cut = sequenceLength(static_cast<unsigned char>(word[0]));
            out.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        line = word;
    }
    out.push_back(line);
}

// Straight-alpha "over" of src onto dst at (x, y); both ARGB8888.
void blendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    for (int sy = 0; sy < src->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* srcRow = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
        auto* dstRow =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
        for (int sx = 0; sx < src->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            Uint32 s = srcRow[sx];
            float sa = static_cast<float>(s >> 24) / 255.0f;
            if (sa <= 0.0f) continue;
            Uint32 d = dstRow[dx];
            float da = static_cast<float>(d >> 24) / 255.0f;
            float oa = sa + da * (1.0f - sa);
            auto channel = [&](int shift) {
                float sc = static_cast<float>((s >> shift) & 0xFF);
                float dc = static_cast<float>((d >> shift) & 0xFF);
                float c = (sc * sa + dc * da * (1.0f - sa)) / oa;
                return static_cast<Uint32>(std::lround(std::clamp(c, 0.0f, 255.0f)));
            };
            Uint32 a = static_cast<Uint32>(std::lround(oa * 255.0f));
            dstRow[dx] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
}

SDL_Surface* renderLine(TTF_Font* font, const std::string& text, Color4B color) {
    if (text.empty() || !font) return nullptr;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, text.c_str(), {color.r, color.g, color.b, color.a});
    if (!rendered) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return converted;
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontPath, float fontSize) {
    return createWith<Label>([&](Label* l) { return l->initWithFont(text, fontPath, fontSize); });
}

bool Label::initWithFont(const std::string& text, const std::string& fontPath, float fontSize) {
    if (!init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontPath_ = fontPath;
    fontSize_ = fontSize;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    layout();
}

void Label::setTextColor(Color4B color) {
    if (color == textColor_) return;
    textColor_ = color;
    textureDirty_ = true;
}

void Label::enableOutline(Color4B color, int width) {
    width = std::max(0, width);
    if (color == outlineColor_ && width == outlineWidth_) return;
    outlineColor_ = color;
    outlineWidth_ = width;
    layout();
}

void Label::setAlignment(TextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    textureDirty_ = true;
}

void Label::setMaxLineWidth(float width) {
    width = std::max(0.0f, width);
    if (width == wrapWidth_) return;
    wrapWidth_ = width;
    layout();
}

void Label::layout() {
    textureDirty_ = true;
    lines_.clear();
    lineWidths_.clear();
    lineHeight_ = 0.0f;
    const int pixelSize = static_cast<int>(std::lround(fontSize_));
    TTF_Font* font = FontCache::instance().get(fontPath_, pixelSize);
    if (!font || text_.empty()) {
        setContentSize({});
        return;
    }
    const int pad = outlineWidth_;
    const int wrap = wrapWidth_ > 0 ? std::max(1, static_cast<int>(wrapWidth_) - 2 * pad) : 0;
    std::size_t start = 0;
    while (start <= text_.size()) {
        std::size_t end = text_.find('\n', start);
        if (end == std::string::npos) end = text_.size();
        std::string paragraph = text_.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        wrapParagraph(font, paragraph, wrap, lines_);
        start = end + 1;
    }
    int widest = 0;
    for (const std::string& line : lines_) {
        lineWidths_.push_back(textWidth(font, line));
        widest = std::max(widest, lineWidths_.back());
    }
    lineHeight_ = static_cast<float>(std::max(TTF_FontLineSkip(font), TTF_FontHeight(font)));
    const float width = wrapWidth_ > 0 ? wrapWidth_ : static_cast<float>(widest + 2 * pad);
    setContentSize({width, lineHeight_ * static_cast<float>(lines_.size()) + 2.0f * pad});
}

void Label::renderTexture() {
    textureDirty_ = false;
    texture_.reset();
    const Size size = getContentSize();
    const int w = static_cast<int>(std::ceil(size.width));
    const int h = static_cast<int>(std::ceil(size.height));
    if (w <= 0 || h <= 0) return;
    const int pixelSize = static_cast<int>(std::lround(fontSize_));
    TTF_Font* font = FontCache::instance().get(fontPath_, pixelSize);
    TTF_Font* outlined = outlineWidth_ > 0
                             ? FontCache::instance().get(fontPath_, pixelSize, outlineWidth_)
                             : nullptr;
    if (!font) return;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return;
    SDL_FillRect(canvas, nullptr, 0);
    const int pad = outlineWidth_;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const int lineBox = lineWidths_[i] + 2 * pad;
        int x = 0;
        if (alignment_ == TextAlignment::Center) x = (w - lineBox) / 2;
        if (alignment_ == TextAlignment::Right) x = w - lineBox;
        const int y = static_cast<int>(std::lround(lineHeight_ * static_cast<float>(i)));
        if (outlined) {
            if (SDL_Surface* back = renderLine(outlined, lines_[i], outlineColor_)) {
                blendOver(canvas, back, x, y);
                SDL_FreeSurface(back);
            }
        }
        if (SDL_Surface* front = renderLine(font, lines_[i], textColor_)) {
            blendOver(canvas, front, x + pad, y + pad);
            SDL_FreeSurface(front);
        }
    }
    texture_ = Texture::createWithSurface(canvas, "label");
    SDL_FreeSurface(canvas);
}

Texture* Label::getTexture() {
    if (textureDirty_) renderTexture();
    return texture_.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity) {
    Texture* texture = getTexture();
    if (!texture || opacity == 0) return;
    const float w = static_cast<float>(texture->getPixelWidth());
    const float h = static_cast<float>(texture->getPixelHeight());
    const Color3B tint = getColor();
    const Color4B color{tint.r, tint.g, tint.b, opacity};
    const Vertex quad[4] = {
        {world.apply({0, 0}), color, {0, 1}},
        {world.apply({w, 0}), color, {1, 1}},
        {world.apply({w, h}), color, {1, 0}},
        {world.apply({0, h}), color, {0, 0}},
    };
    renderer.drawQuads(texture, quad, 1);
}

}  // namespace engine
