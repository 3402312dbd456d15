/*
 * Drives the sound service by clip key and reads the outcome from the engine's mixer, the sound
 * pool's spawn counts and the log. Tests register clips of a chosen length and level, play them,
 * and run frames of 0.02 s to let time pass. Levels add up in what is heard, so a sum tells which
 * sources sound and how loud each is. Pitch is not read from the service but worked out from how
 * far a voice has moved in one frame.
 */
#include "PresentFixture.h"

#include "engine/AudioSource.h"
#include "engine/ObjectPool.h"
#include "engine/Transform.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace {

class AudioControlTest : public PresentTest {
public:
    // Tests with case tables call TearDown and SetUp by hand to start each case afresh, so both
    // must stand running several times within one test. The audio pointer is replaced each time;
    // one kept from before would dangle.
    void SetUp() override {
        PresentTest::SetUp();
        MakePools();
        audio = MakeAudio();
    }
    // One-shot sources now sounding in the mixer.
    static std::vector<eng::AudioSource*> Sounding() {
        std::vector<eng::AudioSource*> out;
        for (eng::Transform* t : Pool_Sound::Tra->children()) {
            auto* s = t->gameObject()->GetComponent<eng::AudioSource>();
            if (s && s->isPlaying()) out.push_back(s);
        }
        return out;
    }
    // Runs one frame and reads the pitch of the voice started last from how far the mixer has
    // moved it in that frame (the least moved voice); NaN when nothing sounds.
    float NewestPitch() {
        // This moves time on by one frame, which callers must count in their gaps: 9 frames and
        // this one make 0.2 s.
        Frames(1, kFrame);
        float least = std::numeric_limits<float>::quiet_NaN();
        for (eng::AudioSource* s : Sounding()) {
            // Written as a negated comparison because the first value is NaN. Comparing with NaN
            // is false, so the first voice is always taken, whereas "time < least" would never
            // replace it.
            if (!(s->time() >= least)) least = s->time();
        }
        // A voice that stands at 0.022 s after a frame of 0.02 s has pitch 1.1. NaN passes through
        // the division unchanged.
        return least / static_cast<float>(kFrame);
    }
    static int Playing() { return eng::AudioSystem::Get().mixer().playingCount(); }

    AudioControl* audio = nullptr;
};

// The pitch rises by 0.1 with each eat, from 1.0 to 1.9, and the eleventh is back at 1.0. The
// spacing of 0.2 s lies between the 0.1 s minimum interval and the 1 s pause that would reset the
// climb.
TEST_F(AudioControlTest, EatsInQuickSuccessionClimbTenStepsThenStartAgain) {
    AddClip("EatSound", 3.0);  // long enough that every eat is still sounding
    std::vector<float> heard;
    for (int i = 0; i < 11; ++i) {
        audio->ShowChangeSFX("EatSound");
        heard.push_back(NewestPitch());
        Frames(9, kFrame);  // 0.2 s apart
    }
    const std::vector<float> expected{1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 1.0f};
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heard[i], expected[i], 1e-3) << "eat " << i;
}

TEST_F(AudioControlTest, TheGapBetweenTwoEatsDecidesWhetherAndAtWhichPitchTheSecondPlays) {
    struct Case {
        const char* name;
        int gapFrames;
        int plays;
        // Checked only when two voices play. With one, NewestPitch reads the first voice, which
        // after a gap of 3 frames has moved 4 frames and would give 4.
        float secondPitch;
    };
    // At 0.02 s a frame the gaps are 0, 0.06, 0.12, 0.9 and 1.1 s, on either side of the 0.1 s
    // interval and the 1 s window. The clip lasts 3 s, so the first voice still sounds when the
    // second is counted.
    const Case cases[] = {
        {"same frame", 0, 1, 0.0f},
        {"within the 0.1 s interval", 3, 1, 0.0f},
        {"after the interval, next step", 6, 2, 1.1f},
        {"within the 1 s reset window", 45, 2, 1.1f},
        {"a pause over 1 s starts again", 55, 2, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh service the pitch step and the time of the last eat would carry over
        // from the case before, as would its voices.
        TearDown();
        SetUp();
        AddClip("EatSound", 3.0);
        audio->ShowChangeSFX("EatSound");
        Frames(c.gapFrames, kFrame);
        audio->ShowChangeSFX("EatSound");
        EXPECT_EQ(Playing(), c.plays);
        const float second = NewestPitch();
        if (c.plays == 2) {
            EXPECT_NEAR(second, c.secondPitch, 1e-3);
        }
    }
}

TEST_F(AudioControlTest, SpitStepsHaveNoIntervalAndFifteenSteps) {
    AddClip("吐东西时升调", 3.0);
    std::vector<float> heard;
    // The only time between plays is the one frame NewestPitch runs, 0.02 s, which the eat sound
    // would refuse. The fifteenth play reaches 1.0 + 14 * 0.1 = 2.4 and the sixteenth starts
    // again.
    for (int i = 0; i < 16; ++i) {
        audio->ShowChangeSFX("吐东西时升调");
        heard.push_back(NewestPitch());
    }
    EXPECT_NEAR(heard[0], 1.0f, 1e-3);
    EXPECT_NEAR(heard[14], 2.4f, 1e-3);
    EXPECT_NEAR(heard[15], 1.0f, 1e-3);
}

TEST_F(AudioControlTest, AnUnregisteredPitchKeyIsLoggedAndPlaysNothing) {
    // The clip itself exists, so it is the missing pitch entry that keeps the sound from playing.
    AddClip("Coin", 1.0);
    audio->ShowChangeSFX("Coin");
    EXPECT_TRUE(LogContains("没有此项变调音乐配置！！！！！"));
    EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioControlTest, EachVolumeSettingReachesItsOwnSourcesInTheMixer) {
    // Each level is double the one before, so at full volume a sum can come from only one set of
    // clips.
    AddClip("Loop", 2.0, 0.05f);
    AddClip("Single", 2.0, 0.1f);
    AddClip("Once", 2.0, 0.2f);
    AddClip("Song", 2.0, 0.4f);
    audio->ShowLoopSFX("Loop");
    audio->ShowSingleSFX("Single");
    audio->ShowMusic("Song");
    EXPECT_NEAR(Heard(), 0.55f, 1e-4);

    DataContral::playerData->SFXScale = 0.5f;
    audio->RefreshSFXScale();  // what the settings screen calls
    // The loop gives 0.05 * 0.5 and the single 0.1 * 0.5, while the music stays at 0.4: 0.475 in
    // all.
    EXPECT_NEAR(Heard(), 0.025f + 0.05f + 0.4f, 1e-4) << "looped and single sources change at once";
    audio->ShowSFX("Once");
    EXPECT_NEAR(Heard(), 0.475f + 0.1f, 1e-4) << "a later one-shot uses the new volume";

    DataContral::playerData->MusicScale = 0.25f;
    audio->RefreshMusicScale();
    // The effects keep their 0.025 + 0.05 + 0.1 = 0.175, and the song drops to 0.4 * 0.25 = 0.1.
    EXPECT_NEAR(Heard(), 0.175f + 0.1f, 1e-4) << "the music setting moves the music only";
}

TEST_F(AudioControlTest, AdjustMusicVolumeAnimatesFromThePresentVolumeToTheScaledTarget) {
    AddClip("Bgm2", 10.0, 0.5f);
    // Set before Init and ShowMusic, so the music starts at volume 0.8 and the clip's level of 0.5
    // is heard as 0.4.
    DataContral::playerData->MusicScale = 0.8f;
    audio->Init();
    audio->ShowMusic("Bgm2");
    EXPECT_NEAR(Heard(), 0.4f, 1e-4);
    audio->AdjustMusicVolume(0.0f, 1.0f);
    Frames(25, kFrame);
    // 25 frames are 0.5 s, half of the fade: the volume has gone from 0.8 to 0.4, heard as 0.2.
    EXPECT_NEAR(Heard(), 0.2f, 0.01f);
    // Stops the fade and rises from 0.4 towards 0.8; the fade, were it left running, would go on
    // lowering the music after the rise has ended.
    audio->AdjustMusicVolume(1.0f, 0.2f);
    Frames(5, kFrame);
    // Half of the 0.2 s rise has passed, so the volume is midway between 0.4 and 0.8. The target
    // of 1 is multiplied by the music setting, which is why the rise ends at 0.8.
    EXPECT_NEAR(Heard(), 0.5f * 0.6f, 0.01f);
    Frames(10, kFrame);
    EXPECT_NEAR(Heard(), 0.4f, 1e-4);
    EXPECT_NEAR(audio->Music->volume(), 0.8f, 1e-5);
}

TEST_F(AudioControlTest, OneShotsGoBackToTheSoundPoolAfterTheirTime) {
    struct Case {
        const char* name;
        float time;
        double clip;
        double back;
    };
    // The tenth is 0.1 s added to the clip, not a share of it: 0.5 + 0.1 = 0.6. An explicit time
    // holds the source for 3 s although its clip is over after 0.2 s.
    const Case cases[] = {
        {"time 0: the clip length and a tenth", 0.0f, 0.5, 0.6},
        {"an explicit time", 3.0f, 0.2, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddClip("Once", c.clip);
        eng::ObjectPool* pool = Pool_Sound::pool.get();
        const int waiting = pool->availableCount("SFX_Once");
        audio->ShowSFX("Once", c.time, 1.0f);
        ASSERT_EQ(pool->spawnedCount("SFX_Once"), 1);
        // Checks about three frames before the due time and again about one frame after it, which
        // leaves room for rounding. For 0.6 s that is around frames 27 and 31.
        Frames(static_cast<int>(c.back / kFrame) - 3, kFrame);
        EXPECT_EQ(pool->spawnedCount("SFX_Once"), 1);
        Frames(4, kFrame);
        EXPECT_EQ(pool->spawnedCount("SFX_Once"), 0);
        EXPECT_EQ(pool->availableCount("SFX_Once"), waiting);
    }
}

TEST_F(AudioControlTest, AMissingClipIsLookedUpOnceAndEveryPlayOfItDoesNothing) {
    std::map<std::string, int> lookups;
    // Replaces the loader with one that counts each path and finds nothing. Five calls in each of
    // three rounds ask for the clip, yet one lookup is expected, so the service must remember the
    // miss.
    engine->resources().SetLoader<eng::AudioClip>([&lookups](std::string_view path) {
        ++lookups[std::string(path)];
        return std::shared_ptr<eng::AudioClip>();
    });
    for (int i = 0; i < 3; ++i) {
        audio->ShowSFX("Nope");
        audio->ShowSingleSFX("Nope");
        audio->ShowLoopSFX("Nope");
        audio->ShowMusic("Nope");
        EXPECT_FALSE(audio->ChackClip("Nope"));
    }
    EXPECT_EQ(lookups["Music/Nope"], 1);
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(Pool_Sound::pool->spawnedCount("SFX_Once"), 0);
    EXPECT_EQ(Pool_Sound::pool->spawnedCount("SFX_Single"), 0);
    EXPECT_EQ(Pool_Sound::pool->spawnedCount("SFX_Loop"), 0);
}

}  // namespace

namespace {

// The clips last 0.1 s and 20 frames are 0.4 s, so whatever still sounds is looping. Three calls
// with two keys give two sources. Wind is started again before HideAllLoopSFX so that it has two
// loops to stop, and only Rain's log line is checked there because Wind's is already in the log.
TEST_F(AudioControlTest, ALoopPlaysOncePerKeyUntilHiddenAndAllStopWhenAGameEnds) {
    AddClip("Wind", 0.1);
    AddClip("Rain", 0.1);
    audio->ShowLoopSFX("Wind");
    audio->ShowLoopSFX("Wind");
    audio->ShowLoopSFX("Rain");
    Frames(20, kFrame);  // far past the clips' end
    EXPECT_EQ(Playing(), 2);
    EXPECT_EQ(Pool_Sound::pool->spawnedCount("SFX_Loop"), 2);
    EXPECT_TRUE(LogContains("ShowLoopWind"));
    audio->HideLoopSFX("Wind");
    EXPECT_TRUE(LogContains("HideLoopWind"));
    EXPECT_EQ(Playing(), 1);
    audio->ShowLoopSFX("Wind");
    audio->HideAllLoopSFX();
    EXPECT_TRUE(LogContains("HideLoopRain"));
    EXPECT_EQ(Playing(), 0);
    EXPECT_TRUE(audio->LoopMusic.empty());
    EXPECT_EQ(Pool_Sound::pool->spawnedCount("SFX_Loop"), 0);
}

TEST_F(AudioControlTest, ASingleInstanceEffectIgnoresPlaysUntilItsTimeIsOver) {
    struct Case {
        const char* name;
        float time;
        int gapFrames;
        bool restarts;
    };
    // The 0.5 s clip ends after 25 frames, and an explicit time of 1 s after 50. The third case is
    // refused at 0.8 s although the clip is already over.
    const Case cases[] = {
        {"while its clip plays", 0.0f, 10, false},
        {"once its clip has played", 0.0f, 26, true},
        {"within its own time, the clip over", 1.0f, 40, false},
        {"after its own time", 1.0f, 51, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddClip("Slot", 0.5);
        audio->ShowSingleSFX("Slot", c.time);
        Frames(c.gapFrames, kFrame);
        audio->ShowSingleSFX("Slot", c.time);
        eng::AudioSource* source = audio->SingleMusic.at("Slot").Source.get();
        ASSERT_NE(source, nullptr);
        // No frame runs after the second call, so a restarted source stands at exactly 0, while a
        // refused one is partway through or has stopped.
        EXPECT_EQ(source->isPlaying() && source->time() == 0.0f, c.restarts);
        EXPECT_EQ(Playing(), source->isPlaying() ? 1 : 0);
        EXPECT_EQ(Pool_Sound::pool->spawnedCount("SFX_Single"), 1) << "one source per key";
    }
}

TEST_F(AudioControlTest, MusicLoopsOnItsOwnSourceUntilStopped) {
    AddClip("Theme", 0.1, 0.3f);
    EXPECT_EQ(audio->Music->clip(), nullptr);
    audio->ShowMusic("Theme");
    Frames(20, kFrame);
    EXPECT_NEAR(Heard(), 0.3f, 1e-4);
    EXPECT_EQ(audio->Music->group(), eng::AudioGroup::Music);
    audio->StopMusic();
    EXPECT_EQ(audio->Music->clip(), nullptr);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioControlTest, TheServiceIsTheModelsSoundHookWhileItLivesAndSurvivesSceneLoads) {
    AddClip("升级成功音效", 0.5);
    EXPECT_EQ(AudioControl::Inst(), audio);
    ModelHooks::PlaySound("升级成功音效");
    EXPECT_EQ(Playing(), 1);

    engine->RegisterScene("Play", [] {});
    engine->LoadScene("Play");
    Frames(2, kFrame);
    EXPECT_EQ(AudioControl::Inst(), audio);
    EXPECT_EQ(ModelHooks::Sound, audio);

    // From the next frame on audio points to a destroyed object, so the checks after it go through
    // the statics only.
    eng::GameObject::Destroy(audio->gameObject());
    Frames(1, kFrame);
    EXPECT_EQ(AudioControl::Inst(), nullptr);
    EXPECT_EQ(ModelHooks::Sound, nullptr);
    ModelHooks::PlaySound("升级成功音效");  // silent, not a crash
}

}  // namespace

namespace {

TEST_F(AudioControlTest, TheServiceOutlivesItsSoundPoolAndTakesSourcesFromTheNextOne) {
    AddClip("Wind", 2.0, 0.1f);
    AddClip("Slot", 0.5, 0.2f);
    AddClip("Coin", 0.5, 0.4f);
    audio->ShowLoopSFX("Wind");
    audio->ShowSingleSFX("Slot");
    audio->ShowSFX("Coin");
    // Destroys the pool under the service, which still has a loop and a single on record. Those
    // records must not keep it from playing the same keys once a new pool exists.
    eng::GameObject::Destroy(Pool_Sound::Tra->gameObject());
    Frames(1, kFrame);
    EXPECT_EQ(Playing(), 0) << "the sources went with their pool";
    // Every operation stays safe while there is no pool.
    audio->ShowLoopSFX("Wind");
    audio->ShowSingleSFX("Slot");
    audio->ShowSFX("Coin");
    audio->RefreshSFXScale();
    Frames(40, kFrame);  // past the single's time
    EXPECT_EQ(Playing(), 0);

    ASSERT_NE(engine->resources().Instantiate("Pool/Pool_Sound"), nullptr);
    audio->ShowLoopSFX("Wind");
    audio->ShowSingleSFX("Slot");
    EXPECT_NEAR(Heard(), 0.3f, 1e-4) << "the loop and the single play again on new sources";
    DataContral::playerData->SFXScale = 0.5f;
    audio->RefreshSFXScale();
    // Half of 0.1 + 0.2: the refresh reaches the new sources, not the ones that went with the old
    // pool.
    EXPECT_NEAR(Heard(), 0.15f, 1e-4);
    audio->HideAllLoopSFX();
    EXPECT_EQ(Pool_Sound::pool->spawnedCount("SFX_Loop"), 0);
    EXPECT_EQ(Pool_Sound::pool->spawnedCount("SFX_Single"), 1);
}

}  // namespace
