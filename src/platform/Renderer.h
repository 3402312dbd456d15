#pragma once
#include "platform/Image.h"
#include "platform/RenderTypes.h"

#include <memory>
#include <string>

namespace plat {

// The drawing backend. The engine gathers a frame into camera passes and 2D layers and hands
// them over; the GL backend draws them, the null backend only counts, touching no GPU.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual bool isNull() const = 0;

    virtual TextureHandle CreateTexture(const Image& image, bool smooth = true) = 0;
    virtual void UpdateTexture(TextureHandle texture, const Image& image) = 0;
    virtual MeshHandle CreateMesh(const MeshData& mesh) = 0;
    virtual void UpdateMesh(MeshHandle mesh, const MeshData& data) = 0;
    // A colour texture with a depth buffer that a camera can draw into.
    virtual TargetHandle CreateTarget(int width, int height) = 0;
    virtual TextureHandle TargetTexture(TargetHandle target) const = 0;
    virtual void Destroy(TextureHandle texture) = 0;
    virtual void DestroyMesh(MeshHandle mesh) = 0;
    virtual void DestroyTarget(TargetHandle target) = 0;

    // Shader-wide values such as "globalUnscaledTime".
    virtual void SetGlobalFloat(const std::string& name, float value) = 0;

    virtual void BeginFrame(int width, int height) = 0;
    virtual void DrawPass(const CameraPass& pass) = 0;
    virtual void DrawLayer(const Layer2D& layer) = 0;
    virtual void EndFrame() = 0;
    // The last frame drawn to the window, rows top to bottom.
    virtual Image ReadPixels() = 0;
    virtual const FrameStats& stats() const = 0;
};

std::unique_ptr<Renderer> CreateNullRenderer();
// Needs a current OpenGL 3.3 core context (see Window); nullptr with the reason in error if the
// shaders do not build.
std::unique_ptr<Renderer> CreateGlRenderer(std::string* error);

}  // namespace plat
