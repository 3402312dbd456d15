#pragma once
#include "core/EvtDispatcher.h"
#include "engine/Ref.h"
#include "game/BaseGameControl.h"

#include <vector>

class BaseUnit;

// The controller of the first-launch tutorial game (scene "TutorialPlay"): a fixed map, a timer
// that never runs out, guide markers on the units the slime can eat next, and a win with no boss
// once the map is empty.
class TutorialGameControl : public BaseGameControl {
public:
    static constexpr float TutorialTime = 999.0f;

    std::vector<eng::Ref<BaseUnit>> Units;

    void Init() override;
    void StartGame() override;
    // The tutorial's timer never runs out.
    void TryEndGame(std::function<void(bool)> playerCB) override;
    eng::Routine IEndGame(bool result) override;
    void AllClean() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerLevelUp(EvtArgs args);
    void Finish();

    bool cleaning_ = false;
};
