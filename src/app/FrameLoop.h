#pragma once

namespace eng {
class Engine;
}
namespace plat {
class Image;
class Window;
}  // namespace plat
class Autoplay;

// The process's frames, for both faces: window events into the engine, the engine's frame, the
// picture. Fixed frames (headless, scripts, screenshots) step the same time each, so a run
// repeats exactly; otherwise a frame takes the wall-clock time since the last one. A windowed run
// is paced to its frame time so a player can watch it. The bot, when given, looks at the game before
// each frame.
class FrameLoop {
public:
    FrameLoop(eng::Engine& engine, plat::Window& window, double fixedDt, bool fixedFrames, bool paced,
              Autoplay* autoplay = nullptr);

    // One frame, its picture read into capture when given (before presenting: after a swap the
    // back buffer's content is undefined). False, with no frame run, once the player closed the
    // window or the game asked to quit.
    bool Step(plat::Image* capture = nullptr);
    // Why Step runs no more frames: "the window was closed", "the game quit", or empty.
    const char* StopReason() const;
    bool windowed() const;
    long long frames() const { return frames_; }

    // The quit notification, which saves; once, however often it is asked for.
    void Quit();

private:
    bool Pump();

    eng::Engine& engine_;
    plat::Window& window_;
    double fixedDt_;
    bool fixedFrames_;
    bool paced_;
    Autoplay* autoplay_;
    double last_;
    long long frames_ = 0;
    bool closed_ = false;
    bool quit_ = false;
};
