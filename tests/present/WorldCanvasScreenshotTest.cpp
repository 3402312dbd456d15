// Draws through the real window and GL backend, so it needs an X display (./test runs every test
// under a virtual one).
#include "PresentFixture.h"

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSystem.h"
#include "platform/Window.h"
#include "present/WorldCanvas.h"

#include <cmath>
#include <cstdlib>

namespace {

using WorldCanvasScreenshotTest = PresentTest;

TEST_F(WorldCanvasScreenshotTest, AGroundTipIsSeenLyingWhereItWasShown) {
    // Without DISPLAY no window can open, so the test is skipped instead of failing at the window
    // check.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    auto window = OpenGlWindow("world tip test");
    ASSERT_TRUE(window);
    MakePools();
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform()->set_position({0.0f, 6.0f, -5.0f});
    cam->transform()->set_localEulerAngles({45.0f, 0.0f, 0.0f});
    eng::Camera* camera = cam->AddComponent<eng::Camera>();
    eng::GameObject::Create("Sun")->AddComponent<eng::Light>()->transform()->set_localEulerAngles({50.0f, 30.0f, 0.0f});
    eng::GameObject* ground = eng::GameObject::Create("Ground");
    auto* r = ground->AddComponent<eng::MeshRenderer>();
    r->set_mesh(eng::MeshBuilder().Plane({40.0f, 40.0f}).Build("Ground"));
    // Unlit keeps the ground's colour independent of the Sun, which the pixel limits below rely
    // on.
    r->set_sharedMaterial(eng::Material::Make("Ground", eng::Material::Kind::Unlit, eng::Color(0.3f, 0.55f, 0.3f, 1.0f)));

    eng::GameObject* layer = eng::GameObject::Create("WorldCanvas");
    eng::GameObject::Create("Tip", layer->transform());
    // The tip is shown at height 2 but looked for at 0.1, so the height passed in must not carry
    // over to where it lies.
    layer->AddComponent<WorldCanvas>()->ShowTip({1.0f, 2.0f, 1.0f}, 88);
    Frames(2);
    const plat::Image shot = engine->Service<eng::RenderSystem>().Capture();
    ASSERT_EQ(shot.width(), 540);
    ASSERT_EQ(shot.height(), 1170);

    // The number in white on its dark plate around where the camera sees (1, 0.1, 1); the plate
    // is about 75 x 26 pixels there. Elsewhere only the ground.
    const glm::vec2 seen(camera->WorldToScreenPoint({1.0f, 0.1f, 1.0f}));
    int white = 0, dark = 0, strays = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // Screen y counts up from the bottom and image rows count down from the top, so y 0
            // reads row 1169.
            const plat::Rgba8 p = shot.At(x, shot.height() - 1 - y);
            // A box of about 90 x 40 pixels, which leaves some 7 pixels around the plate on each
            // side.
            const bool near = std::abs(x - seen.x) < 45 && std::abs(y - seen.y) < 20;
            // The ground's green of 0.55 is about 140 of 255, too bright for dark and too dim for
            // white, so plain ground counts as neither.
            const bool isWhite = p.r > 200 && p.g > 200 && p.b > 200, isDark = p.r < 90 && p.g < 90 && p.b < 90;
            if (near) {
                white += isWhite;
                dark += isDark;
            } else {
                strays += isWhite || isDark;
            }
        }
    EXPECT_GT(white, 150) << "two digits";
    // A plate of 75 x 26 covers about 1950 pixels; the limit asks for under a third of them, which
    // leaves room for the digits and blended edges.
    EXPECT_GT(dark, 600) << "the plate around them";
    EXPECT_EQ(strays, 0);
}

}  // namespace
