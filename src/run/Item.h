#pragma once
#include "run/TriggerItem.h"

#include <string>

// A pickup on the track that may sweep from side to side. Running into it takes it: its collider
// goes off at once (so it is taken once), it shrinks away and its object is deactivated.
class Item : public TriggerItem {
public:
    static constexpr float MoveX = 2.0f;  // a moving pickup sweeps -MoveX..MoveX
    static constexpr float TakeSeconds = 0.2f;

    int Value = 0;
    bool IsMove = false;
    float MoveTime = 2.5f;
    float Delayed = 0;  // seconds before a moving pickup sets off
    std::string EffectName;

    Item() { ItemType = TriggerType::Diamond; }
    Item(const Item&) = default;

    void Start() override;
    void Hide() override;

    bool Taken() const { return taken_; }

protected:
    void OnRunnerEnter(eng::Collider* other) override;

private:
    bool taken_ = false;
};
