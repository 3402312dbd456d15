/*
 * Drives a clock pickup, built by hand from plain objects, through physics touches and through a
 * played video, and reads the outcome from two counters. SetUp hangs the counters on the static
 * UI_3D hooks, so a touch raises picked and a paid video raises rewarded. Touch tests teleport a
 * kinematic body onto the clock at the origin and let frames pass. Video tests need ReadyBridge
 * first, then press the button through onClick and run real time past the video's length.
 */
#include "sdk/SdkFixture.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/PhysicsSystem.h"
#include "engine/RectTransform.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "present/UI_3D.h"
#include "ui/ADButton.h"

namespace {

// The clock pickup on the map: its model, its prompt with the video button, and the slime's body.
class ClockPickupTest : public SdkTest {
public:
    void SetUp() override {
        // The hooks are static and outlive a fixture, so they start empty here whatever ran
        // before.
        UI_3D::ResetHooks();
        SdkTest::SetUp();
        engine->Service<eng::PhysicsSystem>();
        UI_3D::OnPicked = [this] { ++picked; };
        UI_3D::OnClockReward = [this] { ++rewarded; };
    }
    void TearDown() override {
        SdkTest::TearDown();
        // The handlers capture this fixture. They are dropped after the engine has gone down and
        // before the counters they write to are destroyed.
        UI_3D::ResetHooks();
    }
    // The children stand before UI_3D is added, because the tests use its Show, Model, UI and
    // ADButton links right after this call and nothing here sets them. The type is set last, on
    // the finished component.
    UI_3D* MakeClock(UI_3DType type = UI_3DType::Clock) {
        eng::GameObject* go = eng::GameObject::Create("Clock");
        eng::GameObject::Create("Show", go->transform());
        eng::GameObject::Create("Model", go->transform());
        eng::GameObject* ui = eng::GameObject::Create("UI", go->transform());
        auto* root = eng::RectTransform::Create("Root", ui->transform());
        auto* button = eng::RectTransform::Create("ADButton", root);
        button->gameObject()->AddComponent<eng::Image>();
        button->gameObject()->AddComponent<eng::Button>();
        for (const char* look : {"Active", "UnActive"}) eng::RectTransform::Create(look, button);
        button->gameObject()->AddComponent<ADButton>();
        go->AddComponent<eng::SphereCollider>()->set_isTrigger(true);
        auto* clock = go->AddComponent<UI_3D>();
        clock->type = type;
        return clock;
    }
    // A kinematic body on layer, far from the clock until moved.
    eng::GameObject* MakeBody(int layer) {
        eng::GameObject* go = eng::GameObject::Create("Slime");
        go->set_layer(layer);
        go->transform()->set_position({10.0f, 0.0f, 0.0f});
        go->AddComponent<eng::SphereCollider>();
        go->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
        return go;
    }
    void MoveTo(eng::GameObject* go, const glm::vec3& p) {
        go->transform()->set_position(p);
        // Three frames of 0.02 s give the physics time to notice the new position; without them
        // the teleport would raise no touch.
        Frames(3, 0.02);
    }
    int picked = 0;
    int rewarded = 0;
};

TEST_F(ClockPickupTest, IsMadeWithItsPromptHiddenAndShowsItsModelEachTimeItAppears) {
    UI_3D* clock = MakeClock();
    ASSERT_NE(clock->Show.get(), nullptr);
    ASSERT_NE(clock->Model.get(), nullptr);
    ASSERT_NE(clock->ADButton.get(), nullptr);
    EXPECT_FALSE(clock->UI->gameObject()->activeSelf());
    // Both scales are set to the opposite of what is expected, so the values checked below can
    // come from nothing but switching the object off and on.
    clock->Show->set_localScale(glm::vec3(0.0f));
    clock->UI->set_localScale(glm::vec3(1.0f));
    clock->gameObject()->SetActive(false);
    clock->gameObject()->SetActive(true);
    EXPECT_EQ(clock->Show->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(clock->UI->localScale(), glm::vec3(0.0f));
}

TEST_F(ClockPickupTest, TheSlimeTakesItOncePerAppearance) {
    UI_3D* clock = MakeClock();
    eng::GameObject* unit = MakeBody(7);
    MoveTo(unit, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(picked, 0) << "only the slime's layer takes it";

    eng::GameObject* slime = MakeBody(UI_3D::PlayerLayer);
    MoveTo(slime, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(picked, 1);
    MoveTo(slime, {10.0f, 0.0f, 0.0f});
    MoveTo(slime, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(picked, 1) << "touched again before it is gone";

    clock->gameObject()->SetActive(false);
    // The slime leaves while the clock is off, so its return is a fresh entry and not a contact
    // that was there when the clock came back.
    MoveTo(slime, {10.0f, 0.0f, 0.0f});
    clock->gameObject()->SetActive(true);
    MoveTo(slime, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(picked, 2) << "back on the map";
}

TEST_F(ClockPickupTest, WithoutAHandlerTheTouchIsLogged) {
    UI_3D::ResetHooks();
    MakeClock();
    MoveTo(MakeBody(UI_3D::PlayerLayer), {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(LogContains("UI_3D: nothing handles the clock pickup"));
}

TEST_F(ClockPickupTest, AWatchedVideoOnTheClockPaysTheTime) {
    ReadyBridge();
    struct Case {
        const char* name;
        eng::AdMode mode;
        UI_3DType type;
        int rewards;
    };
    const Case cases[] = {
        {"watched", eng::AdMode::Ready, UI_3DType::Clock, 1},
        {"skipped", eng::AdMode::Skip, UI_3DType::Clock, 0},
        {"not a clock", eng::AdMode::Ready, UI_3DType::None, 0},
    };
    for (const Case& c : cases) {
        eng::AdSystem::Get().SetMode(c.mode);
        // The new mode needs the load delay to pass before the press, with 0.1 s to spare.
        RunReal(TestSettings().loadDelay + 0.1);
        rewarded = 0;
        UI_3D* clock = MakeClock(c.type);
        clock->UI->gameObject()->SetActive(true);  // the prompt's animation brings it up
        clock->ADButton->gameObject()->GetComponent<eng::Button>()->onClick.Invoke();
        RunReal(TestSettings().videoSeconds + 0.5);
        EXPECT_EQ(rewarded, c.rewards) << c.name;
        // The clock is removed and a frame run, so the next case starts without it.
        eng::GameObject::Destroy(clock->gameObject());
        Frames(1);
    }
}

TEST_F(ClockPickupTest, AClockGoneWhileTheVideoPlaysPaysNothing) {
    ReadyBridge();
    UI_3D* clock = MakeClock();
    clock->UI->gameObject()->SetActive(true);
    clock->ADButton->gameObject()->GetComponent<eng::Button>()->onClick.Invoke();
    // Destroyed right after the press, before real time runs, so the video ends with no clock left
    // to pay for.
    eng::GameObject::Destroy(clock->gameObject());
    RunReal(TestSettings().videoSeconds + 0.5);
    EXPECT_EQ(rewarded, 0);
}

}  // namespace
