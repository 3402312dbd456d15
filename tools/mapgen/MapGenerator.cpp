#include "MapGenerator.h"

#include "Placer.h"
#include "PropCatalogue.h"
#include "Rng.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

using Json = nlohmann::ordered_json;

namespace {

// ---- Density and layout. Balance tunes these; run `mapgen content/maps` after a change. ----

// Units of size level L on a level map: this many times the units of level L that one level-up
// there needs (Exp(L) / UnitExp(L) of the map's MapData curve). A level-up then takes the nearest
// ~40 % of its ring, not the stragglers at the far side, and a slime that keeps eating levels up
// in about t(L) = 6 + 0.9 (L - 1) seconds (content/tables/README.md).
constexpr double kUnitsPerLevelUp = 2.36;
// A level map holds at least this many units. What the curve leaves short, and at least
// kExtraLowUnits, are added as units of levels 1, 2 and 3 in the ratio kExtraLowWeights.
constexpr int kMinLevelMapUnits = 400;
constexpr int kExtraLowUnits = 60;
constexpr std::array<int, 3> kExtraLowWeights = {3, 2, 1};
// The tutorial map's units of levels 1, 2 and 3 (worth 122 on its curve; 75 reach level 5).
constexpr std::array<int, 3> kTutorialUnits = {30, 20, 10};
// A level map holds units of levels 1 up to its highest target + kLevelsAbove, or its highest
// starting level (1 + the size-upgrade cap + kSkinBonusLevels) + kLevelsAbove if that is more.
constexpr int kLevelsAbove = 2;
constexpr int kSkinBonusLevels = 2;
// The units of level L lie in a ring around the start whose middle is kZoneRadius x the width
// of a level-L slime (x1.29 a level, so rings touch); the room's walls stand where the top
// level's ring ends. Nothing stands within kStartClear of the start.
constexpr double kZoneRadius = 14.0;
// The tutorial's rings are closer, so its 60 units lie thick around the first slime.
constexpr double kTutorialZoneRadius = 8.0;
constexpr double kStartClear = 0.25;
// A model is placed at sizes within +-kFootprintSpread of its real footprint, and at most
// kBandHalf (1.29^0.3) from the middle of its level's sizes, so a model up to 7 % off its
// normalised size still measures at its level.
constexpr double kFootprintSpread = 0.25;
constexpr double kBandHalf = 1.0794;
// Passages: between things a slime cannot eat yet, and towards walls and roads, kPassage x the
// width of the largest slime that cannot eat the smaller of the two. Level-1 things only keep
// kLooseGap metres apart.
constexpr double kPassage = 1.5;
constexpr double kLooseGap = 0.02;
// Random spots tried per unit; when its ring is full, the ring widens by kRingGrowth up to
// kRingGrowths times before generation fails.
constexpr int kPlaceTries = 800;
constexpr double kRingGrowth = 1.15;
constexpr int kRingGrowths = 12;

constexpr double kSqrt129 = 1.1357816691600546;  // half a level of growth
constexpr double kSqrt2 = 1.4142135623730951;
// How far the bevelled walls cut into each corner, in widths of the map's largest slime.
constexpr double kCornerCut = 2.0;

struct Plan {
    const char* name;
    int mapId;  // -1: the tutorial
    Theme theme;
    std::uint64_t seed;
    const char* script;
    const char* ground;
    double groundPiece;  // metres of ground one slab of the ground model covers (its pattern's size)
    const char* wall;
};
constexpr std::array kPlans = {
    Plan{"Map_0", 0, kKitchen, 0x4B17C4E0ull, "Map1", "ground_tiles", 2.4, "wall_kitchen"},
    Plan{"Map_1", 1, kBedroom, 0xBED400A1ull, "BaseMap", "ground_carpet", 3.0, "wall_bedroom"},
    Plan{"Map_2", 2, kPark, 0x9A4C0F02ull, "Map3", "ground_grass", 6.0, "hedge"},
    Plan{"Map_3", 3, kStreet, 0x57EE7003ull, "BaseMap", "ground_plaza", 6.0, "wall_brick"},
    Plan{"Map_4", 4, kCity, 0xC17B1044ull, "BaseMap", "ground_plaza", 10.0, "wall_brick"},
    Plan{"Map_Tutorial", -1, kTutorial, 0x7070A1ull, "BaseMap", "ground_tiles", 2.4, "wall_kitchen"},
};

const Plan& PlanOf(const std::string& name) {
    for (const Plan& s : kPlans) {
        if (name == s.name) return s;
    }
    throw std::runtime_error("no map named '" + name + "'");
}

// Millimetres for positions, a tenth of that for scales: short text, and no last-bit noise.
double Mm(double v) { return std::round(v * 1000.0) / 1000.0 + 0.0; }
double Fine(double v) { return std::round(v * 10000.0) / 10000.0 + 0.0; }
Json Vec(double x, double y, double z) { return Json::array({Mm(x), Mm(y), Mm(z)}); }
Json Uniform(double s) { return Json::array({Fine(s), Fine(s), Fine(s)}); }
Json Decor(const std::string& name, const char* model, Json position, Json scale) {
    return Json{{"Name", name}, {"Model", model}, {"Position", std::move(position)}, {"Scale", std::move(scale)}};
}

std::string Capitalised(std::string_view model) {
    std::string s(model);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

struct Curve {
    int exp, unitExp;
};

// One map being built.
class Room {
public:
    Room(const Plan& plan, std::vector<Curve> curve, int topLevel) :
        plan_(plan), curve_(std::move(curve)), top_(topLevel), rng_(plan.seed),
        zone_(plan.mapId < 0 ? kTutorialZoneRadius : kZoneRadius), half_(zone_ * Placer::Width(topLevel) * kSqrt129),
        placer_(half_, kPassage, kLooseGap) {}

    Json Build() {
        Json map;
        map["Script"] = plan_.script;
        map["PlayerPos"] = Vec(0, 0.05, 0);
        map["Scale"] = 1;
        Enclose();
        if (plan_.theme == kKitchen) Table(map);
        if (plan_.theme == kPark) ParkEffects(map);
        if (plan_.theme == kStreet || plan_.theme == kCity) Roads(plan_.theme == kCity ? 6 : 4);
        if (plan_.theme == kBedroom) {
            // Flat: nothing to stand on, and a slab under the start would hold the slime in it.
            Json rug = Decor("Rug", "rug", Vec(0, 0, 0), Vec(4, 1, 2.8));
            rug["Collider"] = "None";
            decor_.push_back(std::move(rug));
        }
        if (plan_.mapId >= 0) SlotBox();
        const std::vector<int> counts = Counts();
        for (int lv = 1; lv <= top_; ++lv) Scatter(lv, counts[lv - 1]);
        map["Decor"] = std::move(decor_);
        map["Units"] = std::move(units_);
        return map;
    }

private:
    // Sizes that measure as level lv.
    static std::pair<double, double> Band(int lv) {
        const double mid = 0.65 * Placer::Width(lv);
        return {lv == 1 ? 0.0 : mid / kBandHalf, mid * kBandHalf};
    }
    static double Radius(const PropKind& p, double footprint) { return 0.5 * footprint * std::sqrt(1.0 + p.depth * p.depth); }

    double RingIn(int lv) const { return lv == 1 ? kStartClear : zone_ * Placer::Width(lv) / kSqrt129; }
    double RingOut(int lv) const { return lv == top_ ? 2.0 * half_ : zone_ * Placer::Width(lv) * kSqrt129; }

    std::vector<int> Counts() const {
        std::vector<int> counts(static_cast<std::size_t>(top_), 0);
        if (plan_.mapId < 0) {
            std::copy(kTutorialUnits.begin(), kTutorialUnits.end(), counts.begin());
            return counts;
        }
        // What stands already (traffic, the table's load), less the slot box, which is no food.
        int total = static_cast<int>(units_.size()) - 1;
        for (int lv = 1; lv <= top_; ++lv) {
            const Curve& c = curve_[static_cast<std::size_t>(lv - 1)];
            counts[lv - 1] = static_cast<int>(std::ceil(kUnitsPerLevelUp * c.exp / c.unitExp));
            total += counts[lv - 1];
        }
        const int extra = std::max(kExtraLowUnits, kMinLevelMapUnits - total);
        int weights = 0;
        for (int w : kExtraLowWeights) weights += w;
        int given = 0;
        for (std::size_t i = 0; i < kExtraLowWeights.size(); ++i) {
            const int share = i + 1 == kExtraLowWeights.size() ? extra - given : extra * kExtraLowWeights[i] / weights;
            counts[i] += share;
            given += share;
        }
        return counts;
    }

    // A model of the map's theme that can be made level lv, and its footprint.
    std::pair<const PropKind*, double> Choose(int lv, std::span<const std::string_view> only = {}) {
        const auto [lo, hi] = Band(lv);
        // The sizes a model may take at this level.
        const auto sizes = [lo, hi](const PropKind& p) {
            return std::pair{std::max(lo, p.footprint * (1 - kFootprintSpread)), std::min(hi, p.footprint * (1 + kFootprintSpread))};
        };
        std::vector<const PropKind*> fits;
        for (const PropKind& p : PropCatalogue::All()) {
            const bool listed = std::find(only.begin(), only.end(), p.model) != only.end();
            if (only.empty() ? !(p.themes & plan_.theme) : !listed) continue;
            if (const auto [from, to] = sizes(p); from < to) fits.push_back(&p);
        }
        if (fits.empty()) throw std::runtime_error(fmt::format("{}: no model of the theme fits size level {}", plan_.name, lv));
        int total = 0;
        for (const PropKind* p : fits) total += p->weight;
        int pick = rng_.Below(total);
        const PropKind* p = fits.front();
        for (const PropKind* candidate : fits) {
            if ((pick -= candidate->weight) < 0) {
                p = candidate;
                break;
            }
        }
        const auto [from, to] = sizes(*p);
        return {p, rng_.Range(from, to)};
    }

    Json& AddUnit(const PropKind& p, double footprint, int lv, double x, double y, double z, int turn) {
        Json u;
        u["Name"] = fmt::format("{}_{:03}", Capitalised(p.model), ++counter_);
        u["Model"] = p.model;
        u["Position"] = Vec(x, y, z);
        u["Rotation"] = Vec(0, turn, 0);
        u["Scale"] = Uniform(footprint);
        u["SizeLV"] = lv;
        u["IsCollision"] = true;
        u["IsStand"] = p.stand;
        if (p.person) u["Kinds"] = Json::array({"PersonUnit"});
        if (plan_.mapId < 0) Guide(u, p, footprint, lv);
        units_.push_back(std::move(u));
        return units_.back();
    }

    // The tutorial's arrow over a unit, first child; only the level-1 ones show at the start.
    static void Guide(Json& u, const PropKind& p, double footprint, int lv) {
        const double size = 0.5 * Placer::Width(lv);
        const double above = p.height + 0.5 * Placer::Width(lv) / footprint;
        u["Markers"] = Json::array({Json{{"Name", "Guide"}, {"Model", "guide_marker"}, {"Position", Vec(0, above, 0)},
                                         {"Scale", Uniform(size / footprint)}, {"Active", lv == 1}}});
    }

    void Scatter(int lv, int count) {
        for (int i = 0; i < count; ++i) {
            const auto [p, f] = Choose(lv);
            const double radius = Radius(*p, f);
            double in = RingIn(lv), out = RingOut(lv);
            std::optional<Placer::Spot> spot;
            for (int grow = 0; !spot && grow <= kRingGrowths; ++grow, out *= kRingGrowth)
                spot = placer_.Place(rng_, in, out, radius, lv, kPlaceTries);
            if (!spot) throw std::runtime_error(fmt::format("{}: no room for unit {} of size level {} ({} m)", plan_.name, i + 1, lv, f));
            AddUnit(*p, f, lv, spot->x, 0, spot->z, rng_.Below(360));
        }
    }

    // Ground under everything, laid in slabs so its pattern keeps its size (at most
    // kGroundSlabs a side), and four thick walls that start below its top. The first slab
    // carries one box under the whole floor: no seams for a rolling slime.
    void Enclose() {
        constexpr int kGroundSlabs = 16;
        const double thick = std::max(1.0, 0.05 * half_);
        const double high = std::max(2.0, 0.3 * half_);
        const double span = 2 * (half_ + thick);
        const double mid = half_ + thick / 2;
        const int n = std::clamp(static_cast<int>(std::ceil(span / plan_.groundPiece)), 1, kGroundSlabs);
        const double piece = span / n;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const double x = -span / 2 + piece * (i + 0.5), z = -span / 2 + piece * (j + 0.5);
                Json slab = Decor(i + j == 0 ? std::string("Ground") : fmt::format("Ground_{}_{}", i, j), plan_.ground, Vec(x, 0, z),
                                  Vec(piece, 1, piece));
                if (i + j == 0) {
                    slab["Boxes"] = Json::array({Json{{"Center", Vec(-x / piece, -0.5, -z / piece)}, {"Size", Vec(n, 1, n)}}});
                } else {
                    slab["Collider"] = "None";
                }
                decor_.push_back(std::move(slab));
            }
        }
        // A wall's drawn face is its local -z: each is turned so that face looks at the middle.
        const auto wall = [&](const char* name, Json position, double turn) {
            Json w = Decor(name, plan_.wall, std::move(position), Vec(span, high + 1, thick));
            w["Rotation"] = Vec(0, turn, 0);
            decor_.push_back(std::move(w));
        };
        wall("Wall_N", Vec(0, -1, mid), 0);
        wall("Wall_S", Vec(0, -1, -mid), 180);
        wall("Wall_E", Vec(mid, -1, 0), 90);
        wall("Wall_W", Vec(-mid, -1, 0), -90);
        // A square corner holds what flees from the slime where a big slime's eat range cannot
        // reach: each corner is cut off by a wall at 45 degrees, its face on
        // |x| + |z| = 2 half - cut, long enough to run into the walls beside it.
        const double cut = kCornerCut * Placer::Width(top_);
        placer_.CutCorners(cut);
        const double face = half_ - cut / 2, back = thick / 2 / kSqrt2, length = cut * kSqrt2 + 2 * thick;
        const struct {
            const char* name;
            double sx, sz, turn;
        } corners[] = {{"Wall_NE", 1, 1, 45}, {"Wall_NW", -1, 1, -45}, {"Wall_SE", 1, -1, 135}, {"Wall_SW", -1, -1, -135}};
        for (const auto& c : corners) {
            Json w = Decor(c.name, plan_.wall, Vec(c.sx * (face + back), -1, c.sz * (face + back)), Vec(length, high + 1, thick));
            w["Rotation"] = Vec(0, c.turn, 0);
            decor_.push_back(std::move(w));
        }
    }

    void SlotBox() {
        const PropKind& p = PropCatalogue::Get("slotbox");
        const double f = 0.65 * Placer::Width(2);
        const auto spot = placer_.Place(rng_, RingIn(2), RingOut(2), Radius(p, f), 2, kPlaceTries);
        if (!spot) throw std::runtime_error(fmt::format("{}: no room for the slot box", plan_.name));
        Json& u = AddUnit(p, f, 2, spot->x, 0, spot->z, rng_.Below(360));
        u["Name"] = "SlotBox";
        u["Type"] = "LaBaBox";
    }

    // The kitchen table: its top holds dishes out of reach until the legs go at size level 7
    // (Map1) and everything comes down. The first four boxes are the legs, the fifth the top.
    void Table(Json& map) {
        constexpr double kScale = 1.2, kLeg = 0.6, kTopY = 0.72, kInset = 0.45;
        const double x = -4.6, z = 4.6;
        Json boxes = Json::array();
        for (double sx : {-1.0, 1.0}) {
            for (double sz : {-1.0, 1.0}) boxes.push_back({{"Center", Vec(sx * kInset, -kLeg / 2, sz * kInset)}, {"Size", Vec(0.06, kLeg, 0.06)}});
        }
        boxes.push_back({{"Center", Vec(0, 0.03, 0)}, {"Size", Vec(1, 0.06, 1)}});
        // The legs hang from the first one, so Map1 takes them all away with one object.
        Json legs = Decor("Table_leg", "tableleg", Vec(kInset, -kLeg, kInset), Vec(1, kLeg, 1));
        legs["Collider"] = "None";
        legs["Children"] = Json::array();
        for (auto [dx, dz] : {std::pair{-2.0, 0.0}, {0.0, -2.0}, {-2.0, -2.0}}) {
            Json leg = Decor(fmt::format("Leg_{}", legs["Children"].size() + 2), "tableleg", Vec(dx * kInset, 0, dz * kInset), Vec(1, 1, 1));
            leg["Collider"] = "None";
            legs["Children"].push_back(std::move(leg));
        }
        Json table = Decor("Table", "tabletop", Vec(x, kTopY, z), Uniform(kScale));
        table["Body"] = "Kinematic";
        table["Boxes"] = std::move(boxes);
        table["Children"] = Json::array({std::move(legs)});
        decor_.push_back(std::move(table));
        map["Map1"] = {{"Table", "Table"}, {"Table_leg", "Table/Table_leg"}};
        placer_.AddObstacle(x, z, 0.5 * kScale * std::sqrt(2.0));

        // The load: loose, so it falls with the top.
        const double topY = kTopY + 0.06 * kScale;
        const std::array<std::pair<std::string_view, int>, 6> load = {
            {{"plate", 6}, {"kettle", 6}, {"bowl", 5}, {"banana", 5}, {"cup", 3}, {"fruit", 2}}};
        for (std::size_t i = 0; i < load.size(); ++i) {
            const auto [p, f] = Choose(load[i].second, std::span(&load[i].first, 1));
            const double ox = (static_cast<double>(i % 3) - 1.0) * 0.36, oz = (i < 3 ? -1.0 : 1.0) * 0.2;
            AddUnit(*p, f, load[i].second, x + ox, topY, z + oz, rng_.Below(360));
        }
    }

    // Falling leaves over the far lawns (leaf-sized, they would hide a first slime) and sparkles
    // around the start, and the park's sky.
    void ParkEffects(Json& map) {
        map["Map3"] = {{"SkyTop", Json::array({0.36, 0.62, 0.95})}, {"SkyBottom", Json::array({0.86, 0.94, 1.0})}};
        Json sparkles = Decor("Sparkles", "fx_sparkles", Vec(0, 0, 0), Vec(2.5, 1.0, 2.5));
        sparkles["Collider"] = "None";
        decor_.push_back(std::move(sparkles));
        const double far = 0.45 * half_, size = 0.35 * half_;
        int n = 0;
        for (auto [sx, sz] : {std::pair{1.0, 1.0}, {-1.0, 1.0}, {1.0, -1.0}, {-1.0, -1.0}}) {
            Json leaves = Decor(fmt::format("Leaves_{}", ++n), "fx_leaves", Vec(sx * far, 0, sz * far), Vec(size, 0.4 * size, size));
            leaves["Collider"] = "None";
            decor_.push_back(std::move(leaves));
        }
    }

    // Two one-way roads along z, out where the slime is big, with traffic driving towards -z
    // (turned 180 degrees so the vehicles face where they go) from Max back to Min.
    void Roads(int perLane) {
        constexpr double kLane = 2.6, kHalfWidth = 6.0, kDash = 3.0, kDashEvery = 10.0;
        const double x0 = zone_ * Placer::Width(15);
        const double margin = 8.0;
        const double lo = -half_ + margin, hi = half_ - margin;
        static constexpr std::array<std::string_view, 4> kTraffic = {"car", "van", "bus", "truck"};
        for (double side : {-1.0, 1.0}) {
            const double x = side * x0;
            placer_.AddStrip(x, kHalfWidth);
            Json road = Decor(fmt::format("Road_{}", side < 0 ? "W" : "E"), "ground_asphalt", Vec(x, 0.02, 0), Vec(2 * kHalfWidth, 1, 2 * half_));
            road["Collider"] = "None";
            decor_.push_back(std::move(road));
            int dash = 0;
            for (double z = -half_ + kDashEvery / 2; z < half_; z += kDashEvery) {
                Json line = Decor(fmt::format("Line_{}{:02}", side < 0 ? "W" : "E", ++dash), "roadline", Vec(x, 0.02, z),
                                  Vec(0.3, 1, kDash));
                line["Collider"] = "None";
                decor_.push_back(std::move(line));
            }
            for (double lane : {-1.0, 1.0}) {
                const double offset = rng_.Unit();
                for (int i = 0; i < perLane; ++i) {
                    const int lv = 17 + rng_.Below(3);
                    const auto [p, f] = Choose(lv, kTraffic);
                    const double z = lo + (hi - lo) * (i + offset) / perLane;
                    Json& car = AddUnit(*p, f, lv, x + lane * kLane, 0.02, z, 180);
                    car["Kinds"] = Json::array({Json{{"Kind", "BaseCar"}, {"Min", Mm(lo)}, {"Max", Mm(hi)}}});
                }
            }
        }
    }

    const Plan& plan_;
    std::vector<Curve> curve_;
    int top_;
    Rng rng_;
    double zone_, half_;
    Placer placer_;
    Json decor_ = Json::array(), units_ = Json::array();
    int counter_ = 0;
};

}  // namespace

std::vector<std::string> MapGenerator::MapNames() {
    std::vector<std::string> names;
    for (const Plan& s : kPlans) names.emplace_back(s.name);
    return names;
}

int MapGenerator::TopLevel(int mapId) const {
    if (mapId < 0) return static_cast<int>(kTutorialUnits.size());
    int top = 1;
    for (const LevelData& level : tables_.m_LevelData) {
        if (level.MapID != mapId) continue;
        const int target = static_cast<int>(std::ceil(level.TargetSize));
        top = std::max({top, target + kLevelsAbove, 1 + level.MaxLV1 + kSkinBonusLevels + kLevelsAbove});
    }
    return std::min(top, static_cast<int>(tables_.m_MapData.size()) - 1);
}

Json MapGenerator::Generate(const std::string& name) const {
    const Plan& plan = PlanOf(name);
    const int top = TopLevel(plan.mapId);
    if (top < 1 || static_cast<std::size_t>(top) > tables_.m_MapData.size())
        throw std::runtime_error(fmt::format("{}: the tables have too few MapData rows", name));
    std::vector<Curve> curve;
    for (int lv = 1; lv <= top; ++lv) {
        const MapData& row = tables_.m_MapData[static_cast<std::size_t>(lv - 1)];
        const MapData::Curves c = plan.mapId < 0 ? row.Tutorial() : *row.ForMap(plan.mapId);
        if (c.UnitExp <= 0) throw std::runtime_error(fmt::format("{}: UnitExp of size level {} is not positive", name, lv));
        curve.push_back({c.Exp, c.UnitExp});
    }
    return Room(plan, std::move(curve), top).Build();
}
