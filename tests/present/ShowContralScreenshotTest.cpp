// Draws through the real window and GL backend, so it needs an X display (./test runs every test
// under a virtual one).
#include "core/CoreFixture.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/LayerMask.h"
#include "engine/CanvasScaler.h"
#include "engine/Light.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/RenderSystem.h"
#include "model/DataContral.h"
#include "platform/Window.h"
#include "present/ShowContral.h"

#include <cstdlib>

namespace {

// The tables and the rig instance are static, so TearDown clears them once the engine is down; a
// later test would otherwise find a pointer to a destroyed rig.
class ShowContralScreenshotTest : public CoreTest {
public:
    void TearDown() override {
        CoreTest::TearDown();
        DataContral::Reset();
        ShowContral::Inst = nullptr;
    }
};

TEST_F(ShowContralScreenshotTest, AScreenShowsTheRigThroughARawImageAndTheMainViewDoesNot) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    auto window = OpenGlWindow("showcase test");
    ASSERT_TRUE(window);
    auto& render = engine->Service<eng::RenderSystem>();

    GameConfigurations tables;
    SkinData skin;
    skin.ID = 1;
    skin.ImageName = "Slm_Green";
    tables.m_SkinData.push_back(skin);
    WingData wing;
    wing.ImageName = "Wing_Angel";
    tables.m_WingData.push_back(wing);
    DataContral::SetExcleData(std::move(tables));

    // The map's camera over an empty dark map, and the sun.
    auto* main = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    main->gameObject()->set_tag("MainCamera");
    main->transform()->set_position({0.0f, 20.0f, -20.0f});
    main->transform()->set_eulerAngles({45.0f, 0.0f, 0.0f});
    main->backgroundColor = {0.1f, 0.1f, 0.1f, 1.0f};
    // The rig's layer is taken out of the main view. The zero count at the end depends on this
    // line.
    main->cullingMask &= ~eng::LayerBit(ShowContral::ShowLayer);
    eng::GameObject::Create("Sun")->AddComponent<eng::Light>()->transform()->set_eulerAngles({40, 30, 0});

    ShowContral* show = ShowContral::Create();
    // The skin is chosen by its ID, 1, and the wing by its index in the table, 0.
    show->Show(1, 0);

    // A screen with the preview in its lower half.
    auto* canvasRt = eng::RectTransform::Create("Canvas");
    canvasRt->gameObject()->AddComponent<eng::Canvas>();
    canvasRt->gameObject()->AddComponent<eng::CanvasScaler>();
    auto* previewRt = eng::RectTransform::Create("Preview", canvasRt);
    // The picture is half the canvas size: 800 units become 400 pixels. With a 540 by 1170 picture
    // the centre lies at x 270 and y 585 - 300 = 285 from the bottom, so the preview spans 70..470
    // and 85..485.
    previewRt->set_sizeDelta({800.0f, 800.0f});
    previewRt->set_anchoredPosition({0.0f, -600.0f});
    previewRt->gameObject()->AddComponent<eng::RawImage>()->set_renderTexture(show->ShowTexture());

    Frames(2);
    const plat::Image shot = render.Capture();
    // Setting the variable keeps the picture for a look by eye; the checks do not depend on it.
    if (const char* out = std::getenv("SLIME_SHOWCASE_PNG")) shot.WritePng(out);
    ASSERT_EQ(shot.height(), 1170);
    // Image rows run top to bottom. The preview covers x 70..470, y (from the bottom) 85..485.
    int lit = 0;
    // Every fourth pixel both ways gives 100 by 100 samples, so the 500 asked for below is a
    // twentieth of the preview. The map's background of 0.1 is about 26 of 255, under the 60 that
    // counts as lit.
    for (int y = 1170 - 485; y < 1170 - 85; y += 4) {
        for (int x = 70; x < 470; x += 4) {
            const plat::Rgba8 p = shot.At(x, y);
            lit += p.r > 60 || p.g > 60 || p.b > 60;
        }
    }
    EXPECT_GT(lit, 500) << "the slime shows in the preview";
    int above = 0;
    // Rows 20 to 499 end well above the preview, whose top row is 685, so a lit pixel here would
    // come from the map's view.
    for (int y = 20; y < 500; y += 4) {
        for (int x = 0; x < 540; x += 4) {
            const plat::Rgba8 p = shot.At(x, y);
            above += p.r > 60 || p.g > 60 || p.b > 60;
        }
    }
    EXPECT_EQ(above, 0) << "the map's view stays empty";
}

}  // namespace
