/*
 * Turns elapsed time into a frame number and puts that frame on a texture shown by a RawImage.
 * Play loads the clip through Prepare and shows the frame for the current time; Update then
 * advances the clock and decodes only when the frame number changes. Load and decode errors go
 * through Fail, which logs once until url changes.
 */
#include "engine/VideoPlayer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/Texture.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool VideoPlayer::Prepare() {
    if (clip_ && preparedUrl_ == url) return true;
    clip_.reset();
    shown_ = -1;
    time_ = 0.0;
    // Retrying the same failing url reads the file again but stays silent; a new url may log anew.
    if (preparedUrl_ != url) failed_ = false;
    preparedUrl_ = url;
    if (url.empty()) {
        Fail("no clip file set");
        return false;
    }
    std::string error;
    auto clip = VideoClip::Load(std::filesystem::path(url), &error);
    if (!clip) {
        Fail(error);
        return false;
    }
    clip_ = std::make_shared<const VideoClip>(std::move(*clip));
    return true;
}

bool VideoPlayer::Play() {
    if (!Prepare()) return false;
    if (time_ >= clip_->length()) time_ = 0.0;  // a finished pass plays again
    playing_ = true;
    // At 30 fps a time of 0.05 s gives frame 1; the min keeps rounding near the end from passing
    // the last frame.
    const int index = std::min(static_cast<int>(time_ * clip_->fps()), clip_->frameCount() - 1);
    return index == shown_ || Show(index);
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0;
}

void VideoPlayer::Update() {
    if (!playing_ || !clip_) return;
    time_ += Time::deltaTime();
    const double length = clip_->length();
    if (time_ >= length) {
        loopPointReached.Invoke();
        // A listener may have stopped or changed the player.
        if (!playing_ || !clip_) return;
        if (isLooping) {
            // Carries the overshoot into the next pass: with a length of 2 s, 2.03 becomes 0.03,
            // and a step longer than the clip still lands inside it.
            time_ = std::fmod(time_, length);
        } else {
            time_ = length;
            playing_ = false;
            Show(clip_->frameCount() - 1);
            return;
        }
    }
    const int index = std::min(static_cast<int>(time_ * clip_->fps()), clip_->frameCount() - 1);
    if (index != shown_) Show(index);
}

RawImage* VideoPlayer::Target() {
    if (!targetImage) targetImage = gameObject()->GetComponent<RawImage>();
    return targetImage.get();
}

bool VideoPlayer::Show(int index) {
    std::string error;
    auto picture = clip_->Decode(index, &error);
    if (!picture) {
        Fail(error);
        playing_ = false;
        return false;
    }
    // Frames of equal size reuse one texture object, so the target image keeps the texture it
    // already has.
    if (texture_ && texture_->width() == picture->width() && texture_->height() == picture->height()) {
        texture_->EditImage() = std::move(*picture);
    } else {
        texture_ = Texture::Make(std::move(*picture));
    }
    shown_ = index;
    if (RawImage* image = Target(); image && image->texture() != texture_) image->set_texture(texture_);
    return true;
}

void VideoPlayer::Fail(const std::string& reason) {
    if (failed_) return;
    failed_ = true;
    Log::Error("VideoPlayer on '{}': cannot play '{}': {}", gameObject()->name(), url, reason);
}

void VideoPlayer::OnInstantiated(const CloneMap& map) {
    Component::OnInstantiated(map);
    targetImage = map.Map(targetImage.get());
    // A copy plays on its own texture, from the start.
    texture_.reset();
    shown_ = -1;
    time_ = 0.0;
    playing_ = false;
}

}  // namespace eng
