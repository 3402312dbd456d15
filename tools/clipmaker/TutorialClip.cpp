/*
 * Draws a frame of the tutorial clip from nothing but its index, so frames can be made in any
 * order. Frame turns the index into seconds; PathAt, Heading and Radius turn seconds into the
 * slime's place, direction and size, and the painters take those values and keep no state. Layers
 * go on from back to front: floor, food, slime, flash, joystick, fade. Food is placed through the
 * same path, so a change to the path moves the food with it.
 */
#include "TutorialClip.h"

#include "Pen.h"
#include "engine/Color.h"
#include "game/SkinLooks.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

using glm::vec2;
using plat::Rgba8;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kLength = static_cast<float>(TutorialClip::kFrames) / TutorialClip::kFps;
constexpr float kGrowAt = 2.6f;       // seconds into the clip
constexpr float kGrowSeconds = 0.45f;
constexpr float kSmall = 25.0f, kBig = 33.0f;  // the slime's radius before and after
constexpr float kEatSeconds = 0.22f;
constexpr float kFadeSeconds = 0.3f;
constexpr vec2 kStick(180.0f, 302.0f);
// The knob's centre moves 24 from the ring's and its own radius is 19 (see Joystick), so it
// reaches 43 and stays inside the ring of 44.
constexpr float kRing = 44.0f, kReach = 24.0f;

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kInk{44, 30, 56, 255};
constexpr Rgba8 kTileA{243, 227, 195, 255}, kTileB{234, 214, 176, 255}, kGrout{214, 190, 150, 255};

Rgba8 ToRgba(const eng::Color& c) {
    // Clamping comes first because a value beyond the byte's range must not be cast. Adding 0.5
    // rounds: 0.5 becomes 128 and 1.0 becomes 255.
    auto b = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

// The slime's way: a figure of eight over the upper part of the frame, once per clip.
vec2 PathAt(float seconds) {
    // One full turn takes kLength, so the position at 5 s equals the one at 0 and the path closes
    // across the loop. x stays in 62..298 and y in 74..202, which keeps even the grown slime above
    // the joystick ring, whose top is near 258.
    const float a = 2.0f * kPi * seconds / kLength;
    return {180.0f + 118.0f * std::sin(a), 138.0f + 64.0f * std::sin(2.0f * a)};
}
vec2 Heading(float seconds) {
    // The direction comes from two points 0.04 s apart around the moment, scaled to length 1. The
    // fallback avoids dividing by a length near zero; callers count on a unit vector, for example
    // for the knob's reach.
    const vec2 d = PathAt(seconds + 0.02f) - PathAt(seconds - 0.02f);
    const float l = glm::length(d);
    return l > 1e-4f ? d / l : vec2(1.0f, 0.0f);
}

float Radius(float seconds) {
    const float x = (seconds - kGrowAt) / kGrowSeconds;
    if (x <= 0.0f) return kSmall;
    if (x >= 1.0f) return kBig;
    // Overshoots a little and settles: a jelly wobble.
    return kSmall + (kBig - kSmall) * (Smooth(x) + 0.35f * std::sin(x * kPi) * (1.0f - x));
}

enum class Kind { Crumb, Cookie, Cheese, Grape, Candy, Donut };
// The time also sets the place: a piece lies at PathAt(at) plus nudge. Neighbouring times are at
// least 0.25 s apart, longer than kEatSeconds, so two pieces are not pulled in at once.
struct Food {
    float at;      // seconds: when the slime passes it
    vec2 nudge;    // off the path
    Kind kind;
    float size;    // across, pixels
    float turn;    // radians
};
// Small things first; the bigger ones come after the slime has grown. None sits where the eight
// crosses itself, so each is eaten on its own pass.
constexpr std::array<Food, 16> kFood{{
    {0.35f, {0, 6}, Kind::Crumb, 9, 0.3f},      {0.6f, {-4, -5}, Kind::Crumb, 8, 1.2f},
    {0.85f, {3, 4}, Kind::Cheese, 18, 0.4f},    {1.1f, {-5, 2}, Kind::Crumb, 9, 2.0f},
    {1.35f, {4, -3}, Kind::Grape, 15, 0.0f},    {1.6f, {0, 5}, Kind::Crumb, 8, 0.7f},
    {1.85f, {-3, -4}, Kind::Cookie, 18, 0.2f},  {2.1f, {4, 2}, Kind::Crumb, 9, 1.7f},
    {2.35f, {-2, 4}, Kind::Candy, 20, -0.5f},   {2.95f, {3, -5}, Kind::Cookie, 24, 1.0f},
    {3.2f, {-5, 3}, Kind::Crumb, 10, 0.1f},     {3.45f, {2, 5}, Kind::Donut, 26, 0.0f},
    {3.7f, {-4, -3}, Kind::Cheese, 24, 2.4f},   {4.0f, {5, 2}, Kind::Crumb, 10, 1.1f},
    {4.25f, {-3, -4}, Kind::Grape, 19, 0.0f},   {4.5f, {2, 4}, Kind::Candy, 24, 0.9f},
}};

void Floor(plat::Image& image) {
    constexpr int kTile = 60;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int tx = x / kTile, ty = y / kTile;
            const bool grout = x % kTile < 2 || y % kTile < 2;
            image.Set(x, y, grout ? kGrout : ((tx + ty) % 2 ? kTileA : kTileB));
        }
    }
}

// One piece of food in a unit frame (-0.5..0.5 across).
void DrawFood(const Pen& pen, Kind kind, float turn) {
    switch (kind) {
        case Kind::Crumb:
            pen.Ellipse({0, 0}, {0.5f, 0.36f}, turn, Rgb(196, 132, 62));
            pen.Ellipse({-0.1f, -0.08f}, {0.22f, 0.14f}, turn, Rgb(226, 170, 96));
            break;
        case Kind::Cookie:
            pen.Circle({0, 0}, 0.5f, Rgb(206, 146, 72));
            pen.Circle({0, 0}, 0.42f, Rgb(226, 170, 96));
            for (vec2 chip : {vec2(-0.18f, -0.14f), vec2(0.16f, -0.2f), vec2(0.04f, 0.18f), vec2(-0.2f, 0.16f)}) {
                pen.Circle(Turn(chip, {0, 0}, turn), 0.08f, Rgb(92, 52, 30));
            }
            break;
        case Kind::Cheese: {
            const vec2 a = Turn({0.0f, -0.5f}, {0, 0}, turn), b = Turn({0.48f, 0.36f}, {0, 0}, turn),
                       c = Turn({-0.48f, 0.36f}, {0, 0}, turn);
            pen.Polygon({a, b, c}, Rgb(255, 204, 64));
            pen.Circle(Turn({0.05f, 0.1f}, {0, 0}, turn), 0.09f, Rgb(232, 170, 40));
            pen.Circle(Turn({-0.16f, 0.22f}, {0, 0}, turn), 0.06f, Rgb(232, 170, 40));
            break;
        }
        case Kind::Grape:
            for (vec2 g : {vec2(-0.16f, -0.12f), vec2(0.16f, -0.12f), vec2(0.0f, 0.16f)}) {
                pen.Circle(g, 0.26f, Rgb(128, 70, 170));
                pen.Circle(g + vec2(-0.08f, -0.08f), 0.07f, Rgb(196, 160, 226));
            }
            break;
        case Kind::Candy: {
            const vec2 axis(std::cos(turn), std::sin(turn));
            // Two wrapper ends on opposite sides. Their tips at 0.22 lie under the middle disc of
            // radius 0.26, which is drawn after them, so no gap shows at the joint.
            pen.Polygon({axis * 0.22f, axis * 0.5f + vec2(-axis.y, axis.x) * 0.2f, axis * 0.5f - vec2(-axis.y, axis.x) * 0.2f},
                        Rgb(255, 120, 150));
            pen.Polygon({-axis * 0.22f, -axis * 0.5f + vec2(-axis.y, axis.x) * 0.2f,
                         -axis * 0.5f - vec2(-axis.y, axis.x) * 0.2f},
                        Rgb(255, 120, 150));
            pen.Circle({0, 0}, 0.26f, Rgb(255, 86, 120));
            pen.Circle({-0.07f, -0.07f}, 0.08f, Rgb(255, 200, 210));
            break;
        }
        case Kind::Donut:
            pen.Circle({0, 0}, 0.5f, Rgb(212, 150, 80));
            pen.Circle({0, 0}, 0.42f, Rgb(255, 140, 186));
            // The hole is a disc of tile colour laid over dough and icing, so it has to come after
            // both.
            pen.Circle({0, 0}, 0.16f, kTileB);
            for (float k = 0; k < 6; ++k) {
                const vec2 at = Turn({0.0f, -0.3f}, {0, 0}, k * kPi / 3.0f + 0.4f);
                pen.Line(at, at + Turn({0.06f, 0.0f}, {0, 0}, k), 0.05f, k < 3 ? kWhite : Rgb(120, 200, 255));
            }
            break;
    }
}

void Shadow(plat::IconPainter& p, vec2 c, float r) {
    p.Ellipse(c + vec2(2.0f, r * 0.22f), vec2(r * 1.02f, r * 0.92f), 0.0f, Rgba8{90, 60, 30, 60});
}

void Slime(plat::IconPainter& p, vec2 c, float r, vec2 heading, bool chewing) {
    const SkinLook& look = FindLook(kSkinLooks, "Skin_01");
    const Rgba8 body = ToRgba(look.Body), rim = ToRgba(look.Accent);
    Shadow(p, c, r);
    // A little longer along the way it moves: the jelly leans into the move.
    const float angle = std::atan2(heading.y, heading.x);
    // The rim goes on first and the smaller body over it, set back by 0.06 r. This leaves 0.16 r
    // of rim in front and 0.04 r behind.
    p.Ellipse(c, vec2(r * 1.08f, r), angle, rim);
    p.Ellipse(c - heading * (r * 0.06f), vec2(r * 0.98f, r * 0.9f), angle, body);
    p.Ellipse(c + vec2(-r * 0.35f, -r * 0.4f), vec2(r * 0.28f, r * 0.14f), -0.7f, Rgba8{255, 255, 255, 170});
    // Eyes and mouth look where it goes.
    const vec2 side(-heading.y, heading.x);
    const vec2 face = c + heading * (r * 0.42f);
    for (float s : {-1.0f, 1.0f}) {
        const vec2 eye = face + side * (s * r * 0.32f) - heading * (r * 0.08f);
        p.Circle(eye, r * 0.2f, kWhite);
        p.Circle(eye + heading * (r * 0.07f), r * 0.12f, kInk);
        p.Circle(eye + heading * (r * 0.03f) + vec2(-r * 0.04f, -r * 0.05f), r * 0.045f, kWhite);
    }
    const vec2 mouth = c + heading * (r * 0.72f);
    if (chewing) {
        p.Ellipse(mouth, vec2(r * 0.16f, r * 0.22f), angle, Rgb(120, 30, 54));
    } else {
        p.Arc(mouth - heading * (r * 0.1f), r * 0.14f, angle - 1.0f, angle + 1.0f, r * 0.06f, Rgb(120, 30, 54));
    }
}

// The flash of growing: a ring spreading out and a few sparks.
void Flash(plat::IconPainter& p, vec2 c, float seconds) {
    const float x = (seconds - kGrowAt) / 0.6f;
    // Besides skipping frames outside 2.6 to 3.2 s, this keeps x in 0..1, so the alpha below stays
    // between 0 and 220 and fits its byte.
    if (x < 0.0f || x > 1.0f) return;
    const auto alpha = static_cast<std::uint8_t>(220.0f * (1.0f - x));
    p.Ring(c, kBig + 8.0f + 40.0f * x, 6.0f * (1.0f - x) + 1.0f, Rgba8{255, 190, 15, alpha});
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) * kPi / 3.0f + 0.3f;
        const vec2 at = c + vec2(std::cos(a), std::sin(a)) * (kBig + 14.0f + 34.0f * x);
        p.Star(at, 7.0f * (1.0f - x) + 2.0f, 3.0f * (1.0f - x) + 1.0f, 4, Rgba8{255, 230, 90, alpha});
    }
}

void Joystick(plat::IconPainter& p, vec2 push) {
    p.Circle(kStick, kRing, Rgba8{60, 40, 20, 70});
    p.Ring(kStick, kRing, 5.0f, Rgba8{255, 255, 255, 220});
    const vec2 knob = kStick + push * kReach;
    p.Circle(knob, 19.0f, Rgba8{255, 255, 255, 240});
    p.Ring(knob, 19.0f, 3.0f, Rgba8{200, 180, 150, 255});
    // The finger on the knob, coming up from the bottom right.
    const Rgba8 skin = Rgb(244, 196, 156), skinDark = Rgb(206, 150, 112);
    const vec2 tip = knob + vec2(4.0f, 6.0f), base = tip + vec2(30.0f, 70.0f);
    p.Line(tip, base, 30.0f, skinDark);
    p.Line(tip, base, 25.0f, skin);
    p.Ellipse(tip + vec2(1.5f, 2.0f), vec2(7.0f, 9.0f), -0.4f, Rgb(252, 226, 212));
    p.Arc(tip + vec2(12.0f, 34.0f), 9.0f, 3.4f, 4.4f, 2.0f, skinDark);
}

}  // namespace

plat::Image TutorialClip::Frame(int index) {
    const float t = static_cast<float>(index) / kFps;
    plat::Image image(kSize, kSize);
    // The floor is written straight into the pixels and would wipe out anything painted earlier,
    // so it comes first.
    Floor(image);
    plat::IconPainter painter(image);

    const vec2 slime = PathAt(t);
    const vec2 heading = Heading(t);
    const float r = Radius(t);
    bool chewing = false;
    for (const Food& f : kFood) {
        const vec2 home = PathAt(f.at) + f.nudge;
        // Counts from the start of the pull: food at 0.35 s begins to move at 0.13 s and is
        // skipped as eaten from 0.35 s on.
        const float since = t - (f.at - kEatSeconds);
        if (since >= kEatSeconds) continue;  // eaten
        float size = f.size * 1.5f;
        vec2 at = home;
        if (since >= 0.0f) {
            // Pulled into the slime's mouth, shrinking away.
            const float k = Smooth(since / kEatSeconds);
            // The target is the slime's position in this very frame, so the piece follows the
            // moving slime. As the slime is painted later, the piece ends up under its body.
            at = home + (slime - home) * k;
            size *= 1.0f - k;
            chewing = true;
        }
        // Less than half a pixel is not worth painting: the first crumb, 13.5 across, is down to
        // about 0.2 in frame 5.
        if (size < 0.5f) continue;
        painter.Ellipse(at + vec2(1.5f, size * 0.18f), vec2(size * 0.5f, size * 0.4f), 0.0f, Rgba8{90, 60, 30, 50});
        DrawFood(Pen(painter, at, size), f.kind, f.turn);
    }
    Slime(painter, slime, r, heading, chewing);
    Flash(painter, slime, t);
    Joystick(painter, heading);

    // A soft fade at the loop's seam.
    const float edge = std::min(2.0f * (t + 1.0f / kFps), kLength - t);
    if (edge < kFadeSeconds) {
        const auto a = static_cast<std::uint8_t>(130.0f * (1.0f - edge / kFadeSeconds));
        painter.RoundedRect({0, 0}, {static_cast<float>(kSize), static_cast<float>(kSize)}, 0.0f, Rgba8{255, 244, 224, a});
    }
    return image;
}
