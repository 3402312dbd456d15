#pragma once
#include "engine/Asset.h"
#include "engine/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace eng {

// A rectangle of a texture, with the borders that 9-slicing keeps unstretched.
class Sprite : public Asset {
public:
    Sprite(std::shared_ptr<Texture> texture, glm::vec4 rect, float pixelsPerUnit = 100.0f)
        : texture_(std::move(texture)), rect_(rect), pixelsPerUnit_(pixelsPerUnit) {}
    // The whole texture.
    static std::shared_ptr<Sprite> Make(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f) {
        const glm::vec4 r(0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0);
        return std::make_shared<Sprite>(std::move(texture), r, pixelsPerUnit);
    }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // x, y (from the top left of the texture), width, height in texture pixels.
    const glm::vec4& rect() const { return rect_; }
    // Left, bottom, right, top in texture pixels.
    const glm::vec4& border() const { return border_; }
    void set_border(const glm::vec4& b) { border_ = b; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    std::string name;

private:
    std::shared_ptr<Texture> texture_;
    glm::vec4 rect_;
    glm::vec4 border_{0.0f};
    float pixelsPerUnit_;
};

}  // namespace eng
