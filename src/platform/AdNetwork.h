#pragma once
#include "platform/AdNetworkSettings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Our own ad network: auto-loaded rewarded videos simulated on the device. It initialises with the
// app id and key, keeps a video loaded for every auto-load placement (each load takes the load
// delay and brings a video as the fill setting says), and plays a shown video for its length:
// reward earned then closed when it is watched to the end, closed alone when it ends early. Time
// moves only through Step (real seconds), and every report is made from Step, Show or Skip, on
// the caller's thread.
class AdNetwork {
public:
    // Each handler receives the placement id.
    struct VideoHandlers {
        std::function<void(const std::string&)> loaded;
        std::function<void(const std::string&)> loadFailed;
        std::function<void(const std::string&)> clicked;
        std::function<void(const std::string&)> rewardEarned;
        std::function<void(const std::string&)> closed;
    };
    // Called once, on the first Step after Initialize: true when the network took the credentials.
    using InitListener = std::function<void(bool ok, const std::string& message)>;
    // Lines for the caller's log; warning is false for the debug lines.
    using LogSink = std::function<void(bool warning, std::string_view line)>;

    // The video on screen, for an overlay to draw.
    struct VideoView {
        std::string placement;
        double elapsed = 0.0;
        double length = 0.0;
    };

    explicit AdNetwork(std::uint64_t seed = 1);

    void SetLogSink(LogSink sink) { log_ = std::move(sink); }
    void SetDebugLogging(bool on) { debug_ = on; }
    // Settings take effect from the next load; the mode at once, as with SetMode.
    void Configure(const AdNetworkSettings& settings);
    const AdNetworkSettings& settings() const { return settings_; }

    void Initialize(InitListener listener);
    bool initialized() const { return init_ == Init::Done; }
    void SetRewardedVideoHandlers(VideoHandlers handlers) { handlers_ = std::move(handlers); }
    // Starts loading each new placement; ignored until initialisation succeeded.
    void AddAutoLoadPlacements(const std::vector<std::string>& placements);

    bool IsReady(std::string_view placement) const;
    // Starts the loaded video; false when none is loaded or a video is already playing.
    bool Show(std::string_view placement);
    // The viewer closes the playing video before its end (no reward). False when none plays.
    bool Skip();
    // The viewer taps the playing video.
    void Click();
    std::optional<VideoView> playing() const;

    // Ready: every shown video is watched to the end. Empty: no load brings a video (a loaded one
    // is withdrawn). Skip: every video is closed at half its length.
    void SetMode(AdMode mode);
    AdMode mode() const { return settings_.mode; }
    // A stalled player neither moves nor reports on its own (Skip still ends it): the caller's
    // guard against a video that never reports is tested with it.
    void SetStalled(bool stalled) { stalled_ = stalled; }

    void Step(double realSeconds);

private:
    enum class Init : std::uint8_t { None, Pending, Done, Failed };
    struct Placement {
        std::string id;
        bool ready = false;
        double untilLoad = 0.0;  // while not ready
    };
    struct Video {
        std::size_t placement = 0;
        double elapsed = 0.0;
    };

    void StepLoads(double seconds);
    void StepVideo(double seconds);
    void Close(bool rewarded);
    void Report(const std::function<void(const std::string&)>& handler, const std::string& placement);
    void Debug(std::string_view line);
    Placement* Find(std::string_view placement);
    const Placement* Find(std::string_view placement) const;
    double RetryDelay() const;

    AdNetworkSettings settings_;
    VideoHandlers handlers_;
    InitListener initListener_;
    LogSink log_;
    std::vector<Placement> placements_;
    std::optional<Video> video_;
    std::mt19937_64 random_;
    Init init_ = Init::None;
    bool debug_ = false;
    bool stalled_ = false;
};

}  // namespace plat
