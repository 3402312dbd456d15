/*
 * Plays sound effects and music by key, caching one clip per key and borrowing effect sources from
 * Pool_Sound. Most effect calls take the same path: GetClip finds the clip, TakeSource prepares a
 * pooled source at SFXScale, and the caller decides how that source is timed or returned. Awake
 * must run before music or volume calls because it sets Music, and Preloading must run before
 * ShowChangeSFX because it fills the pitch table. Update runs down the timers that hold back
 * repeated effects.
 */
#include "present/AudioControl.h"

#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "model/DataContral.h"
#include "model/ModelHooks.h"
#include "present/ParticleDestroySelf.h"
#include "present/Pool_Sound.h"
#include "present/SoundKeys.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float kOnceTail = 0.1f;  // a one-shot source goes back this long after its clip ends

// One row of pitch-step settings: allNum is the number of steps in a cycle, onceValue the pitch
// added per step, resetTime the pause after which the cycle restarts, and intervalTime the
// shortest gap between two plays.
struct ChangeKey {
    std::string_view key;
    float resetTime;
    int allNum;
    float onceValue;
    float intervalTime;
};
// Eat climbs from pitch 1.0 to 1.9 in ten steps, SadFrog from 1.0 to 1.08 in five. Spit has an
// interval of 0, so none of its calls is held back.
constexpr ChangeKey kChangeKeys[] = {
    {SoundKeys::Eat, 1.0f, 10, 0.1f, 0.1f},
    {SoundKeys::SadFrog, 1.0f, 5, 0.02f, 0.1f},
    {SoundKeys::Spit, 1.0f, 15, 0.1f, 0.0f},
};

// A volume setting of the player; its default until the save is loaded.
float Setting(float PlayerInfo::*field) {
    const auto& player = DataContral::playerData;
    return player ? (*player).*field : 1.0f;
}

// Stops at exactly 0. The callers test the timers with == 0 and != 0, so a small negative
// remainder would block an effect for good.
void CountDown(float& value, float dt) { value = std::max(0.0f, value - dt); }

}  // namespace

void AudioControl::Awake() {
    inst = this;
    // Clips decode only once the audio service exists.
    eng::AudioSystem::Get();
    Music = gameObject()->GetComponent<eng::AudioSource>();
    if (!Music) Music = gameObject()->AddComponent<eng::AudioSource>();
    Music->set_clip(nullptr);
    Music->set_group(eng::AudioGroup::Music);
    Music->set_loop(true);
    eng::GameObject::DontDestroyOnLoad(gameObject());
    ModelHooks::Sound = this;
}

void AudioControl::OnDestroy() {
    // The tween's functions hold the raw Music pointer, which belongs to this same object, so the
    // tween must not outlive it.
    ChangeVolume.Kill();
    ModelHooks::Clear(ModelHooks::Sound, this);
    // Another instance may have taken over inst since; only our own registration is withdrawn.
    if (inst == this) inst = nullptr;
}

// Loads the two clips ahead of their first play and fills the pitch table. A repeated call
// replaces the entries instead of adding to them.
void AudioControl::Preloading() {
    ChackClip(SoundKeys::Bgm);
    ChackClip(SoundKeys::SlotSpin);
    for (const ChangeKey& c : kChangeKeys) {
        ChangeMusicData d;
        d.Key = c.key;
        d.ResetTime = c.resetTime;
        d.AllNum = c.allNum;
        d.OnceValue = c.onceValue;
        d.IntervalTime = c.intervalTime;
        ChangeMusic.insert_or_assign(d.Key, d);
    }
}

void AudioControl::Init() {
    RefreshMusicScale();
    RefreshSFXScale();
}

bool AudioControl::ChackClip(std::string_view key) { return GetClip(key) != nullptr; }

// The lookup works on the view directly; a string is built only on the first request for a key. A
// failed load is stored as null too, so callers must test the result.
std::shared_ptr<eng::AudioClip> AudioControl::GetClip(std::string_view key) {
    auto it = AudioClips.find(key);
    if (it == AudioClips.end()) {
        const std::string path = "Music/" + std::string(key);
        it = AudioClips.emplace(std::string(key), eng::Resources::Load<eng::AudioClip>(path)).first;
    }
    return it->second;
}

// The source comes back set up but not playing. From here the caller must see that it returns to
// the pool, except on the error path, which returns it itself.
eng::AudioSource* AudioControl::TakeSource(std::string_view poolName, std::shared_ptr<eng::AudioClip> clip,
                                           float volume) {
    eng::Transform* t = Pool_Sound::GetResources(poolName);
    if (!t) return nullptr;
    auto* source = t->gameObject()->GetComponent<eng::AudioSource>();
    if (!source) {
        eng::Log::Error("AudioControl: the pooled '{}' has no AudioSource", poolName);
        Pool_Sound::RemoveResources(t);
        return nullptr;
    }
    source->set_clip(std::move(clip));
    source->set_volume(volume);
    return source;
}

void AudioControl::ShowSFX(std::string_view key, float time, float pitch) {
    std::shared_ptr<eng::AudioClip> clip = GetClip(key);
    if (!clip) return;
    eng::AudioSource* source = TakeSource("SFX_Once", clip, SFXScale);
    if (!source) return;
    source->set_pitch(pitch);
    source->Play();
    auto* back = source->gameObject()->GetComponent<ParticleDestroySelf>();
    if (!back) {
        // It would never go back: return it now rather than lose a pooled source per play.
        eng::Log::Error("AudioControl: the pooled 'SFX_Once' has no ParticleDestroySelf");
        Pool_Sound::RemoveResources(source->transform());
        return;
    }
    // A time of 0 means the clip decides: a clip of 0.5 s gives its source back after 0.6 s.
    back->RefreshTime(time != 0 ? time : clip->length() + kOnceTail);
}

void AudioControl::ShowChangeSFX(std::string_view key) {
    auto it = ChangeMusic.find(key);
    if (it == ChangeMusic.end()) {
        eng::Log::Warning("没有此项变调音乐配置！！！！！");
        return;
    }
    ChangeMusicData& d = it->second;
    // A call inside the interval is dropped whole: it neither advances the pitch nor extends the
    // reset time.
    if (d.IntervalTimeValue != 0) return;
    d.IntervalTimeValue = d.IntervalTime;
    // Must be tested before TimeValue is refilled on the next line, or the cycle would not restart
    // after a pause.
    if (d.TimeValue == 0) d.NumValue = 0;
    d.TimeValue = d.ResetTime;
    // For Eat, the third call in a row has NumValue 2 and plays at pitch 1.2.
    ShowSFX(key, 0, 1 + d.OnceValue * static_cast<float>(d.NumValue));
    // Wraps after the last step: with AllNum 10, NumValue 9 goes back to 0, so the eleventh call
    // plays at pitch 1 again.
    d.NumValue = d.NumValue + 1 >= d.AllNum ? 0 : d.NumValue + 1;
}

// At most one instance per key sounds at a time, and calls during its hold time are ignored. The
// source stays with its key between plays and is not handed back to the pool here.
void AudioControl::ShowSingleSFX(std::string_view key, float time) {
    std::shared_ptr<eng::AudioClip> clip = GetClip(key);
    if (!clip) return;
    auto it = SingleMusic.find(key);
    // Its source is taken once; again only if the one kept is gone.
    if (it == SingleMusic.end() || !it->second.Source) {
        eng::AudioSource* source = TakeSource("SFX_Single", clip, SFXScale);
        if (!source) return;
        if (it == SingleMusic.end()) {
            it = SingleMusic.emplace(std::string(key), SingleMusicData{std::string(key), nullptr, 0}).first;
        }
        it->second.Source = source;
    }
    SingleMusicData& d = it->second;
    if (d.TimeValue != 0) return;
    d.Source->Stop();
    // The hold time is the given time, or the clip's length when time is 0. Update counts it down.
    d.TimeValue = time != 0 ? time : clip->length();
    d.Source->Play();
}

void AudioControl::ShowLoopSFX(std::string_view key) {
    eng::Log::Info("ShowLoop{}", key);
    std::shared_ptr<eng::AudioClip> clip = GetClip(key);
    if (!clip) return;
    // An entry whose source was destroyed does not count as playing; a new source then replaces it
    // below.
    if (auto it = LoopMusic.find(key); it != LoopMusic.end() && it->second) return;
    eng::AudioSource* source = TakeSource("SFX_Loop", clip, SFXScale);
    if (!source) return;
    source->set_loop(true);
    source->Play();
    LoopMusic.insert_or_assign(std::string(key), source);
}

void AudioControl::HideLoopSFX(std::string_view key) {
    eng::Log::Info("HideLoop{}", key);
    auto it = LoopMusic.find(key);
    if (it == LoopMusic.end()) return;
    // The source may already be gone; the entry is erased either way so the key can start again.
    if (eng::AudioSource* source = it->second.get()) {
        source->Stop();
        Pool_Sound::RemoveResources(source->transform());
    }
    LoopMusic.erase(it);
}

void AudioControl::HideAllLoopSFX() {
    // HideLoopSFX erases from the map: walk a copy of the keys.
    std::vector<std::string> keys;
    keys.reserve(LoopMusic.size());
    for (const auto& [key, source] : LoopMusic) keys.push_back(key);
    for (const std::string& key : keys) HideLoopSFX(key);
}

// A missing clip leaves the current track playing.
void AudioControl::ShowMusic(std::string_view key) {
    std::shared_ptr<eng::AudioClip> clip = GetClip(key);
    if (!clip) return;
    Music->set_clip(std::move(clip));
    Music->Play();
}

void AudioControl::StopMusic() {
    Music->set_clip(nullptr);
    Music->Stop();
}

void AudioControl::AdjustMusicVolume(float volume, float time) {
    ChangeVolume.Kill();
    eng::AudioSource* music = Music;
    ChangeVolume = eng::DOFloat(
                       this, [music] { return music->volume(); }, [music](float v) { music->set_volume(v); },
                       Setting(&PlayerInfo::MusicScale) * volume, time)
                       .SetEase(eng::Ease::Linear);
}

void AudioControl::RefreshMusicScale() { Music->set_volume(Setting(&PlayerInfo::MusicScale)); }

// Looped and single sources are kept by key, so they change at once. One-shots already playing
// keep the volume they were taken with.
void AudioControl::RefreshSFXScale() {
    SFXScale = Setting(&PlayerInfo::SFXScale);
    for (auto& [key, source] : LoopMusic) {
        if (source) source->set_volume(SFXScale);
    }
    for (auto& [key, single] : SingleMusic) {
        if (single.Source) single.Source->set_volume(SFXScale);
    }
}

void AudioControl::Update() {
    const float dt = eng::Time::deltaTime();
    for (auto& [key, single] : SingleMusic) CountDown(single.TimeValue, dt);
    for (auto& [key, change] : ChangeMusic) {
        CountDown(change.TimeValue, dt);
        CountDown(change.IntervalTimeValue, dt);
    }
}
