/*
 * Takes the place of a drawing backend and writes into a Log that the test owns. Creating,
 * updating or destroying a mesh or texture adds to counters that run on across frames, while
 * BeginFrame empties the passes and layers, so a test sees those of the latest frame.
 */
#pragma once
#include "platform/Renderer.h"

#include <vector>

// A backend that keeps what it was asked to draw, so tests can see what the engine gathered
// without a GPU. The GL backend itself is checked by the screenshot test.
class RecordingRenderer : public plat::Renderer {
public:
    struct Log {
        std::vector<plat::CameraPass> passes;
        std::vector<plat::Layer2D> layers;
        int meshesCreated = 0, meshesUpdated = 0, meshesDestroyed = 0;
        int texturesCreated = 0, texturesUpdated = 0, texturesDestroyed = 0;
        int frames = 0;
    };
    explicit RecordingRenderer(Log& log) : log_(log) {}

    bool isNull() const override { return false; }
    // Counts the call, then returns a new id. Textures, meshes and targets share one counter that
    // starts at 1, so ids differ between kinds and 0 is never handed out.
    plat::TextureHandle CreateTexture(const plat::Image&, bool) override { return ++log_.texturesCreated, ++next_; }
    void UpdateTexture(plat::TextureHandle, const plat::Image&) override { ++log_.texturesUpdated; }
    plat::MeshHandle CreateMesh(const plat::MeshData&) override { return ++log_.meshesCreated, ++next_; }
    void UpdateMesh(plat::MeshHandle, const plat::MeshData&) override { ++log_.meshesUpdated; }
    plat::TargetHandle CreateTarget(int, int) override { return ++next_; }
    // Derived from the target's id, so repeated calls agree: target 3 has texture 1003.
    plat::TextureHandle TargetTexture(plat::TargetHandle t) const override { return t + 1000; }
    void Destroy(plat::TextureHandle) override { ++log_.texturesDestroyed; }
    void DestroyMesh(plat::MeshHandle) override { ++log_.meshesDestroyed; }
    void DestroyTarget(plat::TargetHandle) override {}
    void SetGlobalFloat(const std::string&, float) override {}
    void BeginFrame(int, int) override {
        log_.passes.clear();
        log_.layers.clear();
        ++log_.frames;
    }
    void DrawPass(const plat::CameraPass& pass) override { log_.passes.push_back(pass); }
    void DrawLayer(const plat::Layer2D& layer) override { log_.layers.push_back(layer); }
    void EndFrame() override {}
    plat::Image ReadPixels() override { return {}; }
    const plat::FrameStats& stats() const override { return stats_; }

private:
    // A reference, so the Log must outlive the renderer.
    Log& log_;
    std::uint32_t next_ = 0;
    plat::FrameStats stats_;
};
