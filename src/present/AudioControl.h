#pragma once
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "model/ISoundEffects.h"
#include "present/ChangeMusicData.h"
#include "present/SingleMusicData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

// The game's one sound service, on a persistent object: one-shot effects on pooled sources,
// pitch-stepped effects, single-instance and looped effects, and the music track, scaled by the
// player's two volume settings. Clips are "Music/<key>", each looked up once.
class AudioControl : public eng::Component, public ISoundEffects {
public:
    inline static AudioControl* inst = nullptr;
    static AudioControl* Inst() { return inst; }

    eng::AudioSource* Music = nullptr;  // the source on this object
    // A key whose resource is missing holds null: it is not looked up again.
    std::map<std::string, std::shared_ptr<eng::AudioClip>, std::less<>> AudioClips;
    std::map<std::string, eng::Ref<eng::AudioSource>, std::less<>> LoopMusic;
    std::map<std::string, SingleMusicData, std::less<>> SingleMusic;
    std::map<std::string, ChangeMusicData, std::less<>> ChangeMusic;
    float SFXScale = 1;
    eng::Tween ChangeVolume;

    void Preloading();
    void Init();

    void ShowSFX(std::string_view key, float time = 0, float pitch = 1);
    void ShowChangeSFX(std::string_view key);
    void ShowSingleSFX(std::string_view key, float time = 0);
    void ShowLoopSFX(std::string_view key);
    void HideLoopSFX(std::string_view key);
    void HideAllLoopSFX();
    void ShowMusic(std::string_view key);
    void StopMusic();
    void AdjustMusicVolume(float volume, float time);
    void RefreshMusicScale();
    void RefreshSFXScale();

    // Whether the key has a clip; the first call for a key loads and caches it.
    bool ChackClip(std::string_view key);
    // The cached clip, or null.
    std::shared_ptr<eng::AudioClip> GetClip(std::string_view key);

    // The model's sound hook: a one-shot at pitch 1.
    void PlaySound(std::string_view key) override { ShowSFX(key, 0, 1); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A pooled source for the effect, set to its clip at the effect volume; null without a pool.
    static eng::AudioSource* TakeSource(std::string_view poolName, std::shared_ptr<eng::AudioClip> clip, float volume);
};
