/*
 * Drives the slime along the track through two per-frame paths that share the motion fields. Once
 * StartGame has set IsReady, Update turns the finger's drag into a clamped lateral target, and
 * Step, hung on GameSupport::OnUpdate, eases speed and lane towards their targets and writes them
 * to the transform. A knock-back tweens m_XPos and m_ZPos rather than the transform, so it reaches
 * the screen through Step. To move the slime, change those fields: a position set on the transform
 * alone loses its x and z at the next step.
 */
#include "run/RunMoveContral.h"

#include "core/GameSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "run/RunPlayer.h"

#include <algorithm>
#include <cmath>

void RunMoveContral::Awake() {
    inst = this;
    IsReady = false;
    m_Transform = transform();
    Player = gameObject()->GetComponent<RunPlayer>();
}

void RunMoveContral::OnDestroy() {
    // The listener captures this, so it must go before the object does; owner and tag identify it,
    // as no callback is passed.
    if (stepping_) GameSupport::OnUpdate.Remove(EvtListener(this, kStepTag, nullptr));
    stepping_ = false;
    if (inst == this) inst = nullptr;
}

void RunMoveContral::StartGame() {
    Initialize();
    IsReady = true;
    // A second start must not add a second listener, or the slime would step twice a frame.
    if (!stepping_) {
        GameSupport::OnUpdate.Add(EvtListener(this, kStepTag, [this](EvtArgs) { Step(); }));
        stepping_ = true;
    }
    Step();
}

void RunMoveContral::Initialize() {
    m_StartPosition = transform()->position();
    m_XPos = m_StartPosition.x;
    m_ZPos = m_StartPosition.z;
    m_LastPosition = m_StartPosition;
    m_Speed = 0;
    m_TargetSpeed = DefaultSpeed;
    SpeedMultiple = 1;
}

void RunMoveContral::Update() {
    if (IsReady) ReadInput();
}

void RunMoveContral::ReadInput() {
    const eng::Input& input = eng::Engine::Get().input();
    m_InputPosition = input.pointerPosition();
    if (input.GetPointer() || input.GetPointerDown()) {
        // A new drag starts where the finger is, without a jump.
        if (!HasInput) m_PreviousInputPosition = m_InputPosition;
        HasInput = true;
        const float width = static_cast<float>(std::max(1, eng::Screen::width()));
        // Dragging 270 of 1080 pixels gives 0.5, which DragFactor turns into 2 units of lane.
        SetDeltaPosition((m_InputPosition.x - m_PreviousInputPosition.x) / width * 2.0f);
    } else {
        HasInput = false;
        m_HasInput = false;
    }
    m_PreviousInputPosition = m_InputPosition;
}

void RunMoveContral::SetDeltaPosition(float normalizedDeltaPosition) {
    if (m_MaxXPosition == 0) {
        eng::Log::Error(
            "Player cannot move because SetMaxXPosition has never been called or Level Width is 0. If you are in the "
            "LevelEditor scene, ensure a level has been loaded in the LevelEditor Window!");
    }
    m_TargetPosition = std::clamp(m_TargetPosition + normalizedDeltaPosition * DragFactor, -m_MaxXPosition, m_MaxXPosition);
    m_HasInput = true;
}

void RunMoveContral::Step() {
    if (IsStop) return;
    const float dt = eng::Time::deltaTime();
    if (m_AutoMoveForward || m_HasInput) {
        const float target = TargetSpeed();
        if (m_Speed > target) {
            // At dt 0.02 and multiple 1 the speed changes by 0.4 a step, so 0 to 5 takes 0.25 s;
            // min and max stop it from passing the target.
            m_Speed = std::max(m_Speed - dt * m_DecelerationSpeed * SpeedMultiple, target);
        } else if (m_Speed < target) {
            m_Speed = std::min(m_Speed + SpeedMultiple * dt * m_AccelerationSpeed, target);
        }
    } else {
        m_Speed = std::max(m_Speed - dt * m_DecelerationSpeed * SpeedMultiple, 0.0f);
    }
    const float d = dt * (m_Speed + FowardSpeed);
    if (IsGoForward) m_ZPos += d;
    if (m_HasInput) {
        // Lateral motion follows forward progress: a slime standing still keeps its lane.
        const float s = d * m_HorizontalSpeedFactor;
        // With d 0.1 the factor 4 gives s 0.4: a gap of 0.5 closes by 0.2, a gap of 2 by 0.8 cut
        // to 0.4. Capping the share at 1 keeps a long frame from overshooting the lane.
        const float move = (m_TargetPosition - m_XPos) * std::clamp(s, 0.0f, 1.0f);
        m_XPos += std::clamp(move, -s, s);
    }
    eng::Transform* t = transform();
    t->set_position({m_XPos, t->position().y, m_ZPos});
    m_LastPosition = t->position();
}

void RunMoveContral::Stop() {
    IsStop = true;
    m_TargetPosition = 0;
}

void RunMoveContral::Hit(glm::vec3 startPos, float /*length*/) {
    const glm::vec3 at = transform()->position();
    glm::vec3 dir(at.x - startPos.x, 0.0f, at.z - startPos.z);
    const float len = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    // Standing on startPos gives no direction; the zero vector avoids dividing by zero and leaves
    // the slime in place.
    dir = len < 0.00001f ? glm::vec3(0.0f) : dir / len;
    const glm::vec3 target(std::clamp(at.x + dir.x * KnockBack, -m_MaxXPosition, m_MaxXPosition), at.y, at.z + dir.z * KnockBack);
    // A second hit during a knock-back takes over from where the first has got to.
    knockX_.Kill();
    knockZ_.Kill();
    if (knockRoutine_) StopRoutine(knockRoutine_);
    knockRoutine_ = StartRoutine(IHit(target));
}

eng::Routine RunMoveContral::IHit(glm::vec3 target) {
    // A finger still down turns this on again at the next ReadInput.
    m_HasInput = false;
    knockX_ = eng::DOFloat(this, [this] { return m_XPos; }, [this](float v) { m_XPos = v; }, target.x, KnockSeconds);
    knockZ_ = eng::DOFloat(this, [this] { return m_ZPos; }, [this](float v) { m_ZPos = v; }, target.z, KnockSeconds);
    co_await eng::Seconds(KnockSeconds);
    // A following drag goes on from where the slime landed.
    m_TargetPosition = m_XPos;
    knockRoutine_ = 0;
}

void RunMoveContral::ResetSpeed() {
    SpeedMultiple = 1;
    m_Speed = 0;
    m_TargetSpeed = DefaultSpeed;
}

void RunMoveContral::ResetPlayer() {
    eng::Transform* t = transform();
    t->set_position(m_StartPosition);
    m_XPos = 0;
    m_TargetPosition = 0;
    m_ZPos = m_StartPosition.z;
    m_HasInput = false;
    ResetSpeed();
    m_LastPosition = t->position();
}
