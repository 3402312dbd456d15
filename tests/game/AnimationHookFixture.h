#pragma once
#include "engine/EngineFixture.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorControllerBuilder.h"
#include "game/AttackAnimatorCB.h"
#include "game/BaseStateBehaviour.h"
#include "game/IAttack.h"

#include <string>
#include <vector>

// A character that writes down what its animations asked of it.
class RecordingCharacter : public eng::Component, public IAttack {
public:
    void StartAttack(const std::string& key) override { calls.push_back("StartAttack " + key); }
    void OnAttack(const std::string& key) override { calls.push_back("OnAttack " + key); }
    void EndAttack(const std::string& key) override { calls.push_back("EndAttack " + key); }
    void CustomEvent(const std::string& key) override { calls.push_back("CustomEvent " + key); }
    std::vector<std::string> calls;
};

inline AnimatorInfo Timed(float time, AttackAnimatorType type, std::string key) {
    AnimatorInfo info;
    info.Time = time;
    info.EvtName = type;
    info.Key = std::move(key);
    return info;
}

// A character "Hero" whose child "Model" carries the animator and its AttackAnimatorCB, and a
// controller with a looping 1 s state "Attack" (which carries the behaviour under test) and
// "Idle", switched by the bool "Attacking".
class AnimationHookTest : public EngineTest {
public:
    static constexpr double kStep = 0.125;

    void SetUp() override {
        EngineTest::SetUp();
        hero = eng::GameObject::Create("Hero")->AddComponent<RecordingCharacter>();
        model = eng::GameObject::Create("Model", hero->transform());
        animator = model->AddComponent<eng::Animator>();
        model->AddComponent<AttackAnimatorCB>();
    }
    // behaviour goes on "Attack", which is where the animator starts.
    template <class B>
    void Use(const B& behaviour) {
        eng::AnimatorControllerBuilder b("Hero");
        b.AddBool("Attacking", true);
        b.AddState("Attack", std::make_shared<eng::AnimationClip>("Attack", 1.0f, true)).AddBehaviour(behaviour);
        b.AddState("Idle");
        b.AddTransition("Attack", "Idle").IfNot("Attacking");
        b.AddTransition("Idle", "Attack").If("Attacking");
        animator->set_runtimeAnimatorController(b.Build());
    }
    // Runs frames, noting on which (counted from the first after SetUp) each call came.
    std::vector<std::string> Run(int frames, double step = kStep) {
        std::vector<std::string> out;
        for (int f = 1; f <= frames; ++f) {
            hero->calls.clear();
            Frames(1, step);
            ++frame;
            for (const auto& c : hero->calls) out.push_back(std::to_string(frame) + ":" + c);
        }
        return out;
    }
    // Just the calls, without frames.
    std::vector<std::string> Calls(int frames, double step = kStep) {
        std::vector<std::string> out;
        for (const auto& c : Run(frames, step)) out.push_back(c.substr(c.find(':') + 1));
        return out;
    }

    RecordingCharacter* hero = nullptr;
    eng::GameObject* model = nullptr;
    eng::Animator* animator = nullptr;
    int frame = 0;
};
