/*
 * Paints each symbol by stacking flat shapes: what is drawn later covers what came before, so dark
 * rims and shadows go down first and bright faces follow. Coordinates have their origin at the
 * icon's centre, x to the right and y downwards, so a negative y is higher up. The pen's own
 * shapes take these units directly, while calls on its painter need pen.At and pen.Len to convert
 * them. The public methods choose a picture by enum and share the small helpers, which hold no
 * state.
 */
#include "SymbolIcons.h"

#include "SlimeIcons.h"

#include <array>

using glm::vec2;
using plat::IconPainter;
using plat::Rgba8;

namespace {

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kUpGreen{70, 200, 90, 255};
constexpr Rgba8 kExpPurple{150, 95, 235, 255};
constexpr Rgba8 kBolt{255, 210, 50, 255};

void Coin(const Pen& pen, vec2 c, float size, Rgba8 gold = IconPainter::kGold) {
    pen.painter().Coin(pen.At(c), pen.Len(size), gold);
}

// A round badge low on the right: an up arrow for a bonus that scales, a plus for one that adds.
void Badge(const Pen& pen, bool up) {
    // Callers draw the badge last because it overlaps the main symbol. The darker disc shows as a
    // rim 0.025 wide, and its far edge at 0.3 + 0.17 = 0.47 is close to the icon's border.
    const vec2 c(0.3f, 0.3f);
    pen.Circle(c, 0.17f, Shade(kUpGreen, 0.6f));
    pen.Circle(c, 0.145f, kUpGreen);
    if (up) {
        pen.painter().Arrow(pen.At(c), pen.Len(0.24f), IconPainter::Direction::Up, kWhite);
    } else {
        pen.painter().Plus(pen.At(c), pen.Len(0.22f), kWhite);
    }
}

void Bolt(const Pen& pen, vec2 c, float size) {
    // The dark copy sits slightly right and down, so only a thin shadow edge of it shows beside
    // the bright bolt.
    pen.painter().Lightning(pen.At(c + vec2(0.015f, 0.02f)), pen.Len(size), Shade(kBolt, 0.55f));
    pen.painter().Lightning(pen.At(c), pen.Len(size), kBolt);
}

// Experience: a violet star with a light heart.
void ExpStar(const Pen& pen, vec2 c, float r) {
    pen.Star(c, r, r * 0.5f, 5, Shade(kExpPurple, 0.6f));
    // The inner stars shrink and also move up, which leaves more of the dark star visible below
    // than above. With r = 0.42 this one has a radius of about 0.34 and is raised by 0.021.
    pen.Star(c + vec2(0.0f, -r * 0.05f), r * 0.82f, r * 0.4f, 5, kExpPurple);
    pen.Star(c + vec2(0.0f, -r * 0.08f), r * 0.42f, r * 0.2f, 5, Shade(kExpPurple, 1.5f));
}

void SpeedLines(const Pen& pen, vec2 c) {
    const Rgba8 line = Rgb(120, 200, 255);
    pen.Line(c + vec2(-0.36f, -0.12f), c + vec2(-0.16f, -0.12f), 0.05f, line);
    pen.Line(c + vec2(-0.42f, 0.02f), c + vec2(-0.2f, 0.02f), 0.05f, line);
    pen.Line(c + vec2(-0.34f, 0.16f), c + vec2(-0.18f, 0.16f), 0.05f, line);
}

void CoinStack(const Pen& pen, vec2 base, int count) {
    const Rgba8 gold = IconPainter::kGold;
    for (int i = 0; i < count; ++i) {
        // base is the centre of the lowest coin's top face, and coins are painted from the bottom
        // up so that each covers part of the one below. With a base y of 0.28 and four coins, the
        // top face ends at 0.28 - 3 * 0.075 = 0.055.
        const vec2 c = base + vec2(0.0f, -0.075f * static_cast<float>(i));
        pen.Ellipse(c + vec2(0.0f, 0.03f), {0.2f, 0.07f}, 0.0f, Shade(gold, 0.6f));
        // This box fills the 0.03 between the lower dark ellipse and the face, giving the coin
        // straight sides.
        pen.Box(c + vec2(0.0f, 0.015f), {0.2f, 0.015f}, 0.0f, Shade(gold, 0.6f));
        pen.Ellipse(c, {0.2f, 0.07f}, 0.0f, gold);
        pen.Ellipse(c, {0.13f, 0.04f}, 0.0f, Shade(gold, 1.3f));
    }
}

// A horseshoe magnet pulling things in.
void Magnet(const Pen& pen) {
    const Rgba8 red = Rgb(230, 60, 70), steel = IconPainter::kSteel;
    const vec2 c(-0.04f, -0.02f);
    constexpr float kTurn = 2.356f;  // the gap faces up and to the right
    // A distance function for both legs, centred at height y with half-length half, in the
    // magnet's own unturned frame. The red body and the steel tips share it, so they stay aligned.
    const auto legs = [](vec2 q, float y, float half) {
        return Union(SdBox(q, {-0.22f, y}, {0.09f, half}, 0.0f), SdBox(q, {0.22f, y}, {0.09f, half}, 0.0f));
    };
    pen.Shape([c, legs](vec2 p) {
        const vec2 q = Turn(p, c, kTurn) - c;
        // Taking abs of the circle's distance makes a ring from radius 0.13 to 0.31, and
        // intersecting with q.y keeps the half where q.y is negative. The legs have the same inner
        // and outer limits in x, so they continue the bend without a step.
        return Union(Intersect(std::abs(SdCircle(q, {0.0f, 0.0f}, 0.22f)) - 0.09f, q.y), legs(q, 0.09f, 0.09f));
    }, red);
    // The steel covers 0.105 to 0.195 along the legs and the red ends at 0.18, so the tips reach
    // just beyond it and hide its ends.
    pen.Shape([c, legs](vec2 p) { return legs(Turn(p, c, kTurn) - c, 0.15f, 0.045f); }, steel);
    // What it pulls: crumbs flying towards the gap.
    for (vec2 p : {vec2(0.3f, -0.32f), vec2(0.38f, -0.16f), vec2(0.18f, -0.4f)}) pen.Circle(p, 0.035f, IconPainter::kGold);
}

}  // namespace

Rgba8 SymbolIcons::GradeColour(EquipGradeType grade) {
    switch (grade) {
        case EquipGradeType::稀有: return Rgb(64, 140, 240);
        case EquipGradeType::史诗: return Rgb(165, 85, 230);
        // The last grade leaves the switch for the final return, which also gives a colour to any
        // value outside the enum.
        case EquipGradeType::传说: break;
    }
    return Rgb(255, 190, 35);
}

void SymbolIcons::Currency(const Pen& pen, CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Coin: Coin(pen, {0.0f, 0.0f}, 0.86f); return;
        case CurrencyType::Diamond: pen.painter().Gem(pen.At({0.0f, 0.02f}), pen.Len(0.94f), Rgb(70, 200, 255)); return;
        case CurrencyType::RunCoin: break;
    }
    // The run coin: a ruby coin with a bolt, worth little outside its run.
    const Rgba8 ruby = Rgb(235, 70, 120);
    pen.Circle({0.0f, 0.0f}, 0.43f, Shade(ruby, 0.65f));
    pen.Circle({0.0f, 0.0f}, 0.36f, ruby);
    pen.Ring({0.0f, 0.0f}, 0.29f, 0.035f, Shade(ruby, 1.4f));
    Bolt(pen, {0.0f, 0.0f}, 0.46f);
}

void SymbolIcons::Attribute(const Pen& pen, AttributeType attribute) {
    // There is no default, so a value without a case leaves the icon untouched. Where there is a
    // badge, it is painted after everything else.
    switch (attribute) {
        case AttributeType::InitLevel: {
            // A bigger slime from the start.
            SlimeIcons::Slime(pen.Inset({-0.06f, 0.04f}, 0.86f), Rgb(115, 217, 102), Rgb(64, 153, 64));
            Badge(pen, true);
            return;
        }
        case AttributeType::GameTime: {
            const Rgba8 blue = Rgb(60, 130, 230);
            pen.Circle({0.0f, 0.0f}, 0.44f, Shade(blue, 0.6f));
            pen.Circle({0.0f, 0.0f}, 0.39f, kWhite);
            pen.painter().Clock(pen.At({0.0f, 0.0f}), pen.Len(0.9f), blue);
            pen.Circle({0.0f, 0.0f}, 0.045f, Shade(blue, 0.6f));
            return;
        }
        case AttributeType::AddEXP:
            ExpStar(pen, {-0.04f, -0.04f}, 0.42f);
            Badge(pen, false);
            return;
        case AttributeType::MoveSpeed:
            SpeedLines(pen, {0.0f, 0.0f});
            Bolt(pen, {0.1f, 0.0f}, 0.86f);
            return;
        case AttributeType::AddEndIncomeScale:
            CoinStack(pen, {-0.08f, 0.28f}, 4);
            Coin(pen, {0.12f, -0.24f}, 0.36f);
            Badge(pen, true);
            return;
        case AttributeType::AddEXPScale:
            ExpStar(pen, {-0.04f, -0.04f}, 0.42f);
            Badge(pen, true);
            return;
        case AttributeType::AddMoveSpeedScale:
            SpeedLines(pen, {0.0f, -0.04f});
            Bolt(pen, {0.06f, -0.04f}, 0.78f);
            Badge(pen, true);
            return;
        case AttributeType::AddCollectScale:
            Magnet(pen);
            Badge(pen, true);
            return;
    }
}

void SymbolIcons::CoinPile(const Pen& pen) {
    CoinStack(pen, {-0.2f, 0.3f}, 3);
    CoinStack(pen, {0.2f, 0.3f}, 2);
    // The loose coins come after the stacks, whose top faces are at y 0.15 and 0.225, so they lie
    // in front.
    Coin(pen, {0.02f, -0.08f}, 0.5f);
    Coin(pen, {0.28f, -0.18f}, 0.3f);
}

void SymbolIcons::Grade(const Pen& pen, EquipGradeType grade) {
    const Rgba8 colour = GradeColour(grade);
    // Static storage lets the lambdas below use the corners without capturing them.
    static constexpr std::array<vec2, 6> hexagon{vec2(0.0f, -0.46f), vec2(0.4f, -0.23f), vec2(0.4f, 0.23f),
                                                 vec2(0.0f, 0.46f),  vec2(-0.4f, 0.23f), vec2(-0.4f, -0.23f)};
    // Subtracting 0.02 from the distance pushes the outline outwards and rounds its corners, which
    // makes the rim.
    pen.Shape([](vec2 p) { return SdPolygon(p, hexagon) - 0.02f; }, Shade(colour, 0.6f));
    // Multiplying p by 1.16 shrinks the hexagon, so its top corner moves from 0.46 to about 0.40.
    // Dividing the result by 1.16 turns it back into a true distance.
    pen.Shape([](vec2 p) { return SdPolygon(p * 1.16f, hexagon) / 1.16f; }, colour);
    // The second term is negative above y = -0.02, so only the upper part of the face is
    // lightened.
    pen.Shape([](vec2 p) { return Intersect(SdPolygon(p * 1.16f, hexagon) / 1.16f, p.y + 0.02f); }, Shade(colour, 1.25f));
    // The number of stars comes from the enum's numeric value, so renumbering or reordering the
    // grades changes the badges.
    const int stars = static_cast<int>(grade) + 1;
    for (int i = 0; i < stars; ++i) {
        // Centres the row on x = 0: two stars stand at -0.12 and 0.12, three at -0.24, 0 and 0.24.
        // With three, the middle one is also raised.
        const float x = (static_cast<float>(i) - static_cast<float>(stars - 1) * 0.5f) * 0.24f;
        const float y = stars == 3 && i == 1 ? -0.05f : 0.02f;
        pen.Star({x, y + 0.015f}, 0.14f, 0.06f, 5, Shade(colour, 0.5f));
        pen.Star({x, y}, 0.13f, 0.055f, 5, kWhite);
    }
}
