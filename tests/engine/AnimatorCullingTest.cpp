/*
 * Checks when an animator set to CullCompletely stands still because no camera draws its renderer,
 * and what a disabled one keeps. SetUp gives the arm a box and installs a looping clip; Place then
 * moves the unit in front of the camera or behind it, and Steps runs frames. The outcome is read
 * from isCulled and from Time, which stays put while the unit is unseen. Frame 1 enters the state
 * at 0, so three seen frames leave Time at 0.25.
 */
#include "AnimatorFixture.h"

#include "engine/Camera.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"

namespace {

// A camera at the origin looking along +z, and the unit's arm drawn as a box.
class AnimatorCullingTest : public AnimatorTest {
public:
    void SetUp() override {
        AnimatorTest::SetUp();
        camera = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
        arm->gameObject()->AddComponent<eng::MeshRenderer>()->set_mesh(eng::MeshBuilder().Box().Build("Box"));
        eng::AnimatorControllerBuilder b("C");
        b.AddState("Slide", Slide("Slide", 0.8f, true));
        Use(b);
        animator->cullingMode = eng::AnimatorCullingMode::CullCompletely;
    }
    void Place(float z) { unit->transform()->set_position({0, 0, z}); }
    float Time() const { return animator->GetCurrentAnimatorStateInfo().normalizedTime; }

    eng::Camera* camera = nullptr;
};

}  // namespace

TEST_F(AnimatorCullingTest, UnseenItWaitsWithItsPoseAndTimeAndSeenAgainItGoesOn) {
    Place(10);
    Steps(3);
    EXPECT_FALSE(animator->isCulled());
    EXPECT_FLOAT_EQ(Time(), 0.25f);
    const float x = ArmX();
    Place(-10);  // behind the camera
    Steps(4);
    EXPECT_TRUE(animator->isCulled());
    EXPECT_FLOAT_EQ(Time(), 0.25f);
    EXPECT_FLOAT_EQ(ArmX(), x);
    Place(10);
    // One frame adds one step, 0.25 + 0.125 = 0.375: the four unseen frames are not made up for.
    Steps(1);
    EXPECT_FALSE(animator->isCulled());
    EXPECT_FLOAT_EQ(Time(), 0.375f);
}

TEST_F(AnimatorCullingTest, WhatCountsAsSeen) {
    struct Case {
        const char* what;
        // A plain function pointer cannot capture, so the fixture is passed in.
        void (*arrange)(AnimatorCullingTest&);
        bool animates;
    } cases[] = {
        {"in view", [](AnimatorCullingTest&) {}, true},
        {"behind, but always animating",
         [](AnimatorCullingTest& t) {
             t.Place(-10);
             t.animator->cullingMode = eng::AnimatorCullingMode::AlwaysAnimate;
         },
         true},
        {"no camera", [](AnimatorCullingTest& t) { t.camera->set_enabled(false); }, false},
        {"camera does not draw its layer",
         [](AnimatorCullingTest& t) {
             t.arm->gameObject()->set_layer(5);
             t.camera->cullingMask = ~(1u << 5);
         },
         false},
        {"renderer off", [](AnimatorCullingTest& t) { t.arm->gameObject()->GetComponent<eng::MeshRenderer>()->set_enabled(false); }, false},
        {"a second camera sees it",
         [](AnimatorCullingTest& t) {
             t.Place(-10);
             auto* back = eng::GameObject::Create("Back")->AddComponent<eng::Camera>();
             back->transform()->set_eulerAngles({0, 180, 0});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases alter the camera, the layer or the renderer, so each starts from a scene set
        // up anew.
        TearDown();
        SetUp();
        Place(10);
        c.arrange(*this);
        Steps(3);
        EXPECT_EQ(Time() > 0.0f, c.animates);
        EXPECT_EQ(animator->isCulled(), !c.animates);
    }
}

TEST_F(AnimatorCullingTest, DisabledItKeepsOrDropsItsStateAsChosen) {
    eng::AnimatorControllerBuilder b("C");
    b.AddInt("State", 0);
    b.AddState("Idle", Hold("Idle", 0));
    b.AddState("Attack", Slide("Attack", 4, true));
    b.AddTransition("Idle", "Attack").Equals("State", 1);
    // The unit is not placed in view here, so culling is ruled out and only the disabling can stop
    // the clip.
    animator->cullingMode = eng::AnimatorCullingMode::AlwaysAnimate;
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "dropped");
        Use(b);
        animator->keepAnimatorStateOnDisable = keep;
        animator->SetInteger("State", 1);
        // Frame 1 enters Idle and leaves it at once, as State is already 1, so Attack stands at
        // 0.25 after these three. If kept, the last step below makes that 0.375; if dropped, it
        // enters Idle at 0.
        Steps(3);
        ASSERT_EQ(State(), "Attack");
        unit->SetActive(false);
        Steps(2);
        unit->SetActive(true);
        EXPECT_EQ(animator->GetInteger("State"), keep ? 1 : 0);
        Steps(1);
        EXPECT_EQ(State(), keep ? "Attack" : "Idle");
        EXPECT_FLOAT_EQ(Time(), keep ? 0.375f : 0.0f);
    }
}
