/*
 * Checks that pictures load as sprites by resource path, whether their bytes come from a file or
 * from memory, and that unusable ones give null plus a log line. The fixture points the engine's
 * resources at a temporary folder, and its helpers encode an image to PNG bytes and write bytes
 * under that folder, so a case can store whole, cut or empty data before loading it.
 */
#include "EngineFixture.h"

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteLoader.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class SpriteLoaderTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // folders. Anything left under the same name is removed before the folders are made.
        root = fs::temp_directory_path() / ("slime_sprites_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Icon/Skin");
        engine->resources().SetRoot(root);
    }
    void TearDown() override {
        // The engine goes first, so its resources are gone before the folder they read from is
        // deleted.
        EngineTest::TearDown();
        fs::remove_all(root);
    }
    // Encodes by way of a scratch file, because WritePng writes to a path. The file is deleted
    // again, so only the bytes remain for the caller to store or register.
    std::vector<std::uint8_t> Png(const plat::Image& image) {
        const fs::path file = root / "picture.tmp";
        std::string error;
        EXPECT_TRUE(image.WritePng(file.string(), &error)) << error;
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        fs::remove(file);
        return bytes;
    }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a load. The parent folder must already exist.
        std::ofstream(root / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                            static_cast<std::streamsize>(bytes.size()));
    }
    fs::path root;
};

TEST_F(SpriteLoaderTest, PicturesOnDiskLoadAsSpritesByPathOnce) {
    plat::Image image(4, 3, {20, 40, 60, 255});
    // One odd pixel in a corner of a non-square picture exposes flipped rows or swapped axes. Its
    // alpha is zero, so the later check also shows that the colour of a transparent pixel is kept.
    image.Set(3, 0, {200, 10, 10, 0});
    Write("Icon/Skin/Skin_01.png", Png(image));

    const auto sprite = eng::Resources::Load<eng::Sprite>("Icon/Skin/Skin_01");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "Skin_01");
    EXPECT_EQ(sprite->rect(), glm::vec4(0, 0, 4, 3));
    EXPECT_EQ(sprite->texture()->image().At(3, 0), (plat::Rgba8{200, 10, 10, 0}));
    EXPECT_EQ(sprite->texture()->image().At(0, 2), (plat::Rgba8{20, 40, 60, 255}));
    // Compares pointers: a second load of the same path returns the sprite made by the first.
    EXPECT_EQ(eng::Resources::Load<eng::Sprite>("Icon/Skin/Skin_01"), sprite);
    // Registered bytes decode the same way.
    engine->resources().RegisterBytes("Icon/Memory", Png(image));
    EXPECT_NE(eng::Resources::Load<eng::Sprite>("Icon/Memory"), nullptr);
}

TEST_F(SpriteLoaderTest, WhatIsNoPictureReadsAsMissingAndNamesItsPath) {
    const std::vector<std::uint8_t> png = Png(plat::Image(8, 8, {1, 2, 3, 255}));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"Icon/Skin/Text", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, "cannot decode 'Icon/Skin/Text'"},
        {"Icon/Skin/Cut", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2), "cannot decode 'Icon/Skin/Cut'"},
        {"Icon/Skin/Empty", {}, "cannot decode 'Icon/Skin/Empty'"},
        {"Icon/Skin/Absent", {}, "no bytes at 'Icon/Skin/Absent'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The absent case gets no file, so it reports missing bytes. The empty case does get one,
        // so its bytes are found but fail to decode.
        if (std::string(c.name) != "Icon/Skin/Absent") Write(std::string(c.name) + ".png", c.bytes);
        EXPECT_EQ(eng::Resources::Load<eng::Sprite>(c.name), nullptr);
        EXPECT_TRUE(LogContains(c.logged));
    }
}

}  // namespace
