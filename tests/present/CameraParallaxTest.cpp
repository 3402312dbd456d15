/*
 * Moves a camera about and checks that the background trails it by a weight per axis and jumps on
 * once it is a whole texture repeat behind. The fixture creates the tagged camera and the sprite
 * before the background component, which measures the repeat and looks for the camera when it is
 * added. From then on each frame moves the background by the camera's change since the last one.
 */
#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "present/ParallaxBackground.h"

namespace {

// A 400 x 200 pixel texture at 100 pixels per unit, drawn at scale 2 in x: 8 units to a repeat.
class CameraParallaxTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        cam = eng::GameObject::Create("Main Camera")->transform();
        cam->gameObject()->set_tag("MainCamera");
        cam->gameObject()->AddComponent<eng::Camera>();
        eng::GameObject* bg = eng::GameObject::Create("Background");
        bg->transform()->set_localScale({2, 1, 1});
        bg->transform()->set_position({0, 0, 20});
        sprite = bg->AddComponent<eng::SpriteRenderer>();
        texture = eng::Texture::Make(plat::Image(400, 200));
        sprite->sprite = eng::Sprite::Make(texture, 100.0f);
        parallax = bg->AddComponent<ParallaxBackground>();
        parallax->followWeight = {0.5f, 0.25f};
    }
    glm::vec3 At() const { return parallax->transform()->position(); }

    eng::Transform* cam = nullptr;
    eng::SpriteRenderer* sprite = nullptr;
    std::shared_ptr<eng::Texture> texture;
    ParallaxBackground* parallax = nullptr;
};

}  // namespace

TEST_F(CameraParallaxTest, TrailsTheCameraByItsWeightsAndRepeatsAfterATextureWidth) {
    // 400 pixels at 100 per unit are 4 units, and the x scale of 2 doubles them.
    EXPECT_FLOAT_EQ(parallax->textureUnitSizeX, 8.0f);
    cam->set_position({2, 4, 5});
    Frames(1);
    // x by half, y by a quarter, z never.
    EXPECT_EQ(At(), glm::vec3(1, 1, 20));
    // The camera moves 8 further and the background half of that, from 1 to 5.
    cam->set_position({10, 4, 5});
    Frames(1);
    EXPECT_EQ(At().x, 5.0f);  // 5 units behind: not yet a whole repeat
    cam->set_position({18, 4, 5});
    Frames(1);
    EXPECT_EQ(At().x, 18.0f);  // 9 units behind: jumps to the camera
    EXPECT_EQ(parallax->lastCameraPosition, glm::vec3(18, 4, 5));
}

TEST_F(CameraParallaxTest, ReastSizeDrawsTheWholeTextureHeight) {
    // The sprite shows a strip 50 pixels high, or 0.5 units, of a texture that is 2 units high, so
    // the y scale has to become 4 while x keeps its 2.
    sprite->sprite = std::make_shared<eng::Sprite>(texture, glm::vec4(0, 0, 400, 50), 100.0f);
    parallax->ReastSize();
    EXPECT_FLOAT_EQ(sprite->size().y * parallax->transform()->localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(parallax->transform()->localScale().x, 2.0f);
    // Again changes nothing.
    parallax->ReastSize();
    EXPECT_FLOAT_EQ(parallax->transform()->localScale().y, 4.0f);
}

TEST_F(CameraParallaxTest, WithoutACameraOrSpriteItWarnsAndStaysPut) {
    // An inactive camera is not found as the main one, so the component added next warns straight
    // away.
    cam->gameObject()->SetActive(false);
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<ParallaxBackground>();
    EXPECT_TRUE(LogContains("no main camera"));
    Frames(2);
    EXPECT_EQ(bare->transform()->position(), glm::vec3(0));
    bare->ReastSize();
    EXPECT_EQ(bare->transform()->localScale(), glm::vec3(1));
}
