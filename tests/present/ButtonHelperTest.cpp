/*
 * Checks a button's shine, its press animation and its click sound. The shine is a keyword on the
 * material of the button's image, and the helper keeps it in step with the interactable state
 * through a subscription to GameSupport::OnUpdate. The fixture therefore creates a GameSupport
 * object for each test, and the tests run a frame after a change before they look at the result.
 */
#include "PresentFixture.h"

#include "core/GameSupport.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "present/ButtonHelper.h"

namespace {

class ButtonHelperTest : public PresentTest {
public:
    // The statics are reset before the scene is built and again after it is torn down, so that no
    // subscription passes from one test to the next.
    void SetUp() override {
        GameSupport::ResetStatics();
        PresentTest::SetUp();
        eng::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
    }
    void TearDown() override {
        PresentTest::TearDown();
        GameSupport::ResetStatics();
    }
    // The image and the button are added before the helper that works on them. IsHasLight is set
    // after AddComponent but before a frame runs, and the tests run one before they use Img or
    // Btn.
    static ButtonHelper* MakeButton(const std::string& name, bool interactable, bool light) {
        auto* rt = eng::RectTransform::Create(name);
        rt->gameObject()->AddComponent<eng::Image>();
        rt->gameObject()->AddComponent<eng::Button>()->set_interactable(interactable);
        auto* helper = rt->gameObject()->AddComponent<ButtonHelper>();
        helper->IsHasLight = light;
        return helper;
    }
    // An image with no material counts as not shining.
    static bool Shines(const ButtonHelper* h) {
        const auto& m = h->Img->material();
        return m && m->IsKeywordEnabled("SHINE_ON");
    }
};

TEST_F(ButtonHelperTest, TheShineFollowsTheInteractableStateWithinOneFrame) {
    auto light = eng::Material::Make("Light", eng::Material::Kind::Sprite);
    engine->resources().Register<eng::Material>(DataContral::Config.LightMat, light);
    ButtonHelper* off = MakeButton("Off", false, true);
    ButtonHelper* on = MakeButton("On", true, true);
    Frames(1, kFrame);
    EXPECT_FALSE(Shines(off));
    EXPECT_TRUE(Shines(on));
    // Each lit button needs a copy of its own. With a shared material, turning the keyword on for
    // one button would light the others too.
    EXPECT_NE(off->Img->material(), light);
    EXPECT_NE(off->Img->material(), on->Img->material());

    off->Btn->set_interactable(true);
    Frames(1, kFrame);
    EXPECT_TRUE(Shines(off));
    on->Btn->set_interactable(false);
    Frames(1, kFrame);
    EXPECT_FALSE(Shines(on));
    EXPECT_TRUE(Shines(off));
    EXPECT_FALSE(light->IsKeywordEnabled("SHINE_ON")) << "the shared material stays as it is";
}

TEST_F(ButtonHelperTest, WithoutTheLightMaterialAButtonStillShinesInItsOwnPlainMaterial) {
    ButtonHelper* h = MakeButton("B", true, true);
    Frames(1, kFrame);
    ASSERT_NE(h->Img->material(), nullptr);
    // The shared fallback must not be used directly, since the keyword set on it would reach
    // whatever else is drawn with it.
    EXPECT_NE(h->Img->material(), eng::Material::Fallback());
    EXPECT_TRUE(Shines(h));
}

TEST_F(ButtonHelperTest, AButtonWithoutLightIsLeftAloneAndADestroyedOneStopsListening) {
    ButtonHelper* plain = MakeButton("Plain", true, false);
    const std::size_t before = GameSupport::OnUpdate.size();
    ButtonHelper* lit = MakeButton("Lit", true, true);
    Frames(1, kFrame);
    EXPECT_EQ(plain->Img->material(), nullptr);
    // Both buttons have had their first frame by now, yet only one subscription was added.
    EXPECT_EQ(GameSupport::OnUpdate.size(), before + 1);
    eng::GameObject::Destroy(lit->gameObject());
    Frames(2, kFrame);
    EXPECT_EQ(GameSupport::OnUpdate.size(), before);
}

TEST_F(ButtonHelperTest, APressPunchesTheButtonInAndPlaysTheClick) {
    MakePools();
    MakeAudio();
    AddClip(ButtonHelper::ClickSound, 1.0);
    struct Case {
        bool changeSize, sfx;
    };
    const Case cases[] = {{true, true}, {true, false}, {false, true}};
    for (const Case& c : cases) {
        ButtonHelper* h = MakeButton("Press", true, false);
        h->IsChangeSize = c.changeSize;
        h->IsShowSFX = c.sfx;
        Frames(1, kFrame);
        h->Show();
        // Three frames, 0.06 s, catch the button while it is pressed in. Ten more must bring it
        // back to exactly its own size.
        Frames(3, kFrame);
        const float mid = h->transform()->localScale().x;
        if (c.changeSize) {
            EXPECT_LT(mid, 0.99f) << "pressed in";
        } else {
            EXPECT_EQ(mid, 1.0f);
        }
        if (c.sfx) {
            EXPECT_GT(Heard(), 0.0f);
        } else {
            EXPECT_EQ(Heard(), 0.0f);
        }
        Frames(10, kFrame);
        EXPECT_EQ(h->transform()->localScale(), glm::vec3(1.0f)) << "back to its size";
        eng::GameObject::Destroy(h->gameObject());
        // 60 frames are 1.2 s, longer than the 1 s click. A click still sounding would break the
        // silent case that comes next.
        Frames(60, kFrame);  // the click fades out
    }
}

TEST_F(ButtonHelperTest, QuickPressesDoNotShrinkTheButton) {
    ButtonHelper* h = MakeButton("Press", true, false);
    h->IsShowSFX = false;
    Frames(1, kFrame);
    // Each press comes 0.04 s after the last, before that animation has ended. If a press took the
    // shrunken scale as its base, the button would end up smaller than it began.
    for (int i = 0; i < 5; ++i) {
        h->Show();
        Frames(2, kFrame);
    }
    Frames(10, kFrame);
    EXPECT_EQ(h->transform()->localScale(), glm::vec3(1.0f));
}

}  // namespace
