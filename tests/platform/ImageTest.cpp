#include "platform/Image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

TEST(ImageTest, PngRoundTripKeepsPixelsAndFlipMirrorsRows) {
    plat::Image img(3, 2, {10, 20, 30, 255});
    img.Set(2, 0, {255, 0, 0, 128});
    const auto path = std::filesystem::temp_directory_path() / "slime_image_test.png";
    std::string error;
    ASSERT_TRUE(img.WritePng(path.string(), &error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    auto back = plat::Image::Decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->At(2, 0), (plat::Rgba8{255, 0, 0, 128}));
    EXPECT_EQ(back->At(0, 1), (plat::Rgba8{10, 20, 30, 255}));
    back->FlipVertically();
    EXPECT_EQ(back->At(2, 1), (plat::Rgba8{255, 0, 0, 128}));
}

TEST(ImageTest, BadInputIsRefused) {
    const std::uint8_t junk[] = {1, 2, 3, 4};
    EXPECT_FALSE(plat::Image::Decode(junk));
    std::string error;
    EXPECT_FALSE(plat::Image(2, 2).WritePng("/nonexistent-dir/x.png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(plat::Image(2, 2).At(5, 5), plat::Rgba8{});
}
