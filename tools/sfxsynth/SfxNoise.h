#pragma once
#include <cstdint>

// The synthesiser's own noise source (xorshift32), so every build makes the same bytes.
class SfxNoise {
public:
    explicit SfxNoise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
        if (state_ == 0) state_ = 1;
    }

    std::uint32_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [-1, 1).
    float Next() { return static_cast<float>(NextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
    // Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(NextBits() >> 8) / 16777216.0); }

private:
    std::uint32_t state_;
};
