/*
 * Owns the GPU backend and draws a frame in two stages: a RenderQueue fills one pass per camera,
 * then the overlays build 2D layers. Assets get their GPU objects through Resolve, which caches
 * handles by address in maps that belong to the current backend. Changing the backend therefore
 * empties the maps first, and Sweep drops the entries of dead assets from time to time. With a
 * null backend Render returns at once.
 */
#include "engine/RenderSystem.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/PointerList.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Mesh.h"
#include "engine/RenderQueue.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/Transform.h"

#include <algorithm>
#include <tuple>

namespace eng {

// Starting with the null renderer, and refusing a null pointer in UseRenderer, keeps backend_ set,
// so the other methods use it without a check.
RenderSystem::RenderSystem() : backend_(plat::CreateNullRenderer()) {}

RenderSystem::~RenderSystem() { DropAll(); }

void RenderSystem::UseRenderer(std::unique_ptr<plat::Renderer> renderer) {
    if (!renderer) return;
    // This has to come before the swap: the old handles can only be destroyed by the backend that
    // made them. The maps refill on demand from the new one.
    DropAll();
    backend_ = std::move(renderer);
    // The new backend has not seen the values set earlier, so they are replayed from the stored
    // copy.
    for (const auto& [name, value] : globals_) backend_->SetGlobalFloat(name, value);
}

void RenderSystem::DropAll() {
    // Handles belong to the backend they came from.
    for (auto& [k, c] : meshes_) backend_->DestroyMesh(c.handle);
    for (auto& [k, c] : textures_) backend_->Destroy(c.handle);
    for (auto& [k, c] : images_) backend_->Destroy(c.handle);
    for (auto& [k, c] : targets_) backend_->DestroyTarget(c.handle);
    meshes_.clear();
    textures_.clear();
    images_.clear();
    targets_.clear();
}

void RenderSystem::Add(Renderer* r) { AddOnce(renderers_, r); }
void RenderSystem::Remove(Renderer* r) { RemoveItem(renderers_, r); }
void RenderSystem::Add(Camera* c) { AddOnce(cameras_, c); }
void RenderSystem::Remove(Camera* c) { RemoveItem(cameras_, c); }
void RenderSystem::Add(Light* l) { AddOnce(lights_, l); }
void RenderSystem::Remove(Light* l) { RemoveItem(lights_, l); }
void RenderSystem::AddOverlay(Overlay* o) { AddOnce(overlays_, o); }
void RenderSystem::RemoveOverlay(Overlay* o) { RemoveItem(overlays_, o); }

// The clip stays as it was, like the matrix, so the caller sets the next clip itself. An empty
// layer makes no draw call.
void RenderSystem::FlushLayer(plat::Layer2D& layer) {
    if (!layer.indices.empty()) backend_->DrawLayer(layer);
    layer.vertices.clear();
    layer.indices.clear();
    layer.batches.clear();
}

// Handle 0 marks an entry with nothing made yet, which is also what the map gives for a new key.
// An entry at revision 3 whose asset now says 4 is updated once and then stores 4, so further
// calls in the frame only return the handle.
template <class Make, class Update, class Destroy>
std::uint32_t RenderSystem::Resolve(std::unordered_map<const void*, Cached>& cache, const void* key, const GpuToken* token,
                                    std::uint64_t revision, Make make, Update update, Destroy destroy) {
    Cached& c = cache[key];
    // An entry whose token differs belongs to a dead asset that had the same address.
    if (c.handle && token && c.alive.lock() != token->alive) {
        destroy(c.handle);
        // Resetting the whole entry brings the handle back to 0, so the code below makes a new
        // object instead of updating the old one.
        c = {};
    }
    if (!c.handle) {
        c.handle = make();
        if (token) c.alive = token->alive;
        c.revision = revision;
    } else if (c.revision != revision) {
        update(c.handle);
        c.revision = revision;
    }
    return c.handle;
}

plat::MeshHandle RenderSystem::MeshFor(const Mesh& mesh) {
    return Resolve(
        meshes_, &mesh, &mesh.gpuToken(), mesh.revision(), [&] { return backend_->CreateMesh(mesh.data()); },
        [&](std::uint32_t h) { backend_->UpdateMesh(h, mesh.data()); }, [&](std::uint32_t h) { backend_->DestroyMesh(h); });
}

plat::TextureHandle RenderSystem::TextureFor(const Texture& texture) {
    return Resolve(
        textures_, &texture, &texture.gpuToken(), texture.revision(), [&] { return backend_->CreateTexture(texture.image(), texture.smooth()); },
        [&](std::uint32_t h) { backend_->UpdateTexture(h, texture.image()); }, [&](std::uint32_t h) { backend_->Destroy(h); });
}

plat::TextureHandle RenderSystem::TextureFor(const RenderTexture& target) {
    // The revision is a constant 0, so the empty update is never called and a target is made once
    // for each living key.
    const std::uint32_t t = Resolve(
        targets_, &target, &target.gpuToken(), 0, [&] { return backend_->CreateTarget(target.width(), target.height()); },
        [](std::uint32_t) {}, [&](std::uint32_t h) { backend_->DestroyTarget(h); });
    // The caller gets the texture to sample from. The target's own handle stays in targets_, where
    // Render looks it up.
    return backend_->TargetTexture(t);
}

plat::TextureHandle RenderSystem::TextureForImage(const void* key, const plat::Image& image, std::uint64_t revision) {
    // With no token the entry cannot tell when its owner dies, which is why Forget exists.
    return Resolve(
        images_, key, nullptr, revision, [&] { return backend_->CreateTexture(image, true); },
        [&](std::uint32_t h) { backend_->UpdateTexture(h, image); }, [&](std::uint32_t h) { backend_->Destroy(h); });
}

void RenderSystem::Forget(const void* key) {
    auto it = images_.find(key);
    if (it == images_.end()) return;
    backend_->Destroy(it->second.handle);
    images_.erase(it);
}

void RenderSystem::SetGlobalFloat(const std::string& name, float value) {
    // Kept here as well, so that UseRenderer can hand it to a later backend.
    globals_[name] = value;
    backend_->SetGlobalFloat(name, value);
}

plat::Image RenderSystem::Capture() {
    if (backend_->isNull()) return plat::Image(Engine::Get().screenWidth(), Engine::Get().screenHeight());
    return backend_->ReadPixels();
}

// Walks each map with the iterator that erase returns, since the erased one can't be advanced.
void RenderSystem::Sweep() {
    auto sweep = [](auto& map, auto destroy) {
        for (auto it = map.begin(); it != map.end();) {
            if (it->second.alive.expired()) {
                destroy(it->second.handle);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    };
    // images_ is left out on purpose: its entries never get a token, so they would all look
    // expired and be destroyed at every sweep.
    sweep(meshes_, [this](std::uint32_t h) { backend_->DestroyMesh(h); });
    sweep(textures_, [this](std::uint32_t h) { backend_->Destroy(h); });
    sweep(targets_, [this](std::uint32_t h) { backend_->DestroyTarget(h); });
}

void RenderSystem::Render() {
    // Headless frames draw nothing; the game's own state never depends on drawing.
    if (backend_->isNull()) return;
    // At 60 frames a second this sweeps about every two seconds. If a dead asset's address is
    // reused before then, the token check in Resolve catches it.
    if (++framesSinceSweep_ >= 120) {
        framesSinceSweep_ = 0;
        Sweep();
    }
    Engine& engine = Engine::Get();
    const int width = engine.screenWidth(), height = engine.screenHeight();
    backend_->BeginFrame(width, height);

    std::vector<Camera*>& order = cameraOrder_;
    // The sort works on a copy, so cameras() keeps its own order.
    order.assign(cameras_.begin(), cameras_.end());
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
        // Cameras that draw into textures go first whatever their depth, so a texture camera at
        // depth 5 is done before a screen camera at depth 0 that may show its picture.
        if (static_cast<bool>(a->targetTexture) != static_cast<bool>(b->targetTexture)) return static_cast<bool>(a->targetTexture);
        return a->depth < b->depth;
    });

    plat::Light light;
    if (!lights_.empty()) {
        // Only the first registered light is used. With none, the defaults of plat::Light stand.
        const Light* l = lights_.front();
        light.direction = l->transform()->forward();
        light.color = glm::vec3(l->color) * l->intensity;
        light.ambient = glm::vec3(l->ambient);
    }

    // The list only grows, so passes keep their buffers between frames. Entries beyond the current
    // camera count are left over and not read.
    if (passes_.size() < order.size()) passes_.resize(order.size());
    RenderQueue queue(*this);
    for (std::size_t i = 0; i < order.size(); ++i) {
        Camera* cam = order[i];
        plat::CameraPass& pass = passes_[i];
        // Passes are reused, so a target left by another camera in an earlier frame has to be
        // cleared.
        pass.target = 0;
        if (cam->targetTexture) {
            // Called for its side effect: it makes sure targets_ has an entry, without which at()
            // on the next line would throw.
            TextureFor(*cam->targetTexture);
            pass.target = targets_.at(cam->targetTexture.get()).handle;
        }
        pass.viewport = {0, 0, cam->pixelWidth(), cam->pixelHeight()};
        pass.clear = cam->clear;
        pass.clearColor = cam->backgroundColor;
        pass.sky = static_cast<bool>(cam->skyMaterial);
        if (pass.sky) {
            pass.clearColor = cam->skyMaterial->color();
            pass.skyTop = cam->skyMaterial->GetColor("_TopColor");
        }
        pass.light = light;
        queue.Begin(*cam, pass);
        for (Renderer* r : renderers_) {
            // Layer 3 tests bit value 8. The & 31 keeps the shift within the 32 bits of the mask,
            // as a larger shift is undefined.
            if (cam->cullingMask & (1u << (r->gameObject()->layer() & 31))) r->Draw(queue, *cam);
        }
        queue.Finish();
        backend_->DrawPass(pass);
    }

    // Keys are read once: a canvas finds its order by walking up its parents.
    std::vector<OrderedOverlay>& overlays = overlayOrder_;
    overlays.clear();
    // The flag is negated because false sorts before true, which puts overlays in the world first.
    for (Overlay* o : overlays_) overlays.push_back({!o->inWorld(), o->sortingOrder(), o});
    std::stable_sort(overlays.begin(), overlays.end(), [](const OrderedOverlay& a, const OrderedOverlay& b) {
        // The flag is compared before the order, so a world overlay with order 10 still draws
        // before a screen overlay with order 0.
        return std::tie(a.onScreen, a.order) < std::tie(b.onScreen, b.order);
    });
    for (const OrderedOverlay& ordered : overlays) {
        Overlay* o = ordered.overlay;
        // One layer serves all overlays in turn, so whatever the last one left, clip and matrix
        // included, must be reset here.
        layer_.vertices.clear();
        layer_.indices.clear();
        layer_.batches.clear();
        layer_.clip = {0, 0, 0, 0};
        layer_.matrix = glm::mat4(1.0f);
        o->BuildLayer(*this, layer_);
        backend_->DrawLayer(layer_);
    }
    backend_->EndFrame();
}

}  // namespace eng
