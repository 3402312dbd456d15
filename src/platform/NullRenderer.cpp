/*
 * Implements the renderer interface without drawing: it hands out handles, remembers the frame
 * size and counts opaque instances between one BeginFrame and the next.
 */
#include "platform/Renderer.h"

namespace plat {
namespace {

class NullRenderer final : public Renderer {
public:
    bool isNull() const override { return true; }
    // Textures, meshes and targets draw on one counter that starts at 1, so their numbers do not
    // overlap.
    TextureHandle CreateTexture(const Image&, bool) override { return ++next_; }
    void UpdateTexture(TextureHandle, const Image&) override {}
    MeshHandle CreateMesh(const MeshData&) override { return ++next_; }
    void UpdateMesh(MeshHandle, const MeshData&) override {}
    TargetHandle CreateTarget(int, int) override { return ++next_; }
    // The target's own number serves as its texture, which works because of the shared counter.
    TextureHandle TargetTexture(TargetHandle target) const override { return target; }
    void Destroy(TextureHandle) override {}
    void DestroyMesh(MeshHandle) override {}
    void DestroyTarget(TargetHandle) override {}
    void SetGlobalFloat(const std::string&, float) override {}
    void BeginFrame(int width, int height) override {
        width_ = width;
        height_ = height;
        stats_ = {};
    }
    void DrawPass(const CameraPass& pass) override {
        // A batch with three models adds three.
        for (const auto& b : pass.opaque) stats_.instances += static_cast<int>(b.models.size());
    }
    void DrawLayer(const Layer2D&) override {}
    void EndFrame() override {}
    // Has the size given to the last BeginFrame, 0 by 0 before the first.
    Image ReadPixels() override { return Image(width_, height_); }
    const FrameStats& stats() const override { return stats_; }

private:
    std::uint32_t next_ = 0;
    int width_ = 0;
    int height_ = 0;
    FrameStats stats_;
};

}  // namespace

std::unique_ptr<Renderer> CreateNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace plat
