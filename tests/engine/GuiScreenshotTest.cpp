// The demo panel template through the real window and GL backend (the test command provides a
// virtual X display).
#include "GuiFixture.h"

#include "engine/Camera.h"
#include "engine/RenderSystem.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/UITemplate.h"
#include "engine/WidgetLookup.h"
#include "platform/Window.h"

#include <cstdlib>

namespace {

constexpr plat::Rgba8 kBackground{26, 26, 26, 255};

struct PixelRect {
    int x0, y0, x1, y1;  // screen pixels, y up, max exclusive
    // Half open, so x1 - x0 is the width in pixels and rectangles that touch share no pixel.
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Takes the lower left and upper right corners and rounds them to whole pixels, which describes
// the box as long as it is not rotated. The cast is unchecked: t must be a RectTransform and not
// null.
PixelRect OnScreen(const eng::Transform* t) {
    const auto corners = static_cast<const eng::RectTransform*>(t)->GetWorldCorners();
    return {static_cast<int>(std::lround(corners[0].x)), static_cast<int>(std::lround(corners[0].y)),
            static_cast<int>(std::lround(corners[2].x)), static_cast<int>(std::lround(corners[2].y))};
}

class GuiScreenshotTest : public GuiTest {
public:
    void SetUp() override {
        GuiTest::SetUp();
        // A skip or a failed assertion leaves SetUp early. TearDown still runs then, with window
        // empty, which its reset accepts.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        window = OpenGlWindow("gui screenshot test");
        ASSERT_TRUE(window);
        auto* cam = eng::GameObject::Create("Cam")->AddComponent<eng::Camera>();
        cam->backgroundColor = eng::FromRgba8(kBackground);
    }
    void TearDown() override {
        // The engine goes before the window, so whatever it frees on the way out still has the
        // window's GL context.
        engine.reset();
        window.reset();
        EngineTest::TearDown();
    }
    // What the game paints for these sprites, as white stand-ins the images tint.
    void RegisterSprites() {
        // A tint multiplies the sprite's colour, so opaque white lets the tint through unchanged
        // and pixels can be compared with exact values.
        for (const char* path : {"UI/RoundRect", "UI/Circle", "Icon/Coin"})
            engine->resources().Register(path, eng::Sprite::Make(eng::Texture::Make(plat::Image(4, 4, {255, 255, 255, 255}))));
    }
    // The picture's rows count from the top while y here counts from the bottom: in a shot 1170
    // high, y 0 is row 1169.
    plat::Rgba8 At(const plat::Image& shot, int x, int y) const { return shot.At(x, shot.height() - 1 - y); }
    int Bright(const plat::Image& shot, const PixelRect& r) const {
        int n = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                const plat::Rgba8 p = At(shot, x, y);
                // All three channels must pass 200, so neither the green button, whose strongest
                // channel is 0xc3 = 195, nor the gold fill counts as white text.
                n += p.r > 200 && p.g > 200 && p.b > 200;
            }
        return n;
    }

    std::unique_ptr<plat::Window> window;
};

TEST_F(GuiScreenshotTest, TheDemoPanelDrawsWhereItsLayoutPutsItAndAnswersAScriptedClick) {
    RegisterSprites();
    // The root is set before RegisterFolder looks for templates, and both come before the panel is
    // instantiated.
    engine->resources().SetRoot(SLIME_RESOURCE_DIR);
    eng::UITemplate::RegisterFolder(engine->resources());
    eng::GameObject* panel = engine->resources().Instantiate("UI/DemoPanel", root(canvas));
    ASSERT_NE(panel, nullptr);
    auto& render = engine->Service<eng::RenderSystem>();
    Frames(2);
    const plat::Image shot = render.Capture();
    ASSERT_EQ(shot.width(), 540);
    ASSERT_EQ(shot.height(), 1170);

    // At half the reference size the panel (960 x 720, 230 up from the bottom) spans 30..510 x 115..475.
    const eng::Transform& t = *panel->transform();
    // Halved, the panel is 480 by 360: (540 - 480) / 2 = 30 on the left and 230 / 2 = 115 at the
    // bottom.
    const PixelRect box = OnScreen(t.Find("Root"));
    EXPECT_EQ(box.x0, 30);
    EXPECT_EQ(box.y0, 115);
    EXPECT_EQ(box.x1, 510);
    EXPECT_EQ(box.y1, 475);
    // Counts pixels that differ from the background, leaving a margin of one pixel around the
    // panel for its edge.
    int strays = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!PixelRect{box.x0 - 1, box.y0 - 1, box.x1 + 1, box.y1 + 1}.Contains(x, y)) strays += At(shot, x, y) != kBackground;
    EXPECT_EQ(strays, 0) << "nothing is drawn outside the panel";
    const plat::Rgba8 inside = At(shot, box.x0 + 4, box.y0 + 4);
    // Blending gives 0.88 * 68 + 0.12 * 26, about 63 for blue, far from the background's 26. Red
    // comes to about 27.
    EXPECT_NEAR(inside.b, 0.88 * 0x44 + 0.12 * 26, 3) << "the panel's dark blue, at its alpha over the view";
    EXPECT_NEAR(inside.r, 0.88 * 0x1b + 0.12 * 26, 3);

    const PixelRect title = OnScreen(t.Find("Root/Title"));
    EXPECT_GT(Bright(shot, title), 800) << "ten ideographs in white";
    auto* start = eng::WidgetLookup::Find<eng::Button>(t, "Root/Middle/Start");
    ASSERT_NE(start, nullptr);
    const PixelRect button = OnScreen(start->transform());
    // Six pixels in from the left edge at half height, clear of the label in the middle.
    const plat::Rgba8 green = At(shot, button.x0 + 6, (button.y0 + button.y1) / 2);
    EXPECT_EQ(green, (plat::Rgba8{0x46, 0xc3, 0x5a, 255}));
    EXPECT_GT(Bright(shot, button), 400) << "its label is drawn over it";
    const PixelRect fill = OnScreen(t.Find("Root/Middle/Volume/Fill Area/Fill"));
    EXPECT_EQ(At(shot, fill.x0 + 3, (fill.y0 + fill.y1) / 2), (plat::Rgba8{0xff, 0xbe, 0x0f, 255}));
    const PixelRect track = OnScreen(t.Find("Root/Middle/Volume"));
    // The fill covers 0.6 of the track after 8 pixels are taken off its width. The tolerance of 2
    // takes up the rounding of both rectangles.
    EXPECT_NEAR(static_cast<float>(fill.x1 - fill.x0), 0.6f * static_cast<float>(track.x1 - track.x0 - 8), 2.0f);

    // A scripted press shows the pressed tint; the release over the button clicks it.
    int clicks = 0;
    start->onClick.AddListener([&clicks] { ++clicks; });
    const glm::vec2 centre = Center(start);
    engine->input().PointerDown(centre);
    Frames(1);
    // Samples the same pixel as before, so the drop in green comes from the pressed tint alone.
    const plat::Rgba8 pressed = At(render.Capture(), button.x0 + 6, (button.y0 + button.y1) / 2);
    EXPECT_LT(pressed.g, green.g - 40);
    EXPECT_EQ(clicks, 0);
    engine->input().PointerUp(centre);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
