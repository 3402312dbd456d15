#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class Collider;
}

// The kind of a track object; only End acts on its own, the others label the objects.
enum class TriggerType {
    Num = 0,
    Diamond = 1,
    Trap = 2,
    End = 3,
    Trampoline = 4,
    Door = 5,
    Change = 6,
    Speed = 7,
    DNAMachine = 8,
    TowerTrap = 9,
    EndItem = 10,
    Win = 11,
    Double = 12,
    YearKey = 13,
};

enum class BaseDoorType { Level = 0 };

// A track object: a trigger volume that reacts when the runner enters it. Its layer meets only
// the runner's body, so whatever enters counts as the runner.
class TriggerItem : public eng::Component {
public:
    TriggerType ItemType = TriggerType::Num;
    eng::Ref<eng::Collider> m_Collider;

    TriggerItem() = default;
    TriggerItem(const TriggerItem&) = default;

    void Awake() override;
    virtual void Hide();

    // The runner's body may bring several colliders: the object reacts once when the first of
    // them comes in and once when the last goes, so one pass never counts twice.
    void OnTriggerEnter(eng::Collider* other) final;
    void OnTriggerExit(eng::Collider* other) final;

    bool RunnerInside() const { return inside_ > 0; }

protected:
    // The runner came in: starts the boss stage for End, nothing else here.
    virtual void OnRunnerEnter(eng::Collider* other);
    virtual void OnRunnerExit(eng::Collider* /*other*/) {}

private:
    int inside_ = 0;
};
