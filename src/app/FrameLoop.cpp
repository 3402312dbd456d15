/*
 * Drives the engine one frame at a time from a window's events and clock. Step passes on the
 * pending input, lets the bot act, runs the engine, captures the picture if asked, presents it and
 * sleeps off the rest of the frame's budget. Once the window has closed, Step keeps returning
 * false.
 */
#include "app/FrameLoop.h"

#include "app/Autoplay.h"
#include "engine/Engine.h"
#include "engine/RenderSystem.h"
#include "platform/Image.h"
#include "platform/Window.h"

#include <chrono>
#include <thread>

namespace {
// A played window's frame budget: up to 120 frames a second.
constexpr double kPlayedFrameSeconds = 1.0 / 120.0;
}  // namespace

FrameLoop::FrameLoop(eng::Engine& engine, plat::Window& window, double fixedDt, bool fixedFrames, bool paced, Autoplay* autoplay)
    : engine_(engine),
      window_(window),
      fixedDt_(fixedDt),
      fixedFrames_(fixedFrames),
      paced_(paced),
      autoplay_(autoplay),
      last_(window.Seconds()) {}

bool FrameLoop::windowed() const { return !window_.isNull(); }

// Empties the event queue into the engine; a quit event returns at once and leaves the events
// behind it unread.
bool FrameLoop::Pump() {
    plat::WindowEvent e;
    while (window_.PollEvent(e)) {
        using T = plat::WindowEvent::Type;
        switch (e.type) {
        case T::PointerDown: engine_.input().PointerDown(e.position); break;
        case T::PointerMove: engine_.input().PointerMove(e.position); break;
        case T::PointerUp: engine_.input().PointerUp(e.position); break;
        case T::KeyDown: engine_.input().KeyDown(e.key); break;
        case T::KeyUp: engine_.input().KeyUp(e.key); break;
        case T::FocusGained: engine_.NotifyFocus(true); break;
        case T::FocusLost: engine_.NotifyFocus(false); break;
        case T::Resized: engine_.SetScreenSize(e.width, e.height); break;
        case T::Quit: return false;
        }
    }
    return true;
}

const char* FrameLoop::StopReason() const {
    if (closed_) return "the window was closed";
    if (engine_.quitRequested()) return "the game quit";
    return "";
}

bool FrameLoop::Step(plat::Image* capture) {
    if (closed_ || engine_.quitRequested()) return false;
    if (!Pump()) {
        closed_ = true;
        return false;
    }
    if (autoplay_) autoplay_->Tick(engine_);
    const double now = window_.Seconds();
    // Fixed frames advance by the same step however long they took to compute; otherwise the step
    // is the clock time since the last frame, sleep included.
    engine_.Frame(fixedFrames_ ? fixedDt_ : now - last_);
    last_ = now;
    ++frames_;
    if (capture) *capture = engine_.Service<eng::RenderSystem>().Capture();
    window_.Present();
    if (paced_) {
        const double budget = fixedFrames_ ? fixedDt_ : kPlayedFrameSeconds;
        // With a budget of 1/120 s, about 8.3 ms, a frame that took 3 ms sleeps 5.3 ms; one over
        // budget doesn't sleep.
        const double spent = window_.Seconds() - now;
        if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
    return true;
}

// Repeated calls return at once, so the engine is notified only once from here.
void FrameLoop::Quit() {
    if (quit_) return;
    quit_ = true;
    engine_.NotifyQuit();
}
