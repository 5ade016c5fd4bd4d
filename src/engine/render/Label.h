#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// Text in a TrueType font, laid out in lines (explicit line breaks, and word wrap when a wrap
// width or a box to fit is set) and turned into one texture each time the text or its look
// changes. The size is known at once (for layout); the texture is made when the label is first
// drawn after a change. Anchored at its centre. One pixel of the font is one design unit: the
// layout is always made at that size. Where the pictures come from a set above the design
// size (see PictureSet), the glyphs are drawn at that set's scale, into a texture of as many
// more pixels and of the same size in design units, so that text is as sharp as the pictures;
// the texture is made again once when the set changes.
class Label : public Node {
public:
    // fontPath is an asset path ("fonts/PirataOne-Regular.ttf"). A missing font is reported and
    // a fallback font is used; without any font the label shows nothing but still works.
    static Label* create(const std::string& text, const std::string& fontPath, float fontSize);

    bool initWithFont(const std::string& text, const std::string& fontPath, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // The colour the glyphs are drawn in (the node colour still tints the whole label).
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return textColor_; }
    // An outline of the given width (in font pixels) around every glyph; width 0 removes it.
    void enableOutline(Color4B color, int width);
    void disableOutline() { enableOutline(outlineColor_, 0); }
    int getOutlineWidth() const { return outlineWidth_; }
    // How the lines sit in the label's box.
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment_; }
    // Lines longer than this are broken between words (inside long words if need be); the
    // label's box is then this wide. 0 turns wrapping off.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return wrapWidth_; }

    // Fits the text in a box: lines break between words at the box's width, and while a word
    // is wider than the box or the drawn glyphs are taller than it, the font shrinks (never
    // below smallestFontSize). The label is then at least the box's size, with the glyphs
    // centred in it from top to bottom and placed across it by the alignment. A side of 0
    // leaves that direction free; an empty box turns fitting off. While a box is set it
    // replaces the wrap width. Only when even the smallest size is too big is a word cut, or
    // the text left taller than the box; doesTextFit() then tells.
    void setFitBox(Size box, float smallestFontSize);
    void clearFitBox() { setFitBox({}, 0.0f); }
    Size getFitBox() const { return fitBox_; }
    bool isFitting() const { return fitBox_.width > 0.0f || fitBox_.height > 0.0f; }
    // The size the text is drawn in: the font size, or less where fitting shrank it.
    float getShownFontSize() const { return shownFontSize_; }
    // False when the text does not fit its box even at the smallest size.
    bool doesTextFit() const { return textFits_; }
    // The laid-out lines alone, outline included (the label's box may be larger).
    Size getTextSize() const { return textSize_; }
    // The box around the glyphs as drawn (outline included), in the label's own space.
    Rect getInkBox() const { return inkBox_; }

    // The laid-out lines (after wrapping) and the height of one line.
    const std::vector<std::string>& getLines() const { return lines_; }
    float getLineHeight() const { return lineHeight_; }
    // The texture of the current text, made now if needed (null for empty text or no font).
    Texture* getTexture();
    // Pixels a design unit that text is drawn at for the picture set in use: its scale above
    // the design size, else 1.
    static float textScale();

    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity) override;

    Label() = default;

private:
    void layout();
    void renderTexture();

    std::string text_;
    std::string fontPath_;
    float fontSize_ = 24.0f;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineWidth_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    float wrapWidth_ = 0.0f;
    Size fitBox_;
    float smallestFontSize_ = 0.0f;

    float shownFontSize_ = 24.0f;
    bool textFits_ = true;
    Size textSize_;
    Rect inkBox_;
    float blockTop_ = 0.0f;  // texture row where the first line starts
    std::vector<std::string> lines_;
    std::vector<int> lineWidths_;
    float lineHeight_ = 0.0f;
    bool textureDirty_ = true;
    float textureScale_ = 1.0f;  // the scale the texture was drawn at
    RefPtr<Texture> texture_;
};

}  // namespace engine
