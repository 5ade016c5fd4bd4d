// Picture files: decoding, what is opaque, and decoding ahead on the texture cache's workers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "RenderRecording.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/files/AssetFiles.h"
#include "engine/render/DecodedPicture.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// A picture painted by a function of x and y, and the coverage its pixels must give.
struct CoverageCase {
    const char* name;
    int width, height;
    std::function<std::uint32_t(int, int)> colourAt;  // 0xRRGGBBAA
    PictureCoverage expected;
};

class PictureCoverageTest : public ::testing::TestWithParam<CoverageCase> {};

// Paints the surface pixel by pixel, has preparePixels measure it, then compares field by field so
// that a failure names the edge that is off.
TEST_P(PictureCoverageTest, TellsWhatIsOpaqueAndWhereSomethingShows) {
    const CoverageCase& c = GetParam();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < c.height; ++y) {
        // The pitch counts bytes and may include padding after the last pixel, so the row is found
        // in bytes before the cast to 32-bit pixels.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < c.width; ++x) {
            const std::uint32_t rgba = c.colourAt(x, y);
            // Moves alpha from the lowest byte to the highest: 0x336699FF becomes 0xFF336699, the
            // ARGB8888 layout of the surface.
            row[x] = (rgba << 24) | (rgba >> 8);
        }
    }
    // The result is a plain value, so the surface can go before the comparisons.
    const PictureCoverage got = preparePixels(surface);
    SDL_FreeSurface(surface);
    const PictureCoverage& want = c.expected;
    EXPECT_EQ(got.opaque, want.opaque) << c.name;
    EXPECT_EQ(got.opaqueTop, want.opaqueTop) << c.name;
    EXPECT_EQ(got.opaqueBottom, want.opaqueBottom) << c.name;
    EXPECT_EQ(got.visibleLeft, want.visibleLeft) << c.name;
    EXPECT_EQ(got.visibleTop, want.visibleTop) << c.name;
    EXPECT_EQ(got.visibleRight, want.visibleRight) << c.name;
    EXPECT_EQ(got.visibleBottom, want.visibleBottom) << c.name;
}

// Takes the opaque rows first, then the visible box as left, top, right, bottom. Bottom and right
// are exclusive: opaque rows 4 to 9 of a picture 10 high are written as 4, 10.
PictureCoverage coverage(bool opaque, int top, int bottom, int left, int vtop, int right,
                         int vbottom) {
    PictureCoverage c;
    c.opaque = opaque;
    c.opaqueTop = top;
    c.opaqueBottom = bottom;
    c.visibleLeft = left;
    c.visibleTop = vtop;
    c.visibleRight = right;
    c.visibleBottom = vbottom;
    return c;
}

// Rows count as opaque only when opaque across the full width, and the longest run of them is what
// is reported. In the band case rows 3 and 9 are see-through, which leaves runs of 3, 5 and 2
// rows, so the answer is 4 to 9. Without such a row or without a visible pixel the matching edges
// are all zero.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureCoverageTest,
    ::testing::Values(CoverageCase{"opaque", 10, 6, [](int, int) { return 0x336699FFu; },
                                   coverage(true, 0, 6, 0, 0, 10, 6)},
                      CoverageCase{"invisible", 10, 6, [](int, int) { return 0x33669900u; },
                                   coverage(false, 0, 0, 0, 0, 0, 0)},
                      CoverageCase{"a wave: see-through crest over an opaque body", 8, 10,
                                   [](int, int y) { return y < 4 ? 0x0000FF40u : 0x0000FFFFu; },
                                   coverage(false, 4, 10, 0, 0, 8, 10)},
                      CoverageCase{
                          "two opaque bands: the longer counts", 4, 12,
                          [](int, int y) { return y == 3 || y == 9 ? 0x00000080u : 0x000000FFu; },
                          coverage(false, 4, 9, 0, 0, 4, 12)},
                      CoverageCase{"a round thing in a transparent margin", 12, 10,
                                   [](int x, int y) {
                                       // Columns 2 to 8 and rows 3 to 7 are filled, which makes
                                       // the visible box 2, 3, 9, 8. No row is opaque from edge to
                                       // edge, so the opaque range stays empty although the shape
                                       // itself is solid.
                                       return x >= 2 && x < 9 && y >= 3 && y < 8 ? 0xFF0000FFu : 0u;
                                   },
                                   coverage(false, 0, 0, 2, 3, 9, 8)},
                      CoverageCase{"one faint pixel still shows", 5, 5,
                                   [](int x, int y) { return x == 4 && y == 0 ? 0x00000001u : 0u; },
                                   coverage(false, 0, 0, 4, 0, 5, 1)}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

// A scratch asset tree with a few pictures of known sizes.
class PictureFilesTest : public ::testing::Test {
protected:
    // Each picture has its own size, 10 + i by 5 + i, so a mix-up between paths shows in the width
    // or height. The root is switched only once the files are written, and the problem count
    // starts from zero for the tests that check it.
    void SetUp() override {
        oldRoot_ = AssetFiles::getRoot();
        for (int i = 0; i < kPictures; ++i) {
            ASSERT_TRUE(writePng(assets_.file(path(i)), 10 + i, 5 + i,
                                 [](int, int) { return 0x112233FFu; }));
        }
        // This file exists but cannot be decoded, a different failure from a missing path. The
        // temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(assets_.file("images/broken.png")) << "not a picture";
        AssetFiles::setRoot(assets_.path());
        resetReportedProblems();
    }
    // The texture cache, the asset root and the problem count are shared by the whole process.
    // They are put back here, or pictures and settings of one test would reach the next.
    void TearDown() override {
        TextureCache::instance().setShownForAWhile({});
        TextureCache::instance().removeAll();
        AutoreleasePool::drain();
        AssetFiles::setRoot(oldRoot_);
        resetReportedProblems();
    }
    static std::string path(int i) { return "images/p" + std::to_string(i) + ".png"; }
    std::vector<std::string> allPaths() const {
        std::vector<std::string> paths;
        for (int i = 0; i < kPictures; ++i) paths.push_back(path(i));
        return paths;
    }

    static constexpr int kPictures = 24;
    ScratchFolder assets_{"picture-files"};
    std::string oldRoot_;
};

// Every channel keeps its place through the conversion, whatever layout the file decodes to.
TEST_F(PictureFilesTest, DecodedPixelsKeepTheirColours) {
    // The values differ between channels, so a swapped pair shows, and several are partly
    // transparent. The colours must come back unmultiplied by alpha: 0xFF000080 is expected as
    // 0x80FF0000, not with its red halved.
    const std::vector<std::uint32_t> colours{0xFF000080u, 0x00FF00FFu, 0x0000FF40u,
                                             0x123456FFu, 0xFEDCBAC0u, 0x80808001u};
    auto colourAt = [&](int x, int) { return colours[static_cast<std::size_t>(x)]; };
    // One column per colour, repeated over three rows so that stepping by the pitch is tested too.
    ASSERT_TRUE(writePng(assets_.file("images/colours.png"), static_cast<int>(colours.size()), 3,
                         colourAt));
    std::string error;
    DecodedPicture picture = decodePicture("images/colours.png", error);
    ASSERT_NE(picture.surface, nullptr) << error;
    ASSERT_EQ(picture.surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 3; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(picture.surface->pixels) + y * picture.surface->pitch);
        for (std::size_t x = 0; x < colours.size(); ++x) {
            const std::uint32_t rgba = colours[x];
            EXPECT_EQ(row[x], (rgba << 24) | (rgba >> 8)) << "pixel " << x << ", " << y;
        }
    }
    SDL_FreeSurface(picture.surface);
}

TEST_F(PictureFilesTest, DecodesToArgbOrSaysWhyNot) {
    std::string error;
    // Picture 3 is 13 by 8, from 10 + 3 and 5 + 3.
    DecodedPicture picture = decodePicture(path(3), error);
    ASSERT_NE(picture.surface, nullptr) << error;
    EXPECT_EQ(picture.surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(picture.surface->w, 13);
    EXPECT_EQ(picture.surface->h, 8);
    EXPECT_TRUE(picture.coverage.opaque);
    SDL_FreeSurface(picture.surface);

    // One path is missing and the other holds no picture. Both must give a null surface and an
    // error text that contains the path.
    for (const char* bad : {"images/none.png", "images/broken.png"}) {
        error.clear();
        picture = decodePicture(bad, error);
        EXPECT_EQ(picture.surface, nullptr) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
    EXPECT_EQ(reportedProblemCount(), 0) << "the caller reports";
}

// Every queued path can be taken exactly once, whatever order the workers finish in. The caller
// owns the surface it takes and frees it.
TEST_F(PictureFilesTest, TheLoaderHandsOverWhatItDecodedInAnyOrder) {
    PictureLoader loader;
    loader.queue(allPaths());
    loader.queue({path(0), path(1)});  // already queued: not twice
    // Taken backwards: the last are still waiting, the first long done.
    for (int i = kPictures - 1; i >= 0; --i) {
        EXPECT_TRUE(loader.isQueued(path(i)));
        DecodedPicture picture;
        std::string error;
        // Called right after queueing, so it must also deliver a picture that no worker has
        // finished yet.
        ASSERT_TRUE(loader.take(path(i), picture, error)) << path(i);
        ASSERT_NE(picture.surface, nullptr) << error;
        EXPECT_EQ(picture.surface->w, 10 + i);
        EXPECT_EQ(picture.surface->h, 5 + i);
        SDL_FreeSurface(picture.surface);
        EXPECT_FALSE(loader.isQueued(path(i))) << "taken once";
    }
    DecodedPicture none;
    std::string error;
    // Path 0 was taken in the last round of the loop. Had the second queue call added it twice,
    // this would succeed.
    EXPECT_FALSE(loader.take(path(0), none, error));
    EXPECT_FALSE(loader.take("images/never-queued.png", none, error));
}

TEST_F(PictureFilesTest, TheLoaderGivesUpWhatWasNotTakenWhenCancelled) {
    PictureLoader loader;
    loader.queue(allPaths());
    loader.cancel();
    DecodedPicture picture;
    std::string error;
    // A cancelled path is as unknown to the loader as one that was never queued.
    EXPECT_FALSE(loader.take(path(5), picture, error));
    // And starts again on what it is given next.
    loader.queue({path(5), "images/broken.png"});
    ASSERT_TRUE(loader.take(path(5), picture, error));
    ASSERT_NE(picture.surface, nullptr);
    SDL_FreeSurface(picture.surface);
    // True means only that the path was queued and its decoding is over. A failed decoding is
    // handed over as well, with a null surface and the error, so callers must check the surface.
    ASSERT_TRUE(loader.take("images/broken.png", picture, error));
    EXPECT_EQ(picture.surface, nullptr);
    EXPECT_NE(error.find("broken"), std::string::npos) << error;
}

TEST_F(PictureFilesTest, TheLoaderForgetsADroppedPictureWhereverItsDecodingStands) {
    PictureLoader loader;
    loader.queue(allPaths());
    // Whether a worker has not started, is decoding or has finished: the path leaves the loader.
    for (const std::string& p : allPaths()) loader.drop(p);
    // Checked in a second pass, when all have been dropped, so a worker that finishes late must
    // not put its path back.
    for (const std::string& p : allPaths()) EXPECT_FALSE(loader.isQueued(p)) << p;
    DecodedPicture picture;
    std::string error;
    EXPECT_FALSE(loader.take(path(0), picture, error));
    loader.drop("images/never-queued.png");  // nothing to do
    // Queued again, it is decoded again.
    loader.queue({path(0)});
    // A drop must not bar the path for good, nor may its earlier decoding stand in the way of the
    // new one.
    ASSERT_TRUE(loader.take(path(0), picture, error));
    ASSERT_NE(picture.surface, nullptr);
    SDL_FreeSurface(picture.surface);
}

TEST_F(PictureFilesTest, PreloadedPicturesComeFromTheCacheAsLoadedOnes) {
    TextureCache& cache = TextureCache::instance();
    // Loaded before the preload, so that the preload has to pass over it and keep this same
    // texture.
    Texture* early = cache.addImage(path(0));
    ASSERT_NE(early, nullptr);
    std::vector<std::string> paths = allPaths();
    paths.push_back("images/broken.png");
    paths.push_back("images/none.png");
    cache.preload(paths);
    EXPECT_FALSE(cache.isPreloading(path(0))) << "already loaded";
    EXPECT_TRUE(cache.isPreloading(path(1)));
    EXPECT_FALSE(cache.isLoaded(path(1))) << "decoded ahead, but not in the cache before asked";
    // Starts at 1 because picture 0 is in the cache already. The first addImage for each path
    // takes over the preloaded picture and ends its preloading; the second must return the same
    // texture.
    for (int i = 1; i < kPictures; ++i) {
        Texture* texture = cache.addImage(path(i));
        ASSERT_NE(texture, nullptr) << path(i);
        EXPECT_EQ(texture->getPixelWidth(), 10 + i);
        EXPECT_EQ(texture->getName(), path(i));
        EXPECT_TRUE(texture->isOpaque());
        EXPECT_EQ(cache.addImage(path(i)), texture);
        EXPECT_FALSE(cache.isPreloading(path(i)));
    }
    EXPECT_EQ(cache.addImage(path(0)), early);
    // Broken and missing ones are reported once, as when loaded on the spot.
    EXPECT_EQ(cache.addImage("images/broken.png"), nullptr);
    // Preloading these two reports nothing by itself that would add to the count. The three failed
    // requests make two problems, one per path, as the second request for the missing file is not
    // reported again.
    EXPECT_EQ(cache.addImage("images/none.png"), nullptr);
    EXPECT_EQ(cache.addImage("images/none.png"), nullptr);
    EXPECT_EQ(reportedProblemCount(), 2);
}

TEST_F(PictureFilesTest, EmptyingTheCacheStopsThePreloading) {
    TextureCache& cache = TextureCache::instance();
    cache.preload(allPaths());
    // Must drop the pending decodings along with the textures, which the next check reads from
    // isPreloading.
    cache.removeAll();
    EXPECT_FALSE(cache.isPreloading(path(7)));
    Texture* texture = cache.addImage(path(7));
    ASSERT_NE(texture, nullptr) << "still loads on the spot";
    // Picture 7 is 5 + 7 = 12 high.
    EXPECT_EQ(texture->getPixelHeight(), 12);
}

// Three pictures cover the cases: 2 is listed and still referenced, 3 is listed but held by
// nothing outside the cache, 4 is not listed. Only 3 may go in the first round.
TEST_F(PictureFilesTest, PicturesShownForAWhileGoOnceNothingShowsThemAndComeBackWhenAsked) {
    TextureCache& cache = TextureCache::instance();
    cache.setShownForAWhile({path(2), path(3)});
    EXPECT_TRUE(cache.isShownForAWhile(path(2)));
    EXPECT_FALSE(cache.isShownForAWhile(path(4)));
    // This reference stands for something on screen that uses the texture.
    RefPtr<Texture> shown(cache.addImage(path(2)));
    ASSERT_NE(shown.get(), nullptr);
    ASSERT_NE(cache.addImage(path(3)), nullptr);
    ASSERT_NE(cache.addImage(path(4)), nullptr);
    // Empties the pool first, so that a reference still waiting there is not taken for something
    // showing the picture.
    AutoreleasePool::drain();
    cache.releaseUnshown();
    EXPECT_TRUE(cache.isLoaded(path(2))) << "still shown";
    EXPECT_FALSE(cache.isLoaded(path(3))) << "shown by nothing";
    EXPECT_TRUE(cache.isLoaded(path(4))) << "kept for the session";
    EXPECT_EQ(cache.addImage(path(2)), shown.get()) << "one copy while shown";

    // Gives up the last outside reference, after which the same call that spared picture 2 must
    // release it.
    shown = nullptr;
    cache.releaseUnshown();
    EXPECT_FALSE(cache.isLoaded(path(2)));
    Texture* again = cache.addImage(path(2));
    ASSERT_NE(again, nullptr) << "decoded again";
    EXPECT_EQ(again->getPixelWidth(), 12);
    EXPECT_EQ(reportedProblemCount(), 0);
}

}  // namespace
