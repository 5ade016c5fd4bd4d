/*
 * Lays a text out in lines at its design size and draws it as one textured quad. Setters that
 * change measures run layout, which wraps the text, finds a fitting font size and sets the content
 * size; a change of colour only marks the texture stale. The texture is made when getTexture, also
 * called by draw, next needs it, from the lines, widths and font size that layout stored. Layout
 * must therefore come before rendering, and both must use the same size.
 */
#include "engine/render/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Renderer.h"
#include "engine/render/FontCache.h"
#include "engine/render/PictureSet.h"

namespace engine {

namespace {

// A text that cannot be measured counts as 0 wide, and so as fitting.
int textWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Length of the UTF-8 sequence starting with this byte.
std::size_t sequenceLength(unsigned char lead) {
    // A byte that can start no sequence counts as one long, so scans that step by this result move
    // on with every byte. 0xC3 shifted right by 5 is 6, which makes a sequence of two.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// The code points of a UTF-8 text (a broken sequence gives U+FFFD).
std::vector<Uint32> codePoints(const std::string& text) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequenceLength(lead);
        // Keeps the loop below from reading past the end: a sequence cut off by the end of the
        // text gives one U+FFFD and ends the scan.
        if (i + length > text.size()) {
            out.push_back(0xFFFD);
            break;
        }
        // The mask keeps the lead byte's payload bits, and each later byte adds six. E2 82 AC has
        // length 3: E2 & 0F is 2, then 0x82, then 0x20AC.
        Uint32 code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += length;
    }
    return out;
}

// Greedy word wrap of one paragraph. A word wider than the line is cut between characters
// when cutLongWords is set; otherwise it keeps a line of its own and stands out of it.
void wrapParagraph(TTF_Font* font, const std::string& paragraph, int maxWidth, bool cutLongWords,
                   std::vector<std::string>& out) {
    // A width of 0 means no wrapping, so callers with a real limit must pass at least 1.
    if (maxWidth <= 0) {
        out.push_back(paragraph);
        return;
    }
    std::string line;
    std::size_t pos = 0;
    // The test includes the end position, so an empty paragraph still makes one pass and comes out
    // as one empty line.
    while (pos <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        if (space == std::string::npos) space = paragraph.size();
        std::string word = paragraph.substr(pos, space - pos);
        pos = space + 1;
        // Measures the whole joined line rather than adding up word widths, so the space and any
        // kerning are counted.
        std::string candidate = line.empty() ? word : line + " " + word;
        if (textWidth(font, candidate) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        // The word did not fit behind the line, so the line is finished and the word starts
        // afresh. With no line yet, nothing is added, which avoids an empty line before a long
        // first word.
        if (!line.empty()) out.push_back(line);
        line.clear();
        // The word alone may still be too wide: cut it.
        while (cutLongWords && textWidth(font, word) > maxWidth) {
            std::size_t cut = 0;
            for (std::size_t next = 0; next < word.size();) {
                next += sequenceLength(static_cast<unsigned char>(word[next]));
                if (textWidth(font, word.substr(0, next)) > maxWidth) break;
                cut = next;
            }
            // Takes at least one character even if that alone is too wide; otherwise the word
            // would never get shorter and the loop would not end.
            if (cut == 0) cut = sequenceLength(static_cast<unsigned char>(word[0]));
            out.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        // What is left of a cut word opens the next line, and following words may still join it.
        line = word;
    }
    out.push_back(line);
}

// The result of one layout at one font size, in that font's pixels and without the outline's
// padding. The widths run parallel to the lines.
struct LaidText {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int widest = 0;
    float lineHeight = 0.0f;
    // Rows of the lines' block (0 at its top, growing down) between which glyphs are drawn.
    float inkTop = 0.0f;
    float inkBottom = 0.0f;

    float inkHeight() const { return std::max(0.0f, inkBottom - inkTop); }
};

// Where the glyphs of a line reach above and below its baseline.
bool lineInk(TTF_Font* font, const std::string& line, int& above, int& below) {
    // Glyph metrics grow upwards from the baseline, so a descender has a negative minY. Glyphs
    // reaching 14 to 0 and 9 to -4 give above 14 and below -4. When nothing has ink, the two
    // outputs are left as they were.
    bool any = false;
    for (Uint32 code : codePoints(line)) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (code == ' ' ||
            TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) != 0)
            continue;
        if (maxY <= minY) continue;  // a glyph without ink
        // The first inked glyph sets both values instead of being compared with 0, so a line
        // holding only a dash keeps a lower edge above the baseline.
        above = any ? std::max(above, maxY) : maxY;
        below = any ? std::min(below, minY) : minY;
        any = true;
    }
    return any;
}

// The text in lines: its own line breaks, then word wrap at maxWidth (0: none).
LaidText layText(TTF_Font* font, const std::string& text, int maxWidth, bool cutLongWords) {
    LaidText laid;
    std::size_t start = 0;
    // A line break at the very end gives a last, empty line: "a\n" becomes two lines. Empty lines
    // take up height like others.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        // Text with Windows line ends leaves a carriage return before each break, which would
        // otherwise be measured and drawn.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        wrapParagraph(font, paragraph, maxWidth, cutLongWords, laid.lines);
        start = end + 1;
    }
    // The larger of the two keeps neighbouring lines from overlapping in fonts whose line skip is
    // less than their height.
    laid.lineHeight = static_cast<float>(std::max(TTF_FontLineSkip(font), TTF_FontHeight(font)));
    const float ascent = static_cast<float>(TTF_FontAscent(font));
    bool inked = false;
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        laid.widths.push_back(textWidth(font, laid.lines[i]));
        laid.widest = std::max(laid.widest, laid.widths.back());
        int above = 0, below = 0;
        if (!lineInk(font, laid.lines[i], above, below)) continue;
        // Rows grow downwards here while glyph metrics grow upwards, hence the subtractions. With
        // line height 20 and ascent 15 the second baseline is at 35; above 14 and below -4 put its
        // ink between 21 and 39.
        const float baseline = laid.lineHeight * static_cast<float>(i) + ascent;
        const float top = baseline - static_cast<float>(above);
        const float bottom = baseline - static_cast<float>(below);
        laid.inkTop = inked ? std::min(laid.inkTop, top) : top;
        laid.inkBottom = inked ? std::max(laid.inkBottom, bottom) : bottom;
        inked = true;
    }
    return laid;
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
            // Skipping these also keeps the resulting alpha oa above 0, which the division in
            // channel relies on.
            if (sa <= 0.0f) continue;
            Uint32 d = dstRow[dx];
            float da = static_cast<float>(d >> 24) / 255.0f;
            // White at alpha 128 over opaque black gives an alpha of 1 and channels of 128. Over
            // an empty pixel the source colour stays as it is, without darkening.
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

// Returns null for an empty line or a failure, so callers simply draw nothing; otherwise the
// caller frees the surface. The conversion is needed because blendOver reads pixels as ARGB8888.
SDL_Surface* renderLine(TTF_Font* font, const std::string& text, Color4B color) {
    if (text.empty() || !font) return nullptr;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, text.c_str(), {color.r, color.g, color.b, color.a});
    if (!rendered) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return converted;
}

// The font size for lines laid out at pixelSize and drawn at scale: scale times as large, or a
// pixel or two less where a line would come out wider than the room it has (glyphs' advances
// are whole pixels at every size, so a long line does not grow exactly with the font). The
// lines' widths at that size go to widths; 0 without a font.
int scaledFontSize(const std::string& fontPath, const std::vector<std::string>& lines,
                   int pixelSize, float scale, int room, std::vector<int>& widths) {
    // For size 20 at scale 1.5 this is 30, and the loop may go down to 29; for a wanted size of 60
    // it may go down to 57.
    const int wanted = static_cast<int>(std::lround(static_cast<float>(pixelSize) * scale));
    // At most a twentieth smaller; a line still too wide is then cut at the texture's edge.
    const int smallest = std::max(1, wanted - std::max(1, wanted / 20));
    for (int size = wanted;; --size) {
        TTF_Font* font = FontCache::instance().get(fontPath, size);
        if (!font) return 0;
        // Refilled for each size tried, so on return the widths belong to the size returned.
        widths.clear();
        int widest = 0;
        for (const std::string& line : lines) {
            widths.push_back(textWidth(font, line));
            widest = std::max(widest, widths.back());
        }
        if (widest <= room || size <= smallest) return size;
    }
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontPath, float fontSize) {
    return createWith<Label>([&](Label* l) { return l->initWithFont(text, fontPath, fontSize); });
}

bool Label::initWithFont(const std::string& text, const std::string& fontPath, float fontSize) {
    if (!init()) return false;
    // The members are then set directly rather than through the setters, so that layout runs once,
    // with all of them in place.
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

// The colour changes no measure, so the lines stay and only the texture is made again.
void Label::setTextColor(Color4B color) {
    if (color == textColor_) return;
    textColor_ = color;
    textureDirty_ = true;
}

// The width is part of the padding around the lines and takes room from wrapping and fitting, so
// this needs a new layout.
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

// Zero, or anything below it, turns wrapping off.
void Label::setMaxLineWidth(float width) {
    width = std::max(0.0f, width);
    if (width == wrapWidth_) return;
    wrapWidth_ = width;
    layout();
}

// The values are limited before the comparison, so repeating a call with the same out-of-range
// values costs no new layout. A side of 0 sets no limit in that direction.
void Label::setFitBox(Size box, float smallestFontSize) {
    box.width = std::max(0.0f, box.width);
    box.height = std::max(0.0f, box.height);
    smallestFontSize = std::max(1.0f, smallestFontSize);
    if (box == fitBox_ && smallestFontSize == smallestFontSize_) return;
    fitBox_ = box;
    smallestFontSize_ = smallestFontSize;
    layout();
}

// Results of the last layout such as lines and widths are cleared first, so that an empty text or
// a font that cannot be had leaves a label of size zero. A font size that rounds to 0 ends the
// same way, because FontCache gives no font for it.
void Label::layout() {
    textureDirty_ = true;
    lines_.clear();
    lineWidths_.clear();
    lineHeight_ = 0.0f;
    textSize_ = {};
    textFits_ = true;
    shownFontSize_ = fontSize_;
    const int pixelSize = static_cast<int>(std::lround(fontSize_));
    TTF_Font* font = FontCache::instance().get(fontPath_, pixelSize);
    if (!font || text_.empty()) {
        setContentSize({});
        return;
    }
    const int pad = outlineWidth_;
    LaidText laid;
    if (isFitting()) {
        // The outline takes its width on both sides: a box 200 wide with an outline of 2 leaves
        // 196 for glyphs. The minimum of 1 matters because 0 would mean no limit.
        const int width =
            fitBox_.width > 0 ? std::max(1, static_cast<int>(fitBox_.width) - 2 * pad) : 0;
        const float height = fitBox_.height > 0 ? fitBox_.height - 2.0f * pad : 0.0f;
        // Lays the whole text out at a size and tells whether it stays inside. Long words are not
        // cut here, so one that is too wide makes the size fail. The height compared is that of
        // the ink, not of the full lines.
        auto fitsAt = [&](int size, LaidText& out) {
            TTF_Font* sized = FontCache::instance().get(fontPath_, size);
            if (!sized) return false;
            out = layText(sized, text_, width, false);
            return (width == 0 || out.widest <= width) &&
                   (height <= 0.0f || out.inkHeight() <= height);
        };
        // An asked-for size below the smallest allowed is itself the lower limit, so fitting never
        // enlarges the text.
        const int smallest = std::min(pixelSize, static_cast<int>(std::lround(smallestFontSize_)));
        int shown = pixelSize;
        if (!fitsAt(pixelSize, laid)) {
            // The largest size that fits, between the smallest allowed and the one asked for.
            int low = smallest;
            int high = pixelSize - 1;
            // Stays -1 if no size fits, also when the asked-for size is already the smallest and
            // the search has nothing to try.
            shown = -1;
            // A binary search, which takes it that sizes below a fitting one fit too. From 10 to
            // 19 with 13 the largest that fits, it tries 14, 11, 12 and 13.
            while (low <= high) {
                const int middle = (low + high) / 2;
                // A layout of its own, so that a failed try does not overwrite the best one so
                // far.
                LaidText trial;
                if (fitsAt(middle, trial)) {
                    shown = middle;
                    laid = std::move(trial);
                    low = middle + 1;
                } else {
                    high = middle - 1;
                }
            }
            if (shown < 0) {
                // Even the smallest size is too big: cut what is too wide, and say so.
                shown = smallest;
                textFits_ = false;
                if (TTF_Font* sized = FontCache::instance().get(fontPath_, shown))
                    laid = layText(sized, text_, width, true);
            }
        }
        // renderTexture draws at this size; the stored lines and widths are only right for it.
        shownFontSize_ = static_cast<float>(shown);
    } else {
        // The wrap width includes the outline on both sides, and again must not drop to 0, which
        // would turn wrapping off.
        const int wrap = wrapWidth_ > 0 ? std::max(1, static_cast<int>(wrapWidth_) - 2 * pad) : 0;
        laid = layText(font, text_, wrap, true);
    }
    lines_ = std::move(laid.lines);
    lineWidths_ = std::move(laid.widths);
    lineHeight_ = laid.lineHeight;
    textSize_ = {static_cast<float>(laid.widest + 2 * pad),
                 lineHeight_ * static_cast<float>(lines_.size()) + 2.0f * pad};
    Size box = textSize_;
    // The distance from the box's upper edge to the block of lines, padding included. In a box 50
    // high without outline, ink from 4 to 24 gives 25 - 14 = 11, which leaves 15 free rows above
    // and below the ink.
    blockTop_ = 0.0f;
    if (isFitting()) {
        // The box grows with a text that is larger than it, so the content size covers all the
        // lines.
        box.width = std::max(box.width, fitBox_.width);
        box.height = std::max(box.height, fitBox_.height);
        // The drawn glyphs, not the lines' full height, sit in the middle of the box.
        if (laid.inkHeight() > 0.0f)
            blockTop_ = 0.5f * box.height - pad - 0.5f * (laid.inkTop + laid.inkBottom);
        else
            blockTop_ = 0.5f * (box.height - textSize_.height);
    } else if (wrapWidth_ > 0) {
        // The full width is kept even for short lines, which gives the alignment room to work in.
        box.width = wrapWidth_;
    }
    setContentSize(box);
    // The ink box, up from the label's lower edge.
    const float inkTop = blockTop_ + laid.inkTop;
    // Glyphs start one pad below the block's top and the outline reaches one pad beyond them: at
    // the upper edge the two cancel out, at the lower edge they add up.
    const float inkBottom = blockTop_ + laid.inkBottom + 2.0f * pad;
    // The edges start inverted, so if no line has any width, right stays below left and the ink
    // box comes out empty.
    float left = box.width, right = 0.0f;
    for (int lineWidth : lineWidths_) {
        if (lineWidth <= 0) continue;
        const float lineBox = static_cast<float>(lineWidth + 2 * pad);
        float x = 0.0f;
        if (alignment_ == TextAlignment::Center) x = std::floor((box.width - lineBox) / 2);
        if (alignment_ == TextAlignment::Right) x = box.width - lineBox;
        left = std::min(left, x);
        right = std::max(right, x + lineBox);
    }
    inkBox_ = right > left && inkBottom > inkTop
                  ? Rect{left, box.height - inkBottom, right - left, inkBottom - inkTop}
                  : Rect{};
}

// Picture sets below the design size do not shrink the text's texture; only larger ones raise its
// resolution.
float Label::textScale() {
    const float set = PictureSet::current();
    return set > 1.0f ? set : 1.0f;
}

void Label::renderTexture() {
    // Cleared before anything can fail, so a label that cannot be drawn is not tried again on
    // every frame, only after a change.
    textureDirty_ = false;
    textureScale_ = textScale();
    texture_.reset();
    const Size size = getContentSize();
    // Rounded up, so that a fractional size loses no row or column of the text.
    const int w = static_cast<int>(std::ceil(size.width));
    const int h = static_cast<int>(std::ceil(size.height));
    if (w <= 0 || h <= 0) return;
    const int pixelSize = static_cast<int>(std::lround(shownFontSize_));
    TTF_Font* font = FontCache::instance().get(fontPath_, pixelSize);
    if (!font) return;
    // The lines were laid out at the design size; at a larger scale the glyphs are drawn from
    // a font of as many more pixels, each line's baseline and edge where the layout puts them.
    const float scale = textureScale_;
    const int canvasW = static_cast<int>(std::lround(static_cast<float>(w) * scale));
    const int canvasH = static_cast<int>(std::lround(static_cast<float>(h) * scale));
    const int pad = static_cast<int>(std::lround(static_cast<float>(outlineWidth_) * scale));
    std::vector<int> widths = lineWidths_;
    int scaledSize = pixelSize;
    if (scale != 1.0f) {
        // A line already wider than the box at the design size may stay as much wider.
        const int widest =
            lineWidths_.empty() ? 0 : *std::max_element(lineWidths_.begin(), lineWidths_.end());
        const int room = std::max(
            canvasW - 2 * pad, static_cast<int>(std::lround(static_cast<float>(widest) * scale)));
        // Replaces the widths with those of the size really used, which the alignment below needs.
        scaledSize = scaledFontSize(fontPath_, lines_, pixelSize, scale, room, widths);
        if (scaledSize <= 0) return;
    }
    // The outline comes from a second cached font of the same size, whose glyphs are wider by pad
    // on every side.
    TTF_Font* drawn = FontCache::instance().get(fontPath_, scaledSize);
    TTF_Font* outlined =
        outlineWidth_ > 0 ? FontCache::instance().get(fontPath_, scaledSize, pad) : nullptr;
    if (!drawn) return;
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, canvasW, canvasH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return;
    SDL_FillRect(canvas, nullptr, 0);
    const int top = static_cast<int>(std::lround(blockTop_));
    const float ascent = static_cast<float>(TTF_FontAscent(font));
    // Taken from the font itself, since whole-pixel rounding or a reduced size can make it differ
    // from the design ascent times the scale.
    const int drawnAscent = TTF_FontAscent(drawn);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const int lineBox = widths[i] + 2 * pad;
        int x = 0;
        if (alignment_ == TextAlignment::Center) x = (canvasW - lineBox) / 2;
        if (alignment_ == TextAlignment::Right) x = canvasW - lineBox;
        // Rounded in design pixels before scaling, so every scale starts from the same row.
        const int designY =
            top + static_cast<int>(std::lround(lineHeight_ * static_cast<float>(i)));
        // The baseline where the design-size line has it (the same row at scale 1).
        const float baseline = (static_cast<float>(designY + outlineWidth_) + ascent) * scale;
        // With designY 20, outline 1, ascent 15 and scale 2 the baseline is at 72. A drawn ascent
        // of 30 and a pad of 2 give 40, and the text itself, one pad lower, starts at 42 and meets
        // 72 again.
        const int y = static_cast<int>(std::lround(baseline)) - drawnAscent - pad;
        if (outlined) {
            // The outline goes on first, since the text drawn after it must cover its inner part.
            if (SDL_Surface* back = renderLine(outlined, lines_[i], outlineColor_)) {
                blendOver(canvas, back, x, y);
                SDL_FreeSurface(back);
            }
        }
        // Shifted by pad to sit in the middle of the outline's larger surface.
        if (SDL_Surface* front = renderLine(drawn, lines_[i], textColor_)) {
            blendOver(canvas, front, x + pad, y + pad);
            SDL_FreeSurface(front);
        }
    }
    texture_ = Texture::createWithSurface(canvas, "label", scale);
    SDL_FreeSurface(canvas);
}

// Rendering waits until the texture is asked for, so several changes in a row cost one render. A
// change of picture set is noticed here by the scale and needs no new layout. The result may be
// null.
Texture* Label::getTexture() {
    if (textureDirty_ || textureScale_ != textScale()) renderTexture();
    return texture_.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity) {
    Texture* texture = getTexture();
    if (!texture || opacity == 0) return;
    const float w = texture->getSize().width;
    const float h = texture->getSize().height;
    const Color3B tint = getColor();
    // The text and outline colours are already in the texture; the vertices only add the node's
    // tint and opacity.
    const Color4B color{tint.r, tint.g, tint.b, opacity};
    // Node space grows upwards and texture rows grow downwards, so the lower corners take the
    // texture coordinate 1 and the upper ones 0.
    const Vertex quad[4] = {
        {world.apply({0, 0}), color, {0, 1}},
        {world.apply({w, 0}), color, {1, 1}},
        {world.apply({w, h}), color, {1, 0}},
        {world.apply({0, h}), color, {0, 0}},
    };
    renderer.drawQuads(texture, quad, 1);
}

}  // namespace engine
