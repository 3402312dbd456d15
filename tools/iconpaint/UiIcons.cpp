/*
 * Pairs each symbol name with a drawing function in one table, which serves both to list the names
 * and to find the one to draw. A new row in that table is therefore listed and drawable at once.
 * The drawing functions depend on the order of their calls, since later shapes cover earlier ones,
 * and they share only the colour constants. Positions are measured from the icon's centre with y
 * growing downwards.
 */
#include "UiIcons.h"

#include "SlimeIcons.h"

#include <array>
#include <cmath>
#include <numbers>

using glm::vec2;
using plat::IconPainter;
using plat::Rgba8;

namespace {

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kGreen{65, 201, 107, 255};
constexpr Rgba8 kBrown{90, 58, 26, 255};
constexpr Rgba8 kBlue{60, 130, 230, 255};
constexpr Rgba8 kOrange{255, 160, 30, 255};

// A cog: a disc with teeth around it and a hole.
void Gear(const Pen& pen) {
    const Rgba8 steel = Rgb(120, 130, 150);
    // Gives the signed distance to the cog, negative inside. A positive grow widens disc and teeth
    // and narrows the hole, so the dark copy shows 0.025 beyond every edge of the steel one, the
    // hole included.
    const auto cog = [](vec2 p, float grow) {
        constexpr int kTeeth = 8;
        const float angle = std::atan2(p.y, p.x);
        const float step = 2.0f * std::numbers::pi_v<float> / kTeeth;
        // Snaps the point's direction to the nearest of eight teeth, 45 degrees apart, so that one
        // box on the x axis stands for them all. A point at 100 degrees, for example, belongs to
        // the tooth at 90.
        const float nearest = std::round(angle / step) * step;
        const vec2 q = Turn(p, vec2(0.0f), -nearest);
        // The box runs from 0.24 to 0.44 along x, starting inside the disc of radius 0.3 so that
        // no gap opens at the tooth's foot.
        const float tooth = SdBox(q, {0.34f, 0.0f}, {0.1f + grow, 0.075f + grow}, 0.02f);
        return Subtract(Union(SdCircle(p, vec2(0.0f), 0.3f + grow), tooth), SdCircle(p, vec2(0.0f), 0.12f - grow));
    };
    pen.Shape([cog](vec2 p) { return cog(p, 0.025f); }, Shade(steel, 0.6f));
    pen.Shape([cog](vec2 p) { return cog(p, 0.0f); }, steel);
    pen.Ring({0.0f, 0.0f}, 0.21f, 0.035f, Shade(steel, 1.35f));
}

// A magnifying glass: the camera looks from further away or closer.
void Zoom(const Pen& pen) {
    const vec2 c(-0.08f, -0.08f);
    // The handle goes first so that the rim of the lens covers its inner end.
    pen.Line({0.14f, 0.14f}, {0.36f, 0.36f}, 0.15f, Shade(kBrown, 0.9f));
    pen.Circle(c, 0.32f, Shade(kBlue, 0.6f));
    pen.Circle(c, 0.25f, Rgb(200, 235, 255));
    pen.Ellipse(c + vec2(-0.08f, -0.1f), {0.1f, 0.05f}, -0.7f, kWhite);
    // A bar across the glass, like a minus sign.
    pen.Line(c + vec2(-0.12f, 0.0f), c + vec2(0.12f, 0.0f), 0.06f, kBlue);
}

void Clock(const Pen& pen) {
    pen.Circle({0.0f, 0.0f}, 0.44f, Shade(kOrange, 0.6f));
    pen.Circle({0.0f, 0.0f}, 0.38f, kWhite);
    pen.painter().Clock(pen.At({0.0f, 0.0f}), pen.Len(0.88f), kOrange);
    pen.Circle({0.0f, 0.0f}, 0.045f, Shade(kOrange, 0.6f));
}

void Speed(const Pen& pen) {
    const Rgba8 line = Rgb(120, 200, 255);
    for (float y : {-0.14f, 0.02f, 0.18f}) pen.Line({-0.44f, y}, {-0.2f, y}, 0.06f, line);
    // The brown bolt is offset by 0.02 to the right and down, and shows as a shadow once the
    // yellow one covers it.
    pen.painter().Lightning(pen.At({0.1f, 0.02f}), pen.Len(0.9f), Rgb(140, 95, 0));
    pen.painter().Lightning(pen.At({0.08f, 0.0f}), pen.Len(0.9f), Rgb(255, 210, 50));
}

// A clipboard with ticked lines.
void Task(const Pen& pen) {
    pen.Box({0.0f, 0.04f}, {0.32f, 0.4f}, 0.06f, Shade(kBrown, 1.1f));
    pen.Box({0.0f, 0.06f}, {0.26f, 0.33f}, 0.03f, kWhite);
    // The clip spans y -0.41 to -0.27. It overlaps the board's top edge at -0.36 and ends where
    // the paper begins.
    pen.Box({0.0f, -0.34f}, {0.14f, 0.07f}, 0.03f, Rgb(180, 185, 195));
    for (int i = 0; i < 3; ++i) {
        // The rows fall at -0.12, 0.05 and 0.22, all within the paper, which ends at 0.39.
        const float y = -0.12f + 0.17f * static_cast<float>(i);
        pen.painter().Check(pen.At({-0.13f, y}), pen.Len(0.14f), kGreen);
        pen.Line({-0.02f, y}, {0.17f, y}, 0.045f, Rgb(150, 155, 165));
    }
}

// A slime trying on a hat.
void Skin(const Pen& pen) {
    // The slime is made smaller and moved down to leave room for the hat, which is painted over
    // its head: brim, crown, then the band just above the brim.
    SlimeIcons::Slime(pen.Inset({0.0f, 0.08f}, 0.84f), Rgb(255, 140, 190), Rgb(200, 80, 140));
    pen.Ellipse({0.0f, -0.2f}, {0.3f, 0.06f}, 0.0f, Rgb(70, 60, 120));
    pen.Box({0.0f, -0.32f}, {0.17f, 0.12f}, 0.03f, Rgb(90, 80, 150));
    pen.Box({0.0f, -0.24f}, {0.17f, 0.035f}, 0.0f, Rgb(255, 200, 60));
}

// A game pad.
void MiniGame(const Pen& pen) {
    const Rgba8 body = Rgb(110, 90, 210);
    const auto pad = [](vec2 p, float grow) {
        // The smooth union rounds the joints where the two grips, set a little below the middle,
        // meet the body. As with the cog, grow gives the dark outline.
        return SmoothUnion(SdBox(p, {0.0f, 0.0f}, {0.3f + grow, 0.17f + grow}, 0.12f),
                           Union(SdCircle(p, {-0.27f, 0.1f}, 0.17f + grow), SdCircle(p, {0.27f, 0.1f}, 0.17f + grow)), 0.06f);
    };
    pen.Shape([pad](vec2 p) { return pad(p, 0.03f); }, Shade(body, 0.6f));
    pen.Shape([pad](vec2 p) { return pad(p, 0.0f); }, body);
    // Two crossed bars form the direction pad.
    pen.Box({-0.22f, 0.0f}, {0.1f, 0.035f}, 0.01f, kWhite);
    pen.Box({-0.22f, 0.0f}, {0.035f, 0.1f}, 0.01f, kWhite);
    pen.Circle({0.2f, -0.05f}, 0.05f, Rgb(255, 210, 60));
    pen.Circle({0.3f, 0.05f}, 0.05f, Rgb(255, 90, 90));
}

void Fight(const Pen& pen) { pen.painter().Sword(pen.At({0.0f, 0.0f}), pen.Len(0.95f)); }

// Done: a white tick on a green disc.
void Check(const Pen& pen) {
    pen.Circle({0.0f, 0.0f}, 0.44f, Shade(kGreen, 0.65f));
    pen.Circle({0.0f, 0.0f}, 0.39f, kGreen);
    pen.painter().Check(pen.At({0.0f, 0.02f}), pen.Len(0.56f), kWhite);
}

// A padlock: locked pieces and effects.
void Lock(const Pen& pen) {
    const Rgba8 metal = Rgb(255, 200, 60);
    // With y pointing down, angles from pi to two pi run over the top, so this is the shackle's
    // upper half. The two lines carry its ends down to y = 0.05, and the body, whose top is at
    // -0.08, is painted later and hides them.
    pen.Arc({0.0f, -0.1f}, 0.2f, std::numbers::pi_v<float>, 2.0f * std::numbers::pi_v<float>, 0.1f, Rgb(150, 155, 170));
    pen.Line({-0.2f, -0.1f}, {-0.2f, 0.05f}, 0.1f, Rgb(150, 155, 170));
    pen.Line({0.2f, -0.1f}, {0.2f, 0.05f}, 0.1f, Rgb(150, 155, 170));
    pen.Box({0.0f, 0.16f}, {0.32f, 0.24f}, 0.06f, Shade(metal, 0.65f));
    pen.Box({0.0f, 0.15f}, {0.27f, 0.19f}, 0.04f, metal);
    // The keyhole: a round hole with a slot below it.
    pen.Circle({0.0f, 0.11f}, 0.06f, Shade(metal, 0.45f));
    pen.Line({0.0f, 0.12f}, {0.0f, 0.24f}, 0.05f, Shade(metal, 0.45f));
}

// A piece's card: a blue card with a star, another behind it.
void Card(const Pen& pen) {
    // The card behind has to be painted first, or it would cover the front one.
    pen.Box({0.08f, -0.02f}, {0.24f, 0.34f}, 0.06f, Rgb(90, 120, 200));
    pen.Box({-0.06f, 0.04f}, {0.26f, 0.36f}, 0.06f, Shade(kBlue, 0.6f));
    pen.Box({-0.06f, 0.04f}, {0.22f, 0.32f}, 0.04f, kBlue);
    pen.Star({-0.06f, 0.04f}, 0.16f, 0.07f, 5, Rgb(255, 220, 80));
}

// A rank: a golden star.
void RankStar(const Pen& pen) {
    pen.Star({0.0f, 0.02f}, 0.46f, 0.21f, 5, Shade(kOrange, 0.7f));
    pen.Star({0.0f, 0.02f}, 0.39f, 0.17f, 5, Rgb(255, 210, 60));
}

struct Symbol {
    const char* name;
    void (*draw)(const Pen&);
};
// The size must equal the number of rows. Names() and Draw() visit every slot, and a spare one
// would hold a null name and a null function.
constexpr std::array<Symbol, 12> kSymbols{{{"Setting", Gear},
                                          {"Zoom", Zoom},
                                          {"Clock", Clock},
                                          {"Speed", Speed},
                                          {"Task", Task},
                                          {"Skin", Skin},
                                          {"MiniGame", MiniGame},
                                          {"Fight", Fight},
                                          {"Check", Check},
                                          {"Lock", Lock},
                                          {"Card", Card},
                                          {"Star", RankStar}}};

}  // namespace

const std::vector<std::string>& UiIcons::Names() {
    // Built once, on the first call, in table order. The returned reference stays valid until the
    // program ends.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Symbol& s : kSymbols) n.emplace_back(s.name);
        return n;
    }();
    return names;
}

void UiIcons::Draw(const Pen& pen, const std::string& name) {
    for (const Symbol& s : kSymbols) {
        // This compares the text and not the pointers. The loop does not stop at a match, so names
        // must be unique, or two symbols would be painted on top of each other.
        if (name == s.name) s.draw(pen);
    }
}
