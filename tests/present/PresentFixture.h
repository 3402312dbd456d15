#pragma once
#include "core/CoreFixture.h"
#include "engine/AudioClip.h"
#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "model/DataContral.h"
#include "model/ModelHooks.h"
#include "present/AudioControl.h"
#include "present/PoolTemplates.h"
#include "present/Pool_Effect.h"
#include "present/Pool_OBJ.h"
#include "present/Pool_Sound.h"
#include "present/VFX.h"

#include <memory>
#include <string>

// A CoreTest with the presentation statics cleared, the pool templates registered and a fresh
// player record (for the volume settings). Pools and the sound service are made on request, the
// way the boot scene makes them; clips are generated.
class PresentTest : public CoreTest {
public:
    static constexpr double kFrame = 0.02;  // one physics step a frame

    void SetUp() override {
        ResetStatics();
        CoreTest::SetUp();
        RegisterPoolTemplates(engine->resources());
        DataContral::playerData = std::make_shared<PlayerInfo>();
    }
    void TearDown() override {
        CoreTest::TearDown();
        ResetStatics();
    }
    static void ResetStatics() {
        Pool_OBJ::Reset();
        Pool_Effect::Reset();
        Pool_Sound::Reset();
        VFX::Reset();
        AudioControl::inst = nullptr;
        ModelHooks::Reset();
        DataContral::Reset();
    }

    // The three pool roots of the boot scene, in its order.
    void MakePools() {
        for (const char* path : {"Pool/Pool_OBJ", "Pool/Pool_Effect", "Pool/Pool_Sound"}) {
            ASSERT_NE(engine->resources().Instantiate(path), nullptr) << path;
        }
    }
    // The sound service after the boot's Preloading and Init.
    AudioControl* MakeAudio() {
        for (const char* preloaded : {"Bgm", "拉霸转动时音效"}) AddClip(preloaded, 0.1, 0.0f);
        auto* audio = eng::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
        audio->Preloading();
        audio->Init();
        return audio;
    }
    // A clip of a constant sample value registered as "Music/<key>".
    std::shared_ptr<eng::AudioClip> AddClip(const std::string& key, double seconds, float value = 0.5f,
                                            int rate = 1000) {
        plat::AudioClipData d;
        d.sampleRate = rate;
        d.samples.assign(static_cast<std::size_t>(seconds * rate), value);
        auto clip = std::make_shared<eng::AudioClip>(std::move(d));
        engine->resources().Register<eng::AudioClip>("Music/" + key, clip);
        return clip;
    }
    // The left channel of the next frame the mixer puts out: the sum of every voice heard.
    static float Heard() {
        float out[2] = {};
        eng::AudioSystem::Get().mixer().Mix(out, 1);
        return out[0];
    }
};
