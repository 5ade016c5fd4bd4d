// Pictures are measured by their header before they are decoded: a small file claiming a huge
// picture is refused with one message naming it, and a broken or foreign file is no picture.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/AssetFiles.h"
#include "engine/files/PictureFile.h"
#include "engine/render/TextureCache.h"
#include "support/PngHeader.h"

namespace {

namespace fs = std::filesystem;
using engine::PictureFile;

struct Claim {
    const char* name;
    std::uint32_t width, height;
    bool accepted;
};

// The cases sit on both sides of two limits: 8192 pixels a side, and 64 MB at four bytes a pixel.
// 4096 x 4096 x 4 is exactly 67108864 bytes and passes; one more row adds 16384 bytes and fails.
// The last case has the largest sides that still fit a signed 32-bit int, so a product taken in 32
// bits would overflow.
const Claim kClaims[] = {
    {"Small", 64, 32, true},
    {"SixtyFourMegabytesExactly", 4096, 4096, true},
    {"TallButNarrow", 1, 8192, true},
    {"OnePixelTooWide", 8193, 1, false},
    {"BothSidesAtTheLimit", 8192, 8192, false},  // 256 MB decoded
    {"OneByteOverTheBytes", 4096, 4097, false},
    {"ThirtyThousandSquare", 30000, 30000, false},
    {"LargestTheFormatAllows", 0x7fffffff, 0x7fffffff, false},
};

class PictureClaim : public ::testing::TestWithParam<Claim> {};

TEST_P(PictureClaim, TheHeaderDecidesBeforeAnythingIsDecoded) {
    const std::string png = test_support::pngClaiming(GetParam().width, GetParam().height);
    int width = 0, height = 0;
    // Reading the size succeeds even for pictures that are then refused: the header is well
    // formed, and judging the size is left to sizeProblem(), whose empty answer means accepted.
    ASSERT_TRUE(PictureFile::readPngSize(reinterpret_cast<const unsigned char*>(png.data()),
                                         png.size(), width, height));
    EXPECT_EQ(static_cast<std::uint32_t>(width), GetParam().width);
    EXPECT_EQ(static_cast<std::uint32_t>(height), GetParam().height);
    EXPECT_EQ(PictureFile::sizeProblem(width, height).empty(), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PictureClaim, ::testing::ValuesIn(kClaims),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PictureFile, BytesThatDoNotStartAPngAreNoPicture) {
    const std::string good = test_support::pngClaiming(10, 10);
    std::string zeroWide = good;
    // A PNG opens with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type,
    // so the width fills bytes 16 to 19 and the height 20 to 23. Zero is not a valid width.
    zeroWide[16] = zeroWide[17] = zeroWide[18] = zeroWide[19] = 0;
    std::string otherChunk = good;
    // Bytes 12 to 15 hold the type of the first chunk, which has to be IHDR.
    otherChunk.replace(12, 4, "IDAT");
    // The cut at 23 bytes is one short of the 24 needed to reach the end of the height. The last
    // case spoils the letters PNG in the signature.
    const std::string cases[] = {"",          good.substr(0, 23),
                                 "BM6\0\0\0", zeroWide,
                                 otherChunk,  std::string(good).replace(1, 3, "JPG")};
    for (const std::string& bytes : cases) {
        int width = -1, height = -1;
        EXPECT_FALSE(PictureFile::readPngSize(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              bytes.size(), width, height))
            << bytes.size() << " bytes";
    }
}

class PictureFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root_ = fs::temp_directory_path() / ("brinehook-pictures-" + std::to_string(getpid()));
        fs::create_directories(root_ / "images");
        fs::copy_file(fs::path(BRINEHOOK_FIXTURE_DIR) / "pictures" / "frame_1.png",
                      root_ / "images" / "fine.png");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it.
        std::ofstream(root_ / "images" / "huge.png", std::ios::binary)
            << test_support::pngClaiming(30000, 30000);
        std::ofstream(root_ / "images" / "bitmap.png", std::ios::binary)
            << "BM" << std::string(200, 'x');
        engine::AssetFiles::setRoot(root_.string());
        // Starts the problem count at zero, on which the exact count in the test below depends.
        engine::resetReportedProblems();
    }
    void TearDown() override {
        engine::TextureCache::instance().removeAll();
        engine::AssetFiles::setRoot("");
        fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_F(PictureFileOnDisk, AHugeClaimIsRefusedWithOneMessageAndTheGameGoesOnWithout) {
    std::string error;
    SDL_Surface* fine = PictureFile::load("images/fine.png", error);
    ASSERT_NE(fine, nullptr) << error;
    // The loaded surface belongs to the caller.
    SDL_FreeSurface(fine);

    // The three failures are told apart by the text left in error, since each returns null.
    EXPECT_EQ(PictureFile::load("images/huge.png", error), nullptr);
    EXPECT_NE(error.find("\"images/huge.png\""), std::string::npos) << error;
    EXPECT_NE(error.find("30000 x 30000 pixels is too large"), std::string::npos) << error;
    EXPECT_EQ(PictureFile::load("images/bitmap.png", error), nullptr);
    EXPECT_NE(error.find("not a PNG file"), std::string::npos) << error;
    EXPECT_EQ(PictureFile::load("images/absent.png", error), nullptr);
    EXPECT_NE(error.find("missing picture \"images/absent.png\""), std::string::npos) << error;

    // Through the texture cache, as every scene asks for pictures: no texture, one message.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(engine::TextureCache::instance().addImage("images/huge.png"), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    // The count runs from SetUp(), so it also shows that the direct loads above only filled in
    // error: had they reported their failures too, it would exceed one.
    EXPECT_EQ(engine::reportedProblemCount(), 1) << said;
    EXPECT_NE(said.find("images/huge.png"), std::string::npos) << said;
}

}  // namespace
