/*
 * Draws each shape and icon into a small clear picture and checks chosen pixels, the softness of
 * the edges and that no paint strays outside a given rectangle. The cases are a table of draw
 * functions with their probes, which one test runs through the same checks. Further tests cover
 * the arrow's directions, the outline and shadow laid beneath a finished picture, and blending
 * over existing pixels. Outline and Shadow work from what is already painted, so they come after
 * the shape.
 */
#include "platform/IconPainter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using plat::IconPainter;
using plat::Rgba8;
using glm::vec2;

constexpr Rgba8 kNone{};
constexpr Rgba8 kRed{230, 40, 40, 255};
constexpr vec2 kCentre{32.0f, 32.0f};
constexpr float kSize = 48.0f;

struct Probe {
    int x, y;
    Rgba8 expected;  // kNone: untouched
};

// The rectangle is half open: x0 and y0 are inside it, x1 and y1 are not. Cases that give none get
// pixels 3 to 60, which is the 24 pixel half size of a picture plus a margin of 5 on each side.
struct ShapeCase {
    std::string name;
    std::function<void(IconPainter&)> draw;
    std::vector<Probe> probes;
    // Nothing may be painted outside this rectangle.
    int x0 = 32 - 29, y0 = 32 - 29, x1 = 32 + 29, y1 = 32 + 29;
};

// A point of the unit square the pictures are designed in, as a pixel of the 64x64 test image.
Probe At(float ux, float uy, Rgba8 expected) {
    // y grows downwards, so a negative uy is above the centre. For (0.25, -0.05) this gives 32 +
    // 12 = 44 and 32 - 2.4 = 29.6, cut to pixel (44, 29).
    return {static_cast<int>(kCentre.x + ux * kSize), static_cast<int>(kCentre.y + uy * kSize), expected};
}

std::vector<ShapeCase> Cases() {
    const Rgba8 gold = IconPainter::kGold;
    // The draw functions that need a colour from here capture it by value, because they run after
    // this function has returned.
    const Rgba8 blue{60, 120, 230, 255};
    return {
        {"circle", [](IconPainter& p) { p.Circle(kCentre, 20, kRed); }, {{32, 32, kRed}, {32, 10, kNone}}, 11, 11, 53, 53},
        {"ring", [](IconPainter& p) { p.Ring(kCentre, 20, 6, kRed); }, {{49, 32, kRed}, {32, 32, kNone}}, 11, 11, 53, 53},
        {"rounded rect", [](IconPainter& p) { p.RoundedRect({12, 16}, {52, 48}, 8, kRed); },
         {{32, 32, kRed}, {13, 30, kRed}, {12, 16, kNone}}, 11, 15, 53, 49},
        {"rounded outline", [](IconPainter& p) { p.RoundedRectOutline({12, 16}, {52, 48}, 8, 4, kRed); },
         {{13, 32, kRed}, {32, 17, kRed}, {32, 32, kNone}, {12, 16, kNone}}, 11, 15, 53, 49},
        // Turned a quarter: the long axis runs down.
        {"ellipse", [](IconPainter& p) { p.Ellipse(kCentre, {24, 8}, 1.5707963f, kRed); },
         {{32, 32, kRed}, {32, 12, kRed}, {32, 52, kRed}, {44, 32, kNone}, {12, 32, kNone}}, 23, 7, 41, 57},
        // The lower half of a rim: angles grow clockwise on screen, so 0..pi sweeps downwards.
        {"arc", [](IconPainter& p) { p.Arc(kCentre, 20, 0.0f, 3.14159265f, 4, kRed); },
         {{32, 52, kRed}, {13, 33, kRed}, {32, 12, kNone}, {32, 32, kNone}}, 9, 29, 55, 55},
        {"line", [](IconPainter& p) { p.Line({10, 32}, {54, 32}, 6, kRed); }, {{32, 32, kRed}, {32, 26, kNone}}, 6, 28, 58, 36},
        {"polygon", [](IconPainter& p) {
             const vec2 tri[] = {{12, 52}, {32, 12}, {52, 52}};
             p.Polygon(tri, kRed);
         }, {{32, 40, kRed}, {16, 20, kNone}}, 11, 11, 53, 53},
        {"star", [](IconPainter& p) { p.Star(kCentre, 24, 10, 5, kRed); },
         {{32, 32, kRed}, {32, 14, kRed}, {42, 17, kNone}}, 7, 7, 57, 57},
        {"heart", [](IconPainter& p) { p.Heart(kCentre, kSize, kRed); },
         {At(0, 0, kRed), At(-0.25f, -0.25f, kRed), At(0, -0.45f, kNone), At(-0.4f, 0.35f, kNone)}},
        {"arrow", [](IconPainter& p) { p.Arrow(kCentre, kSize, IconPainter::Direction::Up, kRed); },
         {At(0, 0.3f, kRed), At(0.25f, -0.05f, kRed), At(0.25f, 0.3f, kNone)}},
        {"coin", [gold](IconPainter& p) { p.Coin(kCentre, kSize); },
         {At(0, 0, IconPainter::Shade(gold, 0.8f)), At(0.46f, 0, IconPainter::Shade(gold, 0.72f)),
          At(0.22f, 0.1f, gold), At(-0.45f, -0.45f, kNone)}},
        {"gem", [blue](IconPainter& p) { p.Gem(kCentre, kSize, blue); },
         {At(0, -0.25f, IconPainter::Shade(blue, 1.35f)), At(-0.24f, 0.05f, IconPainter::Shade(blue, 0.7f)),
          At(0, 0.1f, blue), At(-0.4f, 0.3f, kNone)}},
        {"lock", [](IconPainter& p) { p.Lock(kCentre, kSize, kRed); },
         {At(-0.25f, 0.3f, kRed), At(0, -0.34f, kRed), At(0, 0.1f, kNone), At(0, -0.2f, kNone)}},
        {"clock", [](IconPainter& p) { p.Clock(kCentre, kSize, kRed); },
         {At(0, -0.15f, kRed), At(0.1f, 0, kRed), At(0.4f, 0, kRed), At(-0.2f, 0.2f, kNone)}},
        {"play", [](IconPainter& p) { p.Play(kCentre, kSize, kRed); },
         {At(0, 0, kRed), At(-0.36f, 0, kNone), At(0.3f, -0.3f, kNone)}},
        {"check", [](IconPainter& p) { p.Check(kCentre, kSize, kRed); },
         {At(-0.23f, 0.15f, kRed), At(0.2f, -0.1f, kRed), At(-0.3f, -0.3f, kNone)}},
        {"cross", [](IconPainter& p) { p.Cross(kCentre, kSize, kRed); },
         {At(0, 0, kRed), At(0.2f, -0.2f, kRed), At(0, -0.36f, kNone)}},
        {"plus", [](IconPainter& p) { p.Plus(kCentre, kSize, kRed); },
         {At(0, 0, kRed), At(0, -0.33f, kRed), At(-0.3f, -0.3f, kNone)}},
        {"lightning", [](IconPainter& p) { p.Lightning(kCentre, kSize, kRed); },
         {At(0, 0, kRed), At(0.05f, -0.35f, kRed), At(-0.3f, -0.3f, kNone), At(0.3f, 0.3f, kNone)}},
        {"shield", [blue](IconPainter& p) { p.Shield(kCentre, kSize, blue); },
         {At(0, 0, IconPainter::Shade(blue, 1.3f)), At(-0.33f, -0.3f, blue), At(-0.35f, 0.35f, kNone)}},
        {"gift", [](IconPainter& p) { p.Gift(kCentre, kSize, kRed, IconPainter::kGold); },
         {At(-0.25f, 0.25f, kRed), At(0, 0.25f, IconPainter::kGold), At(0, -0.42f, kNone)}},
        {"sword", [](IconPainter& p) { p.Sword(kCentre, kSize); },
         {At(0.2f, -0.2f, IconPainter::kSteel), At(-0.25f, 0.25f, IconPainter::kWood), At(-0.3f, -0.3f, kNone)}},
    };
}

TEST(IconPainterTest, ShapesCoverInsideLeaveOutsideAndSoftenEdges) {
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new clear picture for each case, so the counts below belong to this shape alone.
        plat::Image img(64, 64);
        IconPainter painter(img);
        c.draw(painter);
        // The colours must match exactly, so a probe has to lie well inside a shape or well
        // outside it, not on the softened edge.
        for (const Probe& p : c.probes) EXPECT_EQ(img.At(p.x, p.y), p.expected) << p.x << "," << p.y;
        int partial = 0, stray = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const std::uint8_t a = img.At(x, y).a;
                // Pixels neither empty nor fully opaque are the softened edge. The shapes are
                // painted in opaque colours, so partial alpha can only come from partial coverage.
                partial += a > 0 && a < 255;
                stray += a > 0 && (x < c.x0 || y < c.y0 || x >= c.x1 || y >= c.y1);
            }
        }
        EXPECT_GT(partial, 8);
        EXPECT_EQ(stray, 0);
    }
}

TEST(IconPainterTest, ArrowsPointWhereTheyAreTold) {
    using D = IconPainter::Direction;
    struct Case {
        D direction;
        vec2 forward;
    };
    // Forward is given in picture coordinates, where y grows downwards, so Up is (0, -1).
    for (const Case& c : {Case{D::Right, {1, 0}}, Case{D::Down, {0, 1}}, Case{D::Left, {-1, 0}}, Case{D::Up, {0, -1}}}) {
        plat::Image img(64, 64);
        IconPainter(img).Arrow(kCentre, kSize, c.direction, kRed);
        // Forward turned by a quarter, which lets one pair of probes serve the four directions.
        const vec2 side(-c.forward.y, c.forward.x);
        // The head is wide near its base; the tail end at the same distance out is bare.
        const vec2 head = kCentre + (0.1f * c.forward + 0.24f * side) * kSize;
        // For Right the head probe is at 32 + 4.8 = 36.8 and 32 + 11.52 = 43.52, pixel (36, 43).
        // The tail probe is at 32 - 14.4 = 17.6 on the same row, pixel (17, 43), beside the narrow
        // shaft.
        const vec2 tail = kCentre + (-0.3f * c.forward + 0.24f * side) * kSize;
        EXPECT_EQ(img.At(static_cast<int>(head.x), static_cast<int>(head.y)), kRed) << static_cast<int>(c.direction);
        EXPECT_EQ(img.At(static_cast<int>(tail.x), static_cast<int>(tail.y)), kNone) << static_cast<int>(c.direction);
    }
}

TEST(IconPainterTest, OutlineAndShadowGoBeneathThePicture) {
    constexpr Rgba8 kInk{20, 20, 30, 255};
    plat::Image img(64, 64);
    IconPainter painter(img);
    painter.Circle(kCentre, 12, kRed);
    // The circle ends at radius 12 and the outline reaches 16, so a probe at 14 is in the band and
    // one at 18 is past it. The diagonal probe at (15, 15) is about 21 from the centre: a square
    // band would cover it, a round one does not.
    painter.Outline(4, kInk);
    EXPECT_EQ(img.At(32, 32), kRed);          // the picture stays on top
    EXPECT_EQ(img.At(32 + 14, 32), kInk);     // a band around the edge
    EXPECT_EQ(img.At(32, 32 - 14), kInk);
    EXPECT_EQ(img.At(32 + 18, 32).a, 0);      // and nothing beyond it
    EXPECT_EQ(img.At(32 + 15, 32 + 15).a, 0);  // round, like the shape

    painter.Shadow({0, 6}, 6, {0, 0, 0, 200});
    EXPECT_EQ(img.At(32, 32), kRed);
    EXPECT_EQ(img.At(32 + 14, 32), kInk);
    // The outlined shape has radius 16 and its shadow is centred 6 lower, at y = 38. The lower
    // probe at y = 51 is outside the shape but 13 from the shadow's centre, so well within it. The
    // upper one at y = 13 is 25 away, where at most a faint rest of the blur remains.
    const int below = img.At(32, 32 + 19).a, above = img.At(32, 32 - 19).a;
    EXPECT_GT(below, 40);  // cast downwards, soft
    EXPECT_LT(below, 200);
    EXPECT_LT(above, below / 4);
    // Nothing happens on an empty picture or for no width.
    plat::Image empty(16, 16);
    IconPainter(empty).Outline(4, kInk);
    IconPainter(empty).Shadow({0, 2}, 4, kInk);
    // Drawn in red so that a band painted in spite of the zero width would replace the ink checked
    // below.
    IconPainter(img).Outline(0, kRed);
    EXPECT_EQ(empty.At(8, 8).a, 0);
    EXPECT_EQ(img.At(32 + 14, 32), kInk);
}

TEST(IconPainterTest, PaintBlendsOverWhatIsThere) {
    plat::Image img(8, 8, {0, 0, 255, 255});
    IconPainter painter(img);
    painter.RoundedRect({0, 0}, {4, 8}, 0, {255, 0, 0, 128});
    // Alpha 128 of 255 leaves 128 of the red and 127 of the blue beneath it. The result stays
    // opaque because the picture was. Column 6 is beyond the rectangle, which covers columns 0 to
    // 3.
    EXPECT_EQ(img.At(1, 1), (Rgba8{128, 0, 127, 255}));
    EXPECT_EQ(img.At(6, 1), (Rgba8{0, 0, 255, 255}));

    plat::Image clear(8, 8);
    IconPainter(clear).RoundedRect({0, 0}, {4, 8}, 0, {255, 0, 0, 128});
    EXPECT_EQ(clear.At(1, 1), (Rgba8{255, 0, 0, 128}));  // straight alpha: colour kept, alpha is coverage
    // Shapes reaching past the picture are cut, not wrapped or crashing.
    IconPainter(clear).Circle({-10, -10}, 30, kRed);
    // The corner pixel is about 15 from the circle's centre and so inside its radius of 30. Opaque
    // red replaces the half transparent red left there.
    EXPECT_EQ(clear.At(0, 0), kRed);
}

}  // namespace
