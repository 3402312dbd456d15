/*
 * Paints a boss portrait in layers, in a frame centred on zero with y growing downwards. Boss
 * picks a painter by number; each painter lays down Backdrop first and then its shapes, so the
 * order of the calls is the depth. Many outlines come from painting a larger, darker copy of a
 * shape before the shape itself. Free shapes are given as distance functions, negative inside.
 * Those passed through Framed are cut to the backdrop, while others may reach past its edge, as
 * the chef's hat does.
 */
#include "BossIcons.h"

#include <array>
#include <cmath>
#include <utility>

using glm::vec2;
using plat::IconPainter;
using plat::Rgba8;

namespace {

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kDark{40, 34, 50, 255};
constexpr float kFrame = 0.44f;

// The round backdrop of a portrait; things drawn with Framed stay inside it.
void Backdrop(const Pen& pen, Rgba8 colour) {
    pen.Circle({0.0f, 0.0f}, kFrame, Shade(colour, 0.7f));
    pen.Circle({0.0f, 0.0f}, kFrame - 0.03f, colour);
    // Lights a crescent at the upper left: inside the coloured disc but outside a circle of 0.46
    // whose centre lies to the lower right. The minus turns that circle inside out. At its widest
    // the crescent is about 0.41 - 0.27 = 0.14.
    pen.Shape([](vec2 p) { return Intersect(SdCircle(p, {0.0f, 0.0f}, kFrame - 0.03f), -SdCircle(p, {0.1f, 0.16f}, 0.46f)); },
              Shade(colour, 1.18f));
}

void Framed(const Pen& pen, const Pen::UnitDistance& shape, Rgba8 colour) {
    // Cuts at the inner disc's 0.41, not at kFrame, so the dark rim stays visible. shape is held
    // by reference, so the pen has to evaluate it before this call returns.
    pen.Shape([&](vec2 p) { return Intersect(shape(p), SdCircle(p, {0.0f, 0.0f}, kFrame - 0.03f)); }, colour);
}

// A frowning brow over an eye at c, side -1 for the left eye.
void Brow(const Pen& pen, vec2 c, float side, float thickness, Rgba8 colour) {
    pen.Line(c + vec2(-side * 0.08f, -0.1f), c + vec2(side * 0.07f, -0.05f), thickness, colour);
}

void ChefRobot(const Pen& pen) {
    Backdrop(pen, Rgb(250, 200, 120));
    const Rgba8 steel = Rgb(188, 198, 214);
    // The dark box has half sizes 0.02 larger and sits 0.01 lower than the steel one, so its edge
    // shows 0.01 at the top and 0.03 at the bottom.
    pen.Box({0.0f, 0.12f}, {0.29f, 0.25f}, 0.08f, Shade(steel, 0.6f));
    pen.Box({0.0f, 0.11f}, {0.27f, 0.23f}, 0.07f, steel);
    pen.Box({-0.1f, 0.11f}, {0.15f, 0.23f}, 0.07f, Shade(steel, 1.15f));
    for (float side : {-1.0f, 1.0f}) {
        pen.Circle({side * 0.31f, 0.1f}, 0.06f, Shade(steel, 0.6f));
        pen.Circle({side * 0.31f, 0.1f}, 0.035f, Rgb(240, 90, 60));
    }
    // The tall white hat.
    const Rgba8 rim = Rgb(190, 190, 200);
    // All three rims go on before any white: neighbouring puffs overlap, and painting puff by puff
    // would leave dark arcs inside the hat.
    for (vec2 c : {vec2(-0.15f, -0.29f), vec2(0.15f, -0.29f), vec2(0.0f, -0.35f)}) pen.Circle(c, 0.145f, rim);
    for (vec2 c : {vec2(-0.15f, -0.29f), vec2(0.15f, -0.29f), vec2(0.0f, -0.35f)}) pen.Circle(c, 0.125f, kWhite);
    pen.Box({0.0f, -0.15f}, {0.23f, 0.065f}, 0.02f, rim);
    pen.Box({0.0f, -0.155f}, {0.21f, 0.05f}, 0.02f, kWhite);
    // Visor with glowing eyes, a grill for a mouth.
    pen.Box({0.0f, 0.05f}, {0.21f, 0.08f}, 0.04f, kDark);
    const Rgba8 glow = Rgb(90, 235, 255);
    for (float side : {-1.0f, 1.0f}) {
        // side mirrors the corners, which reverses their order for one of the eyes, so this counts
        // on SdPolygon giving the same sign for both directions.
        pen.Shape([side](vec2 p) {
            const std::array<vec2, 4> eye{vec2(side * 0.04f, 0.02f), vec2(side * 0.16f, 0.0f), vec2(side * 0.15f, 0.08f),
                                          vec2(side * 0.05f, 0.08f)};
            return SdPolygon(p, eye);
        }, glow);
    }
    pen.Box({0.0f, 0.24f}, {0.12f, 0.045f}, 0.02f, kDark);
    for (float x : {-0.06f, 0.0f, 0.06f}) pen.Line({x, 0.215f}, {x, 0.265f}, 0.018f, steel);
}

void TeddyMonster(const Pen& pen) {
    Backdrop(pen, Rgb(190, 160, 230));
    const Rgba8 fur = Rgb(160, 105, 62), light = Rgb(225, 180, 130);
    for (float side : {-1.0f, 1.0f}) {
        pen.Circle({side * 0.25f, -0.24f}, 0.13f, Shade(fur, 0.7f));
        pen.Circle({side * 0.25f, -0.24f}, 0.11f, fur);
        pen.Circle({side * 0.25f, -0.24f}, 0.06f, light);
    }
    pen.Ellipse({0.0f, 0.05f}, {0.35f, 0.31f}, 0.0f, Shade(fur, 0.7f));
    pen.Ellipse({0.0f, 0.04f}, {0.33f, 0.29f}, 0.0f, fur);
    pen.Ellipse({0.0f, 0.18f}, {0.17f, 0.12f}, 0.0f, light);
    // A patch sewn on the cheek.
    pen.Shape([](vec2 p) { return SdBox(Turn(p, {0.22f, 0.12f}, 0.3f), {0.22f, 0.12f}, {0.06f, 0.06f}, 0.01f); },
              Rgb(90, 150, 220));
    // One button eye, one glowing angry one.
    pen.Circle({-0.13f, -0.04f}, 0.065f, Rgb(60, 50, 70));
    pen.Circle({-0.13f, -0.04f}, 0.05f, Rgb(235, 70, 90));
    for (vec2 h : {vec2(-0.15f, -0.06f), vec2(-0.11f, -0.06f), vec2(-0.15f, -0.02f), vec2(-0.11f, -0.02f)}) {
        pen.Circle(h, 0.011f, Rgb(60, 50, 70));
    }
    pen.Circle({0.13f, -0.04f}, 0.055f, Rgb(255, 220, 60));
    pen.Ellipse({0.13f, -0.04f}, {0.014f, 0.045f}, 0.0f, kDark);
    Brow(pen, {0.13f, -0.02f}, 1.0f, 0.035f, kDark);
    Brow(pen, {-0.13f, -0.02f}, -1.0f, 0.035f, kDark);
    pen.Ellipse({0.0f, 0.11f}, {0.05f, 0.035f}, 0.0f, kDark);
    // A grin full of fangs.
    pen.Shape([](vec2 p) { return Intersect(SdEllipse(p, {0.0f, 0.2f}, {0.13f, 0.07f}), p.y - 0.27f); }, Rgb(90, 20, 40));
    for (float x : {-0.08f, 0.0f, 0.08f}) pen.Polygon({vec2(x - 0.03f, 0.15f), vec2(x + 0.03f, 0.15f), vec2(x, 0.21f)}, kWhite);
    // Stitches across the brow.
    pen.Line({-0.04f, -0.24f}, {0.14f, -0.17f}, 0.016f, kDark);
    // t runs along the seam drawn above: its start plus t times its span (0.18, 0.07), so 0.5
    // gives (0.05, -0.205). Both vectors have to follow if the seam moves.
    for (float t : {0.2f, 0.5f, 0.8f}) {
        const vec2 c = vec2(-0.04f, -0.24f) + t * vec2(0.18f, 0.07f);
        pen.Line(c + vec2(-0.015f, 0.03f), c + vec2(0.015f, -0.03f), 0.014f, kDark);
    }
}

void TreeEnt(const Pen& pen) {
    Backdrop(pen, Rgb(150, 210, 240));
    const Rgba8 bark = Rgb(130, 86, 50), leaf = Rgb(80, 170, 70);
    // The trunk box reaches down to 0.52, past the disc, and Framed cuts it there, so the tree
    // seems to rise from below the picture.
    Framed(pen, [](vec2 p) { return SdBox(p, {0.0f, 0.22f}, {0.2f, 0.3f}, 0.08f); }, Shade(bark, 0.7f));
    // Leaves: a dark layer and a light one over it.
    static constexpr std::array<vec2, 6> clumps{vec2(-0.22f, -0.22f), vec2(0.0f, -0.3f),  vec2(0.22f, -0.22f),
                                                vec2(-0.3f, -0.04f),  vec2(0.3f, -0.04f), vec2(0.0f, -0.14f)};
    // Each layer covers all the clumps before the next begins, so the crown reads as one mass. The
    // lighter layers shift up and left, towards the backdrop's lit side.
    for (vec2 c : clumps) pen.Circle(c, 0.16f, Shade(leaf, 0.65f));
    for (vec2 c : clumps) pen.Circle(c + vec2(-0.02f, -0.03f), 0.13f, leaf);
    for (vec2 c : clumps) pen.Circle(c + vec2(-0.05f, -0.06f), 0.05f, Shade(leaf, 1.3f));
    // Painted after the leaves, so the front of the trunk stands before the crown and the face
    // gets bark to sit on.
    Framed(pen, [](vec2 p) { return SdBox(p, {0.0f, 0.2f}, {0.18f, 0.26f}, 0.08f); }, bark);
    for (float x : {-0.12f, 0.13f}) pen.Line({x, 0.2f}, {x + 0.01f, 0.4f}, 0.015f, Shade(bark, 0.7f));
    // Hollow eyes with a glow, heavy brows, a mouth like a knot hole.
    for (float side : {-1.0f, 1.0f}) {
        pen.Ellipse({side * 0.08f, 0.1f}, {0.055f, 0.045f}, 0.0f, Rgb(40, 25, 15));
        pen.Circle({side * 0.08f, 0.11f}, 0.022f, Rgb(220, 255, 90));
        pen.Line({side * 0.15f, 0.02f}, {side * 0.03f, 0.06f}, 0.04f, Shade(bark, 0.6f));
    }
    pen.Ellipse({0.0f, 0.26f}, {0.07f, 0.05f}, 0.0f, Rgb(40, 25, 15));
    pen.Line({0.16f, 0.24f}, {0.34f, 0.14f}, 0.04f, bark);
    pen.Leaf({0.37f, 0.1f}, 0.12f, 0.06f, -0.6f, leaf);
}

void TrafficRobot(const Pen& pen) {
    Backdrop(pen, Rgb(145, 160, 182));
    const Rgba8 yellow = Rgb(255, 200, 40), orange = Rgb(250, 120, 30);
    // A traffic cone for a hat.
    pen.Polygon({vec2(-0.15f, -0.18f), vec2(-0.02f, -0.47f), vec2(0.02f, -0.47f), vec2(0.15f, -0.18f)}, orange);
    // The white band repeats the corners of the orange cone so that its ends follow the slope; the
    // two lists must stay equal. The second term is negative for y from -0.345 to -0.275.
    pen.Shape([](vec2 p) {
        const std::array<vec2, 4> cone{vec2(-0.15f, -0.18f), vec2(-0.02f, -0.47f), vec2(0.02f, -0.47f), vec2(0.15f, -0.18f)};
        return Intersect(SdPolygon(p, cone), std::abs(p.y + 0.31f) - 0.035f);
    }, kWhite);
    pen.Box({0.0f, -0.18f}, {0.2f, 0.03f}, 0.01f, Shade(orange, 0.7f));
    pen.Box({0.0f, 0.1f}, {0.31f, 0.27f}, 0.07f, Shade(yellow, 0.6f));
    pen.Box({0.0f, 0.09f}, {0.29f, 0.25f}, 0.06f, yellow);
    // Hazard stripes on the chin.
    pen.Shape([](vec2 p) { return SdBox(p, {0.0f, 0.27f}, {0.27f, 0.05f}, 0.02f); }, kDark);
    pen.Shape([](vec2 p) {
        // Folds x + y into periods of 0.1, which makes the stripes diagonal; yellow lies within
        // 0.022 of each period's middle. At x + y = 0.25 the value is -0.022, so yellow; at 0.3 it
        // is +0.028 and the dark plate shows. Adding 2 keeps the sum positive, since fmod keeps
        // the sign and would break the pattern below zero.
        const float stripe = std::abs(std::fmod(p.x + p.y + 2.0f, 0.1f) - 0.05f) - 0.022f;
        return Intersect(SdBox(p, {0.0f, 0.27f}, {0.27f, 0.05f}, 0.02f), stripe);
    }, yellow);
    // The face is a signal: a red eye and a green one, amber between.
    pen.Box({0.0f, 0.04f}, {0.24f, 0.11f}, 0.05f, kDark);
    const Rgba8 red = Rgb(255, 60, 60), green = Rgb(60, 230, 110), amber = Rgb(255, 170, 30);
    for (auto [x, c] : {std::pair{-0.12f, red}, std::pair{0.12f, green}}) {
        pen.Circle({x, 0.04f}, 0.08f, WithAlpha(c, 90));
        pen.Circle({x, 0.04f}, 0.055f, c);
        pen.Circle({x - 0.018f, 0.022f}, 0.018f, Shade(c, 1.6f));
    }
    pen.Circle({0.0f, 0.04f}, 0.03f, amber);
    pen.Line({-0.2f, -0.06f}, {-0.05f, -0.02f}, 0.03f, kDark);
    pen.Line({0.2f, -0.06f}, {0.05f, -0.02f}, 0.03f, kDark);
    for (float side : {-1.0f, 1.0f}) pen.Box({side * 0.33f, 0.08f}, {0.035f, 0.09f}, 0.02f, Shade(yellow, 0.6f));
}

void Kaiju(const Pen& pen) {
    Backdrop(pen, Rgb(250, 150, 95));
    // A skyline far below.
    Framed(pen, [](vec2 p) {
        float d = 1e9f;
        for (auto [x, h] : {std::pair{-0.34f, 0.26f}, std::pair{-0.2f, 0.16f}, std::pair{0.0f, 0.22f},
                            std::pair{0.18f, 0.12f}, std::pair{0.32f, 0.2f}}) {
            // h is the height above the inner disc's lower edge at 0.41: the top comes to 0.41 - h
            // and the bottom to 0.51, below the cut. With h = 0.26 the building runs from 0.15 to
            // 0.51.
            d = Union(d, SdBox(p, {x, 0.46f - h * 0.5f}, {0.07f, h * 0.5f + 0.05f}, 0.0f));
        }
        return d;
    }, Rgb(150, 80, 90));
    const Rgba8 hide = Rgb(90, 170, 80), belly = Rgb(200, 225, 140);
    // Spikes down the back of the head.
    for (auto [at, a] : {std::pair{vec2(-0.25f, -0.28f), -2.2f}, std::pair{vec2(-0.34f, -0.1f), -2.7f},
                         std::pair{vec2(-0.33f, 0.1f), 3.0f}}) {
        const vec2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
        pen.Polygon({at - side * 0.07f, at + dir * 0.16f, at + side * 0.07f}, Rgb(240, 235, 200));
    }
    const auto skull = [](vec2 p) {
        return SmoothUnion(SdEllipse(p, {-0.06f, -0.04f}, {0.28f, 0.25f}), SdEllipse(p, {0.2f, 0.02f}, {0.24f, 0.13f}, 0.1f),
                           0.06f);
    };
    const auto jaw = [](vec2 p) { return SdEllipse(p, {0.1f, 0.2f}, {0.24f, 0.08f}, 0.25f); };
    // Taking 0.02 off the distance grows skull and jaw by that much, giving one outline around
    // both. Mouth, jaw and skull follow in this order, which lets jaw and skull overlap the mouth.
    pen.Shape([&](vec2 p) { return Union(skull(p), jaw(p)) - 0.02f; }, Shade(hide, 0.6f));
    // The open mouth between the jaws, with teeth.
    pen.Shape([](vec2 p) { return SdEllipse(p, {0.2f, 0.13f}, {0.2f, 0.07f}, 0.15f); }, Rgb(110, 20, 40));
    pen.Shape(jaw, belly);
    pen.Shape(skull, hide);
    // p.y - 0.08 is negative above the line y = 0.08, so just that part of the skull takes the
    // darker hide.
    pen.Shape([&](vec2 p) { return Intersect(skull(p), p.y - 0.08f); }, Shade(hide, 0.85f));
    for (float x : {0.12f, 0.22f, 0.32f}) pen.Polygon({vec2(x - 0.03f, 0.1f), vec2(x + 0.03f, 0.1f), vec2(x, 0.17f)}, kWhite);
    for (float x : {0.1f, 0.2f}) pen.Polygon({vec2(x - 0.03f, 0.2f), vec2(x + 0.03f, 0.21f), vec2(x + 0.01f, 0.15f)}, kWhite);
    // An angry eye and a nostril.
    pen.Circle({0.02f, -0.1f}, 0.06f, Rgb(255, 220, 50));
    pen.Ellipse({0.03f, -0.1f}, {0.014f, 0.045f}, 0.0f, kDark);
    pen.Line({-0.06f, -0.2f}, {0.1f, -0.14f}, 0.04f, Shade(hide, 0.5f));
    pen.Ellipse({0.36f, -0.04f}, {0.025f, 0.015f}, 0.3f, Shade(hide, 0.45f));
}

}  // namespace

void BossIcons::Boss(const Pen& pen, int boss) {
    switch (boss) {
        case 1: ChefRobot(pen); return;
        case 2: TeddyMonster(pen); return;
        case 3: TreeEnt(pen); return;
        case 4: TrafficRobot(pen); return;
        // Any number but 1 to 4 ends here, zero and negative ones included, so an unknown boss
        // still gets a picture.
        default: Kaiju(pen); return;
    }
}
