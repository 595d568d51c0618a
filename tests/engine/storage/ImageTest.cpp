/*
 * Decodes small pictures held in memory, saves one and reads it back, and feeds the decoder
 * damaged bytes. Pixels are premultiplied on loading, while saving drops the alpha and keeps the
 * colours as they stand.
 */
#include "engine/storage/Image.h"

#include "tests/engine/storage/FolderTest.h"

namespace engine {
namespace {

using namespace testing;
using namespace std::string_view_literals;
using ImageTest = FolderTest;

// Red, a half-transparent (200, 100, 50); a transparent white, (1, 2, 3).
constexpr auto kTwoByTwo =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08"
    "\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x1b\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\xff\x44"
    "\x8a\x51\x03\xc3\xff\xff\xff\x19\x18\x99\x98\xff\x03\x00\x4a\xeb\x07\xdf\x95\xc1\x91\x5d\x00\x00\x00"
    "\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

constexpr auto kMillionPixelsWide =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x0f\x42\x40\x00\x00\x03\xe8\x08"
    "\x06\x00\x00\x00\x92\x7e\xc7\x9f\x00\x00\x00\x08\x49\x44\x41\x54\x78\x9c\x03\x00\x00\x00\x00\x01\x48"
    "\x06\x89\xd2\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

TEST_F(ImageTest, DecodesTopRowFirstAndPremultiplied) {
    std::string error;
    const Image image = decodePng(kTwoByTwo, error).value();
    EXPECT_EQ(image.at(0, 0), (Color{255, 0, 0, 255}));
    // 200 * 128 / 255 is about 100, and 100 and 50 become 50 and 25 in the same way.
    EXPECT_EQ(image.at(1, 0), (Color{100, 50, 25, 128}));
    EXPECT_EQ(image.at(0, 1), kTransparent);
    EXPECT_EQ(image.at(1, 1), (Color{1, 2, 3, 255}));
}

TEST_F(ImageTest, ASavedPictureHasItsColoursAndNoAlpha) {
    ASSERT_TRUE(saveRgbPng({1, 3, {{9, 8, 7, 255}, {60, 50, 40, 128}, kTransparent}}, pathOf("a.png")));
    const std::string bytes = contentsOf("a.png");
    // A PNG starts with 8 bytes of signature, 8 of chunk length and type, 4 each of width and
    // height and 1 of bit depth, which makes 25.
    constexpr std::size_t kColourTypeOffset = 25;
    constexpr char kRgb = 2;
    EXPECT_EQ(bytes.at(kColourTypeOffset), kRgb);

    std::string error;
    const Image image = decodePng(bytes, error).value();
    EXPECT_EQ(image.height, 3);
    // The half-transparent pixel is not divided by its alpha, and the transparent one turns black.
    EXPECT_THAT(image.pixels, ElementsAre(Color{9, 8, 7}, Color{60, 50, 40}, kBlack));

    EXPECT_FALSE(saveRgbPng({}, pathOf("a.png")));
    expectOneNotice("a.png", "empty");
    // The refused save must leave the earlier picture untouched.
    EXPECT_EQ(contentsOf("a.png"), bytes);
}

TEST_F(ImageTest, ABrokenFileGivesAReasonAndPrintsNothing) {
    // Demands that the check refuses the bytes too. An empty result means that decoding succeeded.
    const auto reasonAgainst = [](std::string_view bytes) {
        std::string error;
        EXPECT_FALSE(checkPng(bytes, error));
        return decodePng(bytes, error) ? "" : error;
    };
    internal::CaptureStderr();
    EXPECT_THAT(reasonAgainst(kMillionPixelsWide), HasSubstr("too large"));

    constexpr std::size_t kEndMarkSize = 12;
    // Flips one bit of each byte and cuts the file before it, starting with no bytes at all. The
    // closing chunk of 12 bytes is left out, so damage there is not covered.
    for (std::size_t i = 0; i < kTwoByTwo.size() - kEndMarkSize; ++i) {
        std::string flipped(kTwoByTwo);
        flipped[i] ^= 0x10;
        EXPECT_NE(reasonAgainst(flipped), "") << "flipped at " << i;
        EXPECT_NE(reasonAgainst(kTwoByTwo.substr(0, i)), "") << "cut at " << i;
    }
    EXPECT_EQ(internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace engine
