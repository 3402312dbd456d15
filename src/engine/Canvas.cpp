/*
 * Gathers the graphics below a canvas and turns their meshes into triangles of one 2D layer.
 * BuildLayer drives a draw: CollectGraphics places the root, then walks the tree, filling entries_
 * in drawing order and clips_ with the mask rectangles those entries index. The meshes are then
 * carried into canvas space for a screen canvas, or projected to pixels through the camera for a
 * world one. Scale, camera and placement come from the root canvas, while sorting comes from the
 * canvas that does the drawing. Both lists are rebuilt by each collection, so references into them
 * last only until the next.
 */
#include "engine/Canvas.h"

#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GuiSystem.h"
#include "engine/Log.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace eng {
namespace {

glm::vec2 ScreenSize() {
    const Engine& e = Engine::Get();
    return {static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())};
}

// The next live canvas above t (not t's own).
Canvas* CanvasAbove(const Transform* t) {
    // The walk passes over canvases that are not live, so a nested canvas below a disabled one
    // finds the next live one higher up, or counts as a root.
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        if (const auto* rt = dynamic_cast<const RectTransform*>(p); rt && rt->canvas() && rt->canvas()->isActiveAndEnabled())
            return rt->canvas();
    }
    return nullptr;
}

// Appends a graphic's geometry sampling texture: place(in, out, index) puts each vertex, and
// only triangles keep(a, b, c) accepts (by vertex index in the mesh) are drawn.
template <class Place, class Keep>
void AppendMesh(plat::Layer2D& layer, const plat::Layer2D& mesh, plat::TextureHandle texture, Place place, Keep keep) {
    // Mesh indices count from the mesh's own first vertex, so they are shifted by what the layer
    // already holds: with 8 vertices present, index 2 becomes 10.
    const auto base = static_cast<std::uint32_t>(layer.vertices.size());
    layer.vertices.resize(base + mesh.vertices.size());
    // Taken after the resize, which may move the storage.
    plat::Vertex2D* out = layer.vertices.data() + base;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) place(mesh.vertices[i], out[i], i);
    for (const plat::Batch2D& b : mesh.batches) {
        const std::size_t at = layer.indices.size();
        // Room for the whole batch is made first and trimmed to the kept triangles afterwards, so
        // the layer's indices stay free of gaps and a merged batch remains one continuous range.
        layer.indices.resize(at + b.indexCount);
        std::uint32_t* idx = layer.indices.data() + at;
        std::uint32_t kept = 0;
        // The bound drops an incomplete triangle at the end: 7 indices give two triangles.
        for (std::uint32_t i = 0; i + 2 < b.indexCount; i += 3) {
            const std::uint32_t* tri = mesh.indices.data() + b.firstIndex + i;
            if (!keep(tri[0], tri[1], tri[2])) continue;
            idx[kept] = tri[0] + base;
            idx[kept + 1] = tri[1] + base;
            idx[kept + 2] = tri[2] + base;
            kept += 3;
        }
        layer.indices.resize(at + kept);
        if (kept == 0) continue;
        // Triangles join the last batch when texture and shine agree. Only the last one is
        // considered, since joining an earlier batch would change the drawing order.
        if (layer.batches.empty() || layer.batches.back().texture != texture || layer.batches.back().shine != b.shine) {
            plat::Batch2D nb;
            nb.texture = texture;
            nb.shine = b.shine;
            nb.firstIndex = static_cast<std::uint32_t>(at);
            layer.batches.push_back(nb);
        }
        layer.batches.back().indexCount += kept;
    }
}

// A graphic's geometry carried into canvas space by its flat matrix.
void Append(plat::Layer2D& layer, const plat::Layer2D& mesh, const glm::mat4& m, plat::TextureHandle texture) {
    AppendMesh(
        layer, mesh, texture,
        [&m](const plat::Vertex2D& v, plat::Vertex2D& out, std::size_t) {
            out = v;
            // The vertices lie at z = 0 and the matrix is affine, so the z column and the divide
            // by w can be left out.
            out.position = {m[0][0] * v.position.x + m[1][0] * v.position.y + m[3][0], m[0][1] * v.position.x + m[1][1] * v.position.y + m[3][1]};
        },
        [](std::uint32_t, std::uint32_t, std::uint32_t) { return true; });
}

}  // namespace

// Only settings are copied. The gathered lists, the last placement and the warning flag start
// fresh, so a copy works out its own placement.
Canvas::Canvas(const Canvas& other)
    : Component(other),
      Overlay(other),
      renderMode(other.renderMode),
      worldCamera(other.worldCamera),
      planeDistance(other.planeDistance),
      overrideSorting_(other.overrideSorting_),
      sortingOrder_(other.sortingOrder_),
      scaleFactor_(other.scaleFactor_) {}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::Awake() {
    // The first canvas to wake claims the rectangle. A later one leaves that claim alone, and
    // OnEnable then turns it away because canvas_ is not itself.
    if (RectTransform* rt = rectTransform(); rt && rt->canvas_ && rt->canvas_ != this) {
        Log::Error("GUI: '{}' already has a canvas; the second one draws nothing", gameObject()->name());
    } else if (rt) {
        rt->canvas_ = this;
    } else {
        Log::Error("GUI: the canvas on '{}' needs a RectTransform; it draws nothing", gameObject()->name());
    }
}

void Canvas::OnDestroy() {
    // Only the canvas holding the claim gives it up, so destroying a rejected second one leaves
    // the first working.
    if (RectTransform* rt = rectTransform(); rt && rt->canvas_ == this) rt->canvas_ = nullptr;
}

void Canvas::OnEnable() {
    // Only the canvas its rectangle knows draws: a second one would draw the tree again.
    if (const RectTransform* rt = rectTransform(); !rt || rt->canvas_ != this) return;
    Engine::Get().Service<RenderSystem>().AddOverlay(this);
    GuiSystem::Get().Add(this);
    PlaceRoot();
}

void Canvas::OnDisable() {
    Engine::Get().Service<RenderSystem>().RemoveOverlay(this);
    GuiSystem::Get().Remove(this);
}

// The copy constructor carried over the source's camera reference; here it is replaced by what the
// clone map gives for it.
void Canvas::OnInstantiated(const CloneMap& map) { worldCamera = map.Map(worldCamera.get()); }

// A nested canvas that does not override sorting reports the order of the canvas drawing it: with
// its own order 5 under a root of order 2, it returns 2.
int Canvas::sortingOrder() const { return drawingCanvas()->sortingOrder_; }

bool Canvas::isRootCanvas() const { return !CanvasAbove(transform()); }

const Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* up = CanvasAbove(c->transform())) c = up;
    return c;
}

Canvas* Canvas::rootCanvas() { return const_cast<Canvas*>(static_cast<const Canvas*>(this)->rootCanvas()); }

const Canvas* Canvas::drawingCanvas() const {
    const Canvas* c = this;
    // Climbs until a canvas overrides sorting or has no live canvas above it.
    while (!c->overrideSorting_) {
        const Canvas* up = CanvasAbove(c->transform());
        if (!up) break;
        c = up;
    }
    return c;
}

Canvas* Canvas::drawingCanvas() { return const_cast<Canvas*>(static_cast<const Canvas*>(this)->drawingCanvas()); }

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // Returns before the scaler is looked up, so a CanvasScaler on a world canvas has no effect.
    if (root->renderMode == RenderMode::WorldSpace) return root->scaleFactor_;
    if (const auto* scaler = root->gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ScaleFor(ScreenSize());
    return root->scaleFactor_;
}

// Zero, negative and NaN values all fail the comparison and become 1e-4, which keeps divisions by
// the scale finite.
void Canvas::set_scaleFactor(float scale) { scaleFactor_ = scale > 1e-4f ? scale : 1e-4f; }

// A camera canvas whose camera is missing or not live gets null, and PlaceRoot then lays it out
// like an overlay. Only world canvases fall back to the main camera.
const Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    const Camera* cam = root->worldCamera.get();
    if (cam && cam->isActiveAndEnabled()) return cam;
    return root->renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

// Canvas space has its origin at the screen centre: on a 1080 x 2340 screen at scale 2, pixel
// (1080, 2340) becomes (270, 585).
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const { return (screen - ScreenSize() * 0.5f) / scaleFactor(); }

glm::vec2 Canvas::CanvasToScreen(glm::vec2 point) const { return point * scaleFactor() + ScreenSize() * 0.5f; }

void Canvas::PlaceRoot() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    if (renderMode == RenderMode::WorldSpace) {
        placed_ = {};  // nothing places it; a later screen mode places it afresh
        return;
    }
    Placement want;
    want.screen = ScreenSize();
    want.scale = scaleFactor();
    want.camera = eventCamera();
    // Without a camera these fields keep their defaults, so changing planeDistance on an overlay
    // does not cause a new placement.
    if (want.camera) {
        const Transform* ct = want.camera->transform();
        want.cameraPosition = ct->position();
        want.cameraRotation = ct->rotation();
        want.fieldOfView = want.camera->fieldOfView;
        want.planeDistance = planeDistance;
    }
    // Compares inputs, not the rectangle itself: a change made to the transform from elsewhere
    // stays until one of these values differs.
    if (want == placed_) return;

    rt->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rt->set_pivot(glm::vec2(0.5f));
    // The size is in canvas units: 1080 x 2340 pixels at scale 0.5 make a rectangle of 2160 x
    // 4680.
    rt->set_sizeDelta(want.screen / want.scale);
    // Camera canvases fill the view at planeDistance; overlays sit in pixel space.
    const bool camera = want.camera != nullptr;
    // The view is 2 * distance * tan(fov / 2) high; divided by the screen height this gives world
    // units per pixel, and times the scale, per canvas unit. At distance 100, a 90 degree view,
    // 2000 pixels and scale 1, that is 200 / 2000 = 0.1.
    const float worldPerUnit =
        camera ? 2.0f * planeDistance * std::tan(glm::radians(want.fieldOfView) * 0.5f) * want.scale / want.screen.y : want.scale;
    rt->set_position(camera ? want.cameraPosition + want.cameraRotation * glm::vec3(0, 0, planeDistance) : glm::vec3(want.screen * 0.5f, 0.0f));
    rt->set_rotation(camera ? want.cameraRotation : glm::quat(1, 0, 0, 0));
    // The parent's scale is divided out so the world scale comes out as wanted: 0.1 under a parent
    // of scale 2 needs a local 0.05. The lower bound avoids dividing by zero.
    const glm::vec3 parentScale = rt->parent() ? rt->parent()->lossyScale() : glm::vec3(1.0f);
    rt->set_localScale(glm::vec3(worldPerUnit) / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)));
    // A camera kept inside its canvas is put back, so the two do not chase each other.
    if (camera) {
        Transform* ct = want.camera->transform();
        if (ct->IsChildOf(rt)) {
            ct->set_position(want.cameraPosition);
            ct->set_rotation(want.cameraRotation);
        }
    }
    placed_ = want;
}

const std::vector<Canvas::Entry>& Canvas::CollectGraphics() {
    // Cleared before the checks, so a canvas that is not live returns an empty list instead of the
    // last one.
    entries_.clear();
    clips_.clear();
    if (!isActiveAndEnabled() || !rectTransform()) return entries_;
    Canvas* root = rootCanvas();
    // Must come before any matrix is read, because it may move the root and everything below it.
    root->PlaceRoot();
    // Nested canvases are also measured in the root's space, so one scale and one screen
    // conversion serve the whole tree. For a world canvas the identity leaves the matrices in
    // world space.
    const glm::mat4 worldToCanvas = root->renderMode == RenderMode::WorldSpace ? glm::mat4(1.0f) : root->transform()->worldToLocalMatrix();
    Visit(transform(), this, -1, worldToCanvas, true);
    return entries_;
}

// Depth first, with an object's graphic added before its children, which gives the back to front
// order. The nearest canvas and clip are passed by value, so what one branch sets does not reach
// its siblings. start is true only for the collecting canvas, whose own overrideSorting must not
// end the walk.
void Canvas::Visit(Transform* t, Canvas* nearest, int clip, const glm::mat4& worldToCanvas, bool start) {
    if (!t->gameObject()->activeInHierarchy()) return;
    if (auto* rt = dynamic_cast<RectTransform*>(t)) {
        if (Canvas* c = rt->canvas_; c && !start) {
            // A disabled canvas hides its tree; an overriding one draws it itself.
            if (!c->enabled() || c->overrideSorting_) return;
            nearest = c;
        }
        // Done before the graphic is added, so a mask also clips the graphic on its own object.
        if (rt->mask_ && rt->mask_->isActiveAndEnabled()) clip = PushClip(*rt, clip, worldToCanvas);
        if (Graphic* g = rt->graphic_; g && g->isActiveAndEnabled())
            entries_.push_back({g, rt, nearest, clip, worldToCanvas * rt->localToWorldMatrix()});
    }
    for (Transform* child : t->children()) Visit(child, nearest, clip, worldToCanvas, false);
}

// The clip is the upright box around the transformed corners, so a 100 x 100 mask turned 45
// degrees clips to about 141 x 141.
int Canvas::PushClip(const RectTransform& rt, int parentClip, const glm::mat4& worldToCanvas) {
    const glm::mat4 m = worldToCanvas * rt.localToWorldMatrix();
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& c : rt.GetLocalCorners()) {
        const glm::vec2 p(m * glm::vec4(c, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Rect r = Rect::MinMax(lo, hi);
    // The parent's rectangle is already cut by those above it, so a single index carries the
    // effect of all enclosing masks.
    if (parentClip >= 0) r = r.Intersect(clips_[static_cast<std::size_t>(parentClip)]);
    clips_.push_back(r);
    return static_cast<int>(clips_.size()) - 1;
}

glm::ivec4 Canvas::ClipPixels(const Rect& clip) const {
    // Rounds outwards so partly covered pixels stay in: 10.2 to 20.1 becomes start 10 and width
    // 11.
    const glm::vec2 lo = glm::floor(CanvasToScreen(clip.min())), hi = glm::ceil(CanvasToScreen(clip.max()));
    return {static_cast<int>(lo.x), static_cast<int>(lo.y), static_cast<int>(hi.x - lo.x), static_cast<int>(hi.y - lo.y)};
}

void Canvas::BuildLayer(RenderSystem& system, plat::Layer2D& layer) {
    if (drawingCanvas() != this) return;  // its parent canvas draws it
    CollectGraphics();
    const float scale = scaleFactor();
    // Texts lay out first: one may grow the glyph atlas, which changes the uv of those before it.
    for (const Entry& e : entries_) e.graphic->Mesh(e.rect->rect(), scale);
    if (isWorldSpace()) {
        BuildWorldLayer(system, layer);
        return;
    }
    const glm::vec2 screen = ScreenSize();
    // Read from the right: scale canvas units to pixels, move the origin from the screen centre to
    // the corner, then project. This agrees with CanvasToScreen.
    layer.matrix = glm::ortho(0.0f, screen.x, 0.0f, screen.y) * glm::translate(glm::mat4(1.0f), glm::vec3(screen * 0.5f, 0.0f)) *
                   glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f));
    int clip = -1;
    for (const Entry& e : entries_) {
        // What is gathered so far must be flushed before layer.clip changes, or it would be drawn
        // with the new rectangle.
        if (e.clip != clip) {
            // Each clip rectangle needs a layer of its own.
            system.FlushLayer(layer);
            clip = e.clip;
            layer.clip = clip < 0 ? glm::ivec4(0) : ClipPixels(clips_[static_cast<std::size_t>(clip)]);
        }
        // A zero rectangle also stands for no clip, so clip >= 0 is tested first; an empty
        // intersection has to skip the graphic.
        if (clip >= 0 && (layer.clip.z <= 0 || layer.clip.w <= 0)) continue;  // clipped away entirely
        const plat::Layer2D& mesh = e.graphic->Mesh(e.rect->rect(), scale);
        if (mesh.indices.empty()) continue;
        Append(layer, mesh, e.toCanvas, e.graphic->ResolveTexture(system));
    }
}

void Canvas::BuildWorldLayer(RenderSystem& system, plat::Layer2D& layer) {
    const Camera* cam = eventCamera();
    if (!cam || entries_.empty()) return;
    const float scale = scaleFactor();
    // The box around what the graphics built, in world space, against the camera's view.
    glm::vec3 lo(INFINITY), hi(-INFINITY);
    for (const Entry& e : entries_) {
        const plat::Layer2D& mesh = e.graphic->Mesh(e.rect->rect(), scale);
        if (mesh.indices.empty()) continue;
        glm::vec2 mlo(INFINITY), mhi(-INFINITY);
        for (const plat::Vertex2D& v : mesh.vertices) {
            mlo = glm::min(mlo, v.position);
            mhi = glm::max(mhi, v.position);
        }
        // The matrix is affine, so the four corners of the flat box bound every transformed
        // vertex.
        for (const glm::vec2 c : {mlo, mhi, glm::vec2(mlo.x, mhi.y), glm::vec2(mhi.x, mlo.y)}) {
            const glm::vec3 p(e.toCanvas * glm::vec4(c, 0.0f, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    // The bounds start inverted, and stay so when no mesh had any indices.
    if (lo.x > hi.x) return;  // nothing to draw
    const glm::mat4 viewProjection = cam->projectionMatrix() * cam->worldToCameraMatrix();
    if (!Camera::TestPlanesAABB(Camera::FrustumPlanes(viewProjection), (lo + hi) * 0.5f, hi - lo)) return;

    const glm::vec2 screen = ScreenSize();
    // Vertices are stored as screen pixels already, so unlike the screen path this matrix holds no
    // canvas scale or offset.
    layer.matrix = glm::ortho(0.0f, screen.x, 0.0f, screen.y);
    const float nearPlane = cam->nearClipPlane;
    for (const Entry& e : entries_) {
        if (e.clip >= 0 && !warnedClip_) {
            warnedClip_ = true;
            Log::Warning("GUI: masks do not clip inside the world canvas '{}'", gameObject()->name());
        }
        const plat::Layer2D& mesh = e.graphic->Mesh(e.rect->rect(), scale);
        if (mesh.indices.empty()) continue;
        // Canvas space to clip space in one matrix; w is the distance in front of the camera.
        const glm::mat4 m = viewProjection * e.toCanvas;
        // Indexed by mesh vertex, as the keep test is. AppendMesh places all vertices before it
        // tests a triangle, so the depths are filled by then.
        depths_.resize(mesh.vertices.size());
        AppendMesh(
            layer, mesh, e.graphic->ResolveTexture(system),
            [&](const plat::Vertex2D& v, plat::Vertex2D& out, std::size_t i) {
                const glm::vec4 clip = m[0] * v.position.x + m[1] * v.position.y + m[3];
                // Avoids dividing by zero or a negative w. A position made this way is not a true
                // projection; with a near plane above 1e-6, the test below drops the triangles
                // that use it.
                const float w = clip.w > 1e-6f ? clip.w : 1e-6f;
                out = v;
                // Maps -1..1 to pixels: 0.5 across a 1080 wide screen gives 0.75 * 1080 = 810.
                out.position = (glm::vec2(clip) / w * 0.5f + 0.5f) * screen;
                depths_[i] = clip.w;
            },
            [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
                // One vertex nearer than the near plane drops the whole triangle; it is not cut at
                // the plane.
                return depths_[a] >= nearPlane && depths_[b] >= nearPlane && depths_[c] >= nearPlane;
            });
    }
}

}  // namespace eng
