/*
 * Provides two Window implementations: one without a display, which has a fixed size and a clock
 * but no events, and one over SDL with an OpenGL context. In the SDL one, Open creates the window
 * and context and records the sizes, then PollEvent pulls SDL events through Translate, which
 * converts them to WindowEvent. Pointer positions leave it in drawable pixels counted from the
 * bottom left, so they depend on the sizes UpdateSize last stored.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace plat {
namespace {

class NullWindow final : public Window {
public:
    NullWindow(int width, int height) : width_(width), height_(height) {}
    bool isNull() const override { return true; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    // No event is ever delivered, not even Quit, so a loop over this window must end by some other
    // condition.
    bool PollEvent(WindowEvent&) override { return false; }
    void Present() override {}
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    int width_;
    int height_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Lower-cases SDL's key name, so "Left Shift" becomes "left shift". The cast to unsigned char is
// needed because std::tolower is undefined for negative char values, which bytes of non-ASCII
// names can be.
std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

class SdlWindow final : public Window {
public:
    // Acquires the video subsystem, the window and the context in that order and stops at the
    // first failure. Nothing is undone here: the destructor tests each handle and releases what
    // was obtained.
    bool Open(const std::string& title, int width, int height, std::string* error) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error, "SDL video");
        // GL attributes apply to windows and contexts created afterwards, so they must be set
        // before SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return Fail(error, "window");
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return Fail(error, "OpenGL 3.3 core context");
        // Interval 0 means Present does not wait for the display's vertical refresh; any frame
        // pacing is up to the caller.
        SDL_GL_SetSwapInterval(0);
        // Fills the sizes now, so width(), height() and pointer scaling work before any resize
        // event arrives.
        UpdateSize();
        return true;
    }

    ~SdlWindow() override {
        // Released in reverse order of creation: the context belongs to the window, and the window
        // to the video subsystem.
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last subsystem out also closes what SDL opened for itself (its bus connection).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    bool isNull() const override { return false; }
    int width() const override { return drawW_; }
    int height() const override { return drawH_; }
    // Counts from construction, so the time spent in Open is included. The cast to double keeps
    // the fraction that integer division would drop.
    double Seconds() const override { return static_cast<double>(SDL_GetPerformanceCounter() - start_) / SDL_GetPerformanceFrequency(); }
    void Present() override { SDL_GL_SwapWindow(window_); }

    bool PollEvent(WindowEvent& out) override {
        SDL_Event e;
        // Events that Translate ignores are skipped here, so false means the queue is empty, not
        // that an uninteresting event came up.
        while (SDL_PollEvent(&e)) {
            if (Translate(e, out)) return true;
        }
        return false;
    }

private:
    bool Fail(std::string* error, const char* what) {
        if (error) *error = std::string("cannot open the ") + what + ": " + SDL_GetError();
        return false;
    }

    void UpdateSize() {
        SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
        SDL_GetWindowSize(window_, &winW_, &winH_);
    }

    // Window coordinates (top-left origin) to drawable pixels with the origin at the bottom left.
    glm::vec2 FromWindow(float x, float y) const {
        // The drawable can be larger than the window on high-density displays. With an 800x600
        // window and a 1600x1200 drawable, (100, 50) becomes (200, 1200 - 100) = (200, 1100). The
        // test for zero avoids a division by zero.
        const float sx = winW_ > 0 ? static_cast<float>(drawW_) / winW_ : 1.0f;
        const float sy = winH_ > 0 ? static_cast<float>(drawH_) / winH_ : 1.0f;
        return {x * sx, static_cast<float>(drawH_) - y * sy};
    }

    // Returns true when out holds an event to deliver. Only the fields that belong to the event's
    // type are written; the others keep what the caller had in them.
    bool Translate(const SDL_Event& e, WindowEvent& out) {
        using T = WindowEvent::Type;
        switch (e.type) {
        case SDL_QUIT:
            out.type = T::Quit;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp;
            out.position = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            out.type = T::PointerMove;
            out.position = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            out.type = e.type == SDL_FINGERDOWN ? T::PointerDown : e.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove;
            // Finger coordinates are fractions of the window from the top left, so they scale
            // straight to drawable pixels: y 0.25 at height 1200 becomes 900.
            out.position = {e.tfinger.x * drawW_, (1.0f - e.tfinger.y) * drawH_};
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so holding a key gives a single KeyDown.
            if (e.key.repeat) return false;
            out.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
            out.key = KeyName(e.key.keysym.sym);
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                out.type = T::FocusGained;
                return true;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                out.type = T::FocusLost;
                return true;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Must come before the sizes are copied out, and it also refreshes the scale for
                // later pointer events.
                UpdateSize();
                out.type = T::Resized;
                out.width = drawW_;
                out.height = drawH_;
                return true;
            default:
                return false;
            }
        default:
            return false;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int drawW_ = 0, drawH_ = 0, winW_ = 0, winH_ = 0;
    Uint64 start_ = SDL_GetPerformanceCounter();
};

}  // namespace

// Sizes below 1 are raised to 1, so neither side is ever zero or negative.
std::unique_ptr<Window> CreateNullWindow(int width, int height) { return std::make_unique<NullWindow>(std::max(1, width), std::max(1, height)); }

std::unique_ptr<Window> CreateSdlWindow(const std::string& title, int width, int height, std::string* error) {
    auto w = std::make_unique<SdlWindow>();
    // On failure error is already filled in, and destroying w releases whatever Open had acquired.
    if (!w->Open(title, width, height, error)) return nullptr;
    return w;
}

}  // namespace plat
