/*
 * Checks how clips are loaded and how an AudioSource drives its voice in the shared mixer. A test
 * makes a source with MakeSource, starts it with Play, and then either runs frames, which move the
 * playing time on, or pulls one output frame from the mixer with Heard to read the level. The
 * clips hold a constant level, so the value heard is that level times the gains, wherever the
 * voice stands. No real sound card is needed: the service starts on the null device, and a probe
 * stands in where a device is tested.
 */
#include "EngineFixture.h"

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "platform/AudioDeviceSdl.h"
#include "platform/Wav.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

constexpr double kFrame = 1.0 / 32.0;  // exact in binary, so frame counts come out exact

// The seconds are for one channel: the list holds seconds * rate values in all, so the same data
// read as stereo lasts half as long.
plat::AudioClipData Samples(float value, double seconds, int rate = 1000) {
    plat::AudioClipData d;
    d.sampleRate = rate;
    d.samples.assign(static_cast<std::size_t>(seconds * rate), value);
    return d;
}

class AudioSourceTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        audio = &eng::AudioSystem::Get();
        // 0.125 s / (1/32 s) = 4 frames; the frame counts in the tests depend on this length.
        clip = std::make_shared<eng::AudioClip>(Samples(0.5f, 0.125));  // four frames long
    }
    eng::AudioSource* MakeSource(const char* name = "speaker") {
        auto* s = eng::GameObject::Create(name)->AddComponent<eng::AudioSource>();
        s->set_clip(clip);
        return s;
    }
    // The left channel of the next output frame of the service's mixer.
    float Heard() {
        // One output frame is a left and a right value, hence room for two floats.
        float out[2] = {};
        audio->mixer().Mix(out, 1);
        return out[0];
    }

    eng::AudioSystem* audio = nullptr;
    std::shared_ptr<eng::AudioClip> clip;
};

TEST_F(AudioSourceTest, ClipsLoadFromResourceBytesAndFiles) {
    plat::AudioClipData stereo = Samples(0.25f, 0.5, 44100);
    stereo.channels = 2;  // the same samples as a quarter second of stereo
    engine->resources().RegisterBytes("Music/eat", plat::EncodeWav16(stereo));
    auto eat = eng::Resources::Load<eng::AudioClip>("Music/eat");
    ASSERT_TRUE(eat);
    // The second load gives back the same object, not another decoded copy.
    EXPECT_EQ(eat, eng::Resources::Load<eng::AudioClip>("Music/eat"));
    EXPECT_EQ(eat->channels(), 2);
    EXPECT_EQ(eat->frequency(), 44100);
    // 0.5 * 44100 = 22050 values in two channels are 11025 samples per channel, a quarter second.
    EXPECT_EQ(eat->samples(), 44100 / 4);
    EXPECT_FLOAT_EQ(eat->length(), 0.25f);

    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("slime_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Music");
    const auto wav = plat::EncodeWav16(Samples(0.5f, 0.1, 8000));
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load below.
    std::ofstream(dir / "Music" / "jump.wav", std::ios::binary).write(reinterpret_cast<const char*>(wav.data()),
                                                                      static_cast<std::streamsize>(wav.size()));
    engine->resources().SetRoot(dir);
    auto jump = eng::Resources::Load<eng::AudioClip>("Music/jump");
    // Removed before the assertion, which leaves the test when it fails and would otherwise leave
    // the directory behind.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(jump);
    EXPECT_FLOAT_EQ(jump->length(), 0.1f);

    // An undecodable clip is logged with its path and plays nothing.
    engine->resources().RegisterBytes("Music/broken", {'n', 'o', 'p', 'e', '!'});
    EXPECT_FALSE(eng::Resources::Load<eng::AudioClip>("Music/broken"));
    EXPECT_TRUE(LogContains("cannot decode 'Music/broken': unknown audio format"));
    auto* s = MakeSource();
    // A failed load gives null, so this source has no clip: Play starts no voice.
    s->set_clip(eng::Resources::Load<eng::AudioClip>("Music/broken"));
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio->mixer().playingCount(), 0);
    EXPECT_FALSE(eng::Resources::Load<eng::AudioClip>("Music/missing"));
}

TEST_F(AudioSourceTest, TheClipLengthEndsTheSoundOnUnscaledTime) {
    struct Case {
        const char* name;
        std::function<void(eng::AudioSource&)> setUp;
        // The number of frames after which the sound is over: 4 at normal pitch, and 2 at pitch 2,
        // where 0.125 s of clip passes in 0.0625 s.
        int playingFrames;
    };
    const Case cases[] = {
        {"as recorded", [](eng::AudioSource&) {}, 4},
        {"pitch 2 is half as long", [](eng::AudioSource& s) { s.set_pitch(2.0f); }, 2},
        {"a paused game does not pause sound", [](eng::AudioSource&) { eng::Time::set_timeScale(0.0f); }, 4},
        {"muted still runs", [](eng::AudioSource& s) { s.set_mute(true); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        eng::AudioSource* s = MakeSource();
        c.setUp(*s);
        s->Play();
        // Stops one frame short of the end to see the sound still running. At pitch 2 that is one
        // frame, and the time in the clip is 1/32 * 2 = 0.0625 s.
        Frames(c.playingFrames - 1, kFrame);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), static_cast<float>((c.playingFrames - 1) * kFrame * s->pitch()));
        Frames(1, kFrame);
        EXPECT_FALSE(s->isPlaying());
        // A sound that has run out goes back to 0 instead of staying at its end.
        EXPECT_EQ(s->time(), 0.0f);
    }
    eng::AudioSource* looped = MakeSource("loop");
    looped->set_loop(true);
    looped->Play();
    Frames(10, kFrame);
    EXPECT_TRUE(looped->isPlaying());
    // Two whole passes take 0.25 of the 0.3125 s, which leaves 0.0625.
    EXPECT_FLOAT_EQ(looped->time(), 0.0625f);  // 10/32 s into a clip of 1/8 s
}

TEST_F(AudioSourceTest, TheSoundStopsWithTheSource) {
    struct Case {
        const char* name;
        std::function<void(eng::AudioSource&)> act;
    };
    const Case cases[] = {
        {"Stop", [](eng::AudioSource& s) { s.Stop(); }},
        {"disabled", [](eng::AudioSource& s) { s.set_enabled(false); }},
        {"deactivated", [](eng::AudioSource& s) { s.gameObject()->SetActive(false); }},
        {"destroyed", [](eng::AudioSource& s) { eng::GameObject::Destroy(s.gameObject()); }},
        {"given another clip", [](eng::AudioSource& s) { s.set_clip(std::make_shared<eng::AudioClip>(Samples(0.1f, 1))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::AudioSource* s = MakeSource();
        // One case destroys the object, so the source pointer is not used after act; this
        // reference tells whether there is still something to destroy.
        const eng::Ref<eng::GameObject> go = s->gameObject();
        // Looped, so that silence can only come from the act and not from the clip running out.
        s->set_loop(true);
        s->Play();
        ASSERT_EQ(audio->mixer().playingCount(), 1);
        c.act(*s);
        Frames(1, kFrame);
        EXPECT_EQ(audio->mixer().playingCount(), 0);
        EXPECT_EQ(Heard(), 0.0f);
        if (go) eng::GameObject::Destroy(go.get());
        Frames(1, kFrame);
    }
}

TEST_F(AudioSourceTest, PlayNeedsAnEnabledSourceAndAClip) {
    eng::AudioSource* s = MakeSource();
    s->set_enabled(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(LogContains("AudioSource on 'speaker': cannot play while disabled"));
    s->set_enabled(true);
    s->set_clip(nullptr);
    s->Play();
    EXPECT_FALSE(s->isPlaying());

    // Playing again restarts on the same voice count.
    s->set_clip(clip);
    s->Play();
    Frames(2, kFrame);
    s->Play();
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_EQ(audio->mixer().playingCount(), 1);

    // playOnAwake plays each time the source comes alive.
    auto* go = eng::GameObject::Create("auto");
    // Switched off before the component is added, so that the clip and playOnAwake are in place
    // when the source first comes alive.
    go->SetActive(false);
    auto* a = go->AddComponent<eng::AudioSource>();
    a->set_clip(clip);
    a->playOnAwake = true;
    EXPECT_FALSE(a->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(a->isPlaying());
    go->SetActive(false);
    // Deactivating has stopped the sound, so it plays here only because activation starts it a
    // second time.
    go->SetActive(true);
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndGroupReachThePlayingVoice) {
    eng::AudioSource* s = MakeSource();
    s->set_loop(true);
    s->set_volume(0.5f);
    s->set_group(eng::AudioGroup::Music);
    audio->SetGroupVolume(eng::AudioGroup::Music, 0.5f);
    audio->SetMasterVolume(0.5f);
    s->Play();
    // The clip's level, the source, the group and the master multiply: 0.5 to the fourth power is
    // 0.0625. No frame runs between the changes below, so the setters themselves must reach the
    // voice.
    EXPECT_FLOAT_EQ(Heard(), 0.5f * 0.5f * 0.5f * 0.5f);
    s->set_mute(true);
    EXPECT_EQ(Heard(), 0.0f);
    s->set_mute(false);
    s->set_group(eng::AudioGroup::Effects);
    // Effects is still at its full volume, so one factor of 0.5 drops out, giving 0.125.
    EXPECT_FLOAT_EQ(Heard(), 0.5f * 0.5f * 0.5f);
    s->set_volume(1.0f);
    audio->SetMasterVolume(1.0f);
    EXPECT_FLOAT_EQ(Heard(), 0.5f);
    audio->SetGroupVolume(eng::AudioGroup::Effects, 0.0f);
    EXPECT_EQ(Heard(), 0.0f);
    // A volume of 0 silences the voice but does not end it.
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, AnInstantiatedCopyHasItsOwnSound) {
    eng::AudioSource* original = MakeSource();
    original->set_loop(true);
    original->set_volume(0.25f);
    original->Play();
    auto* copy = eng::GameObject::Instantiate(original->gameObject())->GetComponent<eng::AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip(), clip);
    EXPECT_FLOAT_EQ(copy->volume(), 0.25f);
    EXPECT_TRUE(copy->loop());
    // The settings and the shared clip are copied, but not the playing voice: the copy stays
    // silent until its own Play.
    EXPECT_FALSE(copy->isPlaying());
    copy->Play();
    EXPECT_EQ(audio->mixer().playingCount(), 2);
    copy->Stop();
    EXPECT_TRUE(original->isPlaying());
}

// A device that reports what the service hands it.
struct ProbeDevice : plat::AudioDevice {
    bool canOpen = true;
    bool open = false;
    // The sum of the times handed to Frame, which shows whether they were scaled.
    double seconds = 0.0;
    bool Open(plat::AudioMixer&, std::string* error) override {
        // The caller may pass no string, so the reason is written only if there is somewhere to
        // put it.
        if (!canOpen && error) *error = "the card is gone";
        open = canOpen;
        return canOpen;
    }
    void Close() override { open = false; }
    void Frame(double s) override { seconds += s; }
    const char* name() const override { return "probe"; }
};

TEST_F(AudioSourceTest, ADeviceThatCannotOpenLeavesTheNullOne) {
    EXPECT_STREQ(audio->device().name(), "null");
    auto broken = std::make_unique<ProbeDevice>();
    broken->canOpen = false;
    EXPECT_FALSE(audio->UseDevice(std::move(broken)));
    EXPECT_TRUE(LogContains("cannot open the probe device (the card is gone); staying on the null device"));
    EXPECT_STREQ(audio->device().name(), "null");

    auto working = std::make_unique<ProbeDevice>();
    // Taken before the move, as the service then owns the device; it is valid only while the
    // service keeps that device.
    ProbeDevice* probe = working.get();
    ASSERT_TRUE(audio->UseDevice(std::move(working)));
    EXPECT_TRUE(probe->open);
    eng::Time::set_timeScale(0.5f);
    Frames(2, kFrame);
    // Two frames make 0.0625 s; scaled by 0.5 they would be 0.03125.
    EXPECT_DOUBLE_EQ(probe->seconds, 2 * kFrame) << "the device gets unscaled time";
    // Nothing here ever started the sound card.
    EXPECT_FALSE(plat::AudioDeviceSdl::SubsystemRunning());
}

}  // namespace
