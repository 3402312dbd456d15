#include "GuiFixture.h"
#include "RecordingRenderer.h"

#include "engine/Camera.h"
#include "engine/RectMask2D.h"
#include "engine/Text.h"

#include <algorithm>
#include <cmath>

namespace {

using eng::Color;

// 1080 x 2340 pixels seen by a camera at the origin looking along +z with a 60 degree view: at
// distance d one world unit spans 1170 / (d tan 30) pixels, 202.65 at 10.
constexpr float kPixelsPerUnitAt10 = 202.65f;

class GuiWorldSpaceTest : public GuiTest {
public:
    void SetUp() override {
        GuiTest::SetUp();
        engine->Service<eng::RenderSystem>().UseRenderer(std::make_unique<RecordingRenderer>(log));
        eng::GameObject* go = eng::GameObject::Create("Main Camera");
        go->set_tag("MainCamera");
        camera = go->AddComponent<eng::Camera>();
    }
    // A world canvas of size canvas units at 0.01 world units each.
    static eng::Canvas* WorldCanvas(glm::vec3 at, glm::vec2 size, glm::vec3 euler = glm::vec3(0.0f)) {
        auto* rt = eng::RectTransform::Create("World");
        // Placed once it is a world canvas: a new canvas covers the screen.
        auto* c = rt->gameObject()->AddComponent<eng::Canvas>();
        c->renderMode = eng::Canvas::RenderMode::WorldSpace;
        rt->set_sizeDelta(size);
        rt->set_position(at);
        rt->set_localEulerAngles(euler);
        rt->set_localScale(glm::vec3(0.01f));
        return c;
    }
    // A layer's drawn vertices in pixels of a 1080 x 2340 screen, and the layers that drew anything.
    std::vector<glm::vec2> Drawn(const plat::Layer2D& layer) const {
        std::vector<glm::vec2> out;
        for (std::uint32_t i : layer.indices) {
            const glm::vec4 p = layer.matrix * glm::vec4(layer.vertices[i].position, 0, 1);
            out.push_back({(p.x * 0.5f + 0.5f) * 1080.0f, (p.y * 0.5f + 0.5f) * 2340.0f});
        }
        return out;
    }
    std::vector<const plat::Layer2D*> Nonempty() const {
        std::vector<const plat::Layer2D*> out;
        for (const plat::Layer2D& l : log.layers)
            if (!l.indices.empty()) out.push_back(&l);
        return out;
    }
    static glm::vec4 Bounds(const std::vector<glm::vec2>& points) {
        glm::vec2 lo(INFINITY), hi(-INFINITY);
        for (glm::vec2 p : points) lo = glm::min(lo, p), hi = glm::max(hi, p);
        return {lo, hi};
    }
    glm::vec2 Pixel(const plat::Layer2D& layer, std::size_t vertex) const {
        const glm::vec4 p = layer.matrix * glm::vec4(layer.vertices[vertex].position, 0, 1);
        return {(p.x * 0.5f + 0.5f) * 1080.0f, (p.y * 0.5f + 0.5f) * 2340.0f};
    }

    RecordingRenderer::Log log;
    eng::Camera* camera = nullptr;
};

TEST_F(GuiWorldSpaceTest, AnImageProjectsThroughTheCameraAndTurnsWithItsObject) {
    const float k = kPixelsPerUnitAt10;
    struct Case {
        const char* name;
        glm::vec3 at, euler;
        glm::vec2 size;
        glm::vec4 bounds;     // min x, min y, max x, max y in pixels
        glm::vec2 firstCorner;  // where the rectangle's own bottom-left corner lands
    };
    const Case cases[] = {
        {"2 x 2 at 10", {0, 0, 10}, {0, 0, 0}, {200, 200}, {540 - k, 1170 - k, 540 + k, 1170 + k}, {540 - k, 1170 - k}},
        {"twice as far, half the size", {0, 0, 20}, {0, 0, 0}, {200, 200}, {540 - k / 2, 1170 - k / 2, 540 + k / 2, 1170 + k / 2}, {540 - k / 2, 1170 - k / 2}},
        {"off the axis", {1, 2, 10}, {0, 0, 0}, {200, 200}, {540, 1170 + k, 540 + 2 * k, 1170 + 3 * k}, {540, 1170 + k}},
        // Turned a quarter about the view axis: the 4 x 2 rectangle stands 2 x 4, its bottom-left
        // corner (-2, -1) now at (1, -2).
        {"turned", {0, 0, 10}, {0, 0, 90}, {400, 200}, {540 - k, 1170 - 2 * k, 540 + k, 1170 + 2 * k}, {540 + k, 1170 - 2 * k}},
    };
    for (const Case& c : cases) {
        eng::Canvas* world = WorldCanvas(c.at, c.size, c.euler);
        ImageBox("Image", root(world), {0, 0}, c.size);
        Frames(1);
        const auto layers = Nonempty();
        ASSERT_EQ(layers.size(), 1u) << c.name;
        const glm::vec4 b = Bounds(Drawn(*layers[0]));
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], c.bounds[i], 0.05f) << c.name << " bound " << i;
        EXPECT_NEAR(Pixel(*layers[0], 0).x, c.firstCorner.x, 0.05f) << c.name;
        EXPECT_NEAR(Pixel(*layers[0], 0).y, c.firstCorner.y, 0.05f) << c.name;
        eng::GameObject::Destroy(world->gameObject());
        Frames(1);
    }
}

TEST_F(GuiWorldSpaceTest, NothingIsDrawnBehindTheCameraOrOutsideItsView) {
    struct Case {
        const char* name;
        glm::vec3 at;
        bool drawn;
    };
    const Case cases[] = {
        {"in view", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"far to the side", {30, 0, 10}, false},
        {"beyond the far plane", {0, 0, 1200}, false},
    };
    for (const Case& c : cases) {
        eng::Canvas* world = WorldCanvas(c.at, {200, 200});
        ImageBox("Image", root(world), {0, 0}, {200, 200});
        Frames(1);
        EXPECT_EQ(Nonempty().size(), c.drawn ? 1u : 0u) << c.name;
        eng::GameObject::Destroy(world->gameObject());
        Frames(1);
    }

    // A canvas reaching past the camera: only triangles wholly in front of the near plane draw.
    eng::Canvas* world = WorldCanvas({0, 0, 0}, {200, 200});
    ImageBox("Behind", root(world), {0, 0}, {100, 100})->transform()->set_localPosition({0, 0, -500});
    ImageBox("Ahead", root(world), {0, 0}, {100, 100}, Color(1, 0, 0, 1))->transform()->set_localPosition({0, 0, 500});
    // Edge on, from half a unit behind the camera to half a unit ahead.
    ImageBox("Across", root(world), {0, 0}, {100, 100}, Color(0, 1, 0, 1))->transform()->set_localEulerAngles({0, 90, 0});
    Frames(1);
    const auto layers = Nonempty();
    ASSERT_EQ(layers.size(), 1u);
    std::vector<plat::Rgba8> colours;
    for (std::uint32_t i : layers[0]->indices) colours.push_back(layers[0]->vertices[i].color);
    EXPECT_EQ(colours, std::vector<plat::Rgba8>(6, plat::Rgba8{255, 0, 0, 255})) << "the quad ahead only";
}

TEST_F(GuiWorldSpaceTest, TextGlyphsShrinkWithDistanceAndLayOutAtTheCanvasDensity) {
    // The scaler would lay texts out at half size on this screen; it does not apply here.
    engine->SetScreenSize(540, 1170);
    std::vector<float> widths;
    for (float z : {10.0f, 20.0f}) {
        eng::Canvas* world = WorldCanvas({0, 0, z}, {200, 60});
        world->gameObject()->AddComponent<eng::CanvasScaler>();
        world->set_scaleFactor(2.0f);
        auto* text = Box("Text", root(world), {0, 0}, {200, 60})->gameObject()->AddComponent<eng::Text>();
        text->set_text("88");
        text->set_alignment(eng::TextAnchor::MiddleCenter);
        Frames(1);
        EXPECT_EQ(world->scaleFactor(), 2.0f);
        // Centred in its box of 200 x 2 pixels.
        const auto& quads = text->layout().quads;
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_NEAR((quads[0].x0 + quads[1].x1) / 2, 200.0f, 3.0f) << "laid out at twice its size";
        const auto layers = Nonempty();
        ASSERT_EQ(layers.size(), 1u);
        EXPECT_EQ(layers[0]->indices.size(), 12u) << "two glyphs";
        EXPECT_NE(layers[0]->batches.at(0).texture, 0u) << "from the glyph atlas";
        // Drawn() maps to 1080 x 2340; halve it for this screen.
        const glm::vec4 b = Bounds(Drawn(*layers[0])) * 0.5f;
        EXPECT_NEAR((b.x + b.z) / 2, 270.0f, 1.5f) << "centred";
        EXPECT_NEAR((b.y + b.w) / 2, 585.0f, 6.0f);
        EXPECT_LT(b.z - b.x, 2.0f * 0.5f * kPixelsPerUnitAt10 * 10.0f / z) << "inside its 2 unit box";
        widths.push_back(b.z - b.x);
        eng::GameObject::Destroy(world->gameObject());
        Frames(1);
    }
    EXPECT_NEAR(widths[1], widths[0] / 2, 0.05f);
}

TEST_F(GuiWorldSpaceTest, WorldCanvasesDrawUnderScreenCanvasesInTheirOwnOrder) {
    ImageBox("Hud", root(canvas), {0, 0}, {10, 10}, Color(0, 0, 1, 1));
    eng::Canvas* high = WorldCanvas({0, 0, 10}, {100, 100});
    high->set_sortingOrder(50);
    ImageBox("High", root(high), {0, 0}, {100, 100}, Color(1, 0, 0, 1));
    eng::Canvas* low = WorldCanvas({0, 0, 12}, {100, 100});
    ImageBox("Low", root(low), {0, 0}, {100, 100}, Color(0, 1, 0, 1));
    // worldCamera, when set, is the one the canvas is seen through.
    auto* other = eng::GameObject::Create("Other")->AddComponent<eng::Camera>();
    other->transform()->set_position({0, 0, 2});
    low->worldCamera = other;
    Frames(1);
    const auto layers = Nonempty();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0]->vertices[0].color, (plat::Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(layers[1]->vertices[0].color, (plat::Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(layers[2]->vertices[0].color, (plat::Rgba8{0, 0, 255, 255}));
    // 1 unit at distance 10 through the other camera, against 10 / 12 of it through the main.
    EXPECT_NEAR(Bounds(Drawn(*layers[0])).z - 540.0f, kPixelsPerUnitAt10 / 2, 0.05f);
}

TEST_F(GuiWorldSpaceTest, MasksDoNotClipInsideAWorldCanvasAndSaySoOnce) {
    eng::Canvas* world = WorldCanvas({0, 0, 10}, {200, 200});
    eng::RectTransform* view = Box("View", root(world), {0, 0}, {50, 50});
    view->gameObject()->AddComponent<eng::RectMask2D>();
    ImageBox("Inside", view, {0, 0}, {200, 200});
    Frames(3);
    const auto layers = Nonempty();
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0]->clip, glm::ivec4(0));
    EXPECT_NEAR(Bounds(Drawn(*layers[0])).z, 540.0f + kPixelsPerUnitAt10, 0.05f) << "drawn whole";
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(), [](const std::string& l) { return l.find("do not clip") != std::string::npos; }), 1);
}

TEST_F(GuiWorldSpaceTest, APointerRayHitsWorldGraphicsUnlessAScreenGraphicIsInFront) {
    eng::Canvas* world = WorldCanvas({0, 0, 10}, {200, 200}, {0, 30, 0});
    world->gameObject()->AddComponent<eng::GraphicRaycaster>();
    int clicks = 0, hudClicks = 0;
    CountingButton("Button", root(world), {50, 0}, {100, 100}, clicks);  // right half, turned away 30 degrees
    // The button's centre: 0.5 along the turned x axis.
    const glm::vec3 centre = world->transform()->TransformPoint({50, 0, 0});
    const glm::vec2 at(camera->WorldToScreenPoint(centre));
    Tap(at);
    EXPECT_EQ(clicks, 1);
    Tap(at - glm::vec2(0.8f * kPixelsPerUnitAt10, 0));  // the canvas's left half holds nothing
    EXPECT_EQ(clicks, 1);

    // A graphic turned away from the camera is not hit.
    world->transform()->set_localEulerAngles({0, 180, 0});
    Tap(glm::vec2(camera->WorldToScreenPoint(world->transform()->TransformPoint({50, 0, 0}))));
    EXPECT_EQ(clicks, 1);
    world->transform()->set_localEulerAngles({0, 0, 0});

    const glm::vec2 front(camera->WorldToScreenPoint(world->transform()->TransformPoint({50, 0, 0})));
    Tap(front);
    EXPECT_EQ(clicks, 2);
    CountingButton("Hud", root(canvas), front - glm::vec2(540, 1170), {40, 40}, hudClicks);
    Tap(front);
    EXPECT_EQ(hudClicks, 1);
    EXPECT_EQ(clicks, 2) << "the screen canvas is in front";
}

}  // namespace
