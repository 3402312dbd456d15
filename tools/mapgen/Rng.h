#pragma once
#include <cstdint>

// The generator's own random numbers (splitmix64): the standard engines are fixed, but their
// distributions differ between standard libraries, and the maps must come out byte-identical
// everywhere. Only exact integer arithmetic and one division by a power of two.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1), 53 random bits.
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // In [0, n); n > 0. The modulo bias is below 2^-40 for the small n used here.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    bool Chance(double p) { return Unit() < p; }

private:
    std::uint64_t state_;
};
