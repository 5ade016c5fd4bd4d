/*
 * Checks text labels from two sides: the layout they report (lines, sizes, ink box, font size) and
 * the pixels of the texture they draw. Small helpers read the texture's surface, and the tests
 * compare what they find with the reported numbers. Parameterized suites run the same checks over
 * plain, wrapped, outlined, fitted and double-resolution text. Glyph sizes come from the font, so
 * most expectations are relations between labels or tolerances rather than fixed numbers. The
 * picture set is shared state, and the suite that changes it sets it back after each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "RenderRecording.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Label.h"
#include "engine/render/PictureSet.h"
#include "support/LabelWords.h"

using namespace engine;

namespace {

// One font for the labels whose sizes are compared, since widths and line heights differ from font
// to font.
constexpr const char* kFont = "fonts/PirataOne-Regular.ttf";

// The box of a texture's pixels more than half opaque: columns [left, right), rows [top, bottom)
// from the top; empty when there are none.
struct InkPixels {
    int left = 0, right = 0, top = 0, bottom = 0;
};
// The surface must have 32-bit pixels with alpha in the top byte, and its pixels must be readable
// in memory; pixelsOf and inkColumns read it the same way.
InkPixels inkPixels(Texture* texture) {
    SDL_Surface* s = texture->getSurface();
    // The box starts inside out, so the first ink pixel sets all four sides: min(w, x) is x and
    // max(-1, x + 1) is x + 1. Without ink it stays that way, with right below left.
    InkPixels ink{s->w, -1, s->h, -1};
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes and can be larger than the width times four, so the step to a row
        // is taken on a byte pointer before the cast.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // Alpha 128 is still no ink and 129 is, which leaves out the faint rim of smoothed
            // glyphs.
            if ((row[x] >> 24) <= 128) continue;
            // Right and bottom lie one past the ink: a single pixel in column 7 gives left 7 and
            // right 8.
            ink = {std::min(ink.left, x), std::max(ink.right, x + 1), std::min(ink.top, y),
                   std::max(ink.bottom, y + 1)};
        }
    }
    return ink;
}

// Copies the visible pixels row by row without the padding at the row ends, so two textures can be
// compared whatever their pitch. The copy also outlives a later redraw of the label.
std::vector<Uint32> pixelsOf(Texture* texture) {
    SDL_Surface* s = texture->getSurface();
    std::vector<Uint32> pixels;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        pixels.insert(pixels.end(), row, row + s->w);
    }
    return pixels;
}

// The horizontal extent of the non-transparent pixels in rows [top, bottom) of a texture.
std::pair<int, int> inkColumns(Texture* texture, int top, int bottom) {
    SDL_Surface* s = texture->getSurface();
    int first = s->w, last = -1;
    // Rows below the surface are ignored, so a caller may ask for a band that is taller than the
    // texture.
    for (int y = top; y < bottom && y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) > 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    // Both ends are inclusive, unlike in InkPixels: a single pixel in column 7 gives {7, 7}. A
    // band without ink gives {width, -1}, and a negative second value is how a caller tells it is
    // empty.
    return {first, last};
}

}  // namespace

class LabelTest : public ::testing::Test {
protected:
    // Labels made with create() are never released by the tests; draining here keeps them from
    // piling up from one test to the next.
    void TearDown() override { AutoreleasePool::drain(); }
    // A member, so it exists before the test body and is destroyed only after TearDown has drained
    // the pool.
    HeadlessHost host_{320, 180};
};

TEST_F(LabelTest, OneLineIsOneLineHighAndGrowsWithTheText) {
    Label* shortLabel = Label::create("Ahoy", kFont, 40);
    Label* longLabel = Label::create("Ahoy there, captain", kFont, 40);
    ASSERT_NE(shortLabel, nullptr);
    ASSERT_NE(longLabel, nullptr);
    // The exact height is the font's affair; the bound only catches a line far too low for size
    // 40.
    EXPECT_GT(shortLabel->getLineHeight(), 30.0f);
    EXPECT_EQ(shortLabel->getLines().size(), 1u);
    EXPECT_FLOAT_EQ(shortLabel->getContentSize().height, shortLabel->getLineHeight());
    EXPECT_GT(shortLabel->getContentSize().width, 0.0f);
    EXPECT_GT(longLabel->getContentSize().width, shortLabel->getContentSize().width * 2);
    EXPECT_FLOAT_EQ(longLabel->getContentSize().height, shortLabel->getContentSize().height);
    EXPECT_EQ(shortLabel->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

// A wrap of 0 leaves lines unbounded, and the outline is in pixels on each side.
struct LabelSizeCase {
    const char* name;
    const char* text;
    float wrap;
    int outline;
    std::size_t lines;  // 0: wrapped, as many as the font needs
};

class LabelSizeTest : public LabelTest, public ::testing::WithParamInterface<LabelSizeCase> {};

// The outline is added once around the whole block, not per line: two lines with an outline of 4
// are two line heights plus 8.
TEST_P(LabelSizeTest, HeightIsLinesTimesLineHeightPlusOutline) {
    const LabelSizeCase& c = GetParam();
    Label* label = Label::create(c.text, kFont, 32);
    ASSERT_NE(label, nullptr);
    label->setMaxLineWidth(c.wrap);
    label->enableOutline({0, 0, 0, 255}, c.outline);
    const std::size_t lines = label->getLines().size();
    if (c.lines > 0) {
        EXPECT_EQ(lines, c.lines) << c.name;
    } else {
        // How many lines a wrap gives depends on the font; nothing may be lost on the way.
        EXPECT_GE(lines, 2u) << c.name;
        // The text is put together again in two ways. A break between words swallows the space, so
        // joining with spaces restores it; a word cut in the middle has no space to restore, so
        // its pieces are glued. One of the two must give the original.
        std::string joined, glued;
        for (const std::string& line : label->getLines()) {
            joined += (joined.empty() ? "" : " ") + line;
            glued += line;
        }
        EXPECT_TRUE(joined == c.text || glued == c.text) << c.name << ": " << joined;
    }
    EXPECT_FLOAT_EQ(label->getContentSize().height,
                    label->getLineHeight() * static_cast<float>(lines) + 2.0f * c.outline)
        << c.name;
    if (c.wrap > 0) {
        // The label takes the full wrap width even when its longest line is shorter, which gives
        // alignment a fixed box to work in.
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.wrap) << c.name;
        // Every line fits in the box.
        for (const std::string& line : label->getLines()) {
            // The line is measured alone and without an outline, so both sides of the outline come
            // off the limit: with wrap 200 and outline 3 it may be 194 wide.
            Label* alone = Label::create(line, kFont, 32);
            EXPECT_LE(alone->getContentSize().width, c.wrap - 2.0f * c.outline)
                << c.name << ": " << line;
        }
    }
    Texture* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    // Textures have whole pixels, so a fractional size is rounded up; rounding down would cut the
    // last row or column.
    EXPECT_EQ(texture->getPixelHeight(),
              static_cast<int>(std::ceil(label->getContentSize().height)));
    EXPECT_EQ(texture->getPixelWidth(), static_cast<int>(std::ceil(label->getContentSize().width)));
}

// gtest accepts only letters, digits and underscores in these names, so the cases are numbered and
// the readable name goes into the failure messages.
INSTANTIATE_TEST_SUITE_P(
    Label, LabelSizeTest,
    ::testing::Values(
        LabelSizeCase{"one line", "Rum", 0, 0, 1},
        LabelSizeCase{"three lines", "Rum\nand\nmore rum", 0, 0, 3},
        LabelSizeCase{"an empty middle line counts", "Rum\n\nRum", 0, 0, 3},
        LabelSizeCase{"outline pads all round", "Rum\nRum", 0, 4, 2},
        LabelSizeCase{"wrapped between words", "one two three four five six seven", 200, 0, 0},
        LabelSizeCase{"wrapped with an outline", "one two three four five six seven", 200, 3, 0},
        LabelSizeCase{"a word too long for the line is cut",
                      "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", 300, 0, 0}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

TEST_F(LabelTest, OutlineMakesTheLabelWiderByTwiceItsWidth) {
    Label* plain = Label::create("Brinehook", kFont, 48);
    Label* outlined = Label::create("Brinehook", kFont, 48);
    outlined->enableOutline({0, 0, 0, 255}, 5);
    // An outline of 5 adds 5 on each side, hence 10 in both directions.
    EXPECT_FLOAT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 10);
    EXPECT_FLOAT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 10);
    outlined->disableOutline();
    EXPECT_EQ(outlined->getContentSize(), plain->getContentSize());
}

// The texture is kept until something that shows in it changes. Drawing twice or setting the same
// string keeps it, while a new string or colour makes another one.
TEST_F(LabelTest, TextureIsMadeOncePerChange) {
    Label* label = Label::create("Gold", kFont, 30);
    Texture* first = label->getTexture();
    ASSERT_NE(first, nullptr);
    RecordingRenderer recorder;
    label->visit(recorder, AffineTransform::identity(), 255, false);
    label->visit(recorder, AffineTransform::identity(), 255, false);
    EXPECT_EQ(label->getTexture(), first);
    label->setString("Gold");
    EXPECT_EQ(label->getTexture(), first);
    label->setString("Silver");
    Texture* second = label->getTexture();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(label->getTexture(), second);
    // Only the two visits drew; asking for the texture or setting a string adds nothing to the
    // recorder.
    ASSERT_EQ(recorder.draws.size(), 2u);
    EXPECT_EQ(recorder.draws[0].texture, first);
    label->setTextColor({255, 0, 0, 255});
    EXPECT_NE(label->getTexture(), second);
    // Empty text is a valid state: no texture, no size, and a visit that draws nothing.
    label->setString("");
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size());
    recorder.draws.clear();
    label->visit(recorder, AffineTransform::identity(), 255, false);
    EXPECT_TRUE(recorder.draws.empty());
}

// The second line sets the box width and the first is a single narrow letter, so the place of that
// letter's ink shows the alignment.
TEST_F(LabelTest, AlignmentPlacesShortLinesInTheBox) {
    Label* label = Label::create("I\nIIIIIIIIIIII", kFont, 40);
    const int lineHeight = static_cast<int>(label->getLineHeight());
    const int width = static_cast<int>(label->getContentSize().width);
    // The texture is fetched anew on each call, because a change of alignment has to show in the
    // pixels.
    auto firstLine = [&] { return inkColumns(label->getTexture(), 0, lineHeight); };
    label->setAlignment(TextAlignment::Left);
    EXPECT_LT(firstLine().second, width / 4);
    label->setAlignment(TextAlignment::Right);
    EXPECT_GT(firstLine().first, width * 3 / 4);
    label->setAlignment(TextAlignment::Center);
    auto [first, last] = firstLine();
    // The tolerance of a tenth of the width allows for the empty space a glyph has at its sides.
    EXPECT_NEAR((first + last) / 2.0, width / 2.0, width * 0.1);
    EXPECT_EQ(label->getContentSize().width, width);  // alignment never changes the size
}

TEST_F(LabelTest, MissingFontFallsBackAndIsReportedOnce) {
    // Reported problems are remembered for the whole process, so the count starts from zero here.
    // It is cleared again at the end so that later tests don't find this one.
    resetReportedProblems();
    Label* a = Label::create("Ahoy", "fonts/NoSuchFont.ttf", 30);
    Label* b = Label::create("Ahoy", "fonts/NoSuchFont.ttf", 30);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_GT(a->getContentSize().width, 0.0f);  // the fallback font shows the text
    EXPECT_EQ(reportedProblemCount(), 1);
    resetReportedProblems();
}

using labeltest::words;
using labeltest::wordsOfLines;

// A box side of 0 is unbounded. The font may shrink from size down to smallest; shrinks and fits
// say whether it has to and whether that is enough.
struct FitCase {
    const char* name;
    const char* text;
    float size;
    Size box;
    float smallest;
    bool shrinks;
    bool fits;
};

class LabelFitTest : public LabelTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(LabelFitTest, TextStaysInItsBoxWithWholeWords) {
    const FitCase& c = GetParam();
    Label* label = Label::create(c.text, kFont, c.size);
    ASSERT_NE(label, nullptr);
    label->enableOutline({0, 0, 0, 255}, 3);
    label->setFitBox(c.box, c.smallest);
    const float shown = label->getShownFontSize();
    EXPECT_EQ(label->doesTextFit(), c.fits) << c.name;
    // A label that cannot fit still shrinks, so shrinks and fits are checked independently of each
    // other.
    EXPECT_EQ(shown < c.size, c.shrinks) << c.name << ": shown at " << shown;
    EXPECT_GE(shown, c.smallest) << c.name;
    EXPECT_EQ(label->getFontSize(), c.size) << c.name << ": the asked size is kept";
    // With the smallest size still too large, nothing is promised about where the text ends up, so
    // the checks on words and box apply only to text that fits.
    if (!c.fits) return;

    EXPECT_EQ(wordsOfLines(*label), words(c.text)) << c.name << ": a word was cut or lost";
    // The glyphs stay in the box, in its middle; the label is at least the box.
    const Rect ink = label->getInkBox();
    const Size content = label->getContentSize();
    if (c.box.width > 0) {
        // The ink has to stay within the box while the content size may not be smaller than it;
        // the difference is the empty margin around the text.
        EXPECT_LE(ink.size.width, c.box.width) << c.name;
        EXPECT_GE(content.width, c.box.width) << c.name;
    }
    if (c.box.height > 0) {
        EXPECT_LE(ink.size.height, c.box.height) << c.name;
        EXPECT_GE(content.height, c.box.height) << c.name;
        EXPECT_NEAR(ink.midY(), content.height / 2, 1.0f) << c.name;
    }
    EXPECT_GE(ink.minX(), 0.0f);
    EXPECT_LE(ink.maxX(), content.width);
    EXPECT_GE(ink.minY(), 0.0f);
    EXPECT_LE(ink.maxY(), content.height);
    Texture* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelWidth(), static_cast<int>(std::ceil(label->getContentSize().width)));

    if (c.shrinks) {
        // The largest size that fits: one pixel more does not.
        Label* larger = Label::create(c.text, kFont, shown + 1.0f);
        larger->enableOutline({0, 0, 0, 255}, 3);
        larger->setFitBox(c.box, shown + 1.0f);
        EXPECT_FALSE(larger->doesTextFit()) << c.name << " would fit at " << shown + 1.0f;
    }
}

// The cases separate wrapping from shrinking. With only the width bounded, more lines solve it and
// the size stays 40; with only the height bounded, three forced lines must share 120, so size 60
// has to come down. A single word cannot wrap, so a narrow box shrinks it or, at the smallest
// size, defeats it.
INSTANTIATE_TEST_SUITE_P(
    Label, LabelFitTest,
    ::testing::Values(
        FitCase{"fits as it is", "Pirate level 1", 50, {200, 140}, 20, false, true},
        FitCase{"wraps between words before it shrinks",
                "Pirate level 12",
                50,
                {150, 140},
                20,
                false,
                true},
        FitCase{"a word wider than the box shrinks the font",
                "Piratenlevel 6",
                50,
                {128, 140},
                20,
                true,
                true},
        FitCase{
            "too many lines for the height", "Niveau de pirate 12", 50, {128, 100}, 16, true, true},
        FitCase{"only the width is bounded",
                "one two three four five six seven eight",
                40,
                {220, 0},
                10,
                false,
                true},
        FitCase{"only the height is bounded", "Rum\nand\nmore rum", 60, {0, 120}, 10, true, true},
        FitCase{"the smallest size is not enough",
                "Abracadabrantesque",
                50,
                {60, 40},
                30,
                true,
                false}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

TEST_F(LabelTest, FittedShortTextSitsInTheMiddleOfATallBox) {
    Label* label = Label::create("Rum", kFont, 40);
    label->enableOutline({0, 0, 0, 255}, 3);
    label->setFitBox({300, 300}, 20);
    EXPECT_EQ(label->getContentSize(), Size(300, 300));
    SDL_Surface* s = label->getTexture()->getSurface();
    int first = s->h, last = -1;
    for (int y = 0; y < s->h; ++y) {
        // Scanning one row at a time finds the first and last row with ink; an empty row gives -1.
        if (inkColumns(label->getTexture(), y, y + 1).second >= 0) {
            first = std::min(first, y);
            last = std::max(last, y);
        }
    }
    ASSERT_GE(last, first);
    EXPECT_NEAR((first + last) / 2.0, 150.0, 3.0);
    // The ink box is where the pixels are (its y grows up, the texture's rows down).
    const Rect ink = label->getInkBox();
    // The row from the top is the box height minus y: ink reaching up to y = 170 starts at row
    // 130.
    EXPECT_NEAR(300.0f - ink.maxY(), first, 3.0f);
    // The lower edge of the ink box lies past the last inked row, hence last + 1; the right edge
    // below is compared in the same way.
    EXPECT_NEAR(300.0f - ink.minY(), last + 1, 3.0f);
    const auto [left, right] = inkColumns(label->getTexture(), 0, 300);
    EXPECT_NEAR(ink.minX(), left, 4.0f);
    EXPECT_NEAR(ink.maxX(), right + 1, 4.0f);
}

TEST_F(LabelTest, ClearingTheFitBoxGivesThePlainLayoutBack) {
    Label* plain = Label::create("Ahoy there, captain", kFont, 40);
    Label* label = Label::create("Ahoy there, captain", kFont, 40);
    label->setMaxLineWidth(150);
    label->setFitBox({600, 200}, 10);
    EXPECT_EQ(label->getLines().size(), 1u) << "the box replaces the wrap width";
    // The wrap width goes back to zero before the box is cleared, so that the label is laid out
    // under the same settings as plain.
    label->setMaxLineWidth(0);
    label->clearFitBox();
    EXPECT_FALSE(label->isFitting());
    EXPECT_EQ(label->getContentSize(), plain->getContentSize());
    EXPECT_EQ(label->getShownFontSize(), 40.0f);
    // A new text is fitted anew.
    label->setFitBox({100, 60}, 10);
    label->setString("Ahoy");
    // Kept to show that the longer text is measured again: a size left over from the short one
    // would not be smaller.
    const float ahoy = label->getShownFontSize();
    label->setString("Ahoy there, captain, and welcome aboard");
    EXPECT_LT(label->getShownFontSize(), ahoy);
    EXPECT_TRUE(label->doesTextFit());
}

// Text drawn for the picture set in use: at twice the pixels for the double set, with the same
// layout; at the full set (and below it) as it always was.
struct ScaledLabelCase {
    const char* name;
    const char* text;
    int outline;
    TextAlignment alignment;
    float wrap;
    Size fitBox;
};

class LabelAtASetTest : public LabelTest, public ::testing::WithParamInterface<ScaledLabelCase> {
protected:
    void TearDown() override {
        // The set is shared by the process. Putting it back here rather than at the end of the
        // test also covers a test that stops at a failed assertion.
        PictureSet::use(1.0f);
        LabelTest::TearDown();
    }
};

TEST_P(LabelAtASetTest, TheDoubleSetDrawsTwiceThePixelsInTheSameDesignSize) {
    const ScaledLabelCase& c = GetParam();
    Label* label = Label::create(c.text, kFont, 36);
    ASSERT_NE(label, nullptr);
    label->enableOutline({20, 10, 0, 255}, c.outline);
    label->setAlignment(c.alignment);
    label->setMaxLineWidth(c.wrap);
    // A case without a box skips the call, so that its wrap width stays in force.
    if (c.fitBox.width > 0 || c.fitBox.height > 0) label->setFitBox(c.fitBox, 12);
    const Size content = label->getContentSize();
    const Rect inkBox = label->getInkBox();
    const std::vector<std::string> lines = label->getLines();
    const float shown = label->getShownFontSize();
    // The label makes another texture when the set changes. Holding this one keeps it alive, so
    // its address cannot be reused and the comparison with the new one means something.
    RefPtr<Texture> full = label->getTexture();
    ASSERT_TRUE(full) << c.name;
    const int w = static_cast<int>(std::ceil(content.width));
    const int h = static_cast<int>(std::ceil(content.height));
    EXPECT_EQ(full->getPixelWidth(), w) << c.name;
    EXPECT_EQ(full->getPixelHeight(), h) << c.name;
    EXPECT_EQ(full->getSize(), Size(static_cast<float>(w), static_cast<float>(h))) << c.name;
    EXPECT_FLOAT_EQ(full->getScale(), 1.0f) << c.name;
    const std::vector<Uint32> fullPixels = pixelsOf(full.get());
    const InkPixels fullInk = inkPixels(full.get());

    // Nothing is set on the label itself; asking for its texture must be enough to notice the new
    // set.
    PictureSet::use(2.0f);
    EXPECT_FLOAT_EQ(Label::textScale(), 2.0f);
    Texture* doubled = label->getTexture();
    ASSERT_NE(doubled, nullptr) << c.name;
    EXPECT_NE(doubled, full.get()) << c.name << ": drawn again for the new set";
    EXPECT_EQ(label->getTexture(), doubled) << c.name << ": and only once";
    // The size is rounded up first and doubled afterwards: a width of 100.4 becomes 101 and then
    // 202, not the 201 that rounding 200.8 would give. Only so do both textures cover the same
    // design size.
    EXPECT_EQ(doubled->getPixelWidth(), 2 * w) << c.name;
    EXPECT_EQ(doubled->getPixelHeight(), 2 * h) << c.name;
    EXPECT_EQ(doubled->getSize(), full->getSize()) << c.name;
    EXPECT_FLOAT_EQ(doubled->getScale(), 2.0f) << c.name;
    // The layout is the design size's.
    EXPECT_EQ(label->getContentSize(), content) << c.name;
    EXPECT_EQ(label->getInkBox(), inkBox) << c.name;
    EXPECT_EQ(label->getLines(), lines) << c.name;
    EXPECT_EQ(label->getShownFontSize(), shown) << c.name;
    // The glyphs are where they were, twice as finely drawn, and none is cut at an edge.
    const InkPixels ink = inkPixels(doubled);
    // Glyph widths do not scale exactly with the font size, and the differences add up along a
    // line, so the sideways tolerance grows with the ink: 300 pixels of ink allow 4 + 6 = 10.
    // Vertically little adds up, and 2 is enough.
    const float slack = 4.0f + 0.02f * static_cast<float>(fullInk.right - fullInk.left);
    EXPECT_NEAR(ink.left / 2.0, fullInk.left, slack) << c.name;
    EXPECT_NEAR(ink.right / 2.0, fullInk.right, slack) << c.name;
    EXPECT_NEAR(ink.top / 2.0, fullInk.top, 2.0) << c.name;
    EXPECT_NEAR(ink.bottom / 2.0, fullInk.bottom, 2.0) << c.name;
    // Glyphs kept clear of an edge at the design size are kept clear of it here too.
    if (fullInk.left > 2) {
        EXPECT_GT(ink.left, 0) << c.name;
    }
    if (fullInk.right < w - 2) {
        EXPECT_LT(ink.right, 2 * w) << c.name;
    }
    // Drawn over the same design-unit quad.
    RecordingRenderer recorder;
    label->visit(recorder, AffineTransform::identity(), 255, false);
    ASSERT_EQ(recorder.draws.size(), 1u);
    const std::vector<Vertex>& quad = recorder.draws[0].vertices;
    ASSERT_EQ(quad.size(), 4u);
    // Vertices 0 and 2 are opposite corners, so their distance is the size drawn: w by h in design
    // units, although the texture has twice the pixels each way.
    EXPECT_FLOAT_EQ(quad[2].position.x - quad[0].position.x, static_cast<float>(w)) << c.name;
    EXPECT_FLOAT_EQ(quad[2].position.y - quad[0].position.y, static_cast<float>(h)) << c.name;

    // Below the double set, and back at the full one, the pixels are the full set's.
    for (float set : {0.5f, 1.0f}) {
        PictureSet::use(set);
        Texture* back = label->getTexture();
        ASSERT_NE(back, nullptr) << c.name;
        EXPECT_EQ(back->getPixelWidth(), w) << c.name << " at " << set;
        EXPECT_EQ(pixelsOf(back), fullPixels) << c.name << " at " << set;
    }
}

// Between them the cases use the three alignments, text with and without an outline, a wrap and a
// fit box, since each of these places the glyphs in its own way.
INSTANTIATE_TEST_SUITE_P(
    Label, LabelAtASetTest,
    ::testing::Values(
        ScaledLabelCase{"one line", "Ahoy there, captain", 0, TextAlignment::Left, 0, {}},
        ScaledLabelCase{
            "outlined", "Touch the parrot to take the weapon", 4, TextAlignment::Center, 0, {}},
        ScaledLabelCase{"wrapped, right",
                        "one two three four five six seven",
                        2,
                        TextAlignment::Right,
                        200,
                        {}},
        ScaledLabelCase{"fitted", "Niveau de pirate 12", 3, TextAlignment::Center, 0, {128, 100}},
        ScaledLabelCase{"digits", "1234567890", 3, TextAlignment::Center, 0, {}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });
