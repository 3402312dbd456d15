/*
 * Tests the callbacks that turn an animation event's function name into an action. One callback
 * forwards it to the attack interface of a character above it in the hierarchy, the other raises a
 * signal for listeners. Most checks call OnAnimationEvent directly; one goes the whole way from a
 * clip through an animator to the character.
 */
#include "game/AnimationHookFixture.h"

#include "engine/GameObject.h"
#include "game/NormalAnimatorCB.h"

TEST_F(AnimationHookTest, AttackAnimatorCBCallsTheCharacterByOperationName) {
    auto* cb = model->GetComponent<AttackAnimatorCB>();
    EXPECT_EQ(cb->player(), static_cast<IAttack*>(hero));
    const struct {
        const char* function;
        const char* call;  // null: not an operation
    } cases[] = {
        {"OnStart", "StartAttack k"}, {"OnAttack", "OnAttack k"},   {"OnEnd", "EndAttack k"},
        {"CustomEvent", "CustomEvent k"}, {"Null", nullptr}, {"onstart", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        hero->calls.clear();
        // The return value tells whether the name is a known operation. Matching is
        // case-sensitive, so "onstart" is refused and nothing reaches the character.
        EXPECT_EQ(cb->OnAnimationEvent(c.function, "k"), c.call != nullptr);
        EXPECT_EQ(hero->calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
}

TEST_F(AnimationHookTest, ClipEventsReachTheCharacterAboveTheModel) {
    // A body part between the character and the model's callback is no obstacle.
    auto* inner = eng::GameObject::Create("Inner", model->transform());
    auto* innerAnimator = inner->AddComponent<eng::Animator>();
    inner->AddComponent<AttackAnimatorCB>();
    auto clip = std::make_shared<eng::AnimationClip>("Swing", 1.0f, false);
    clip->AddEvent(0.25f, "OnAttack", "swing").AddEvent(0.5f, "OnEnd", "swing");
    eng::AnimatorControllerBuilder b("Swing");
    b.AddState("Swing", clip);
    innerAnimator->set_runtimeAnimatorController(b.Build());
    // With steps of 0.125 s the event at 0.25 s comes on frame 3, not 2, and the one at 0.5 s on
    // frame 5, which fits a first frame that leaves the clip at time 0.
    EXPECT_EQ(Run(8), (std::vector<std::string>{"3:OnAttack swing", "5:EndAttack swing"}));
}

TEST_F(AnimationHookTest, AttackAnimatorCBWithoutItsCharacterDoesNothing) {
    auto* cb = model->GetComponent<AttackAnimatorCB>();
    eng::GameObject::Destroy(hero);
    // The frame lets the destruction take effect. The fixture's Run can't be used from here on,
    // since it clears the calls of hero, which no longer exists.
    Frames(1, kStep);
    EXPECT_EQ(cb->player(), nullptr);
    EXPECT_TRUE(cb->OnAnimationEvent("OnAttack", "k"));  // known operation, nobody to call
    // A character added later is found.
    auto* later = model->transform()->parent()->gameObject()->AddComponent<RecordingCharacter>();
    cb->OnStart("k");
    EXPECT_EQ(later->calls, std::vector<std::string>{"StartAttack k"});
}

TEST_F(AnimationHookTest, NormalAnimatorCBRaisesOneSignalPerOperation) {
    auto* cb = model->AddComponent<NormalAnimatorCB>();
    std::vector<std::string> heard;
    cb->OnStartEvt.AddListener([&](const std::string& k) { heard.push_back("start " + k); });
    cb->OnEndEvt.AddListener([&](const std::string& k) { heard.push_back("end " + k); });
    cb->OnCustomEventEvt.AddListener([&](const std::string& k) { heard.push_back("custom " + k); });
    const struct {
        const char* function;
        bool known;
        const char* heard;
    } cases[] = {
        {"OnStart", true, "start k"}, {"OnEnd", true, "end k"}, {"CustomEvent", true, "custom k"},
        {"OnAttack", true, nullptr},  {"Jump", false, nullptr},
    };
    // "OnAttack" is accepted yet none of the three signals fires, whereas "Jump" is not known at
    // all; the two differ only in the return value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        heard.clear();
        EXPECT_EQ(cb->OnAnimationEvent(c.function, "k"), c.known);
        EXPECT_EQ(heard, c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{});
    }
    EXPECT_TRUE(hero->calls.empty());
}
