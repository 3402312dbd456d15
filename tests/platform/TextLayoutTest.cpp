/*
 * Checks text layout from measuring to drawing: line widths and heights, wrapping, colour tags,
 * alignment, clipping and UTF-8 decoding. One font and one glyph atlas are loaded for the whole
 * suite, and each test lays its text out through its own TextLayout over that shared atlas. Many
 * expectations are relative, set against widths or positions the same layout measured for simpler
 * text, so they hold without knowing the font's exact metrics. The tests on ideographs do assume a
 * font that has those glyphs.
 */
#include "platform/Font.h"
#include "platform/GlyphAtlas.h"
#include "platform/TextLayout.h"
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using plat::HorizontalAlign;
using plat::Rgba8;
using plat::VerticalAlign;

constexpr Rgba8 kWhite{255, 255, 255, 255};

class TextLayoutTest : public ::testing::Test {
protected:
    // Ownership passes from the loader's smart pointer to a raw static, which TearDownTestSuite
    // deletes. The font must exist before the atlas is built from it, so a failed load ends the
    // set-up here with the loader's message.
    static void SetUpTestSuite() {
        std::string error;
        font_ = plat::Font::Load(plat::Font::FindDefaultPath(), &error).release();
        ASSERT_NE(font_, nullptr) << error;
        atlas_ = new plat::GlyphAtlas(*font_);
    }
    // Deletes in the reverse order of creation, since the atlas was built over the font.
    static void TearDownTestSuite() {
        delete atlas_;
        delete font_;
    }

    // The size of 20 is what the pixel figures in the tests rest on, such as ten ideographs making
    // 200. A box width of 0 sets no wrapping limit, so Width can measure a text on one line with
    // the default arguments.
    static plat::TextStyle Style(float boxWidth = 0.0f, float boxHeight = 0.0f) {
        plat::TextStyle s;
        s.size = 20.0f;
        s.colour = kWhite;
        s.boxWidth = boxWidth;
        s.boxHeight = boxHeight;
        return s;
    }
    plat::TextLayoutResult Lay(std::string_view text, const plat::TextStyle& style) { return layout_.Layout(text, style); }
    float Width(std::string_view text) { return Lay(text, Style()).width; }

    // Starts inside out, so that the first quad replaces all four values. With no quads x0 stays
    // above x1, which is why the clip test first asserts that some quads are left.
    struct Bounds {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    };
    static Bounds BoundsOf(const plat::TextLayoutResult& r) {
        Bounds b;
        for (const plat::GlyphQuad& q : r.quads) {
            b.x0 = std::min(b.x0, q.x0), b.y0 = std::min(b.y0, q.y0);
            b.x1 = std::max(b.x1, q.x1), b.y1 = std::max(b.y1, q.y1);
        }
        return b;
    }

    static inline plat::Font* font_ = nullptr;
    static inline plat::GlyphAtlas* atlas_ = nullptr;
    // Built anew for each test and dereferences atlas_, so the suite's set-up must have run before
    // a fixture object is constructed.
    plat::TextLayout layout_{*atlas_};
};

TEST_F(TextLayoutTest, MeasuresLatinAndChinese) {
    EXPECT_LT(Width("a"), Width("ab"));
    EXPECT_LT(Width("ab"), Width("abc"));
    EXPECT_EQ(Width("abc   "), Width("abc"));  // trailing spaces do not count

    const auto zh = Lay("一二三四五六七八九十", Style());
    EXPECT_NEAR(zh.width, 200.0f, 2.0f);  // ten ideographs of 20 px
    EXPECT_EQ(zh.lineCount, 1);
    EXPECT_EQ(zh.quads.size(), 10u);
    EXPECT_GT(zh.height, 20.0f);
    EXPECT_LT(zh.height, 30.0f);

    const auto two = Lay("a\nb", Style());
    EXPECT_EQ(two.lineCount, 2);
    plat::TextStyle loose = Style();
    loose.lineSpacing = 2.0f;
    // Spacing scales the step from one line to the next, not the first line's height. With a line
    // height H and a step A, the heights are H, H + A and H + 2A, so doubling the spacing adds
    // exactly one more A.
    EXPECT_NEAR(Lay("a\nb", loose).height - two.height, two.height - zh.height, 0.01f);
    // A newline at the end opens a second, empty line, whereas the empty text below has no line at
    // all.
    EXPECT_EQ(Lay("a\n", Style()).lineCount, 2);

    const auto empty = Lay("", Style());
    EXPECT_EQ(empty.lineCount, 0);
    EXPECT_EQ(empty.width, 0.0f);
    EXPECT_TRUE(empty.quads.empty());
}

TEST_F(TextLayoutTest, WrapsAtSpacesBetweenIdeographsAndInsideOverlongWords) {
    const float ideograph = Width("一");
    struct Case {
        const char* text;
        float boxWidth;
        // Of the wrapped text; 0 means only "more than one", for texts whose break points depend
        // on the font.
        int lines;
        float width;  // of the widest line; 0 means only "no wider than the box"
    };
    // Boxes are derived from measured widths so that each break is forced. In the second case the
    // box would hold "aaaa bb" with one space, but three spaces push "bb" down, and the spaces
    // left at the break do not count in the width. A box of 5.5 ideographs holds 5 and leaves 5
    // for the next line. In the mixed text the break falls between the Latin word and the
    // ideograph after it.
    const Case cases[] = {
        {"aaaa bb", Width("aaaa bb") - 1.0f, 2, Width("aaaa")},
        {"aaaa   bb", Width("aaaa bb") + 1.0f, 2, Width("aaaa")},
        {"一二三四五六七八九十", ideograph * 5.5f, 2, ideograph * 5},
        {"开始Start游戏", Width("开始Start") + 1.0f, 2, Width("开始Start")},
        // A comma never starts a line: the ideograph before it moves down with it.
        {"一二三四，五", ideograph * 4.5f, 2, ideograph * 3},
        {"abcdefghijklmnopqrstuvwxyz", 50.0f, 0, 0.0f},
        {"The quick brown fox jumps over the lazy dog again and again", 120.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        plat::TextStyle s = Style(c.boxWidth);
        const auto r = Lay(c.text, s);
        SCOPED_TRACE(c.text);
        if (c.lines) {
            EXPECT_EQ(r.lineCount, c.lines);
        }
        EXPECT_GT(r.lineCount, 1);
        if (c.width > 0.0f) {
            EXPECT_NEAR(r.width, c.width, 0.01f);
        }
        EXPECT_LE(r.width, c.boxWidth);
        // The same text in the same box stays on one line without wrapping, which shows that the
        // breaks above came from the width alone.
        s.wrap = false;
        EXPECT_EQ(Lay(c.text, s).lineCount, 1);
    }
    // A single glyph wider than the box stays whole on its own line.
    const auto narrow = Lay("中中", Style(5.0f));
    EXPECT_EQ(narrow.lineCount, 2);
    EXPECT_EQ(narrow.quads.size(), 2u);
    EXPECT_GT(narrow.width, 5.0f);
}

TEST_F(TextLayoutTest, ColourTagsColourTheirRunsAndDrawNothing) {
    plat::TextStyle s = Style();
    s.colour = {255, 255, 255, 200};
    const Rgba8 base = s.colour;
    // A six-digit tag carries no alpha, so its glyphs keep the base alpha of 200. The eight-digit
    // tag below has alpha 0x80 = 128, and 128 * 200 / 255 = 100.4 is expected as 100.
    const Rgba8 red{255, 0, 0, 200}, green{0, 255, 0, 200}, blue{0, 0, 255, 200};
    struct Case {
        const char* text;
        std::vector<Rgba8> colours;  // one per drawn glyph
    };
    // Tags nest: closing the inner one brings back the enclosing tag's colour, not the base. In
    // the second case c is red again after the green b, and d returns to the base after the outer
    // tag closes.
    const Case cases[] = {
        {"ab<color=#ff0000>cd</color>ef", {base, base, red, red, base, base}},
        {"<color=#ff0000>a<color=#00ff00>b</color>c</color>d", {red, green, red, base}},
        {"<color=#0000FF>ab", {blue, blue}},  // unclosed: to the end
        {"<color=#ffbe0f>金币</color>", {{255, 190, 15, 200}, {255, 190, 15, 200}}},
        {"<color=#00ff0080>x</color>", {{0, 255, 0, 100}}},  // tag alpha times base alpha
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = Lay(c.text, s);
        // An equal count shows that the tags themselves draw nothing, and it must hold before the
        // loop indexes both lists.
        ASSERT_EQ(r.quads.size(), c.colours.size());
        for (std::size_t i = 0; i < c.colours.size(); ++i) EXPECT_EQ(r.quads[i].colour, c.colours[i]) << i;
    }
    // Malformed or unknown tags are plain text.
    plat::TextStyle plain = s;
    // Switches tags off, so that markup is laid out as ordinary characters. The good tag at the
    // end then draws 15 glyphs for the opening tag, 1 for x and 8 for the closing tag, 24 in all.
    plain.richText = false;
    for (std::string_view text : {"<b>x</b>", "<color=red>x</color>", "<color=#gg0000>x", "<color=#ff00>x", "</color>x",
                                  "<color=#ff0000", "a < b > c"}) {
        SCOPED_TRACE(text);
        const auto r = Lay(text, s);
        // Spaces produce no quad. Counting bytes works here only because these texts are plain
        // ASCII, one byte to a glyph.
        EXPECT_EQ(r.quads.size(), static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) { return ch != ' '; })));
        for (const auto& q : r.quads) EXPECT_EQ(q.colour, base);
        // An equal width shows that no character of the bad tag was swallowed, spaces included,
        // which the quad count would miss.
        EXPECT_EQ(r.width, Lay(text, plain).width);
    }
    // With rich text off even a good tag is drawn.
    EXPECT_EQ(Lay("<color=#ff0000>x</color>", plain).quads.size(), 24u);
}

TEST_F(TextLayoutTest, AlignsEachLineInTheBox) {
    const float boxW = 300.0f, boxH = 200.0f;
    const std::string text = "Level 12\n第一关";
    // The default alignment is the reference the nine combinations are measured from. The Left and
    // Top case expects no shift at all, so it also pins what the default is.
    const auto topLeft = Lay(text, Style(boxW, boxH));
    const Bounds ref = BoundsOf(topLeft);
    EXPECT_GE(ref.x0, 0.0f);
    EXPECT_LT(ref.x0, 4.0f);
    EXPECT_GE(ref.y0, 0.0f);
    EXPECT_LT(ref.y0, 8.0f);
    const float second = Width("第一关");
    for (auto h : {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right}) {
        for (auto v : {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom}) {
            plat::TextStyle s = Style(boxW, boxH);
            s.alignH = h;
            s.alignV = v;
            const auto r = Lay(text, s);
            const float fx = h == HorizontalAlign::Left ? 0.0f : h == HorizontalAlign::Center ? 0.5f : 1.0f;
            const float fy = v == VerticalAlign::Top ? 0.0f : v == VerticalAlign::Middle ? 0.5f : 1.0f;
            // The whole block moves by one vertical offset, rounded to a whole pixel. A block 48
            // high in the 200 box has 152 to spare and would move by 0, 76 or 152.
            const float dy = std::round((boxH - topLeft.height) * fy);
            ASSERT_EQ(r.quads.size(), topLeft.quads.size());
            for (std::size_t i = 0; i < r.quads.size(); ++i) {
                // Each line moves by its own slack; the last three glyphs are the second line.
                const float lineWidth = i + 3 < r.quads.size() ? Width("Level 12") : second;
                EXPECT_FLOAT_EQ(r.quads[i].x0 - topLeft.quads[i].x0, std::round((boxW - lineWidth) * fx)) << i;
                EXPECT_FLOAT_EQ(r.quads[i].y0 - topLeft.quads[i].y0, dy) << i;
            }
        }
    }
    // Centred in a 0-wide box means centred on its left edge.
    plat::TextStyle around = Style();
    around.alignH = HorizontalAlign::Center;
    const Bounds b = BoundsOf(Lay("centre", around));
    // The sum of the two edges is twice the centre, so the tolerance allows the ink to sit 1.5 px
    // off; side bearings make it slightly uneven.
    EXPECT_NEAR(b.x0 + b.x1, 0.0f, 3.0f);
}

TEST_F(TextLayoutTest, ClipKeepsQuadsInsideTheBoxAndTrimsTheirAtlasRectangles) {
    plat::TextStyle s = Style(60.0f, 30.0f);
    s.wrap = false;
    s.alignV = VerticalAlign::Middle;
    s.size = 40.0f;
    const std::string text = "WWWW\nWWWW";
    // Laid out without clipping first, to prove that the text really spills over the right and top
    // edges. Otherwise the checks on the clipped result could pass with nothing to clip.
    const Bounds spill = BoundsOf(Lay(text, s));
    EXPECT_GT(spill.x1, 60.0f);
    EXPECT_LT(spill.y0, 0.0f);
    s.overflow = plat::TextOverflow::Clip;
    const auto clipped = Lay(text, s);
    ASSERT_FALSE(clipped.quads.empty());
    const Bounds in = BoundsOf(clipped);
    EXPECT_GE(in.x0, 0.0f);
    EXPECT_GE(in.y0, 0.0f);
    EXPECT_LE(in.x1, 60.0f);
    EXPECT_LE(in.y1, 30.0f);
    // The widest quad ends exactly on the edge: a glyph that crosses it is cut there and not
    // dropped whole.
    EXPECT_FLOAT_EQ(in.x1, 60.0f);
    for (const auto& q : clipped.quads) {
        // Texture coordinates are in atlas pixels, one for each screen pixel. A quad cut from 30
        // wide to 20 must sample 20 atlas pixels, or the glyph would be squeezed into the space
        // left.
        EXPECT_FLOAT_EQ(q.u1 - q.u0, q.x1 - q.x0);
        EXPECT_FLOAT_EQ(q.v1 - q.v0, q.y1 - q.y0);
        EXPECT_LE(q.u1, static_cast<float>(atlas_->image().width()));
    }
}

TEST_F(TextLayoutTest, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string decoded;
    };
    // In the bad sequences each byte becomes its own replacement character, and decoding resumes
    // at the next byte. The cut-short ideograph therefore gives two of them, and the z after a
    // stray byte survives.
    const Case cases[] = {
        {"a\xe4\xb8\xad", U"a中"},
        {"\xff\xfe", U"\uFFFD\uFFFD"},
        {"\x80z", U"\uFFFDz"},
        {"\xc0\xaf", U"\uFFFD\uFFFD"},           // overlong '/'
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"ab\xe4\xb8", U"ab\uFFFD\uFFFD"},        // cut short at the end
        {"\xf0\x9f\x98\x80", U"\U0001F600"},
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        // The loop has no step of its own: DecodeUtf8 moves pos on. It must consume at least one
        // byte even of bad input, or this would never end.
        for (std::size_t pos = 0; pos < c.bytes.size();) decoded += plat::DecodeUtf8(c.bytes, pos);
        EXPECT_EQ(decoded, c.decoded);
        // Layout must agree with the decoder, drawing one glyph for each decoded character,
        // replacements included.
        EXPECT_EQ(Lay(c.bytes, Style(30.0f)).quads.size(), c.decoded.size());
    }
}

}  // namespace
