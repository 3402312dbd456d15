#pragma once
#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

// Pointer and key state of the current frame, fed by the platform or by a script before the
// frame runs. Pointer positions are screen pixels with the origin at the bottom left.
class Input {
public:
    void PointerDown(glm::vec2 position);
    void PointerMove(glm::vec2 position);
    void PointerUp(glm::vec2 position);
    // Key names are lower case ("escape", "space", "a").
    void KeyDown(std::string_view name);
    void KeyUp(std::string_view name);
    // Clears the edges of the frame that just ran.
    void EndFrame();
    void Reset();

    bool GetPointerDown() const { return pointerDown_; }
    bool GetPointer() const { return pointerHeld_; }
    bool GetPointerUp() const { return pointerUp_; }
    glm::vec2 pointerPosition() const { return pointerPosition_; }

    bool GetKeyDown(std::string_view name) const { return Flags(name) & kDown; }
    bool GetKey(std::string_view name) const { return Flags(name) & kHeld; }
    bool GetKeyUp(std::string_view name) const { return Flags(name) & kUp; }

private:
    enum : unsigned { kDown = 1, kHeld = 2, kUp = 4 };
    unsigned Flags(std::string_view name) const;

    bool pointerDown_ = false;
    bool pointerHeld_ = false;
    bool pointerUp_ = false;
    glm::vec2 pointerPosition_{0.0f};
    std::unordered_map<std::string, unsigned> keys_;
};

}  // namespace eng
