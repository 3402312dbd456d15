#include "engine/AudioClip.h"
#include "engine/AudioSystem.h"
#include "engine/EngineFixture.h"
#include "engine/Resources.h"
#include "platform/Wav.h"
#include "present/SoundKeys.h"
#include "SfxRecipes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The synthesised clips in the build's resources, loaded the way the sound service loads them.
class SfxClipsTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        eng::AudioSystem::Get();  // clips decode once the audio service exists
        engine->resources().SetRoot(SLIME_RESOURCE_DIR);
    }
};

struct Levels {
    float peak = 0;
    double rms = 0;
    float seamStep = 0;  // from the last sample round to the first, as a loop plays on
    float typicalStep = 0;  // 99th percentile of the steps between neighbouring samples
};

Levels Measure(const std::vector<float>& s) {
    Levels l;
    double sum = 0;
    std::vector<float> steps;
    steps.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        l.peak = std::max(l.peak, std::abs(s[i]));
        sum += static_cast<double>(s[i]) * s[i];
        if (i > 0) steps.push_back(std::abs(s[i] - s[i - 1]));
    }
    l.rms = std::sqrt(sum / static_cast<double>(s.size()));
    l.seamStep = std::abs(s.front() - s.back());
    auto p99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), p99, steps.end());
    l.typicalStep = *p99;
    return l;
}

TEST_F(SfxClipsTest, EveryKeyHasAClipOfItsLengthHeardWithoutClippingOrClicks) {
    for (std::string_view key : SoundKeys::All) {
        SCOPED_TRACE(std::string(key));
        auto clip = eng::Resources::Load<eng::AudioClip>("Music/" + std::string(key));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 1);
        const std::vector<float>& s = clip->data()->samples;
        ASSERT_FALSE(s.empty());
        const Levels l = Measure(s);
        EXPECT_GT(l.peak, 0.5f) << "too quiet";
        EXPECT_LT(l.peak, 0.95f) << "at the edge of clipping";
        EXPECT_GT(l.rms, 0.02) << "hardly heard";
        if (key == SoundKeys::Bgm) {
            EXPECT_GE(clip->length(), 16.0f);
            EXPECT_LE(clip->length(), 30.0f);
            // Looping, the end runs into the start like any two neighbouring samples.
            EXPECT_LE(l.seamStep, l.typicalStep);
        } else {
            EXPECT_GE(clip->length(), 0.05f);
            EXPECT_LE(clip->length(), 1.2f);
            // Faded in and out: a one-shot starts and stops without a click.
            EXPECT_LT(std::abs(s.front()), 1e-3f);
            EXPECT_LT(std::abs(s.back()), 1e-3f);
        }
    }
}

TEST(SfxSynthTest, EveryRunMakesTheBytesTheBuildWrote) {
    for (std::string_view key : SoundKeys::All) {
        SCOPED_TRACE(std::string(key));
        const auto first = SfxRecipes::Make(key);
        const auto second = SfxRecipes::Make(key);
        ASSERT_TRUE(first && second);
        const std::vector<std::uint8_t> bytes = plat::EncodeWav16(*first);
        EXPECT_EQ(plat::EncodeWav16(*second), bytes);
        std::ifstream in(std::filesystem::path(SLIME_RESOURCE_DIR) / "Music" / (std::string(key) + ".wav"),
                         std::ios::binary);
        ASSERT_TRUE(in);
        const std::vector<std::uint8_t> built{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(built == bytes) << "the build's file differs from a new run";
    }
}

}  // namespace
