/*
 * Paints equipment pieces in a Pen's unit frame by stacking flat shapes, so later calls cover
 * earlier ones and their order matters. Item and Slot both end in Draw, which picks a painter by
 * slot and piece and hands it its colours: shades of a main colour with the grade as trim, or one
 * pale colour throughout for a silhouette. Many layers come in pairs, a larger dark shape and then
 * the main one, so that a dark rim stays visible. The necklaces hang their parts on one shared
 * circle through OnCord.
 */
#include "EquipIcons.h"

#include "SymbolIcons.h"

#include <algorithm>
#include <array>
#include <cmath>

using glm::vec2;
using plat::IconPainter;
using plat::Rgba8;

namespace {

constexpr float kPi = 3.14159265f;

// The colours one piece is painted in; a silhouette paints all of them alike.
struct Paint {
    Rgba8 main, dark, light, trim;
    // Only the main colour is shaded; the trim goes through as given, so it keeps the grade's
    // exact colour.
    static Paint Of(Rgba8 main, Rgba8 trim) { return {main, Shade(main, 0.62f), Shade(main, 1.35f), trim}; }
    // Equal fields also serve as a signal: Sword and Hammer compare light with main to tell that
    // they paint a silhouette.
    static Paint Silhouette(Rgba8 c) { return {c, c, c, c}; }
};

void Sword(const Pen& pen, const Paint& k) {
    // The painter itself works in pixels, so centre and length are converted by At and Len first.
    pen.painter().Sword(pen.At({0.0f, 0.0f}), pen.Len(0.98f), k.main, k.trim);
    // The fuller down the blade.
    if (k.light != k.main) pen.Line({-0.02f, 0.02f}, {0.26f, -0.26f}, 0.025f, k.light);
}

void Hammer(const Pen& pen, const Paint& wood, const Paint& head) {
    pen.Line({-0.36f, 0.36f}, {0.12f, -0.12f}, 0.09f, wood.dark);
    pen.Line({-0.36f, 0.36f}, {0.12f, -0.12f}, 0.06f, wood.main);
    const vec2 c(0.14f, -0.14f);
    // The sample point is turned, not the box. Turning p clockwise by 45 degrees makes the upright
    // box appear turned the other way, its long side running from upper left to lower right,
    // square to the handle.
    const auto block = [c](vec2 p, vec2 half) { return SdBox(Turn(p, c, kPi * 0.25f), c, half, 0.04f); };
    pen.Shape([&](vec2 p) { return block(p, {0.12f, 0.27f}); }, head.dark);
    pen.Shape([&](vec2 p) { return block(p, {0.1f, 0.25f}); }, head.main);
    // The second box is only 0.04 high to either side of the centre, which leaves a band across
    // the middle of the head.
    pen.Shape([&](vec2 p) { return Intersect(block(p, {0.1f, 0.25f}), SdBox(Turn(p, c, kPi * 0.25f), c, {0.1f, 0.04f}, 0.0f)); },
              head.trim);
    // In the turned frame this box spans x from -0.1 to 0.02 about the centre, so it lights the
    // side of the head facing the handle. At 150 of 255 the trim band still shows through.
    pen.Shape([&](vec2 p) { return Intersect(block(p, {0.1f, 0.25f}), SdBox(Turn(p, c, kPi * 0.25f), c - vec2(0.04f), {0.06f, 0.3f}, 0.0f)); },
              WithAlpha(head.light, head.light == head.main ? 255 : 150));
    pen.Circle({-0.37f, 0.37f}, 0.055f, head.trim);
}

void FangBlade(const Pen& pen, const Paint& bone, const Paint& grip) {
    // A tooth curving to its point: a full outer edge, a hollow inner one notched like a saw.
    static constexpr std::array<vec2, 11> tooth{vec2(-0.2f, 0.1f),   vec2(-0.17f, -0.08f), vec2(-0.07f, -0.25f),
                                                vec2(0.09f, -0.37f), vec2(0.26f, -0.44f),  vec2(0.45f, -0.45f),
                                                vec2(0.3f, -0.35f),  vec2(0.16f, -0.22f),  vec2(0.07f, -0.07f),
                                                vec2(0.01f, 0.1f),   vec2(-0.06f, 0.24f)};
    const auto blade = [](vec2 p) {
        float d = SdPolygon(p, tooth);
        for (vec2 notch : {vec2(0.25f, -0.3f), vec2(0.13f, -0.17f), vec2(0.06f, -0.01f)}) {
            d = Subtract(d, SdCircle(p, notch + vec2(0.03f, 0.02f), 0.035f));
        }
        return d;
    };
    // Taking 0.02 off a distance moves its zero line outwards by that much. Painted first, the
    // grown shape stays visible as a rim around the main one.
    pen.Shape([&](vec2 p) { return blade(p) - 0.02f; }, bone.dark);
    pen.Shape(blade, bone.main);
    // The circle's centre lies off the blade to the upper left, so only a sliver of the outer edge
    // is lit: the corner (-0.07, -0.25) is 0.48 from it, within 0.5, while (0.09, -0.37) is 0.57
    // away and keeps the main colour.
    pen.Shape([&](vec2 p) { return Intersect(blade(p), SdCircle(p, {-0.45f, -0.55f}, 0.5f)); }, bone.light);
    // Guard, wrapped grip and pommel.
    pen.Line({-0.24f, 0.06f}, {-0.02f, 0.28f}, 0.08f, grip.trim);
    // The grip starts near the middle of the guard, about (-0.13, 0.17), and is painted after it,
    // so the two join without a gap.
    pen.Line({-0.14f, 0.18f}, {-0.34f, 0.38f}, 0.09f, grip.dark);
    pen.Line({-0.14f, 0.18f}, {-0.34f, 0.38f}, 0.06f, grip.main);
    pen.Circle({-0.37f, 0.41f}, 0.05f, grip.trim);
}

void StrawHat(const Pen& pen, const Paint& straw) {
    // The dark ellipse is larger and also sits lower. Both tops meet at y -0.03, but the bottoms
    // are at 0.31 and 0.27, so the rim shows only towards the front and reads as the brim's
    // thickness.
    pen.Ellipse({0.0f, 0.14f}, {0.48f, 0.17f}, 0.0f, straw.dark);
    pen.Ellipse({0.0f, 0.12f}, {0.46f, 0.15f}, 0.0f, straw.main);
    // p.y - 0.1 is negative above y 0.1, so the intersection cuts the ellipse flat there, where it
    // meets the brim.
    const auto crown = [](vec2 p) { return Intersect(SdEllipse(p, {0.0f, 0.04f}, {0.25f, 0.26f}), p.y - 0.1f); };
    pen.Shape([&](vec2 p) { return crown(p) - 0.015f; }, straw.dark);
    pen.Shape(crown, straw.main);
    // The absolute value makes a level stripe of 0.05 to either side of y 0.03, from -0.02 to
    // 0.08, and the crown clips its ends.
    pen.Shape([&](vec2 p) { return Intersect(crown(p), std::abs(p.y - 0.03f) - 0.05f); }, straw.trim);
    pen.Ellipse({-0.08f, -0.12f}, {0.07f, 0.04f}, -0.5f, straw.light);
    for (float x : {-0.32f, -0.18f, 0.18f, 0.32f}) {
        // The lower end is moved out by 15 percent, 0.32 to 0.368, so the straws fan away from the
        // middle.
        pen.Line({x, 0.1f}, {x * 1.15f, 0.19f}, 0.012f, straw.dark);
    }
}

void MagicHat(const Pen& pen, const Paint& cloth, Rgba8 star) {
    pen.Ellipse({0.0f, 0.28f}, {0.46f, 0.13f}, 0.0f, cloth.dark);
    pen.Ellipse({0.0f, 0.26f}, {0.44f, 0.11f}, 0.0f, cloth.main);
    // The base at y 0.25 lies inside the brim, which reaches from 0.15 to 0.37, so no gap opens
    // between them. Being static, the array can be read by the lambdas below without a capture.
    static constexpr std::array<vec2, 7> cone{vec2(-0.26f, 0.25f), vec2(-0.12f, -0.06f), vec2(0.0f, -0.28f),
                                              vec2(0.3f, -0.44f),  vec2(0.14f, -0.22f),  vec2(0.16f, 0.02f),
                                              vec2(0.26f, 0.25f)};
    pen.Shape([](vec2 p) { return SdPolygon(p, cone) - 0.015f; }, cloth.dark);
    pen.Shape([](vec2 p) { return SdPolygon(p, cone); }, cloth.main);
    // The hat band, from y 0.12 to 0.22, clipped to the cone's slanting sides.
    pen.Shape([](vec2 p) { return Intersect(SdPolygon(p, cone), std::abs(p.y - 0.17f) - 0.05f); }, cloth.trim);
    pen.Star({0.0f, -0.02f}, 0.08f, 0.035f, 5, star);
    pen.Star({0.11f, -0.2f}, 0.05f, 0.022f, 5, star);
    pen.Star({-0.12f, 0.08f}, 0.04f, 0.018f, 5, star);
    pen.Circle({0.3f, -0.44f}, 0.04f, star);
}

void Crown(const Pen& pen, const Paint& gold, Rgba8 gem) {
    static constexpr std::array<vec2, 9> crown{vec2(-0.38f, 0.26f), vec2(-0.44f, -0.22f), vec2(-0.2f, 0.0f),
                                               vec2(-0.1f, -0.3f),  vec2(0.0f, -0.38f),  vec2(0.1f, -0.3f),
                                               vec2(0.2f, 0.0f),    vec2(0.44f, -0.22f), vec2(0.38f, 0.26f)};
    pen.Shape([](vec2 p) { return SdPolygon(p, crown) - 0.02f; }, gold.dark);
    pen.Shape([](vec2 p) { return SdPolygon(p, crown); }, gold.main);
    // The light falls from the upper left: the middle tip (0, -0.38) is 0.51 from the circle's
    // centre and is lit, while (0.1, -0.3) is 0.63 away, beyond the radius of 0.62.
    pen.Shape([](vec2 p) { return Intersect(SdPolygon(p, crown), SdCircle(p, {-0.5f, -0.5f}, 0.62f)); }, gold.light);
    // The base band goes over the polygon's lower edge, and the stones follow so that they lie on
    // top of it.
    pen.Box({0.0f, 0.25f}, {0.4f, 0.07f}, 0.03f, gold.dark);
    pen.Box({0.0f, 0.24f}, {0.38f, 0.05f}, 0.03f, gold.trim);
    for (vec2 tip : {vec2(-0.44f, -0.22f), vec2(0.0f, -0.38f), vec2(0.44f, -0.22f)}) pen.Circle(tip, 0.05f, gold.light);
    pen.painter().Gem(pen.At({0.0f, 0.06f}), pen.Len(0.2f), gem);
    pen.Circle({-0.22f, 0.24f}, 0.035f, Rgb(70, 160, 255));
    pen.Circle({0.22f, 0.24f}, 0.035f, Rgb(70, 210, 120));
}

// The cord of a necklace, hanging as the lower part of a circle.
constexpr vec2 kCordCentre(0.0f, -0.22f);
constexpr float kCordRadius = 0.36f;

// With y pointing down, angles from 0 to pi run along the lower half, from the right end to the
// left. kPi / 2 is the lowest point, (0, 0.14), where the pendants hang.
vec2 OnCord(float angle) { return kCordCentre + kCordRadius * vec2(std::cos(angle), std::sin(angle)); }

void ShellNecklace(const Pen& pen, const Paint& shell, const Paint& cord) {
    pen.Arc(kCordCentre, kCordRadius, 0.15f, kPi - 0.15f, 0.03f, cord.main);
    for (int i = 0; i < 8; ++i) {
        // Four beads on each side, at 0.25, 0.49, 0.73 and 0.97 radians on the right and mirrored
        // by kPi - a on the left. They stop well short of 1.57, leaving the bottom free for the
        // shell.
        const float a = 0.25f + 0.24f * static_cast<float>(i % 4);
        pen.Circle(OnCord(i < 4 ? a : kPi - a), 0.026f, cord.trim);
    }
    const vec2 hinge(0.0f, 0.13f);
    // A scallop: a disc fanning downwards from the hinge, ribbed.
    const auto scallop = [hinge](vec2 p) {
        const vec2 c = hinge + vec2(0.0f, 0.08f);
        // The wedge has its tip at the hinge and opens downwards to (-0.5, 0.63) and (0.5, 0.63).
        // Grown by 0.07 and intersected with the disc, it trims the disc's upper sides into a fan.
        const std::array<vec2, 3> wedge{hinge, c + vec2(-0.5f, 0.42f), c + vec2(0.5f, 0.42f)};
        return Intersect(SdCircle(p, c, 0.24f), SdPolygon(p, wedge) - 0.07f);
    };
    pen.Shape([&](vec2 p) { return scallop(p) - 0.02f; }, shell.dark);
    pen.Shape(scallop, shell.main);
    for (int i = -2; i <= 2; ++i) {
        const float a = kPi * 0.5f + 0.28f * static_cast<float>(i);
        pen.Shape([&, a](vec2 p) {
            // Adding 0.03 shrinks the scallop, so the ribs end before its rim. The segments
            // themselves run on past the disc, the middle one to y 0.53 against 0.45, and it is
            // this clip that sets their length.
            return Intersect(scallop(p) + 0.03f, SdSegment(p, hinge, hinge + 0.4f * vec2(std::cos(a), std::sin(a)), 0.02f));
        }, shell.light);
    }
    // Painted last, to cover the point where the ribs run together.
    pen.Box(hinge + vec2(0.0f, 0.01f), {0.07f, 0.03f}, 0.02f, shell.dark);
}

void PearlNecklace(const Pen& pen, const Paint& pearl, Rgba8 setting) {
    for (int i = 0; i <= 12; ++i) {
        // Thirteen pearls from 0.15 to kPi - 0.15 radians, the seventh at the very bottom. The
        // step of 0.237 radians is 0.085 along the cord, less than a pearl's width of 0.1, so
        // neighbours overlap and no cord is needed between them.
        const vec2 at = OnCord(0.15f + (kPi - 0.3f) * static_cast<float>(i) / 12.0f);
        pen.Circle(at, 0.05f, pearl.dark);
        // A single value sets both x and y, so the smaller discs shift to the upper left, and the
        // dark rim is thicker at the lower right.
        pen.Circle(at + vec2(-0.005f), 0.042f, pearl.main);
        pen.Circle(at + vec2(-0.015f), 0.015f, pearl.light);
    }
    const vec2 drop = OnCord(kPi * 0.5f) + vec2(0.0f, 0.11f);
    // The setting spans y 0.13 to 0.19 and the drop starts at 0.15, so the drop, painted next,
    // covers the setting's lower part.
    pen.Box(drop + vec2(0.0f, -0.09f), {0.06f, 0.03f}, 0.02f, setting);
    pen.Circle(drop, 0.1f, pearl.dark);
    pen.Circle(drop + vec2(-0.008f), 0.088f, pearl.main);
    pen.Circle(drop + vec2(-0.035f), 0.03f, pearl.light);
}

void DragonHeart(const Pen& pen, const Paint& chain, Rgba8 heart) {
    for (int i = 0; i <= 16; ++i) {
        // The links are about 0.064 apart and at least 0.07 wide, so they overlap into a chain.
        // The medallion is painted afterwards and hides the ones at the bottom.
        pen.Ring(OnCord(0.15f + (kPi - 0.3f) * static_cast<float>(i) / 16.0f), 0.035f, 0.018f, chain.main);
    }
    const vec2 at = OnCord(kPi * 0.5f) + vec2(0.0f, 0.08f);
    pen.Circle(at, 0.17f, chain.dark);
    pen.Circle(at, 0.15f, chain.main);
    // The darker heart is larger and 0.01 lower, which makes its rim heaviest below.
    pen.painter().Heart(pen.At(at + vec2(0.0f, 0.01f)), pen.Len(0.26f), Shade(heart, 0.7f));
    pen.painter().Heart(pen.At(at), pen.Len(0.22f), heart);
    pen.Ellipse(at + vec2(-0.04f, -0.03f), {0.03f, 0.018f}, -0.6f, Rgb(255, 220, 225));
}

constexpr std::array<vec2, 10> kShirt{vec2(-0.15f, -0.36f), vec2(-0.44f, -0.2f), vec2(-0.36f, 0.0f),
                                      vec2(-0.25f, -0.06f), vec2(-0.25f, 0.38f), vec2(0.25f, 0.38f),
                                      vec2(0.25f, -0.06f),  vec2(0.36f, 0.0f),   vec2(0.44f, -0.2f),
                                      vec2(0.15f, -0.36f)};

void Shirt(const Pen& pen, const Paint& cloth) {
    // The neck hole is 0.11 about (0, -0.4). At the shirt's top edge, y -0.36, it is about 0.1
    // wide to either side, which leaves 0.05 of shoulder seam before the corner at 0.15.
    const auto shirt = [](vec2 p) { return Subtract(SdPolygon(p, kShirt), SdCircle(p, {0.0f, -0.4f}, 0.11f)); };
    pen.Shape([&](vec2 p) { return shirt(p) - 0.02f; }, cloth.dark);
    pen.Shape(shirt, cloth.main);
    // The collar is a ring from 0.11 to 0.17 about the neck's centre. Its inner edge is exactly
    // the hole cut above, so the two radii must change together.
    pen.Shape([](vec2 p) { return Intersect(std::abs(SdCircle(p, {0.0f, -0.4f}, 0.14f)) - 0.03f, SdPolygon(p, kShirt)); },
              cloth.trim);
    pen.Box({0.13f, 0.02f}, {0.07f, 0.07f}, 0.02f, cloth.trim);
    pen.Line({-0.25f, 0.22f}, {0.25f, 0.22f}, 0.018f, cloth.light);
}

void Armour(const Pen& pen, const Paint& steel) {
    static constexpr std::array<vec2, 11> plate{vec2(-0.3f, -0.34f), vec2(-0.1f, -0.3f), vec2(0.0f, -0.2f),
                                                vec2(0.1f, -0.3f),   vec2(0.3f, -0.34f), vec2(0.3f, -0.04f),
                                                vec2(0.26f, 0.28f),  vec2(0.0f, 0.4f),   vec2(-0.26f, 0.28f),
                                                vec2(-0.3f, -0.04f), vec2(-0.3f, -0.34f)};
    pen.Shape([](vec2 p) { return SdPolygon(p, plate) - 0.02f; }, steel.dark);
    pen.Shape([](vec2 p) { return SdPolygon(p, plate); }, steel.main);
    // -p.x is negative to the right of the middle, so only the right half of the plate is lit.
    pen.Shape([](vec2 p) { return Intersect(SdPolygon(p, plate), -p.x); }, steel.light);
    for (float side : {-1.0f, 1.0f}) {
        pen.Ellipse({side * 0.34f, -0.26f}, {0.14f, 0.11f}, side * 0.4f, steel.dark);
        // The shoulders are coloured the other way round from the plate, light on the left and
        // main on the right, so each stands out from the half beside it.
        pen.Ellipse({side * 0.34f, -0.27f}, {0.12f, 0.09f}, side * 0.4f, side < 0 ? steel.light : steel.main);
    }
    pen.Line({-0.27f, 0.12f}, {0.27f, 0.12f}, 0.035f, steel.trim);
    pen.Line({0.0f, -0.16f}, {0.0f, 0.05f}, 0.05f, steel.trim);
    pen.Line({-0.09f, -0.08f}, {0.09f, -0.08f}, 0.05f, steel.trim);
}

void StarRobe(const Pen& pen, const Paint& cloth, Rgba8 trim) {
    static constexpr std::array<vec2, 10> robe{vec2(-0.13f, -0.38f), vec2(-0.36f, -0.27f), vec2(-0.44f, -0.02f),
                                               vec2(-0.3f, 0.02f),   vec2(-0.36f, 0.42f),  vec2(0.36f, 0.42f),
                                               vec2(0.3f, 0.02f),    vec2(0.44f, -0.02f),  vec2(0.36f, -0.27f),
                                               vec2(0.13f, -0.38f)};
    // The triangle starts at y -0.4, above the robe's top edge at -0.38, so that the cut opens
    // right through the edge.
    static constexpr std::array<vec2, 3> neck{vec2(-0.13f, -0.4f), vec2(0.0f, -0.16f), vec2(0.13f, -0.4f)};
    const auto shape = [](vec2 p) { return Subtract(SdPolygon(p, robe), SdPolygon(p, neck)); };
    pen.Shape([&](vec2 p) { return shape(p) - 0.02f; }, cloth.dark);
    pen.Shape(shape, cloth.main);
    pen.Shape([&](vec2 p) { return Intersect(shape(p), std::abs(p.y - 0.37f) - 0.04f); }, trim);
    // The band is 0.03 to either side of the neck's outline, but the robe has the neck already cut
    // out, so only the outer half is painted.
    pen.Shape([&](vec2 p) { return Intersect(shape(p), std::abs(SdPolygon(p, neck)) - 0.03f); }, trim);
    // The seam runs from the point of the neck down to y 0.33, where the hem band begins.
    pen.Line({0.0f, -0.16f}, {0.0f, 0.33f}, 0.03f, trim);
    pen.Star({-0.16f, 0.08f}, 0.07f, 0.03f, 5, trim);
    pen.Star({0.17f, -0.08f}, 0.05f, 0.022f, 5, trim);
    pen.Star({0.15f, 0.22f}, 0.06f, 0.026f, 5, trim);
    pen.Star({-0.22f, -0.18f}, 0.04f, 0.018f, 5, trim);
}

// Piece index (0..2) within its slot; a silhouette paints every part in one colour.
void Draw(const Pen& pen, EquipType slot, int piece, Rgba8 grade, bool silhouette) {
    constexpr Rgba8 kMono{228, 234, 246, 255};
    // The silhouette is settled here and in paint below: colours pass through one of the two
    // before they reach a painter, so a new piece should take its colours the same way.
    const auto colour = [&](Rgba8 c) { return silhouette ? kMono : c; };
    const auto paint = [&](Rgba8 main) { return silhouette ? Paint::Silhouette(kMono) : Paint::Of(main, grade); };
    const Rgba8 gold = colour(IconPainter::kGold);
    // A piece outside 0..2 matches no test and paints nothing.
    switch (slot) {
        case EquipType::武器:
            if (piece == 0) Sword(pen, paint(IconPainter::kSteel));
            if (piece == 1) Hammer(pen, paint(IconPainter::kWood), paint(Rgb(150, 160, 178)));
            if (piece == 2) FangBlade(pen, paint(Rgb(245, 236, 212)), paint(Rgb(120, 40, 50)));
            return;
        case EquipType::帽子:
            if (piece == 0) StrawHat(pen, paint(Rgb(238, 200, 110)));
            if (piece == 1) MagicHat(pen, paint(Rgb(90, 60, 170)), gold);
            if (piece == 2) Crown(pen, paint(IconPainter::kGold), colour(Rgb(225, 40, 70)));
            return;
        case EquipType::项链:
            if (piece == 0) ShellNecklace(pen, paint(Rgb(250, 190, 170)), paint(Rgb(140, 95, 60)));
            if (piece == 1) PearlNecklace(pen, paint(Rgb(246, 242, 236)), colour(grade));
            if (piece == 2) DragonHeart(pen, paint(IconPainter::kGold), colour(Rgb(220, 30, 60)));
            return;
        case EquipType::衣服:
            if (piece == 0) Shirt(pen, paint(Rgb(222, 200, 160)));
            if (piece == 1) Armour(pen, paint(Rgb(176, 186, 204)));
            if (piece == 2) StarRobe(pen, paint(Rgb(44, 52, 130)), gold);
            return;
    }
}

}  // namespace

void EquipIcons::Item(const Pen& pen, const EquipItemData& item) {
    // The hundreds give the slot, the rest the piece within it.
    const auto slot = static_cast<EquipType>(std::clamp(item.ID / 100 - 1, 0, 3));
    // ID 203 gives slot 203 / 100 - 1 = 1 and piece 203 % 100 - 1 = 2. An ID such as 200 would
    // give piece -1 and is clamped to 0.
    const int piece = std::clamp(item.ID % 100 - 1, 0, 2);
    const auto grade = static_cast<EquipGradeType>(std::clamp(item.Rank, 0, 2));
    const Rgba8 colour = SymbolIcons::GradeColour(grade);
    // A glow in the grade's colour behind the piece. The distance is stretched so its edge fades out over a fifth of the icon; kept under half
    // opaque, it gets no outline of its own.
    const float fade = pen.Len(0.2f);
    // Shape multiplies by the frame's size and fade contains it, so the size cancels out: 0.4 from
    // the centre the painter gets (0.4 - 0.3) / 0.2 = 0.5, whatever the icon's size.
    pen.Shape([fade](vec2 p) { return (glm::length(p) - 0.3f) / fade; }, WithAlpha(colour, 120));
    Draw(pen, slot, piece, colour, false);
}

void EquipIcons::Slot(const Pen& pen, EquipType slot) {
    // Indexed by the slot's number, so the order must follow EquipType. These four painters use
    // only the colours Draw gives them, which is what makes a silhouette come out in one colour.
    static constexpr int kPiece[] = {0, 0, 1, 0};  // sword, straw hat, pearls, shirt
    // The grade can stay empty because a silhouette replaces it with the single colour.
    Draw(pen, slot, kPiece[static_cast<int>(slot)], {}, true);
}
