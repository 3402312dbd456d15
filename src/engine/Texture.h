#pragma once
#include "engine/Asset.h"
#include "engine/GpuToken.h"
#include "platform/Image.h"

#include <cstdint>
#include <memory>

namespace eng {

// A picture the renderer can sample. The CPU copy stays so that drawn icons can be changed;
// bump the revision after editing pixels and the next frame uploads them again.
class Texture : public Asset {
public:
    explicit Texture(plat::Image image, bool smooth = true) : image_(std::move(image)), smooth_(smooth) {}
    static std::shared_ptr<Texture> Make(plat::Image image, bool smooth = true) {
        return std::make_shared<Texture>(std::move(image), smooth);
    }

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool smooth() const { return smooth_; }
    const plat::Image& image() const { return image_; }
    plat::Image& EditImage() {
        ++revision_;
        return image_;
    }
    std::uint64_t revision() const { return revision_; }
    const GpuToken& gpuToken() const { return token_; }

private:
    GpuToken token_;
    plat::Image image_;
    bool smooth_;
    std::uint64_t revision_ = 1;
};

// A texture that a camera draws into (the 3D previews shown inside screens).
class RenderTexture : public Asset {
public:
    RenderTexture(int width, int height) : width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }
    const GpuToken& gpuToken() const { return token_; }

private:
    GpuToken token_;
    int width_;
    int height_;
};

}  // namespace eng
