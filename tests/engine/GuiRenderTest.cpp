/*
 * Runs the UI through the engine with a renderer that records what it is given, then checks the
 * recorded layers: their order, colours, positions and clip rectangles. The tests build canvases,
 * images and texts, let Frames run the engine, and read the log that the fixture hands to the
 * recorder. Other checks read the layout and mesh counters of the graphics, which show whether a
 * frame reused earlier work. Image shapes need no frame, since their meshes are asked for
 * directly.
 */
#include "GuiFixture.h"
#include "RecordingRenderer.h"

#include "engine/RectMask2D.h"
#include "engine/RenderSystem.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <algorithm>
#include <cmath>

namespace {

using eng::Color;

class GuiRenderTest : public GuiTest {
public:
    void SetUp() override {
        GuiTest::SetUp();
        // The swap needs the engine, so it follows the base SetUp, and it comes before a test runs
        // its first frame so that log holds all the layers the test draws.
        engine->Service<eng::RenderSystem>().UseRenderer(std::make_unique<RecordingRenderer>(log));
    }
    // The colour of each quad of a layer, in drawing order.
    static std::vector<plat::Rgba8> QuadColours(const plat::Layer2D& layer) {
        std::vector<plat::Rgba8> out;
        // Reads the first vertex of each group of four, so it suits layers made of quads in one
        // colour each. A radial fill, which is built of triangles, would be misread.
        for (std::size_t i = 0; i < layer.vertices.size(); i += 4) out.push_back(layer.vertices[i].color);
        return out;
    }
    // Asks the graphic for its mesh at its present rectangle, so a shape can be checked without
    // drawing a frame.
    static const plat::Layer2D& MeshOf(eng::Graphic* g, float scale = 1.0f) { return g->Mesh(g->rectTransform()->rect(), scale); }
    static eng::Text* TextBox(std::string name, eng::Transform* parent, glm::vec2 pos, std::string text) {
        auto* t = Box(std::move(name), parent, pos, {400, 100})->gameObject()->AddComponent<eng::Text>();
        t->set_text(std::move(text));
        return t;
    }

    RecordingRenderer::Log log;
};

constexpr plat::Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

TEST_F(GuiRenderTest, CanvasesDrawInSortingOrderAndTheirGraphicsInHierarchyOrder) {
    canvas->set_sortingOrder(2);
    ImageBox("Red", root(canvas), {0, 0}, {100, 100}, Color(1, 0, 0, 1));
    // Sorting order, not creation order, decides the layers: Below at 1 comes first, the fixture's
    // canvas at 2 second, Panel at 3 last.
    eng::Canvas* below = MakeCanvas("Below", 1);
    eng::Image* green = ImageBox("Green", root(below), {0, 0}, {100, 100}, Color(0, 1, 0, 1));
    ImageBox("Blue", green->transform(), {0, 0}, {50, 50}, Color(0, 0, 1, 1));
    // Nested in Below, yet with a layer of its own, so it does not split Below's graphics into two
    // layers.
    eng::Canvas* panel = MakeCanvas("Panel", 3, root(below));
    ImageBox("White", root(panel), {0, 0}, {100, 100});
    // Drawn after the panel in the hierarchy, but with the panel's parent canvas.
    ImageBox("Green2", root(below), {0, 0}, {10, 10}, Color(0, 1, 0, 1));
    Frames(1);
    ASSERT_EQ(log.layers.size(), 3u);
    // Parents draw before their children and siblings in order: Green, its child Blue, then
    // Green2.
    EXPECT_EQ(QuadColours(log.layers[0]), (std::vector<plat::Rgba8>{kGreen, kBlue, kGreen}));
    EXPECT_EQ(QuadColours(log.layers[1]), (std::vector<plat::Rgba8>{kRed}));
    EXPECT_EQ(QuadColours(log.layers[2]), (std::vector<plat::Rgba8>{kWhite}));
    // Canvas units are pixels on the reference screen: the red square spans 490..590.
    const glm::vec4 p = log.layers[1].matrix * glm::vec4(log.layers[1].vertices[0].position, 0, 1);
    EXPECT_NEAR((p.x * 0.5f + 0.5f) * 1080, 490, 1e-2f);
    // The square is centred on a 1080 by 2340 screen, so its bottom edge is 1170 - 50 = 1120.
    // Together with x this pins vertex 0 to the lower left corner.
    EXPECT_NEAR((p.y * 0.5f + 0.5f) * 2340, 1120, 1e-2f);

    // A second canvas added to a panel that has one (a template that brought its own) would
    // draw the panel again; it draws nothing and says so.
    auto* twin = panel->gameObject()->AddComponent<eng::Canvas>();
    twin->set_overrideSorting(true);
    // Orders 1 to 3 are taken, so a twin that did draw would show up as a fourth layer.
    twin->set_sortingOrder(9);
    Frames(1);
    EXPECT_EQ(log.layers.size(), 3u);
    EXPECT_TRUE(LogContains("'Panel' already has a canvas"));
}

TEST_F(GuiRenderTest, TextsAreLaidOutAgainOnlyWhenWhatTheyShowChanged) {
    std::vector<eng::Text*> texts;
    for (int i = 0; i < 50; ++i) texts.push_back(TextBox(fmt::format("T{}", i), root(canvas), {0, -1000.0f + 40 * i}, fmt::format("金币 {}", i)));
    std::vector<eng::Image*> images;
    for (int i = 0; i < 150; ++i) images.push_back(ImageBox(fmt::format("I{}", i), root(canvas), {0, 0}, {10, 10}));
    // Three frames with counters still at 1 show that the second and third reuse the first one's
    // work.
    Frames(3);
    auto layouts = [&] {
        std::vector<int> n;
        for (eng::Text* t : texts) n.push_back(t->layoutCount());
        return n;
    };
    EXPECT_EQ(layouts(), std::vector<int>(50, 1));
    EXPECT_TRUE(std::all_of(images.begin(), images.end(), [](eng::Image* i) { return i->meshBuildCount() == 1; }));

    // Moving a parent moves its graphics without rebuilding them.
    root(canvas)->Find("T3")->set_localPosition({5, 5, 0});
    texts[1]->set_text("金币 999");
    texts[2]->set_color(Color(1, 1, 1, 0.5f));  // a fade keeps the layout
    // Unlike the fade above, a change of the colour itself costs a new layout, which is why
    // want[4] becomes 2.
    texts[4]->set_color(Color(1, 0, 0, 1));
    Frames(2);
    std::vector<int> want(50, 1);
    want[1] = want[4] = 2;
    EXPECT_EQ(layouts(), want);
    // The faded text keeps its layout but needs a new mesh for the new alpha.
    EXPECT_EQ(texts[2]->meshBuildCount(), 2);
    EXPECT_EQ(texts[3]->meshBuildCount(), 1);

    // A new canvas scale lays everything out at the new pixel size.
    engine->SetScreenSize(540, 1170);
    Frames(1);
    EXPECT_EQ(texts[0]->layoutCount(), 2);
    EXPECT_EQ(images[0]->meshBuildCount(), 1) << "an image's mesh is in canvas units";
}

TEST_F(GuiRenderTest, TextGeometryFollowsAGrowingGlyphAtlas) {
    eng::Text* small = TextBox("Small", root(canvas), {0, 0}, "史莱姆");
    Frames(1);
    // Copied as a number before the atlas grows, because the mesh it comes from is rebuilt later.
    const float v = MeshOf(small).vertices.front().uv.y;
    // Many large new glyphs do not fit: the atlas grows and uv are fractions of its height.
    eng::Text* big = TextBox("Big", root(canvas), {0, 400}, "春夏秋冬东南西北天地人和山水火木金土日月星辰风雨雷电");
    big->set_fontSize(200);
    // Lets the 26 large glyphs run on past the 400 wide box instead of wrapping inside it.
    big->set_horizontalOverflow(eng::HorizontalWrapMode::Overflow);
    Frames(1);
    EXPECT_EQ(small->layoutCount(), 1);
    // The glyphs stay where they were, so the layout is kept, but the mesh is rebuilt for the new
    // uv.
    EXPECT_EQ(small->meshBuildCount(), 2);
    // The same glyph row is a smaller fraction of a taller atlas: row 100 would be 0.2 of a height
    // of 500, but 0.1 of 1000.
    EXPECT_LT(MeshOf(small).vertices.front().uv.y, v);
}

TEST_F(GuiRenderTest, MaskedGraphicsDrawUnderTheMasksClipRectangle) {
    ImageBox("Before", root(canvas), {0, 0}, {10, 10});
    eng::RectTransform* view = Box("View", root(canvas), {0, 0}, {400, 400});
    view->gameObject()->AddComponent<eng::RectMask2D>();
    // Spans 250 to 350 above the centre while the mask ends at 200, so it lies wholly outside. It
    // is still recorded, which leaves the cutting to the clip rectangle.
    ImageBox("Inside", view, {0, 300}, {100, 100}, Color(1, 0, 0, 1));
    ImageBox("After", root(canvas), {0, 0}, {10, 10}, Color(0, 1, 0, 1));
    Frames(1);
    // A change of clip starts a new layer. Before and After share a clip but stay apart, because
    // Inside draws between them.
    ASSERT_EQ(log.layers.size(), 3u);
    EXPECT_EQ(log.layers[0].clip, glm::ivec4(0));
    // Given as x, y, width, height in pixels: 540 - 200 = 340 and 1170 - 200 = 970. A clip of all
    // zeros, as on the other two layers, marks unmasked graphics.
    EXPECT_EQ(log.layers[1].clip, glm::ivec4(340, 970, 400, 400));
    EXPECT_EQ(QuadColours(log.layers[1]), (std::vector<plat::Rgba8>{kRed}));
    EXPECT_EQ(log.layers[2].clip, glm::ivec4(0));
    EXPECT_EQ(QuadColours(log.layers[2]), (std::vector<plat::Rgba8>{kGreen}));
}

TEST_F(GuiRenderTest, ImageShapesFollowTypeAndFill) {
    auto texture = eng::Texture::Make(plat::Image(64, 32, {255, 255, 255, 255}));
    auto bordered = std::make_shared<eng::Sprite>(texture, glm::vec4(0, 0, 64, 32), 100.0f);
    bordered->set_border({8, 8, 8, 8});
    struct Case {
        const char* name;
        std::function<void(eng::Image&)> setup;
        std::size_t vertices;
        glm::vec4 bounds;  // min x, min y, max x, max y in the image's own space (200 x 100, centred)
    };
    // The bounds follow from the 200 by 100 box: a quarter filled from the left keeps 50 of 200
    // units, -100 to -50, and half a radial fill covers the right side, 0 to 100. An amount of
    // zero or NaN must give no vertices at all.
    const Case cases[] = {
        {"plain", [](eng::Image&) {}, 4, {-100, -50, 100, 50}},
        {"filled from the left", [](eng::Image& i) { i.set_type(eng::Image::Type::Filled); i.set_fillAmount(0.25f); }, 4, {-100, -50, -50, 50}},
        {"filled from the top",
         [](eng::Image& i) {
             i.set_type(eng::Image::Type::Filled);
             i.set_fillMethod(eng::Image::FillMethod::Vertical);
             // Origin 1 starts a vertical fill at the top, so half of it keeps y from 0 to 50.
             i.set_fillOrigin(1);
             i.set_fillAmount(0.5f);
         },
         4, {-100, 0, 100, 50}},
        {"radial half", [](eng::Image& i) { i.set_type(eng::Image::Type::Filled); i.set_fillMethod(eng::Image::FillMethod::Radial360); i.set_fillAmount(0.5f); },
         16 * 3, {0, -50, 100, 50}},
        {"sliced", [&](eng::Image& i) { i.set_sprite(bordered); i.set_type(eng::Image::Type::Sliced); }, 9 * 4, {-100, -50, 100, 50}},
        {"empty fill", [](eng::Image& i) { i.set_type(eng::Image::Type::Filled); i.set_fillAmount(0); }, 0, {}},
        {"fill of 0 / 0", [](eng::Image& i) { i.set_type(eng::Image::Type::Filled); i.set_fillAmount(std::nanf("")); }, 0, {}},
    };
    for (const Case& c : cases) {
        eng::Image* image = ImageBox(c.name, root(canvas), {0, 0}, {200, 100});
        c.setup(*image);
        const plat::Layer2D& mesh = MeshOf(image);
        ASSERT_EQ(mesh.vertices.size(), c.vertices) << c.name;
        // With no vertices there are no bounds to compare, and lo and hi would keep their starting
        // values.
        if (mesh.vertices.empty()) continue;
        // Starts inside out, so the first vertex replaces both ends.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& v : mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        EXPECT_NEAR(lo.x, c.bounds.x, 1e-3f) << c.name;
        EXPECT_NEAR(lo.y, c.bounds.y, 1e-3f) << c.name;
        EXPECT_NEAR(hi.x, c.bounds.z, 1e-3f) << c.name;
        EXPECT_NEAR(hi.y, c.bounds.w, 1e-3f) << c.name;
    }
    // The sliced corners keep the sprite's border: 8 texture pixels at 100 per unit are 8 units,
    // and take the border's part of the texture.
    eng::Image* sliced = root(canvas)->Find("sliced")->gameObject()->GetComponent<eng::Image>();
    const plat::Layer2D& mesh = MeshOf(sliced);
    // Vertex 2 is the inner corner of the lower left piece, diagonally across from vertex 0: -100
    // + 8 = -92 and -50 + 8 = -42.
    EXPECT_NEAR(mesh.vertices[2].position.x, -92, 1e-3f);
    EXPECT_NEAR(mesh.vertices[2].position.y, -42, 1e-3f);
    EXPECT_NEAR(mesh.vertices[2].uv.x, 8.0f / 64, 1e-5f);
    // The v coordinate runs down the texture, so the bottom border ends at 1 - 8 / 32 = 0.75.
    EXPECT_NEAR(mesh.vertices[2].uv.y, 1.0f - 8.0f / 32, 1e-5f);
}

}  // namespace
