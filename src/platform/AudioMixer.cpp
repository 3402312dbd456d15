/*
 * Plays clips through a fixed array of voice slots. Play fills a free slot and returns a handle,
 * the setters look the voice up by that handle, and Mix or Advance moves the playing voices on
 * until they end or wrap. One mutex guards the slots and the volumes, so public calls take it
 * before touching them, while Find, Skip and MixVoice expect it to be held already. A playing
 * voice has a non-empty clip and a position inside it, which lets the mixing code read samples
 * without further checks.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

constexpr int kSlotBits = 16;
// A handle holds the slot in its low 16 bits and a serial number above them: serial 3 in slot 5 is
// 3 * 65536 + 5 = 196613.
constexpr VoiceId kSlotMask = (VoiceId{1} << kSlotBits) - 1;

// Adds one voice's frames into out, starting at position and stepping by step clip frames per
// output frame. Returns the new position; at or past the clip's end means the voice has ended.
template <int Channels>
double AddFrames(const float* s, std::size_t n, bool loop, double position, double step, float gain, float* out,
                 int frames) {
    // On entry position must lie in 0..n with n itself excluded, because the first frame is read
    // before any end test.
    const double end = static_cast<double>(n);
    for (int i = 0; i < frames; ++i) {
        const auto i0 = static_cast<std::size_t>(position);
        const float frac = static_cast<float>(position - static_cast<double>(i0));
        std::size_t i1 = i0 + 1;
        // The last frame has no right neighbour: a loop blends into frame 0, and a single play
        // holds the last frame instead of reading past the clip.
        if (i1 == n) i1 = loop ? 0 : i0;
        if constexpr (Channels == 1) {
            const float x = (s[i0] + (s[i1] - s[i0]) * frac) * gain;
            out[2 * i] += x;
            out[2 * i + 1] += x;
        } else {
            const float l0 = s[2 * i0], r0 = s[2 * i0 + 1];
            out[2 * i] += (l0 + (s[2 * i1] - l0) * frac) * gain;
            out[2 * i + 1] += (r0 + (s[2 * i1 + 1] - r0) * frac) * gain;
        }
        position += step;
        if (position >= end) {
            if (!loop) return position;
            // fmod keeps the fraction, so the loop does not drift: with 100 frames, 100.5 becomes
            // 0.5. It also copes with a step longer than the whole clip.
            position = std::fmod(position, end);
        }
    }
    return position;
}

}  // namespace

float AudioMixer::CleanVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

float AudioMixer::CleanPitch(float p) { return std::isfinite(p) ? std::clamp(p, kMinPitch, kMaxPitch) : 1.0f; }

// The rate is at least 1 because MixVoice divides by it, and the voice count is capped so that
// slot numbers fit in the handle's low bits. The array is not resized afterwards.
AudioMixer::AudioMixer(int sampleRate, int maxVoices)
    : sampleRate_(std::max(1, sampleRate)),
      voices_(static_cast<std::size_t>(std::clamp(maxVoices, 1, static_cast<int>(kSlotMask)))) {}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    const std::size_t slot = id & kSlotMask;
    if (id == 0 || slot >= voices_.size()) return nullptr;
    Voice& v = voices_[slot];
    // Comparing the whole id refuses an old handle whose slot now holds another sound. The pointer
    // may be used only while the caller holds the lock.
    return v.id == id && v.playing ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const { return const_cast<AudioMixer*>(this)->Find(id); }

VoiceId AudioMixer::Play(std::shared_ptr<const AudioClipData> clip, const VoiceSettings& settings) {
    // Later code divides by the clip's rate and reads its first frame, so such clips must not
    // reach a slot.
    if (!clip || clip->frames() == 0 || clip->sampleRate <= 0) return 0;
    // The clip a reused slot held is let go after the lock, outside the mixing thread's way.
    std::shared_ptr<const AudioClipData> previous;
    const std::lock_guard lock(mutex_);
    for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
        Voice& v = voices_[slot];
        if (v.playing) continue;
        previous = std::move(v.clip);
        v.clip = std::move(clip);
        // The serial is raised before use, so the first id has serial 1 and slot 0 does not yield
        // the "none" handle 0.
        v.id = (++serial_ << kSlotBits) | slot;
        v.position = 0.0;
        v.volume = CleanVolume(settings.volume);
        v.pitch = CleanPitch(settings.pitch);
        v.loop = settings.loop;
        v.group = settings.group;
        v.playing = true;
        return v.id;
    }
    return 0;
}

void AudioMixer::Stop(VoiceId id) {
    // Declared before the lock, so it is destroyed after the unlock and a last reference is freed
    // without holding up Mix.
    std::shared_ptr<const AudioClipData> previous;
    const std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->playing = false;
        v->position = 0.0;
        previous = std::move(v->clip);
    }
}

void AudioMixer::StopAll() {
    std::vector<std::shared_ptr<const AudioClipData>> previous;
    const std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        v.playing = false;
        v.position = 0.0;
        // This also releases clips kept by voices that had already ended on their own.
        if (v.clip) previous.push_back(std::move(v.clip));
    }
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    const std::lock_guard lock(mutex_);
    return Find(id) != nullptr;
}

double AudioMixer::Time(VoiceId id) const {
    const std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    // Position counts clip frames, so pitch does not enter: frame 22050 of a 44100 Hz clip reads
    // as 0.5 seconds.
    return v ? v->position / v->clip->sampleRate : 0.0;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    const std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->volume = CleanVolume(volume);
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
    const std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->pitch = CleanPitch(pitch);
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    const std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->loop = loop;
}

void AudioMixer::SetGroup(VoiceId id, AudioGroup group) {
    const std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->group = group;
}

int AudioMixer::playingCount() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

float AudioMixer::masterVolume() const {
    const std::lock_guard lock(mutex_);
    return master_;
}

void AudioMixer::SetMasterVolume(float volume) {
    const std::lock_guard lock(mutex_);
    master_ = CleanVolume(volume);
}

float AudioMixer::groupVolume(AudioGroup group) const {
    const std::lock_guard lock(mutex_);
    return groups_[static_cast<std::size_t>(group)];
}

void AudioMixer::SetGroupVolume(AudioGroup group, float volume) {
    const std::lock_guard lock(mutex_);
    groups_[static_cast<std::size_t>(group)] = CleanVolume(volume);
}

void AudioMixer::Skip(Voice& v, double clipFrames) {
    const auto end = static_cast<double>(v.clip->frames());
    v.position += clipFrames;
    if (v.position < end) return;
    if (v.loop) {
        v.position = std::fmod(v.position, end);
    } else {
        v.playing = false;
        v.position = 0.0;
    }
}

void AudioMixer::MixVoice(Voice& v, float* out, int frames) const {
    const AudioClipData& clip = *v.clip;
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz mixer steps by
    // 0.91875.
    const double step = static_cast<double>(v.pitch) * clip.sampleRate / sampleRate_;
    const float gain = v.volume * groups_[static_cast<std::size_t>(v.group)] * master_;
    // A muted voice skips the sample work but still moves on, so it is at the right place when the
    // volume returns and ends on time.
    if (gain <= 0.0f) {
        Skip(v, step * frames);
        return;
    }
    const double position = clip.channels == 1
        ? AddFrames<1>(clip.samples.data(), clip.frames(), v.loop, v.position, step, gain, out, frames)
        : AddFrames<2>(clip.samples.data(), clip.frames(), v.loop, v.position, step, gain, out, frames);
    v.position = position;
    // Only a voice that does not loop can come back at or past the end, since AddFrames wraps the
    // others.
    if (position >= static_cast<double>(clip.frames())) {
        v.playing = false;
        v.position = 0.0;
    }
}

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    float* const last = out + static_cast<std::ptrdiff_t>(frames) * kChannels;
    // Voices add into the buffer, so it must start silent; with nothing playing, the zeros are the
    // output.
    std::fill(out, last, 0.0f);
    const std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.playing) MixVoice(v, out, frames);
    }
    // Clamped after all voices are summed: 0.8 and 0.7 add up to 1.5 and come out as 1.
    for (float* p = out; p != last; ++p) *p = std::clamp(*p, -1.0f, 1.0f);
}

void AudioMixer::Advance(double seconds) {
    // The negated test also catches NaN, and infinity is refused because it would turn a looping
    // position into NaN.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    const std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.playing) Skip(v, static_cast<double>(v.pitch) * v.clip->sampleRate * seconds);
    }
}

}  // namespace plat
