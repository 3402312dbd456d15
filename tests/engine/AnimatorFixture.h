#pragma once
#include "EngineFixture.h"

#include "engine/AnimationClip.h"
#include "engine/AnimationEventReceiver.h"
#include "engine/Animator.h"
#include "engine/AnimatorControllerBuilder.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <vector>

// Frames of 1/8 s, so clip times of 1 s clips stay exact.
inline constexpr double kStep = 0.125;

// What the receiver and the behaviour below heard, in order.
struct Heard {
    std::vector<std::string> lines;
};

// Takes the clip event "Hit" and writes it down with its argument.
class HitReceiver : public eng::Component, public eng::AnimationEventReceiver {
public:
    explicit HitReceiver(Heard* heard = nullptr) : heard_(heard) {}
    bool OnAnimationEvent(std::string_view function, const std::string& argument) override {
        if (function != "Hit") return false;
        heard_->lines.push_back("Hit " + argument);
        return true;
    }

private:
    Heard* heard_;
};

// Writes down its callbacks with the state's name and normalised time.
class TraceBehaviour : public eng::AnimatorStateBehaviour {
public:
    explicit TraceBehaviour(Heard* heard) : heard_(heard) {}
    void OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo& i) override { Write("enter", i); }
    void OnStateUpdate(eng::Animator&, const eng::AnimatorStateInfo& i) override { Write("update", i); }
    void OnStateExit(eng::Animator&, const eng::AnimatorStateInfo& i) override { Write("exit", i); }
    int updates = 0;

private:
    void Write(const char* what, const eng::AnimatorStateInfo& i) {
        updates += std::string_view(what) == "update";
        heard_->lines.push_back(fmt::format("{} {} {}", what, i.name, i.normalizedTime));
    }
    Heard* heard_;
};

// A model "Unit" with the parts "Body" and "Body/Arm", and helpers for clips that hold the arm
// at an x position.
class AnimatorTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        unit = eng::GameObject::Create("Unit");
        body = eng::GameObject::Create("Body", unit->transform())->transform();
        arm = eng::GameObject::Create("Arm", body)->transform();
        animator = unit->AddComponent<eng::Animator>();
    }

    // The arm at x = value for the whole clip.
    static std::shared_ptr<eng::AnimationClip> Hold(const char* name, float x, bool loop = true) {
        auto clip = std::make_shared<eng::AnimationClip>(name, 1.0f, loop);
        clip->AddPositionKey("Body/Arm", 0.0f, {x, 0, 0});
        return clip;
    }
    // The arm from x = 0 to x = to over the clip.
    static std::shared_ptr<eng::AnimationClip> Slide(const char* name, float to, bool loop) {
        auto clip = std::make_shared<eng::AnimationClip>(name, 1.0f, loop);
        clip->AddPositionKey("Body/Arm", 0.0f, {0, 0, 0}).AddPositionKey("Body/Arm", 1.0f, {to, 0, 0});
        return clip;
    }

    void Use(const eng::AnimatorControllerBuilder& b) { animator->set_runtimeAnimatorController(b.Build()); }
    std::string State() const { return std::string(animator->GetCurrentAnimatorStateInfo().name); }
    float ArmX() const { return arm->localPosition().x; }
    void Steps(int n) { Frames(n, kStep); }

    eng::GameObject* unit = nullptr;
    eng::Transform* body = nullptr;
    eng::Transform* arm = nullptr;
    eng::Animator* animator = nullptr;
    Heard heard;
};
