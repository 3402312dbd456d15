#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <glm/vec2.hpp>

namespace eng {
class Joystick;
}
class MainPlayer;

// Steering of the main mode, on the slime: the scene's on-screen joystick becomes the slime's
// velocity and heading. The stick is hidden until Play and after every Stop. While it is held,
// its last vector is applied again at every physics step, so friction cannot slow a slime whose
// stick is held still.
class PlayerMoveContral : public eng::Component {
public:
    inline static PlayerMoveContral* Inst = nullptr;

    eng::Ref<eng::Joystick> joystick;
    eng::Ref<MainPlayer> Player;

    // Shows the stick, centred.
    void Play();
    // Centres and hides the stick and stops the slime.
    void Stop();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The scene's joystick, looked for until one is found (the scene may make it after the slime).
    eng::Joystick* FindJoystick();
    void OnValueChanged(glm::vec2 v);

    eng::Signal<glm::vec2>::Id listener_ = 0;
};
