/*
 * Finds the look for an image name, takes its two colours and lets the look's own name choose one
 * of five painters, one of which serves both membrane wings. A painter describes the right wing as
 * signed distances, negative inside, and Both adds the mirrored left one. Subtracting from a
 * distance grows a shape, which is how the rims are made, and adding shrinks it. Layers go from
 * back to front, so the order of the calls is part of the picture.
 */
#include "WingIcons.h"

#include "engine/Color.h"
#include "game/SkinLooks.h"

#include <array>
#include <cmath>

using glm::vec2;
using plat::Rgba8;

namespace {

// Each wing is drawn as the right one, x >= 0; the left is its mirror image.
void Both(const Pen& pen, const Pen::UnitDistance& right, Rgba8 colour) {
    // Folding x onto its absolute value makes both halves read the same right wing. Anything a
    // shape has at negative x is never sampled.
    pen.Shape([&](vec2 p) { return right(vec2(std::abs(p.x), p.y)); }, colour);
}

// A rounded feather from root, length long along angle (0 to the right, negative up).
float Feather(vec2 p, vec2 root, float length, float width, float angle) {
    const vec2 dir(std::cos(angle), std::sin(angle));
    // The ellipse's centre lies half a length from the root, so its near end touches the root. A
    // length of 0.40 at angle -0.75 from (0.06, 0) puts the centre at about (0.21, -0.14).
    return SdEllipse(p, root + dir * (length * 0.5f), {length * 0.5f, width * 0.5f}, angle);
}

void Feathered(const Pen& pen, Rgba8 body, Rgba8 accent) {
    const vec2 root(0.06f, 0.0f);
    struct F {
        float angle, length;
    };
    static constexpr std::array<F, 4> feathers{F{-0.75f, 0.40f}, F{-0.38f, 0.42f}, F{0.0f, 0.36f}, F{0.36f, 0.28f}};
    // All the rims are painted before any fill, so the feathers merge into one body with a single
    // outline. Doing both in one loop would draw dark edges across the neighbouring feathers.
    for (const F& f : feathers) {
        Both(pen, [&](vec2 p) { return Feather(p, root, f.length, 0.15f, f.angle) - 0.015f; }, Shade(accent, 0.8f));
    }
    for (const F& f : feathers) {
        Both(pen, [&](vec2 p) { return Feather(p, root, f.length - 0.02f, 0.12f, f.angle); }, body);
    }
    // The soft coverts over the feathers' roots.
    Both(pen, [](vec2 p) { return SdEllipse(p, {0.15f, -0.05f}, {0.13f, 0.1f}, -0.3f); }, accent);
    // Smaller than the accent patch beneath it and slightly higher, so an accent edge remains,
    // widest below.
    Both(pen, [](vec2 p) { return SdEllipse(p, {0.14f, -0.07f}, {0.1f, 0.07f}, -0.3f); }, body);
}

void Butterfly(const Pen& pen, Rgba8 body, Rgba8 accent) {
    const auto upper = [](vec2 p) { return SdEllipse(p, {0.25f, -0.15f}, {0.22f, 0.17f}, -0.55f); };
    const auto lower = [](vec2 p) { return SdEllipse(p, {0.18f, 0.17f}, {0.15f, 0.13f}, 0.65f); };
    // Growing the union of both wings gives one rim around the pair, with no line where they meet.
    Both(pen, [&](vec2 p) { return Union(upper(p), lower(p)) - 0.035f; }, accent);
    Both(pen, [&](vec2 p) { return Union(upper(p), lower(p)); }, body);
    // Adding 0.06 shrinks the upper wing to an inner highlight.
    Both(pen, [&](vec2 p) { return upper(p) + 0.06f; }, Shade(body, 1.25f));
    // Eye spots.
    Both(pen, [](vec2 p) { return SdCircle(p, {0.3f, -0.17f}, 0.065f); }, accent);
    Both(pen, [](vec2 p) { return SdCircle(p, {0.3f, -0.17f}, 0.03f); }, Rgb(255, 250, 220));
    Both(pen, [](vec2 p) { return SdCircle(p, {0.2f, 0.19f}, 0.04f); }, Shade(accent, 1.3f));
    // The body between them, with its feelers.
    pen.Ellipse({0.0f, 0.03f}, {0.035f, 0.17f}, 0.0f, Shade(accent, 0.6f));
    // The torso is centred and needs no mirroring, but the feelers do: one is described and Both
    // adds the other.
    Both(pen, [](vec2 p) { return SdSegment(p, {0.01f, -0.12f}, {0.08f, -0.3f}, 0.018f); }, Shade(accent, 0.6f));
    Both(pen, [](vec2 p) { return SdCircle(p, {0.08f, -0.3f}, 0.025f); }, Shade(accent, 0.6f));
}

void Angel(const Pen& pen, Rgba8 body, Rgba8 accent) {
    const vec2 root(0.05f, 0.02f);
    const Rgba8 shade = Rgb(205, 212, 232);
    for (int i = 0; i < 6; ++i) {
        // The long back row fans from -1.05 to 0.3 radians while its feathers shorten from 0.45 to
        // 0.275. Here each rim is painted with its own fill, so every feather stays visible as it
        // overlaps the one before.
        const float a = -1.05f + 0.27f * static_cast<float>(i), len = 0.45f - 0.035f * static_cast<float>(i);
        Both(pen, [=](vec2 p) { return Feather(p, root, len, 0.13f, a) - 0.012f; }, Shade(shade, 0.8f));
        Both(pen, [=](vec2 p) { return Feather(p, root, len - 0.015f, 0.11f, a); }, shade);
    }
    for (int i = 0; i < 5; ++i) {
        // The shorter front row uses different angles and covers the roots of the back row.
        const float a = -0.95f + 0.3f * static_cast<float>(i), len = 0.27f - 0.02f * static_cast<float>(i);
        Both(pen, [=](vec2 p) { return Feather(p, root, len, 0.12f, a) - 0.012f; }, shade);
        Both(pen, [=](vec2 p) { return Feather(p, root, len - 0.015f, 0.1f, a); }, body);
    }
    // A golden halo above.
    const auto halo = [](vec2 p) { return std::abs(SdEllipse(p, {0.0f, -0.36f}, {0.16f, 0.055f})) - 0.022f; };
    // The halo is a hollow ellipse centred on the axis, so it goes straight to the pen without
    // Both. This pass is its darker, wider rim.
    pen.Shape([&](vec2 p) { return halo(p) - 0.012f; }, Shade(accent, 0.7f));
    pen.Shape(halo, accent);
}

// A membrane wing over finger bones: the bat's, or with spikes, the dragon's.
void Membrane(const Pen& pen, Rgba8 body, Rgba8 accent, bool dragon) {
    const vec2 root(0.05f, -0.02f), wrist(0.27f, -0.34f);
    const std::array<vec2, 4> tips{vec2(0.48f, -0.2f), vec2(0.44f, 0.1f), vec2(0.3f, 0.27f), vec2(0.1f, 0.22f)};
    const auto membrane = [=](vec2 p) {
        // The corners must go round the edge in order: up the arm to the wrist, then through the
        // finger tips back towards the body.
        const std::array<vec2, 6> outline{root, wrist, tips[0], tips[1], tips[2], tips[3]};
        float d = SdPolygon(p, outline);
        // Scalloped between the fingers.
        for (std::size_t i = 1; i < tips.size(); ++i) {
            const vec2 mid = (tips[i - 1] + tips[i]) * 0.5f;
            // Despite its name this points outwards, from a spot on the arm near the root through
            // the middle of the edge between two tips.
            const vec2 in = glm::normalize(mid - wrist * 0.3f - root * 0.7f);
            const float gap = glm::length(tips[i] - tips[i - 1]);
            // Cuts a round bite from that edge. The circle's centre lies outside it, so the bite
            // is about 0.2 of the gap deep for the bat and 0.12 for the dragon: with a gap of 0.30
            // between the first two tips, about 0.06 and 0.04.
            d = Subtract(d, SdCircle(p, mid + in * (gap * (dragon ? 0.3f : 0.22f)), gap * 0.42f));
        }
        return d;
    };
    Both(pen, [&](vec2 p) { return membrane(p) - 0.02f; }, accent);
    Both(pen, membrane, body);
    // The negated circle keeps only what is more than 0.42 from the wrist, which lightens the
    // membrane's outer part.
    Both(pen, [&](vec2 p) { return Intersect(membrane(p), -SdCircle(p, wrist, 0.42f)); }, Shade(body, 1.2f));
    // The arm and the fingers.
    Both(pen, [=](vec2 p) {
        float d = SdSegment(p, root, wrist, 0.05f);
        // Arm and fingers are joined into one distance and painted once, after the membrane so
        // that they lie on top.
        for (vec2 t : tips) d = Union(d, SdSegment(p, wrist, t, 0.025f));
        return d;
    }, accent);
    const Rgba8 claw = dragon ? Rgb(240, 230, 200) : Shade(accent, 1.6f);
    Both(pen, [=](vec2 p) {
        // A small triangle pointing up from the wrist.
        const std::array<vec2, 3> hook{wrist + vec2(-0.04f, 0.0f), wrist + vec2(-0.06f, -0.11f), wrist + vec2(0.04f, -0.01f)};
        return SdPolygon(p, hook);
    }, claw);
    if (dragon) {
        // Spikes along the arm.
        for (int i = 1; i <= 3; ++i) {
            // Places the spikes at a quarter, half and three quarters of the arm. The first is at
            // (0.105, -0.10).
            const vec2 at = root + (wrist - root) * (static_cast<float>(i) * 0.25f);
            Both(pen, [=](vec2 p) {
                const std::array<vec2, 3> spike{at + vec2(-0.035f, -0.02f), at + vec2(-0.06f, -0.1f), at + vec2(0.03f, -0.035f)};
                return SdPolygon(p, spike);
            }, claw);
        }
    }
}

void Phoenix(const Pen& pen, Rgba8 body, Rgba8 accent) {
    const vec2 root(0.04f, 0.06f);
    const Rgba8 ember = Rgb(225, 60, 30);
    for (int i = 0; i < 6; ++i) {
        // Six flames turn from nearly upright, -1.35, to nearly level, -0.05, and shorten from 0.5
        // to 0.3.
        const float a = -1.35f + 0.26f * static_cast<float>(i), len = 0.5f - 0.04f * static_cast<float>(i);
        const vec2 dir(std::cos(a), std::sin(a));
        Both(pen, [=](vec2 p) { return LeafDistance(p, root + dir * (len * 0.5f), len, 0.15f, a) - 0.01f; }, ember);
        // The inner layers are shorter and centred nearer the root. They end at about 0.93 and
        // 0.64 of the flame's length, so the ember colour is left showing at the tip.
        Both(pen, [=](vec2 p) { return LeafDistance(p, root + dir * (len * 0.48f), len * 0.9f, 0.11f, a); }, body);
        Both(pen, [=](vec2 p) { return LeafDistance(p, root + dir * (len * 0.36f), len * 0.55f, 0.06f, a); }, accent);
    }
    // A flame at the heart.
    pen.Leaf({0.0f, -0.02f}, 0.34f, 0.16f, -1.5708f, ember);
    pen.Leaf({0.0f, 0.0f}, 0.24f, 0.1f, -1.5708f, accent);
}

}  // namespace

void WingIcons::Wing(const Pen& pen, std::string_view imageName) {
    const SkinLook& look = FindLook(kWingLooks, imageName);
    const Rgba8 body = eng::ToRgba8(look.Body), accent = eng::ToRgba8(look.Accent);
    // The shape is chosen by the name in the look that was found, not by the argument, so shape
    // and colours come from the same entry. Names not tested below get the feathered pair.
    const std::string_view name = look.ImageName;
    if (name == "Wing_02") {
        Butterfly(pen, body, accent);
    } else if (name == "Wing_03") {
        Angel(pen, body, accent);
    } else if (name == "Wing_04") {
        Membrane(pen, body, accent, false);
    } else if (name == "Wing_05") {
        Phoenix(pen, body, accent);
    } else if (name == "Wing_06") {
        Membrane(pen, body, accent, true);
    } else {
        // The first wings are small.
        Feathered(pen.Inset({0.0f, 0.0f}, 0.85f), body, accent);
    }
}
