#pragma once
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/RenderSystem.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace eng {

class Camera;
class Graphic;
class RectTransform;

// The root of a GUI tree that draws as one 2D layer over the 3D view. A root canvas covers the
// screen: its rectangle is the screen divided by its scale (a CanvasScaler on the same object,
// else scaleFactor), so layouts are authored in canvas units. Overlay canvases sit in pixel
// space (world = screen pixels); camera canvases stand planeDistance in front of worldCamera and
// fill its view, so world points meet them through that camera. Both draw the same picture.
//
// A world canvas keeps its own transform and authored rectangle (in world units through its
// object's scale, say a 200 x 60 rect at scale 0.01); its graphics are seen through worldCamera
// (else the main camera), so they shrink with distance and turn with their object. They draw in
// the overlay pass, under every screen canvas, with no depth test against the 3D view; a canvas
// wholly outside the camera's view is skipped, as are triangles reaching behind its near plane.
// RectMask2D does not clip inside world canvases, and CanvasScaler does not apply: scaleFactor
// is the pixel density their texts are laid out at.
//
// Canvases draw in rising sorting order (equal orders in the order they were enabled), and the
// graphics of one canvas in hierarchy order: parents before children, siblings in order. A
// nested canvas with overrideSorting draws on its own with its own order; without it, its
// graphics draw with its parent canvas's. Disabling a nested canvas hides what is below it.
// An object holds one canvas: a second one is logged and draws nothing.
class Canvas : public Component, public Overlay {
public:
    enum class RenderMode : std::uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    // A graphic as this canvas draws it: its rectangle, the nearest canvas above it (whose
    // raycaster hits it), its clip rectangle (index into clips(), -1 for none) and its matrix
    // into canvas space (into world space on a world canvas).
    struct Entry {
        Graphic* graphic = nullptr;
        RectTransform* rect = nullptr;
        Canvas* canvas = nullptr;
        int clip = -1;
        glm::mat4 toCanvas{1.0f};
    };

    // The layer GUI objects are on; panel templates put their nodes there.
    static constexpr int kUILayer = 5;

    Canvas() = default;
    Canvas(const Canvas& other);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;

    bool overrideSorting() const { return overrideSorting_; }
    void set_overrideSorting(bool on) { overrideSorting_ = on; }
    int sortingOrder() const override;
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    // Pixels per canvas unit: the root canvas's, from its CanvasScaler if it has one (not on a
    // world canvas, where it is the density texts are laid out at).
    float scaleFactor() const;
    void set_scaleFactor(float scale);

    bool isRootCanvas() const;
    const Canvas* rootCanvas() const;
    Canvas* rootCanvas();
    // The canvas that draws this one's graphics: itself when it is a root or overrides sorting.
    const Canvas* drawingCanvas() const;
    Canvas* drawingCanvas();
    // Whether the root canvas lives in the 3D world.
    bool isWorldSpace() const { return rootCanvas()->renderMode == RenderMode::WorldSpace; }
    bool inWorld() const override { return isWorldSpace(); }
    // The camera screen points meet this canvas through; null for overlays. A world canvas's
    // is worldCamera while it is enabled, else the main camera.
    const Camera* eventCamera() const;

    // Puts the root canvas where the screen and its camera now want it (drawing and raycasts do
    // this themselves; call it before converting points when neither has run since a change).
    void UpdatePlacement() { rootCanvas()->PlaceRoot(); }

    // Between screen pixels (origin bottom left) and the root canvas's own space (screen
    // canvases only).
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 point) const;

    // The graphics this canvas draws, back to front, gathered afresh (nothing is laid out).
    const std::vector<Entry>& CollectGraphics();
    // Clip rectangles in canvas space.
    const std::vector<Rect>& clips() const { return clips_; }

    void BuildLayer(RenderSystem& system, plat::Layer2D& layer) override;
    void OnInstantiated(const CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Where the root canvas was last put, to move it only when something changed.
    struct Placement {
        glm::vec2 screen{0.0f};
        float scale = 0.0f;
        const Camera* camera = nullptr;
        glm::vec3 cameraPosition{0.0f};
        glm::quat cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
        float fieldOfView = 0.0f;
        float planeDistance = 0.0f;
        friend bool operator==(const Placement&, const Placement&) = default;
    };

    RectTransform* rectTransform() const;
    void PlaceRoot();
    void BuildWorldLayer(RenderSystem& system, plat::Layer2D& layer);
    void Visit(Transform* t, Canvas* nearest, int clip, const glm::mat4& worldToCanvas, bool start);
    int PushClip(const RectTransform& rt, int parentClip, const glm::mat4& worldToCanvas);
    glm::ivec4 ClipPixels(const Rect& clip) const;

    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    Placement placed_;
    bool warnedClip_ = false;
    std::vector<Entry> entries_;
    std::vector<Rect> clips_;
    std::vector<float> depths_;  // per vertex of a world layer, kept for its capacity
};

}  // namespace eng
