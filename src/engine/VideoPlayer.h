#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/VideoClip.h"

#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class RawImage;
class Texture;

// Plays a VideoClip file into a RawImage (its own object's unless targetImage is set), on scaled
// time: with the time scale at 0 the picture stands. The file is read when the player is first
// prepared or played; frames are decoded one at a time as they come up, into one texture.
//
// A clip that cannot be read, or a frame that does not decode, is logged once and the player
// stops; whatever screen holds it goes on without the picture.
//
//     auto* video = node->AddComponent<eng::VideoPlayer>();
//     video->url = (resources.root() / "Tutorial.sfv").string();
//     video->Play();
class VideoPlayer : public Component {
public:
    std::string url;           // the clip file
    bool isLooping = true;     // from the start again after the last frame, else stop on it
    Ref<RawImage> targetImage;
    // After the last frame of a pass, looping or not.
    Signal<> loopPointReached;

    // Reads url if it was not read yet (or has changed). False, logged, when it cannot be used.
    bool Prepare();
    // From where it stood (the start after Stop); prepares first. False when there is nothing to play.
    bool Play();
    void Pause();
    // Back to the start, not playing.
    void Stop();

    bool isPrepared() const { return clip_ != nullptr; }
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    double time() const { return time_; }
    // The frame on the texture, -1 before the first.
    int frame() const { return shown_; }
    const VideoClip* clip() const { return clip_.get(); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    void OnInstantiated(const CloneMap& map) override;

protected:
    void Update() override;

private:
    RawImage* Target();
    // Puts frame index on the texture; false (logged, the player stopped) when it does not decode.
    bool Show(int index);
    void Fail(const std::string& reason);

    std::shared_ptr<const VideoClip> clip_;
    std::string preparedUrl_;
    std::shared_ptr<Texture> texture_;
    double time_ = 0.0;
    int shown_ = -1;
    bool playing_ = false;
    bool failed_ = false;  // this url was reported already
};

}  // namespace eng
