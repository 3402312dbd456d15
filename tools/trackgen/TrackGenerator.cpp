#include "TrackGenerator.h"

#include "Rng.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using Json = nlohmann::ordered_json;

namespace {

// Layout along z: the slime starts at 0, the first beat begins at kFirstBeat, each beat is a food
// run followed by one track object, and the last beat ends kEndGap before the end trigger.
constexpr double kFirstBeat = 10.0;
constexpr double kBeat = 13.0;
constexpr double kEndGap = 10.0;
constexpr double kEndFromLength = 16.0;  // the end trigger stands this far before the track's end
constexpr double kLanes[3] = {-1.6, 0.0, 1.6};
constexpr double kDoorX = 1.25;          // the two doors of a pair, each half the track wide
constexpr double kMoveX = 1.76;          // a moving door sweeps -kMoveX..kMoveX
constexpr double kFoodScale = 0.45;      // a level-1 food unit, metres across
constexpr double kFoodGrowth = 1.25;     // per food level above 1

double R2(double v) { return std::round(v * 100.0) / 100.0; }

Json Vec(double x, double y, double z) { return Json::array({R2(x), R2(y), R2(z)}); }

// The kinds of track object every track carries at least once, in the order before shuffling.
const std::vector<std::string>& Menu() {
    static const std::vector<std::string> menu{"pair", "single", "moving", "trap1", "trap2", "boxtrap",
                                               "towertrap", "slow", "fast", "trampoline", "pickups", "pair"};
    return menu;
}
// What fills the beats beyond the menu on longer tracks.
const std::vector<std::string>& Extras() {
    static const std::vector<std::string> extras{"pair", "trap1", "single", "pair", "moving", "trap2", "fast", "pair"};
    return extras;
}

Json TrackObj(const char* type, const std::string& name, double x, double z) {
    Json o;
    o["Type"] = type;
    o["Name"] = name;
    o["Position"] = Vec(x, 0, z);
    return o;
}

class TrackBuilder {
public:
    TrackBuilder(const TrackGenerator::Theme& theme) : theme_(theme), rng_(theme.seed) {}

    Json Build() {
        const double endZ = theme_.length - kEndFromLength;
        const int beats = static_cast<int>((endZ - kEndGap - kFirstBeat) / kBeat);
        std::vector<std::string> plan = Menu();
        for (std::size_t i = 0; static_cast<int>(plan.size()) < beats; ++i) plan.push_back(Extras()[i % Extras().size()]);
        if (static_cast<int>(plan.size()) > beats) throw std::runtime_error("track " + theme_.name + " is too short for its objects");
        // The first beat is always a door pair, so every run starts with a choice; the rest shuffled.
        for (std::size_t i = plan.size() - 1; i > 1; --i) std::swap(plan[i], plan[1 + rng_.Below(static_cast<int>(i))]);
        kindOffset_ = rng_.Below(static_cast<int>(theme_.foods.size()));

        for (int b = 0; b < beats; ++b) {
            const double z0 = kFirstBeat + b * kBeat;
            const int level = 1 + (b * 3) / std::max(beats, 1);  // food levels 1..3 along the track
            FoodRun(z0, level, b);
            Object(plan[static_cast<std::size_t>(b)], z0 + 9.5, b == 0);
        }
        Json end = Obj("End", "End", 0, endZ);
        end["Size"] = Vec(2 * TrackGenerator::kHalfWidth, 4, 1);
        objects_.push_back(end);
        objects_.push_back(Obj("RewardArea", "RewardArea", 0, theme_.length - 4.0));

        Json track;
        track["Name"] = theme_.name;
        track["Length"] = theme_.length;
        track["HalfWidth"] = TrackGenerator::kHalfWidth;
        track["PlayerPos"] = Vec(0, 0, 0);
        track["Ground"] = theme_.ground;
        track["Edge"] = theme_.edge;
        track["Foods"] = theme_.foods;
        track["Units"] = units_;
        track["Objects"] = objects_;
        return track;
    }

private:
    Json Obj(const char* type, const std::string& name, double x, double z) { return TrackObj(type, name, x, z); }
    std::string Next(const char* base) { return std::string(base) + "_" + std::to_string(++counter_); }

    void Food(const std::string& kind, int level, double x, double z) {
        Json u;
        u["Name"] = kind;
        u["Model"] = kind;
        u["SizeLV"] = level;
        const double s = kFoodScale * std::pow(kFoodGrowth, level - 1);
        u["Position"] = Vec(x, 0, z);
        u["Rotation"] = Vec(0, rng_.Below(8) * 45.0, 0);
        u["Scale"] = Vec(s, s, s);
        units_.push_back(u);
    }

    // Six to nine units of one kind in a lane, a zigzag or two lanes; the kinds take turns so each
    // appears on every track.
    void FoodRun(double z0, int level, int beat) {
        const std::string& kind = theme_.foods[static_cast<std::size_t>(beat + kindOffset_) % theme_.foods.size()];
        const int pattern = rng_.Below(3);
        const int lane = rng_.Below(3);
        for (int i = 0; i < 6; ++i) {
            const double z = z0 + 1.0 + i * 1.1;
            if (pattern == 0) {
                Food(kind, level, kLanes[lane], z);
            } else if (pattern == 1) {
                Food(kind, level, kLanes[(lane + i) % 3] * 0.8, z);
            } else {
                Food(kind, level, kLanes[lane == 1 ? 0 : lane], z);
                if (i % 2 == 0) Food(kind, level, -kLanes[lane == 1 ? 0 : lane], z);
            }
        }
    }

    void Door(double x, double z, int value, bool moving) {
        Json d = Obj("Door", Next("Door"), x, z);
        d["Value"] = value;
        if (moving) {
            d["IsMove"] = true;
            d["MoveTime"] = 3.0;
        }
        objects_.push_back(d);
    }

    void Trap(const char* type, double x, double z, int hurt, int backNum) {
        Json t = Obj(type, Next(type), x, z);
        t["HurtNum"] = -hurt;
        t["BackNum"] = backNum;
        if (std::string(type) != "Trap") t["Value"] = hurt;
        objects_.push_back(t);
    }

    // first: the opening pair offers two gains, so a level-1 runner is not ended by its first choice.
    void Object(const std::string& kind, double z, bool first) {
        const int side = rng_.Below(2) == 0 ? -1 : 1;
        const double lane = kLanes[rng_.Below(3)];
        if (kind == "pair") {
            // Mostly a gain against a loss; now and then two gains of different size.
            const int good = 2 + rng_.Below(2);
            const int other = first || rng_.Chance(0.3) ? 1 + rng_.Below(good - 1) : -(1 + rng_.Below(3));
            Door(side * kDoorX, z, good, false);
            Door(-side * kDoorX, z, other, false);
        } else if (kind == "single") {
            Door(side * kDoorX, z, rng_.Chance(0.6) ? 1 + rng_.Below(2) : -(1 + rng_.Below(2)), false);
        } else if (kind == "moving") {
            Door(0, z, 1 + rng_.Below(2), true);
        } else if (kind == "trap1") {
            Trap("Trap", lane, z, 10 + 5 * rng_.Below(3), 1);
        } else if (kind == "trap2") {
            Trap("Trap", lane, z, 10 + 5 * rng_.Below(3), 2);
        } else if (kind == "boxtrap") {
            Trap("BoxTrap", lane, z, 10 + 5 * rng_.Below(4), 1);
        } else if (kind == "towertrap") {
            Trap("TowerTrap", side * kDoorX, z, 15 + 5 * rng_.Below(3), 1);
        } else if (kind == "slow" || kind == "fast") {
            Json belt = Obj("ConveyerBelt", Next("Belt"), 0, z - 2.0);
            belt["SpeedMultiple"] = kind == "slow" ? 0.5 : 2.0;
            belt["Length"] = 8.0;
            objects_.push_back(belt);
        } else if (kind == "trampoline") {
            Json pad = Obj("Trampoline", Next("Trampoline"), lane, z);
            pad["H"] = 2.0;
            pad["Foward"] = 4.0;
            objects_.push_back(pad);
        } else if (kind == "pickups") {
            for (int i = 0; i < 3; ++i) {
                Json item = Obj(i == 1 ? "Bomb" : "Item", Next(i == 1 ? "Bomb" : "Item"), 0, z - 2.0 + i * 2.0);
                item["Value"] = 1;
                item["IsMove"] = true;
                item["MoveTime"] = 2.5;
                item["Delayed"] = R2(0.4 * i);
                objects_.push_back(item);
            }
        } else {
            throw std::runtime_error("no such track object: " + kind);
        }
    }

    const TrackGenerator::Theme& theme_;
    Rng rng_;
    int counter_ = 0;
    int kindOffset_ = 0;
    Json units_ = Json::array();
    Json objects_ = Json::array();
};

// The automation's track, laid by hand so each case stands alone in a lane (x -1.25 left, 1.25
// right): on the right a +1 door, then a -3 door that ends a level-2 run; on the left the pair
// +3 / -2 (its -2 on the right), a door of 0, spikes that hit twice and a slowing belt across the
// track, then a little food before the end.
Json TestTrack() {
    constexpr double kLeft = -kDoorX, kRight = kDoorX;
    auto door = [](const char* name, double x, double z, int value) {
        Json d = TrackObj("Door", name, x, z);
        d["Value"] = value;
        return d;
    };
    Json objects = Json::array({door("StepUp", kRight, 10, 1), door("DropOut", kRight, 20, -3), door("PairPlus", kLeft, 32, 3),
                                door("PairMinus", kRight, 32, -2), door("Zero", kLeft, 46, 0)});
    Json spikes = TrackObj("Trap", "Spikes", kLeft, 60);
    spikes["HurtNum"] = -5;
    spikes["BackNum"] = 2;
    objects.push_back(spikes);
    Json belt = TrackObj("ConveyerBelt", "SlowBelt", 0, 76);
    belt["SpeedMultiple"] = 0.5;
    belt["Length"] = 8.0;
    objects.push_back(belt);
    Json end = TrackObj("End", "End", 0, 134);
    end["Size"] = Vec(2 * TrackGenerator::kHalfWidth, 4, 1);
    objects.push_back(end);
    objects.push_back(TrackObj("RewardArea", "RewardArea", 0, 146));

    Json units = Json::array();
    for (int i = 0; i < 6; ++i) {
        Json u;
        u["Name"] = "candy";
        u["Model"] = "candy";
        u["SizeLV"] = 1;
        u["Position"] = Vec(kLeft, 0, 88 + i * 1.6);
        u["Rotation"] = Vec(0, 0, 0);
        u["Scale"] = Vec(kFoodScale, kFoodScale, kFoodScale);
        units.push_back(u);
    }
    Json track;
    track["Name"] = TrackGenerator::kTestTrack;
    track["Length"] = 150;
    track["HalfWidth"] = TrackGenerator::kHalfWidth;
    track["PlayerPos"] = Vec(0, 0, 0);
    track["Ground"] = Vec(0.82, 0.84, 0.88);
    track["Edge"] = Vec(0.45, 0.48, 0.55);
    track["Foods"] = Json::array({"candy"});
    track["Units"] = units;
    track["Objects"] = objects;
    return track;
}

}  // namespace

const std::vector<TrackGenerator::Theme>& TrackGenerator::Themes() {
    static const std::vector<Theme> themes{
        {"Track_1", 0x5EED0001ull, 195, {"candy", "cookie", "donut"}, {0.96, 0.72, 0.78}, {0.85, 0.38, 0.52}},
        {"Track_2", 0x5EED0002ull, 210, {"strawberry", "fruit", "banana", "cheese"}, {0.74, 0.88, 0.55}, {0.36, 0.62, 0.3}},
        {"Track_3", 0x5EED0003ull, 250, {"toyblock", "rubberduck", "ball", "sock"}, {0.62, 0.78, 0.96}, {0.3, 0.45, 0.8}},
        {"Track_4", 0x5EED0004ull, 290, {"acorn", "mushroom", "flower", "cupcake"}, {0.95, 0.86, 0.58}, {0.72, 0.5, 0.25}},
    };
    return themes;
}

std::vector<std::string> TrackGenerator::TrackNames() {
    std::vector<std::string> names;
    for (const Theme& t : Themes()) names.push_back(t.name);
    names.push_back(kTestTrack);
    return names;
}

Json TrackGenerator::Generate(const std::string& name) {
    if (name == kTestTrack) return TestTrack();
    for (const Theme& t : Themes()) {
        if (t.name == name) return TrackBuilder(t).Build();
    }
    throw std::runtime_error("no track named " + name);
}
