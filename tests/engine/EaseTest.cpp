#include "engine/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct EaseCase {
    eng::Ease ease;
    std::array<float, 3> at;  // values at 0.25, 0.5, 0.75
};

// Worked out by hand from the closed forms: back c = 1.70158 (2.5949095 in-out), elastic
// 2^-10t sin((t - p/4) 2pi / p) + 1 with p = 0.3 (0.45 for in-out), bounce 7.5625 / 2.75.
const std::vector<EaseCase> kCases = {
    {eng::Ease::Linear, {0.25f, 0.5f, 0.75f}},
    {eng::Ease::InQuad, {0.0625f, 0.25f, 0.5625f}},
    {eng::Ease::OutQuad, {0.4375f, 0.75f, 0.9375f}},
    {eng::Ease::InOutQuad, {0.125f, 0.5f, 0.875f}},
    {eng::Ease::InCubic, {0.015625f, 0.125f, 0.421875f}},
    {eng::Ease::OutCubic, {0.578125f, 0.875f, 0.984375f}},
    {eng::Ease::InOutCubic, {0.0625f, 0.5f, 0.9375f}},
    {eng::Ease::InQuart, {0.00390625f, 0.0625f, 0.31640625f}},
    {eng::Ease::OutQuart, {0.68359375f, 0.9375f, 0.99609375f}},
    {eng::Ease::InOutQuart, {0.03125f, 0.5f, 0.96875f}},
    {eng::Ease::InSine, {0.0761205f, 0.2928932f, 0.6173166f}},       // 1 - cos(t pi/2)
    {eng::Ease::OutSine, {0.3826834f, 0.7071068f, 0.9238795f}},      // sin(t pi/2)
    {eng::Ease::InOutSine, {0.1464466f, 0.5f, 0.8535534f}},          // (1 - cos(t pi)) / 2
    {eng::Ease::InBack, {-0.0641366f, -0.0876975f, 0.1825903f}},     // t^2 ((c+1) t - c)
    {eng::Ease::OutBack, {0.8174097f, 1.0876975f, 1.0641366f}},
    {eng::Ease::InOutBack, {-0.0996818f, 0.5f, 1.0996818f}},
    {eng::Ease::InElastic, {-0.0055243f, -0.015625f, 0.0883883f}},   // -2^-7.5, -1/64, 2^-2.5 / 2
    {eng::Ease::OutElastic, {0.9116117f, 1.015625f, 1.0055243f}},
    {eng::Ease::InOutElastic, {0.0119694f, 0.5f, 0.9880306f}},       // sin(50 deg) / 64 off the ends
    {eng::Ease::OutBounce, {0.47265625f, 0.765625f, 0.97265625f}},
};

TEST(EaseTest, CheckpointsOfEveryCurve) {
    EXPECT_EQ(kCases.size(), static_cast<std::size_t>(eng::Ease::OutBounce) + 1);
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(eng::EaseName(c.ease));
        EXPECT_EQ(eng::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(eng::Evaluate(c.ease, 0.25f), c.at[0], 2e-6f);
        EXPECT_NEAR(eng::Evaluate(c.ease, 0.5f), c.at[1], 2e-6f);
        EXPECT_NEAR(eng::Evaluate(c.ease, 0.75f), c.at[2], 2e-6f);
        EXPECT_EQ(eng::Evaluate(c.ease, 1.0f), 1.0f);
        // Outside 0..1 the curve holds its ends.
        EXPECT_EQ(eng::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(eng::Evaluate(c.ease, 1.5f), 1.0f);
    }
}

}  // namespace
