#include "Placer.h"

#include <algorithm>
#include <cmath>

double Placer::Width(int lv) {
    double w = 0.1;
    for (int i = 1; i < lv; ++i) w *= 1.29;
    return w;
}

double Placer::Gap(int levelA, int levelB) const {
    const int smaller = std::min(levelA, levelB);
    // Level-1 things stop no slime: they only must not touch.
    if (smaller <= 1) return loose_;
    return passage_ * Width(smaller - 1);
}

bool Placer::Fits(double x, double z, double radius, int level) const {
    const double wall = Gap(level, kObstacle);
    if (std::abs(x) + radius + wall > half_ || std::abs(z) + radius + wall > half_) return false;
    for (const Strip& s : strips_) {
        if (std::abs(x - s.x) < s.half + radius + wall) return false;
    }
    for (const Disc& d : discs_) {
        const double need = d.r + radius + Gap(level, d.level);
        const double dx = d.x - x, dz = d.z - z;
        if (dx * dx + dz * dz < need * need) return false;
    }
    return true;
}

std::optional<Placer::Spot> Placer::Place(Rng& rng, double rMin, double rMax, double radius, int level, int tries) {
    const double reach = std::min(rMax, half_ * 1.4143);
    for (int i = 0; i < tries; ++i) {
        // Uniform over the square around the ring, kept when inside it: no trigonometry, so
        // every library gives the same spots.
        const double x = rng.Range(-reach, reach), z = rng.Range(-reach, reach);
        const double r2 = x * x + z * z;
        if (r2 < rMin * rMin || r2 >= rMax * rMax) continue;
        if (!Fits(x, z, radius, level)) continue;
        Take(x, z, radius, level);
        return Spot{x, z};
    }
    return std::nullopt;
}
