/*
 * Checks font lookup, loading and the glyph atlas against a real font installed on the machine,
 * which has to cover Chinese. The tests share one loaded font, while each atlas test builds its
 * own atlas on top of it with the size it needs. Atlas checks look at the glyph records and at the
 * pixels their rectangles cover in the atlas picture. The load failures use files written to a
 * temporary directory, along with paths that cannot hold a font.
 */
#include "platform/Font.h"
#include "platform/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Loaded on the first call and kept in a static, so later callers get the same font without
// reading the file again.
const plat::Font& DefaultFont() {
    static const std::unique_ptr<plat::Font> font = [] {
        std::string error;
        auto f = plat::Font::Load(plat::Font::FindDefaultPath(), &error);
        if (!f) ADD_FAILURE() << error;
        return f;
    }();
    return *font;
}

// The pixels of one glyph's atlas rectangle, row by row.
std::vector<plat::Rgba8> Pixels(const plat::Image& img, const plat::GlyphAtlas::Glyph& g) {
    // A glyph of width 0, such as a space, gives an empty list.
    std::vector<plat::Rgba8> out;
    for (int y = g.y; y < g.y + g.height; ++y)
        for (int x = g.x; x < g.x + g.width; ++x) out.push_back(img.At(x, y));
    return out;
}

TEST(FontTest, DefaultFontIsFoundAndCoversChinese) {
    const std::string path = plat::Font::FindDefaultPath();
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
    const plat::Font& font = DefaultFont();
    EXPECT_NE(font.GlyphIndex(U'中'), 0);
    EXPECT_NE(font.GlyphIndex(U'A'), 0);
    // Index 0 is the missing glyph in TrueType fonts, so it means the font has no shape for the
    // code point.
    EXPECT_EQ(font.GlyphIndex(U'\U0001F600'), 0);  // no emoji in this font
    const plat::FontVMetrics m = font.VMetrics(32.0f);
    EXPECT_GT(m.ascent, 0.0f);
    // Heights are measured upwards from the baseline, so the descent is negative.
    EXPECT_LT(m.descent, 0.0f);
    // An em-sized ideograph advances by about the pixel size.
    EXPECT_NEAR(font.Advance(font.GlyphIndex(U'中'), 32.0f), 32.0f, 1.0f);
}

TEST(FontTest, WithoutFontconfigTheDebianPathIsUsed) {
    // Copied into a string first, because the pointer from getenv may no longer hold the old value
    // after setenv.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // With a PATH that leads nowhere no helper program can be found by name, which leaves the
    // built-in path. The old PATH is put back straight after the call, since the variable belongs
    // to the whole process.
    setenv("PATH", "/nonexistent-slime-bin", 1);
    const std::string found = plat::Font::FindDefaultPath();
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(found, plat::Font::kDebianPath);
}

TEST(FontTest, LoadFailureNamesThePathAndTheReason) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("slime_font_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path text = dir / "notes.ttf";
    // The unnamed stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    std::ofstream(text) << "this is not a font, just a few words of text";
    // The real font cut short: its header is fine but its tables point past the end.
    const fs::path cut = dir / "cut.ttc";
    {
        std::ifstream in(DefaultFont().path(), std::ios::binary);
        std::vector<char> head(4000);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(cut, std::ios::binary).write(head.data(), static_cast<std::streamsize>(head.size()));
    }
    struct Case {
        std::string path;
        int face;
        const char* reason;
    };
    // Each row must fail for its own reason. /dev/zero never comes to an end, so it has to be
    // refused by size and not read until it stops. The last row uses a good file with a face
    // number it does not have.
    const Case cases[] = {
        {(dir / "missing.ttc").string(), 0, "No such file"},
        {dir.string(), 0, "Is a directory"},
        {"/dev/zero", 0, "too large"},
        {text.string(), 0, "not a TrueType font"},
        {cut.string(), 0, "damaged"},
        {DefaultFont().path(), 7, "no face 7"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(plat::Font::Load(c.path, &error, c.face), nullptr) << c.path;
        EXPECT_NE(error.find("'" + c.path + "'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    fs::remove_all(dir);
}

TEST(GlyphAtlasTest, GlyphsAreRasterisedOncePerWholePixelSize) {
    plat::GlyphAtlas atlas(DefaultFont());
    // 17.4 here and 16.6 below both round to 17, so they must lead to the same entry. Comparing
    // addresses shows that it is the stored glyph and not an equal copy.
    const plat::GlyphAtlas::Glyph& a = atlas.Get(U'A', plat::GlyphAtlas::PixelSize(17.4f));
    EXPECT_GT(a.width, 0);
    EXPECT_GT(a.height, 0);
    const auto pixels = Pixels(atlas.image(), a);
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](plat::Rgba8 p) { return p.a == 255; }));
    // The colour is white throughout; the shape of the glyph is in the alpha channel alone.
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](plat::Rgba8 p) { return p.r == 255 && p.g == 255 && p.b == 255; }));
    const std::uint64_t revision = atlas.revision();
    EXPECT_EQ(&atlas.Get(U'A', plat::GlyphAtlas::PixelSize(16.6f)), &a);
    // The revision stays the same when a stored glyph is returned and grows when a new one is
    // drawn.
    EXPECT_EQ(atlas.revision(), revision);
    EXPECT_NE(&atlas.Get(U'A', 18), &a);
    EXPECT_GT(atlas.revision(), revision);

    // Sizes are held between 1 and kMaxPixelSize, and a value that is not a number becomes 1.
    EXPECT_EQ(plat::GlyphAtlas::PixelSize(0.0f), 1);
    EXPECT_EQ(plat::GlyphAtlas::PixelSize(std::nanf("")), 1);
    EXPECT_EQ(plat::GlyphAtlas::PixelSize(1e9f), plat::GlyphAtlas::kMaxPixelSize);

    const plat::GlyphAtlas::Glyph& space = atlas.Get(U' ', 18);
    EXPECT_EQ(space.width, 0);
    EXPECT_GT(space.advance, 0.0f);

    // Code points the font lacks share one drawn missing-glyph box.
    const plat::GlyphAtlas::Glyph& smile = atlas.Get(U'\U0001F600', 18);
    const plat::GlyphAtlas::Glyph& frown = atlas.Get(U'\U0001F641', 18);
    // smile is read after another Get, so a returned reference has to outlast later calls.
    EXPECT_GT(smile.width, 0);
    EXPECT_EQ(smile.x, frown.x);
    EXPECT_EQ(smile.y, frown.y);
}

TEST(GlyphAtlasTest, GrowingKeepsEarlierGlyphsWhereTheyWere) {
    plat::GlyphAtlas atlas(DefaultFont(), 128, 32);
    // A copy, not a reference, so the position is remembered as it was before the atlas grew.
    const plat::GlyphAtlas::Glyph first = atlas.Get(U'中', 24);
    const std::vector<plat::Rgba8> firstPixels = Pixels(atlas.image(), first);
    std::vector<plat::GlyphAtlas::Glyph> glyphs{first};
    // About five glyphs of 24 pixels fit across 128, so 120 of them need far more than the 32 rows
    // at the start. The range includes 中 (U+4E2D), which is thus in the list twice.
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 120; ++cp) glyphs.push_back(atlas.Get(cp, 24));

    EXPECT_GT(atlas.image().height(), 32);
    EXPECT_EQ(atlas.image().width(), 128);
    const plat::GlyphAtlas::Glyph again = atlas.Get(U'中', 24);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(Pixels(atlas.image(), again), firstPixels);
    // Every glyph inside the picture, none touching another.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& a = glyphs[i];
        ASSERT_GT(a.width, 0);
        EXPECT_GE(a.x, 1);
        EXPECT_GE(a.y, 1);
        EXPECT_LE(a.x + a.width, atlas.image().width());
        EXPECT_LE(a.y + a.height, atlas.image().height());
        for (std::size_t j = i + 1; j < glyphs.size(); ++j) {
            const auto& b = glyphs[j];
            if (b.x == a.x && b.y == a.y) continue;  // the same glyph asked for twice
            // The strict comparison asks for an empty pixel between neighbours. A glyph at x = 1
            // with width 20 covers columns 1 to 20, so the next one beside it may begin at 22 but
            // not at 21.
            const bool apart = a.x + a.width < b.x || b.x + b.width < a.x || a.y + a.height < b.y || b.y + b.height < a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

TEST(GlyphAtlasTest, AFullAtlasHandsOutBlankGlyphsThatStillAdvance) {
    // Starts 16 high and may grow to 64, which cannot hold 40 glyphs of 40 pixels.
    plat::GlyphAtlas atlas(DefaultFont(), 64, 16, 64);
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 40; ++cp) atlas.Get(cp, 40);
    EXPECT_EQ(atlas.image().height(), 64);
    // 龙 lies outside the range above, so this is a first request to an atlas that is already full.
    // It gets no pixels but keeps its advance, so text after it is still spaced properly.
    const plat::GlyphAtlas::Glyph& late = atlas.Get(U'龙', 40);
    EXPECT_EQ(late.width, 0);
    EXPECT_GT(late.advance, 30.0f);
}

}  // namespace
