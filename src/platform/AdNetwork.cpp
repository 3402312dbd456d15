/*
 * Simulates a rewarded-video network whose loading and playback advance only in Step. Initialize
 * queues a request that the next Step settles, and only after success are placements accepted.
 * Each placement counts down to a load attempt, then is ready or waits to retry; Show uses up the
 * ready video, and closing it starts the countdown again. One video plays at a time across all
 * placements, and results reach the caller through handlers run inside the call that caused them.
 */
#include "platform/AdNetwork.h"

#include <algorithm>
#include <string>

namespace plat {

namespace {
// A network with nothing to show asks again no more than once a second, so an empty network
// does not report a failure every frame.
constexpr double kMinRetrySeconds = 1.0;
}  // namespace

AdNetwork::AdNetwork(std::uint64_t seed) : random_(seed) {}

void AdNetwork::Configure(const AdNetworkSettings& settings) {
    const AdMode before = settings_.mode;
    settings_ = settings;
    // The old mode is put back so that SetMode sees a difference and updates the placements; with
    // the new mode already in place it would return early.
    settings_.mode = before;
    SetMode(settings.mode);
}

void AdNetwork::Initialize(InitListener listener) {
    // A failed start is not blocked here, so it can be tried again, for instance after Configure
    // supplies other ids.
    if (init_ == Init::Pending || init_ == Init::Done) {
        if (log_) log_(true, "initialise called again; ignored");
        return;
    }
    initListener_ = std::move(listener);
    init_ = Init::Pending;
    Debug("initialising app " + MaskedId(settings_.appId) + " with key " + MaskedId(settings_.appKey));
}

void AdNetwork::AddAutoLoadPlacements(const std::vector<std::string>& placements) {
    if (init_ != Init::Done) {
        if (log_) log_(true, "auto-load placements added before the network is initialised; ignored");
        return;
    }
    for (const std::string& id : placements) {
        // A repeated id keeps its present state and countdown; a new one starts empty and makes
        // its first attempt after loadDelay.
        if (Find(id)) continue;
        placements_.push_back({id, false, settings_.loadDelay});
        Debug("auto-loading placement " + MaskedId(id));
    }
}

bool AdNetwork::IsReady(std::string_view placement) const {
    const Placement* p = Find(placement);
    return p && p->ready && !video_;
}

bool AdNetwork::Show(std::string_view placement) {
    Placement* p = Find(placement);
    if (!p || !p->ready || video_) return false;
    p->ready = false;
    // Holds a position, not the pointer, because adding placements can move the vector's elements.
    video_ = Video{static_cast<std::size_t>(p - placements_.data()), 0.0};
    Debug("showing a video for " + MaskedId(p->id));
    return true;
}

bool AdNetwork::Skip() {
    if (!video_) return false;
    Debug("video skipped");
    Close(false);
    return true;
}

void AdNetwork::Click() {
    if (video_) Report(handlers_.clicked, placements_[video_->placement].id);
}

std::optional<AdNetwork::VideoView> AdNetwork::playing() const {
    if (!video_) return std::nullopt;
    return VideoView{placements_[video_->placement].id, video_->elapsed, settings_.videoSeconds};
}

void AdNetwork::SetMode(AdMode mode) {
    const AdMode before = settings_.mode;
    settings_.mode = mode;
    if (mode == before) return;
    Debug("mode " + std::string(AdModeName(mode)));
    // Loaded videos are withdrawn and each is reported as a failed load, but a video already
    // playing carries on.
    if (mode == AdMode::Empty) {
        for (std::size_t i = 0; i < placements_.size(); ++i) {
            if (!placements_[i].ready) continue;
            placements_[i].ready = false;
            placements_[i].untilLoad = RetryDelay();
            Report(handlers_.loadFailed, placements_[i].id);
        }
    } else if (before == AdMode::Empty) {
        // Fill again as soon as a fresh load allows, not after the idle retry.
        for (Placement& p : placements_) {
            // The shorter wait wins: with a loadDelay of 0.3, 0.9 left becomes 0.3 and 0.1 stays.
            if (!p.ready) p.untilLoad = std::min(p.untilLoad, settings_.loadDelay);
        }
    }
}

void AdNetwork::Step(double realSeconds) {
    // Written as a negation so that NaN, like a negative time, becomes 0 and cannot spoil the
    // countdowns.
    if (!(realSeconds > 0.0)) realSeconds = 0.0;
    if (init_ == Init::Pending) {
        const bool ok = AdNetworkSettings::IsAppId(settings_.appId) && AdNetworkSettings::IsAppKey(settings_.appKey);
        init_ = ok ? Init::Done : Init::Failed;
        // Moved out and cleared before the call, so a listener that calls Initialize again after a
        // failure does not have its new listener wiped.
        InitListener listener = std::move(initListener_);
        initListener_ = nullptr;
        if (listener) listener(ok, ok ? "initialised" : "the app id or key is not one the network knows");
        return;
    }
    if (init_ != Init::Done) return;
    // Playback goes first, so a placement whose video closes now already has this step taken off
    // its new wait.
    StepVideo(realSeconds);
    StepLoads(realSeconds);
}

void AdNetwork::StepLoads(double seconds) {
    // By index: a handler may add placements.
    for (std::size_t i = 0; i < placements_.size(); ++i) {
        if (placements_[i].ready || (video_ && video_->placement == i)) continue;
        placements_[i].untilLoad -= seconds;
        // At most one attempt per step, however long the step, and the overshoot is not carried
        // over.
        if (placements_[i].untilLoad > 0.0) continue;
        bool filled = false;
        if (settings_.mode != AdMode::Empty) {
            switch (settings_.fill.kind) {
            case AdFill::Kind::Always: filled = true; break;
            case AdFill::Kind::Never: filled = false; break;
            case AdFill::Kind::Rate:
                // The draw lies in [0, 1), so a rate of 0 never fills and a rate of 1 always does.
                filled = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.fill.rate;
                break;
            }
        }
        // State is settled before the report, so a loaded handler can call Show at once.
        placements_[i].ready = filled;
        placements_[i].untilLoad = filled ? 0.0 : RetryDelay();
        Debug(std::string(filled ? "loaded a video for " : "no video for ") + MaskedId(placements_[i].id));
        Report(filled ? handlers_.loaded : handlers_.loadFailed, placements_[i].id);
    }
}

void AdNetwork::StepVideo(double seconds) {
    // While stalled the clock stands still, and the video stays up until the stall ends or Skip
    // closes it.
    if (!video_ || stalled_) return;
    video_->elapsed += seconds;
    // With videoSeconds at 10, this mode closes the video at 5 seconds, without a reward.
    if (settings_.mode == AdMode::Skip && video_->elapsed >= settings_.videoSeconds * 0.5) {
        Debug("video closed early");
        Close(false);
    } else if (video_->elapsed >= settings_.videoSeconds) {
        Debug("video watched to the end");
        Close(true);
    }
}

void AdNetwork::Close(bool rewarded) {
    Placement& p = placements_[video_->placement];
    // Copied because a handler may add placements, which can move the element p refers to.
    const std::string id = p.id;
    p.untilLoad = settings_.loadDelay;
    // The video is off the screen before anyone hears of it, so a handler may show the next one.
    video_.reset();
    // The reward comes before the close, so a closed handler can already know whether one was
    // earned.
    if (rewarded) Report(handlers_.rewardEarned, id);
    Report(handlers_.closed, id);
}

void AdNetwork::Report(const std::function<void(const std::string&)>& handler, const std::string& placement) {
    if (!handler) return;
    // A copy: the handler may replace the handlers while it runs.
    const auto call = handler;
    call(placement);
}

void AdNetwork::Debug(std::string_view line) {
    if (debug_ && log_) log_(false, line);
}

// The pointer holds only until placements_ grows.
AdNetwork::Placement* AdNetwork::Find(std::string_view placement) {
    auto it = std::ranges::find(placements_, placement, &Placement::id);
    return it == placements_.end() ? nullptr : &*it;
}

const AdNetwork::Placement* AdNetwork::Find(std::string_view placement) const {
    auto it = std::ranges::find(placements_, placement, &Placement::id);
    return it == placements_.end() ? nullptr : &*it;
}

// A loadDelay of 0.3 gives a retry after 1 second, and one of 4 gives 4.
double AdNetwork::RetryDelay() const { return std::max(settings_.loadDelay, kMinRetrySeconds); }

}  // namespace plat
