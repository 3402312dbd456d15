#include "PresentFixture.h"
#include "engine/RecordingRenderer.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/RenderSystem.h"
#include "engine/Text.h"
#include "present/FollowTip.h"
#include "present/WorldCanvas.h"

#include <functional>

namespace {

// World labels as the play camera sees them: above and behind the map, looking down at 45
// degrees, on a 1080 x 2340 screen.
class WorldCanvasDrawTest : public PresentTest {
public:
    void SetUp() override {
        settings.screenWidth = 1080;
        settings.screenHeight = 2340;
        PresentTest::SetUp();
        MakePools();
        engine->Service<eng::RenderSystem>().UseRenderer(std::make_unique<RecordingRenderer>(log));
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->set_tag("MainCamera");
        cam->transform()->set_position({0.0f, 12.0f, -10.0f});
        cam->transform()->set_localEulerAngles({45.0f, 0.0f, 0.0f});
        camera = cam->AddComponent<eng::Camera>();
    }
    // The map's tip layer, on a plain object or itself a world canvas holding every tip.
    WorldCanvas* MakeTipLayer(bool ownCanvas) {
        eng::GameObject* go = nullptr;
        if (ownCanvas) {
            go = eng::RectTransform::Create("WorldCanvas")->gameObject();
            go->AddComponent<eng::Canvas>()->renderMode = eng::Canvas::RenderMode::WorldSpace;
        } else {
            go = eng::GameObject::Create("WorldCanvas");
        }
        eng::GameObject::Create("Tip", go->transform());
        return go->AddComponent<WorldCanvas>();
    }
    // A unit's label as a unit template builds it: a world canvas on the label's own object,
    // mirrored in x because the label's front turns to the camera.
    FollowTip* MakeLabel(const glm::vec3& at) {
        auto* rt = eng::RectTransform::Create("Label");
        rt->gameObject()->AddComponent<eng::Canvas>()->renderMode = eng::Canvas::RenderMode::WorldSpace;
        rt->set_sizeDelta({200.0f, 60.0f});
        rt->set_localScale({-0.01f, 0.01f, 0.01f});
        rt->set_position(at);
        auto* num = eng::RectTransform::Create("Num", rt);
        num->set_sizeDelta({200.0f, 60.0f});
        auto* text = num->gameObject()->AddComponent<eng::Text>();
        text->set_alignment(eng::TextAnchor::MiddleCenter);
        text->set_horizontalOverflow(eng::HorizontalWrapMode::Overflow);
        return rt->gameObject()->AddComponent<FollowTip>();
    }

    // Each glyph drawn this frame as its four corners in pixels (bottom-left, bottom-right,
    // top-right, top-left of the glyph), over every layer that drew anything.
    struct Glyph {
        glm::vec2 corner[4];
        glm::vec2 centre() const { return (corner[0] + corner[2]) * 0.5f; }
    };
    std::vector<Glyph> Glyphs(int* layers = nullptr) const {
        std::vector<Glyph> out;
        int drawing = 0;
        for (const plat::Layer2D& l : log.layers) {
            drawing += !l.indices.empty();
            for (std::size_t i = 0; i + 5 < l.indices.size(); i += 6) {
                Glyph g;
                const std::uint32_t at[4] = {l.indices[i], l.indices[i + 1], l.indices[i + 2], l.indices[i + 5]};
                for (int k = 0; k < 4; ++k) {
                    const glm::vec4 p = l.matrix * glm::vec4(l.vertices[at[k]].position, 0, 1);
                    g.corner[k] = {(p.x * 0.5f + 0.5f) * 1080.0f, (p.y * 0.5f + 0.5f) * 2340.0f};
                }
                out.push_back(g);
            }
        }
        if (layers) *layers = drawing;
        return out;
    }

    RecordingRenderer::Log log;
    eng::Camera* camera = nullptr;
};

TEST_F(WorldCanvasDrawTest, TipsAndLabelsDrawTheirTextReadablyWhereTheyStand) {
    struct Case {
        const char* name;
        std::function<eng::GameObject*()> show;  // gives the object it made
        glm::vec3 at;  // where the first text stands
        std::size_t textGlyphs, glyphs;
    };
    const Case cases[] = {
        {"ground tip",
         [this] {
             WorldCanvas* tips = MakeTipLayer(false);
             tips->ShowTip({2.0f, 3.0f, 4.0f}, 12);
             return tips->gameObject();
         },
         {2.0f, 0.1f, 4.0f}, 2, 2},
        {"two tips on the layer's own canvas",
         [this] {
             WorldCanvas* tips = MakeTipLayer(true);
             tips->ShowTip({2.0f, 3.0f, 4.0f}, 12);
             tips->ShowTip({-30.0f, 0.0f, 4.0f}, 7);  // out of view, yet in the same layer
             return tips->gameObject();
         },
         {2.0f, 0.1f, 4.0f}, 2, 3},
        {"unit label",
         [this] {
             FollowTip* label = MakeLabel({-3.0f, 1.0f, 2.0f});
             label->UpdateValue(3, 10);
             return label->gameObject();
         },
         {-3.0f, 1.0f, 2.0f}, 4, 4},
    };
    for (const Case& c : cases) {
        eng::GameObject* shown = c.show();
        Frames(1);  // a label turns to the camera before the frame is drawn
        int layers = 0;
        const std::vector<Glyph> glyphs = Glyphs(&layers);
        EXPECT_EQ(layers, 1) << c.name;
        ASSERT_EQ(glyphs.size(), c.glyphs) << c.name;
        const glm::vec2 seen(camera->WorldToScreenPoint(c.at));
        const Glyph& first = glyphs.front();
        const Glyph& last = glyphs[c.textGlyphs - 1];
        const glm::vec2 middle = (first.centre() + last.centre()) * 0.5f;
        EXPECT_NEAR(middle.x, seen.x, 4.0f) << c.name;
        EXPECT_NEAR(middle.y, seen.y, 4.0f) << c.name;
        // Left to right and upright on the screen, not mirrored.
        EXPECT_LT(first.centre().x, last.centre().x) << c.name;
        for (const Glyph& g : glyphs) {
            EXPECT_LT(g.corner[0].x, g.corner[1].x) << c.name;
            EXPECT_LT(g.corner[0].y, g.corner[3].y) << c.name;
        }
        shown->SetActive(false);
    }
}

}  // namespace
