#pragma once
#include "core/GameLayers.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "present/UI_3DType.h"

#include <functional>

class ADButton;

// A 3D pickup on the map (the clock): the slime touching it opens its prompt, and its own video
// button pays the reward for a rewarded video.
//
// Both outcomes belong to the main game and its HUD, which set these hooks while they live (an
// unset hook is logged):
//   OnPicked      - the clock leaves the map (MainGameControl.HideClock(false)) and ClockPanel opens;
//   OnClockReward - the HUD's timer gains 10 s (GamePanel.SetTime(10)) and the clock leaves the map.
class UI_3D : public eng::Component {
public:
    // The layer the slime's body is on.
    static constexpr int PlayerLayer = GameLayers::Player;

    inline static std::function<void()> OnPicked;
    inline static std::function<void()> OnClockReward;

    UI_3DType type = UI_3DType::Clock;
    eng::Ref<eng::Transform> Show;   // "Show"
    eng::Ref<eng::Transform> UI;     // "UI", hidden when made
    eng::Ref<eng::Transform> Model;  // "Model"
    eng::Ref<::ADButton> ADButton;   // "UI/Root/ADButton"
    bool State = false;              // taken since it last appeared: it fires once

    // Forgets both hooks (test fixtures).
    static void ResetHooks();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider* other) override;

private:
    void OnVideoBtn();
    static void Run(const std::function<void()>& hook, const char* what);

    eng::Signal<>::Id clickId_ = 0;
};
