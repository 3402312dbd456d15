#pragma once
#include "engine/System.h"
#include "platform/Image.h"
#include "platform/RenderTypes.h"
#include "platform/Renderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Camera;
struct GpuToken;
class Light;
class Mesh;
class Renderer;
class RenderTexture;
class Texture;

// Something drawn over the 3D view in its own 2D layer (a GUI canvas, a debug label). Layers
// draw in rising sorting order; equal orders keep the order they were added in. Those standing
// in the world (labels over units) all draw before the ones on the screen.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual int sortingOrder() const = 0;
    virtual bool inWorld() const { return false; }
    virtual void BuildLayer(class RenderSystem& system, plat::Layer2D& layer) = 0;
};

// Draws the frame: every enabled camera (render-texture cameras first, then by depth) with the
// renderers on its culling layers, then the overlays. It starts with the null backend, which
// touches no GPU; the windowed app hands it the GL one.
class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    void UseRenderer(std::unique_ptr<plat::Renderer> renderer);
    plat::Renderer& backend() { return *backend_; }
    bool isNull() const { return backend_->isNull(); }

    void Add(Renderer* r);
    void Remove(Renderer* r);
    void Add(Camera* c);
    void Remove(Camera* c);
    void Add(Light* l);
    void Remove(Light* l);
    void AddOverlay(Overlay* o);
    void RemoveOverlay(Overlay* o);
    // Draws what an overlay has built so far and empties the layer, keeping its matrix, so that
    // the overlay can go on under another clip rectangle (scroll views).
    void FlushLayer(plat::Layer2D& layer);
    const std::vector<Camera*>& cameras() const { return cameras_; }

    // GPU objects for assets, made or refreshed on demand and dropped once the asset is gone.
    plat::MeshHandle MeshFor(const Mesh& mesh);
    plat::TextureHandle TextureFor(const Texture& texture);
    plat::TextureHandle TextureFor(const RenderTexture& target);
    // For pictures owned elsewhere (glyph atlases): keyed by the owner, uploaded again when the
    // revision changes. Call Forget(key) before the owner dies.
    plat::TextureHandle TextureForImage(const void* key, const plat::Image& image, std::uint64_t revision);
    void Forget(const void* key);

    // Shader-wide values ("globalUnscaledTime").
    void SetGlobalFloat(const std::string& name, float value);

    void Render() override;
    // The last frame drawn, rows top to bottom (blank with the null backend).
    plat::Image Capture();
    const plat::FrameStats& stats() const { return backend_->stats(); }

private:
    struct Cached {
        std::weak_ptr<const char> alive;
        std::uint32_t handle = 0;
        std::uint64_t revision = 0;
    };
    // The cached GPU object for an asset: made, refreshed when its revision moved, or remade when
    // the key's address now belongs to another asset. Keys without a token live until forgotten.
    template <class Make, class Update, class Destroy>
    std::uint32_t Resolve(std::unordered_map<const void*, Cached>& cache, const void* key, const GpuToken* token,
                          std::uint64_t revision, Make make, Update update, Destroy destroy);
    void Sweep();
    void DropAll();

    std::unique_ptr<plat::Renderer> backend_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Overlay*> overlays_;
    std::vector<Camera*> cameraOrder_;    // per-frame scratch, kept for its capacity
    struct OrderedOverlay {
        bool onScreen;
        int order;
        Overlay* overlay;
    };
    std::vector<OrderedOverlay> overlayOrder_;
    std::unordered_map<const void*, Cached> meshes_, textures_, targets_;
    std::unordered_map<const void*, Cached> images_;
    std::unordered_map<std::string, float> globals_;
    std::vector<plat::CameraPass> passes_;
    plat::Layer2D layer_;
    int framesSinceSweep_ = 0;
};

}  // namespace eng
