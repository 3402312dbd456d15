/*
 * Writes small pictures as PNG files, reads the bytes back and decodes them, to show that pixels
 * survive the trip and that damaged data is refused with a reason.
 */
#include "platform/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

TEST(ImageTest, PngRoundTripKeepsPixelsAndFlipMirrorsRows) {
    plat::Image img(3, 2, {10, 20, 30, 255});
    img.Set(2, 0, {255, 0, 0, 128});
    // A fully transparent pixel that still has a colour. The byte comparison below fails if
    // writing or reading drops the colour where alpha is 0.
    img.Set(1, 1, {7, 8, 9, 0});
    const auto path = std::filesystem::temp_directory_path() / "slime_image_test.png";
    std::string error;
    ASSERT_TRUE(img.WritePng(path.string(), &error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    auto back = plat::Image::Decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_TRUE(std::equal(img.data(), img.data() + img.byteSize(), back->data(), back->data() + back->byteSize()));
    EXPECT_EQ(back->At(2, 0), (plat::Rgba8{255, 0, 0, 128}));
    EXPECT_EQ(back->At(0, 1), (plat::Rgba8{10, 20, 30, 255}));
    back->FlipVertically();
    // With two rows the flip swaps them, so the pixel set at (2, 0) is now at (2, 1).
    EXPECT_EQ(back->At(2, 1), (plat::Rgba8{255, 0, 0, 128}));
}

TEST(ImageTest, BadInputIsRefusedWithAReason) {
    const auto path = std::filesystem::temp_directory_path() / "slime_image_bad.png";
    ASSERT_TRUE(plat::Image(16, 16, {90, 90, 90, 255}).WritePng(path.string()));
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    std::vector<std::uint8_t> badSignature = png;
    badSignature[1] = 'X';  // the signature
    // Bytes that are no PNG, no bytes at all, a good file cut in half, and a whole file with one
    // wrong byte in its signature.
    const std::vector<std::vector<std::uint8_t>> bad{
        {1, 2, 3, 4}, {}, std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2), badSignature};
    for (const auto& bytes : bad) {
        SCOPED_TRACE(bytes.size());
        std::string reason;
        EXPECT_FALSE(plat::Image::Decode(bytes, &reason));
        EXPECT_FALSE(reason.empty());
    }
    std::string error;
    EXPECT_FALSE(plat::Image(2, 2).WritePng("/nonexistent-dir/x.png", &error));
    EXPECT_FALSE(error.empty());
    // Reading outside the picture gives an empty pixel.
    EXPECT_EQ(plat::Image(2, 2).At(5, 5), plat::Rgba8{});
}
