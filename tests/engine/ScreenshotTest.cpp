// Draws through the real window and GL backend, so it needs an X display (the test command runs
// every test under a virtual one).
#include "EngineFixture.h"

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Quads2D.h"
#include "engine/RenderSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextSystem.h"
#include "engine/Transform.h"
#include "platform/Window.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <set>

namespace {

constexpr glm::vec4 kTextBox{40, 1000, 500, 1100};  // min x, min y, max x, max y; y up

// Draws the title text and, when preview is set, the picture of a second camera. The test owns it
// on the stack and must remove it from the render system before it goes out of scope.
class TitleOverlay : public eng::Overlay {
public:
    int sortingOrder() const override { return 0; }
    void BuildLayer(eng::RenderSystem& render, plat::Layer2D& layer) override {
        // One layer unit equals one pixel of the 540 by 1170 window with y going up, so kTextBox
        // can be compared directly with screenshot pixels.
        layer.matrix = glm::ortho(0.0f, 540.0f, 0.0f, 1170.0f);
        auto& text = eng::Engine::Get().Service<eng::TextSystem>();
        plat::TextStyle style;
        style.size = 56;
        style.boxWidth = kTextBox.z - kTextBox.x;
        style.boxHeight = kTextBox.w - kTextBox.y;
        style.alignH = plat::HorizontalAlign::Center;
        style.alignV = plat::VerticalAlign::Middle;
        text.Layout("史莱姆大胃王", style, result);
        const auto& img = text.atlas()->image();
        eng::Quads2D q(layer);
        // The text starts at the top left of the box, which with y up is min x and max y: (40,
        // 1100).
        q.Glyphs(result, {kTextBox.x, kTextBox.w}, text.AtlasTexture(render), {img.width(), img.height()});
        // What the preview camera drew, shown in the bottom-left corner like a skin preview.
        if (preview) q.Quad({0, 0, 100, 100}, {0, 0, 1, 1}, glm::vec4(1), render.TextureFor(*preview));
    }
    plat::TextLayoutResult result;
    std::shared_ptr<eng::RenderTexture> preview;
};

}  // namespace

TEST_F(EngineTest, ScreenshotShowsLitBoxSpriteChineseTextAndARenderTexture) {
    // Without a display no window can open, so the test skips instead of failing.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    auto window = OpenGlWindow("screenshot test");
    ASSERT_TRUE(window);
    auto& render = engine->Service<eng::RenderSystem>();

    auto* cam = eng::GameObject::Create("Cam")->AddComponent<eng::Camera>();
    cam->transform()->set_position({0, 0, -6});
    cam->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
    auto* sun = eng::GameObject::Create("Sun")->AddComponent<eng::Light>();
    sun->transform()->set_eulerAngles({30, 20, 0});

    auto* box = eng::GameObject::Create("Box")->AddComponent<eng::MeshRenderer>();
    box->set_mesh(eng::MeshBuilder().Box().Build());
    box->set_sharedMaterial(eng::Material::Make("Red", eng::Material::Kind::Lit, {0.9f, 0.1f, 0.1f, 1}));
    box->transform()->set_position({-0.8f, 0, 0});
    box->transform()->set_eulerAngles({25, 35, 0});

    auto* sprite = eng::GameObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
    sprite->sprite = eng::Sprite::Make(eng::Texture::Make(plat::Image(16, 16, {20, 220, 40, 255})), 16);
    sprite->transform()->set_position({0.9f, 0, 0});

    auto* previewCam = eng::GameObject::Create("Preview")->AddComponent<eng::Camera>();
    // Same x as the box and nearer to it than the main camera, so the box lies in the middle of
    // the preview.
    previewCam->transform()->set_position({-0.8f, 0, -3});
    previewCam->backgroundColor = {0.1f, 0.2f, 0.9f, 1};
    previewCam->targetTexture = std::make_shared<eng::RenderTexture>(64, 64);

    TitleOverlay title;
    title.preview = previewCam->targetTexture;
    render.AddOverlay(&title);
    Frames(2);
    plat::Image shot = render.Capture();
    render.RemoveOverlay(&title);
    ASSERT_EQ(shot.width(), 540);
    ASSERT_EQ(shot.height(), 1170);

    // Image rows run top to bottom; scene points come back bottom-up.
    auto at = [&](glm::vec3 world) {
        const glm::vec3 s = cam->WorldToScreenPoint(world);
        // The -1 keeps y = 0 on the last row: 1170 - 1 - 0 = 1169, where 1170 would be outside the
        // image.
        return shot.At(static_cast<int>(s.x), shot.height() - 1 - static_cast<int>(s.y));
    };
    const plat::Rgba8 boxPixel = at(box->transform()->position());
    // The light changes how bright the red is, so the box is checked with bounds; the sprite is
    // not shaded and must match its texture exactly.
    EXPECT_GT(boxPixel.r, 60);
    EXPECT_LT(boxPixel.g, 40);
    const plat::Rgba8 spritePixel = at(sprite->transform()->position());
    EXPECT_EQ(spritePixel, (plat::Rgba8{20, 220, 40, 255}));
    // Two faces of the turned box take the light differently.
    std::set<int> boxShades;
    // Six points on the box, with red divided by 8 so that small differences merge: 96 to 103 all
    // become 12. Two distinct values then mean clearly different shades.
    for (float dx : {-0.3f, 0.0f, 0.3f})
        for (float dy : {-0.3f, 0.3f}) boxShades.insert(at(box->transform()->position() + glm::vec3(dx, dy, -0.5f)).r / 8);
    EXPECT_GE(boxShades.size(), 2u);

    int glyphPixels = 0, outsideBright = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const plat::Rgba8 p = shot.At(x, y);
            // Packs red, green and blue into one number, so the set counts distinct colours; alpha
            // is left out.
            colours.insert(p.r << 16 | p.g << 8 | p.b);
            // All three channels must be high, which the green sprite (20, 220, 40) fails, leaving
            // the white glyphs.
            const bool bright = p.r > 180 && p.g > 180 && p.b > 180;
            const int up = shot.height() - 1 - y;
            const bool inText = x >= kTextBox.x && x < kTextBox.z && up >= kTextBox.y && up < kTextBox.w;
            glyphPixels += inText && bright;
            outsideBright += !inText && bright;
        }
    }
    EXPECT_GT(colours.size(), 20u) << "the picture is not uniform";
    // Heights of 5 and 50 pixels above the bottom: 1164 is 1169 - 5 and 1119 is 1169 - 50. The
    // preview covers 100 by 100 pixels, so the points lie near its corner and at its centre.
    const plat::Rgba8 previewCorner = shot.At(5, shot.height() - 6), previewMiddle = shot.At(50, shot.height() - 51);
    EXPECT_GT(previewCorner.b, 200) << "the render texture shows the preview camera's background";
    EXPECT_LT(previewCorner.r, 40);
    EXPECT_GT(previewMiddle.r, 60) << "and the box it looks at";
    EXPECT_GT(glyphPixels, 1500) << "six ideographs at 56 px leave many white pixels";
    EXPECT_EQ(outsideBright, 0) << "white appears only where the text is";
}
