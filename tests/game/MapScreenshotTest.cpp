// Draws the shipped test map through the real window and GL backend, so it needs an X display
// (the test command runs every test under a virtual one).
#include "UnitFixture.h"

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/RenderSystem.h"
#include "platform/Window.h"

#include <cstdlib>
#include <set>

namespace {

TEST_F(UnitTest, TestMapDrawsItsUnitsWithOutlineAndSeeThroughLooks) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    auto window = OpenGlWindow("map screenshot test");
    ASSERT_TRUE(window);
    auto& render = engine->Service<eng::RenderSystem>();
    engine->resources().SetRoot(SLIME_RESOURCE_DIR);
    ASSERT_GE(MapTemplates::RegisterFolder(engine->resources()), 1);
    eng::GameObject* map = engine->resources().Instantiate("Map/Map_Test");
    ASSERT_NE(map, nullptr);

    auto* cam = eng::GameObject::Create("Cam")->AddComponent<eng::Camera>();
    // The view of the map a quarter of the way in: the map is shrunk to real size (Scale 0.1).
    cam->transform()->set_position({0, 1.4f, -1.6f});
    cam->transform()->set_eulerAngles({45, 0, 0});
    auto* sun = eng::GameObject::Create("Sun")->AddComponent<eng::Light>();
    sun->transform()->set_eulerAngles({50, 30, 0});

    // The same view before and after the looks change.
    Frames(2);
    const plat::Image before = render.Capture();
    BaseUnit* outlined = Unit(map->GetComponent<BaseMap>(), "Toyblock_02");
    BaseUnit* seeThrough = Unit(map->GetComponent<BaseMap>(), "Book_04");
    ASSERT_TRUE(outlined && seeThrough);
    outlined->SetSelectState(true);
    seeThrough->Hide();
    FreeUpdatePass();
    Frames(2);
    const plat::Image shot = render.Capture();

    const auto pixel = [&](const plat::Image& image, glm::vec3 world, int dx = 0, int dy = 0) {
        const glm::vec3 s = cam->WorldToScreenPoint(world);
        return image.At(static_cast<int>(s.x) + dx, image.height() - 1 - static_cast<int>(s.y) + dy);
    };
    const plat::Rgba8 floor = pixel(shot, {0, 0, -0.125f});
    EXPECT_GT(floor.g, floor.r) << "the green floor at the centre";
    EXPECT_GT(floor.g, floor.b);

    // A white hull now rims the highlighted unit.
    int rim = 0;
    for (int dy = -30; dy <= 30; ++dy)
        for (int dx = -30; dx <= 30; ++dx) {
            const plat::Rgba8 was = pixel(before, outlined->Pos(), dx, dy), is = pixel(shot, outlined->Pos(), dx, dy);
            const bool white = is.r > 235 && is.g > 235 && is.b > 235;
            rim += white && !(was.r > 235 && was.g > 235 && was.b > 235);
        }
    EXPECT_GT(rim, 20);
    // The see-through unit lets the green floor through: its middle turns greener than it was.
    const plat::Rgba8 bookWas = pixel(before, seeThrough->Pos() + glm::vec3(0, 0.025f, 0));
    const plat::Rgba8 bookIs = pixel(shot, seeThrough->Pos() + glm::vec3(0, 0.025f, 0));
    EXPECT_GT(bookWas.b, bookWas.g) << "a blue book";
    EXPECT_GT(bookIs.g - bookIs.b, bookWas.g - bookWas.b + 30);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3) {
            const plat::Rgba8 p = shot.At(x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 50u);
}

}  // namespace
