#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace plat {

struct WindowEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, FocusGained, FocusLost, Resized, Quit };
    Type type = Type::Quit;
    // Pointer position in drawable pixels, origin at the bottom left (the engine's convention).
    glm::vec2 position{0.0f};
    std::string key;  // lower case, e.g. "escape", "space", "a"
    int width = 0;    // drawable size after a resize
    int height = 0;
};

// A place to draw into and the source of input events. The SDL window carries an OpenGL 3.3
// core context; the null window only keeps a size, for headless runs.
class Window {
public:
    virtual ~Window() = default;
    virtual bool isNull() const = 0;
    // Drawable size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool PollEvent(WindowEvent& event) = 0;
    virtual void Present() = 0;
    // Wall-clock seconds since the window opened.
    virtual double Seconds() const = 0;
};

std::unique_ptr<Window> CreateNullWindow(int width, int height);
// nullptr with the reason in error when SDL cannot open a window with a GL 3.3 core context.
std::unique_ptr<Window> CreateSdlWindow(const std::string& title, int width, int height, std::string* error);

}  // namespace plat
