/*
 * Paints slimes from a body given as a distance function, which the lighting and the clipped
 * markings reuse so that they follow its outline. Skin finds the look for an image name, chooses
 * the jelly or the ghost body, and adds the details belonging to that name. The layers go from
 * back to front: body, markings, light, seeds, face, and last what sits on the head. Slime paints
 * the plain jelly from two given colours.
 */
#include "SlimeIcons.h"

#include "engine/Color.h"
#include "game/SkinLooks.h"

#include <array>
#include <cmath>
#include <vector>

using glm::vec2;
using plat::Rgba8;

namespace {

constexpr float kPi = 3.14159265f;
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kInk{44, 30, 56, 255};

using Body = float (*)(vec2);

// A jelly drop: round on top, spread and flat where it sits.
float JellyBody(vec2 p) {
    // The smooth union fills the crease between the round top and the wide lower ellipse with a
    // soft curve.
    const float d = SmoothUnion(SdCircle(p, {0.0f, -0.04f}, 0.30f),
                                SdEllipse(p, {0.0f, 0.16f}, {0.42f, 0.21f}, 0.0f), 0.08f);
    // The ellipse would reach y 0.37; keeping only what is above 0.36 gives the flat base.
    return Intersect(d, p.y - 0.36f);
}

// Round on top, with no feet: a wisp of a tail sweeps off to the right.
float GhostBody(vec2 p) {
    const float head = SdCircle(p, {-0.02f, -0.06f}, 0.30f);
    const float skirt = SdEllipse(p, {0.0f, 0.12f}, {0.30f, 0.20f}, 0.0f);
    // The negative angle tilts the leaf upwards to the right, so its far tip ends near (0.41,
    // 0.19), while the near half melts into the skirt.
    const float tail = LeafDistance(p, {0.20f, 0.29f}, 0.46f, 0.17f, -0.45f);
    return SmoothUnion(SmoothUnion(head, skirt, 0.06f), tail, 0.07f);
}

void Face(const Pen& pen, bool ghost) {
    for (float side : {-1.0f, 1.0f}) {
        const vec2 eye(side * 0.13f, 0.03f);
        pen.Ellipse(eye, {0.068f, 0.082f}, 0.0f, kWhite);
        pen.Ellipse(eye + vec2(side * 0.008f, 0.012f), {0.045f, 0.060f}, 0.0f, kInk);
        // The pupils are mirrored by side, but the glint's shift of -0.016 is not, so both eyes
        // catch the light from the same direction.
        pen.Circle(eye + vec2(side * 0.008f - 0.016f, -0.010f), 0.019f, kWhite);
        pen.Ellipse({side * 0.25f, 0.13f}, {0.05f, 0.03f}, 0.0f, Rgb(255, 110, 140, 120));
    }
    // An open smile, and for the ghost a round "oo".
    if (ghost) {
        pen.Ellipse({0.0f, 0.15f}, {0.04f, 0.05f}, 0.0f, Rgb(110, 40, 70));
        return;
    }
    // 0.115f - p.y is negative below y 0.115, which keeps the lower half of the circle, a smile
    // with a straight upper edge.
    const auto mouth = [](vec2 p) { return Intersect(SdCircle(p, {0.0f, 0.115f}, 0.07f), 0.115f - p.y); };
    pen.Shape(mouth, Rgb(120, 30, 54));
    // The tongue's circle begins at y 0.155 and the mouth ends at 0.185, so only the top of the
    // circle shows.
    pen.Shape([&](vec2 p) { return Intersect(mouth(p), SdCircle(p, {0.0f, 0.2f}, 0.045f)); }, Rgb(250, 120, 140));
}

// Flat lighting: a darker crescent low on the body and a glossy highlight high on it.
void Light(const Pen& pen, Body body, Rgba8 colour) {
    // The circle is moved to the upper left of the body, so what remains is thickest at the lower
    // right. Under its centre it reaches y 0.30, which leaves 0.06 above the jelly's base.
    pen.Shape([body](vec2 p) { return Subtract(body(p), SdCircle(p, {-0.07f, -0.13f}, 0.43f)); },
              WithAlpha(Shade(colour, 0.55f), 110));
    pen.Ellipse({-0.17f, -0.17f}, {0.085f, 0.045f}, -0.75f, Rgb(255, 255, 255, 175));
    pen.Circle({-0.05f, -0.26f}, 0.025f, Rgb(255, 255, 255, 175));
}

// Something drawn on the body, clipped to it.
void OnBody(const Pen& pen, Body body, const Pen::UnitDistance& mark, Rgba8 colour) {
    // The mark may run past the outline, since the intersection cuts it off there.
    pen.Shape([&](vec2 p) { return Intersect(body(p), mark(p)); }, colour);
}

// A shape with a dark rim of its own, for things that sit on the body's edge.
void Rimmed(const Pen& pen, const Pen::UnitDistance& shape, Rgba8 colour, Rgba8 rim) {
    // The rim is the same shape grown by 0.014 and painted first. Nothing is clipped to the body
    // here, so the shape can stand out over its edge.
    pen.Shape([&](vec2 p) { return shape(p) - 0.014f; }, rim);
    pen.Shape(shape, colour);
}

void Seeds(const Pen& pen, Rgba8 seed) {
    static constexpr std::array<vec2, 11> at{vec2(-0.30f, -0.02f), vec2(0.29f, -0.04f), vec2(-0.19f, -0.22f),
                                             vec2(0.18f, -0.21f), vec2(0.02f, -0.18f), vec2(-0.33f, 0.22f),
                                             vec2(0.33f, 0.21f), vec2(-0.14f, 0.29f), vec2(0.14f, 0.29f),
                                             vec2(-0.25f, 0.09f), vec2(0.25f, 0.08f)};
    for (vec2 p : at) pen.Leaf(p, 0.05f, 0.028f, kPi * 0.5f, seed);
    // The green calyx the strawberry hangs from.
    const Rgba8 green = Rgb(70, 165, 70);
    for (int i = 0; i < 5; ++i) {
        // The angles go from pi to two pi in steps of 45 degrees, which with y down is a fan over
        // the upper half. The factor 0.6 on the sine flattens it.
        const float a = kPi * (1.0f + 0.25f * static_cast<float>(i));
        pen.Leaf(vec2(0.0f, -0.32f) + 0.07f * vec2(std::cos(a), std::sin(a) * 0.6f), 0.15f, 0.06f, a, green);
    }
    pen.Line({0.0f, -0.35f}, {0.03f, -0.44f}, 0.03f, Shade(green, 0.7f));
}

void CrownLeaves(const Pen& pen, Rgba8 leaf) {
    const Rgba8 rim = Shade(leaf, 0.55f);
    for (int i = 0; i < 5; ++i) {
        // From 1.1 to 1.9 pi in steps of 36 degrees, so the third leaf points straight up and the
        // outer two rise slightly from the level.
        const float a = kPi * (1.1f + 0.2f * static_cast<float>(i));
        const vec2 c = vec2(0.0f, -0.31f) + 0.075f * vec2(std::cos(a), std::sin(a));
        Rimmed(pen, [=](vec2 p) { return LeafDistance(p, c, 0.15f, 0.07f, a); }, leaf, rim);
    }
    // Covers the spot where the five leaves meet.
    pen.Circle({0.0f, -0.31f}, 0.04f, rim);
}

void MintLeaf(const Pen& pen, Rgba8 leaf) {
    const Rgba8 rim = Shade(leaf, 0.5f);
    // The smaller, lighter leaf goes first, so the larger one overlaps it at the stem.
    Rimmed(pen, [](vec2 p) { return LeafDistance(p, {-0.08f, -0.38f}, 0.2f, 0.09f, -2.5f); }, Shade(leaf, 1.15f), rim);
    Rimmed(pen, [](vec2 p) { return LeafDistance(p, {0.09f, -0.40f}, 0.28f, 0.12f, -0.6f); }, leaf, rim);
    pen.Line({-0.01f, -0.33f}, {0.19f, -0.46f}, 0.014f, rim);
}

void Cracks(const Pen& pen, Body body, Rgba8 glow) {
    // Each list is a line from point to point. A branch starts on a point of another crack: the
    // second begins at (-0.29, -0.02), the second point of the first. Some ends lie outside the
    // body and are clipped by OnBody.
    static const std::vector<std::vector<vec2>> cracks{
        {{-0.40f, 0.06f}, {-0.29f, -0.02f}, {-0.24f, -0.14f}, {-0.27f, -0.24f}},
        {{-0.29f, -0.02f}, {-0.22f, 0.16f}, {-0.30f, 0.30f}},
        {{0.41f, 0.04f}, {0.30f, 0.10f}, {0.31f, 0.26f}, {0.22f, 0.36f}},
        {{0.30f, 0.10f}, {0.22f, -0.06f}, {0.26f, -0.18f}},
        {{-0.04f, -0.36f}, {0.03f, -0.25f}, {-0.03f, -0.15f}},
        {{-0.06f, 0.40f}, {0.0f, 0.28f}, {0.10f, 0.25f}}};
    for (const auto& crack : cracks) {
        for (std::size_t i = 1; i < crack.size(); ++i) {
            OnBody(pen, body, [&, i](vec2 p) {
                return SdSegment(p, crack[i - 1], crack[i], 0.05f);
            }, WithAlpha(glow, 110));
        }
    }
    // A second pass, so that no wide glow is painted over a bright core, not even where two cracks
    // meet.
    for (const auto& crack : cracks) {
        for (std::size_t i = 1; i < crack.size(); ++i) {
            OnBody(pen, body, [&, i](vec2 p) {
                return SdSegment(p, crack[i - 1], crack[i], 0.022f);
            }, Shade(glow, 1.5f));
        }
    }
}

void Stars(const Pen& pen, Rgba8 star) {
    struct At {
        vec2 p;
        float r;
    };
    static constexpr std::array<At, 8> at{At{{-0.26f, -0.16f}, 0.05f}, At{{0.22f, -0.2f}, 0.04f}, At{{0.3f, 0.14f}, 0.05f},
                                          At{{-0.31f, 0.2f}, 0.04f},   At{{0.05f, -0.27f}, 0.03f}, At{{-0.1f, 0.3f}, 0.03f},
                                          At{{0.16f, 0.29f}, 0.035f},  At{{-0.38f, 0.02f}, 0.025f}};
    // The inner radius is a fixed share of the outer, which keeps the stars alike at each size.
    for (const At& s : at) pen.Star(s.p, s.r, s.r * 0.45f, 5, star);
    for (vec2 p : {vec2(0.12f, -0.12f), vec2(-0.18f, 0.32f), vec2(0.36f, -0.02f), vec2(-0.2f, -0.28f)}) {
        pen.Circle(p, 0.011f, WithAlpha(star, 200));
    }
}

void GoldCrown(const Pen& pen, Rgba8 rim) {
    static constexpr std::array<vec2, 7> crown{vec2(-0.17f, -0.27f), vec2(-0.2f, -0.46f), vec2(-0.09f, -0.36f),
                                               vec2(0.0f, -0.49f),   vec2(0.09f, -0.36f), vec2(0.2f, -0.46f),
                                               vec2(0.17f, -0.27f)};
    const auto shape = [](vec2 p) { return SdPolygon(p, crown) - 0.01f; };
    Rimmed(pen, shape, Rgb(255, 214, 70), Shade(rim, 0.6f));
    // The band covers the polygon's lower edge at y -0.27, and the stone is set on it.
    pen.Box({0.0f, -0.29f}, {0.17f, 0.028f}, 0.01f, Shade(rim, 0.95f));
    pen.Circle({0.0f, -0.29f}, 0.022f, Rgb(225, 40, 70));
    // The odd entries of the outline are its peaks, so these indices must follow when points are
    // added or removed.
    for (vec2 tip : {crown[1], crown[3], crown[5]}) pen.Circle(tip, 0.025f, Rgb(255, 240, 170));
}

void RainbowStripes(const Pen& pen, Body body) {
    static constexpr std::array<Rgba8, 6> bands{Rgba8{250, 90, 100, 255}, Rgba8{255, 160, 70, 255},
                                                Rgba8{255, 225, 90, 255},  Rgba8{120, 215, 110, 255},
                                                Rgba8{100, 190, 245, 255}, Rgba8{170, 120, 235, 255}};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // The half width 0.0575 is half the step of 0.115, so neighbouring bands touch without gap
        // or overlap. About a centre below the body, the first covers y 0.26 to 0.38 in the middle
        // and the last -0.31 to -0.20.
        const float r = 0.66f + 0.115f * static_cast<float>(i);
        OnBody(pen, body, [r](vec2 p) { return std::abs(SdCircle(p, {0.0f, 0.98f}, r)) - 0.0575f; }, bands[i]);
    }
}

}  // namespace

void SlimeIcons::Slime(const Pen& pen, Rgba8 body, Rgba8 accent) {
    pen.Shape(JellyBody, body);
    // The same circle as in Light, so the accent tints exactly the crescent that Light then
    // darkens.
    pen.Shape([](vec2 p) { return Subtract(JellyBody(p), SdCircle(p, {-0.07f, -0.13f}, 0.43f)); },
              WithAlpha(accent, 150));
    Light(pen, JellyBody, body);
    Face(pen, false);
}

void SlimeIcons::Skin(const Pen& pen, std::string_view imageName) {
    const SkinLook& look = FindLook(kSkinLooks, imageName);
    const Rgba8 body = eng::ToRgba8(look.Body), accent = eng::ToRgba8(look.Accent);
    // The name is taken from the look that was found, not from the argument, so colours and
    // details belong to the same entry.
    const bool ghost = look.ImageName == "Skin_09";
    const Body shape = ghost ? GhostBody : JellyBody;
    // At alpha 235 the ghost lets a little of the background through.
    pen.Shape(shape, ghost ? WithAlpha(body, 235) : body);
    const std::string_view name = look.ImageName;
    if (name == "Skin_01") {
        // Bubbles caught in the jelly.
        pen.Circle({0.24f, -0.08f}, 0.035f, WithAlpha(accent, 120));
        pen.Circle({0.3f, 0.04f}, 0.02f, WithAlpha(accent, 120));
        pen.Circle({-0.28f, 0.2f}, 0.025f, WithAlpha(accent, 120));
    } else if (name == "Skin_05") {
        Cracks(pen, shape, accent);
    } else if (name == "Skin_06") {
        Stars(pen, accent);
    } else if (name == "Skin_08") {
        RainbowStripes(pen, shape);
    } else if (name == "Skin_09") {
        pen.Shape([](vec2 p) { return Subtract(GhostBody(p), SdCircle(p, {-0.1f, -0.16f}, 0.4f)); },
                  WithAlpha(accent, 110));
    }
    // Painted after the markings above, so that shade and highlight lie over them as part of the
    // body.
    Light(pen, shape, body);
    // Seeds come after the light and keep their full colour, but before the face, which must stay
    // on top.
    if (name == "Skin_02") Seeds(pen, accent);
    Face(pen, ghost);
    // The head pieces rise above the body's top and come last, so nothing covers them.
    if (name == "Skin_03") MintLeaf(pen, accent);
    if (name == "Skin_04") CrownLeaves(pen, accent);
    if (name == "Skin_07") GoldCrown(pen, accent);
}
