// A world canvas through the real window and GL backend (the test command provides a virtual X
// display).
#include "GuiFixture.h"

#include "engine/Camera.h"
#include "engine/RenderSystem.h"
#include "engine/Text.h"

#include <cstdlib>

namespace {

constexpr plat::Rgba8 kBackground{26, 26, 26, 255};

class GuiWorldSpaceScreenshotTest : public GuiTest {
public:
    void SetUp() override {
        GuiTest::SetUp();
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        window = OpenGlWindow("world canvas screenshot test");
        ASSERT_TRUE(window);
        auto* cam = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
        cam->backgroundColor = eng::FromRgba8(kBackground);
    }
    void TearDown() override {
        engine.reset();
        window.reset();
        EngineTest::TearDown();
    }
    static plat::Rgba8 At(const plat::Image& shot, int x, int y) { return shot.At(x, shot.height() - 1 - y); }

    std::unique_ptr<plat::Window> window;
};

TEST_F(GuiWorldSpaceScreenshotTest, AWorldCanvasDrawsWhereTheCameraSeesIt) {
    // 2 x 2.6 units at distance 10: a white square over a yellow label, seen from the origin
    // looking along +z.
    auto* rt = eng::RectTransform::Create("World");
    rt->gameObject()->AddComponent<eng::Canvas>()->renderMode = eng::Canvas::RenderMode::WorldSpace;
    rt->set_sizeDelta({200, 260});
    rt->set_position({0, 0, 10});
    rt->set_localScale(glm::vec3(0.01f));
    ImageBox("Square", rt, {0, 40}, {200, 200});
    auto* label = Box("Label", rt, {0, -100}, {200, 60})->gameObject()->AddComponent<eng::Text>();
    label->set_text("88");
    label->set_fontSize(50);
    label->set_alignment(eng::TextAnchor::MiddleCenter);
    label->set_color(eng::Color(1, 0.8f, 0.1f, 1));
    Frames(2);
    const plat::Image shot = engine->Service<eng::RenderSystem>().Capture();
    ASSERT_EQ(shot.width(), 540);
    ASSERT_EQ(shot.height(), 1170);

    // Half the pixels of a 1080 x 2340 screen: 101.3 per unit at distance 10. The square spans
    // 168.7..371.3 across and 524.2..726.9 up; the label's box 168.7..371.3 x 453.3..514.1.
    const plat::Rgba8 white{255, 255, 255, 255};
    EXPECT_EQ(At(shot, 171, 527), white);
    EXPECT_EQ(At(shot, 369, 724), white);
    EXPECT_EQ(At(shot, 270, 625), white);
    EXPECT_EQ(At(shot, 166, 625), kBackground);
    EXPECT_EQ(At(shot, 374, 625), kBackground);
    EXPECT_EQ(At(shot, 270, 729), kBackground);
    EXPECT_EQ(At(shot, 270, 519), kBackground) << "between the square and the label";
    int yellow = 0, strays = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const plat::Rgba8 p = At(shot, x, y);
            const bool inSquare = x >= 168 && x <= 372 && y >= 523 && y <= 727;
            const bool inLabel = x >= 168 && x <= 372 && y >= 452 && y <= 515;
            if (inLabel) yellow += p.r > 200 && p.g > 150 && p.b < 80;
            if (!inSquare && !inLabel) strays += p != kBackground;
        }
    EXPECT_GT(yellow, 300) << "two glyphs of 50 units, about 25 pixels tall";
    EXPECT_EQ(strays, 0) << "nothing outside the square and the label";
}

}  // namespace
