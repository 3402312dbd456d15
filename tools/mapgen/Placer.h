#pragma once
#include "Rng.h"

#include <optional>
#include <vector>

// Scatters round footprints over a square room without overlaps, keeping the passages a slime
// needs: between two things a slime cannot eat yet, the gap is at least passageFactor x the
// width of the largest slime that still cannot eat the smaller one; the same towards the walls,
// set pieces and roads. Sizes are in metres; levels are size levels (1..19).
class Placer {
public:
    static constexpr int kObstacle = 1000;  // the level of what is never eaten

    struct Spot {
        double x, z;
    };

    Placer(double halfSize, double passageFactor, double looseGap) :
        half_(halfSize), passage_(passageFactor), loose_(looseGap) {}

    // Slime width at size level lv: 0.1 m at level 1, x1.29 a level (products only, no pow:
    // the same bits on every library).
    static double Width(int lv);

    void AddObstacle(double x, double z, double radius) { discs_.push_back({x, z, radius, kObstacle}); }
    // A keep-out strip along z (a road) of half width halfWidth around x.
    void AddStrip(double x, double halfWidth) { strips_.push_back({x, halfWidth}); }

    // A free spot at a distance from the centre in [rMin, rMax) for a thing of this radius and
    // level, or nothing after the given tries. The spot is taken.
    std::optional<Spot> Place(Rng& rng, double rMin, double rMax, double radius, int level, int tries);
    bool Fits(double x, double z, double radius, int level) const;
    void Take(double x, double z, double radius, int level) { discs_.push_back({x, z, radius, level}); }

    // The gap two things of these levels keep.
    double Gap(int levelA, int levelB) const;

private:
    struct Disc {
        double x, z, r;
        int level;
    };
    struct Strip {
        double x, half;
    };
    double half_, passage_, loose_;
    std::vector<Disc> discs_;
    std::vector<Strip> strips_;
};
