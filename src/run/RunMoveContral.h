#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class RunPlayer;
namespace eng {
class Transform;
}

// The runner slime's motion, on the slime: it runs forward by itself while a finger is down and
// the drag picks its lane. A drag across the whole screen moves the lateral target by 8 units;
// the slime only changes lane while it moves forward. Traps throw it back 3 units (Hit).
class RunMoveContral : public eng::Component {
public:
    static constexpr float DragFactor = 4;     // lateral target units per half screen width dragged
    static constexpr float KnockBack = 3;      // units a trap throws the slime
    static constexpr float KnockSeconds = 0.4f;
    static constexpr float DefaultSpeed = 5;

    inline static RunMoveContral* inst = nullptr;  // cleared when it is destroyed
    static RunMoveContral* Inst() { return inst; }

    bool HasInput = false;  // the finger was down in the previous frame
    glm::vec2 m_InputPosition{0.0f};
    glm::vec2 m_PreviousInputPosition{0.0f};
    bool IsReady = false;
    eng::Ref<RunPlayer> Player;
    float m_AccelerationSpeed = 20;
    float m_DecelerationSpeed = 20;
    float m_HorizontalSpeedFactor = 4;
    float m_MaxXPosition = 2.5f;
    bool m_AutoMoveForward = false;
    glm::vec3 m_LastPosition{0.0f};
    glm::vec3 m_StartPosition{0.0f};
    bool m_HasInput = false;  // steering is on
    float m_XPos = 0;
    float m_ZPos = 0;
    float m_TargetPosition = 0;
    float m_Speed = 0;
    float m_TargetSpeed = 10;
    float SpeedMultiple = 1;
    bool IsStop = false;
    bool IsGoForward = true;
    float FowardSpeed = 0;
    eng::Ref<eng::Transform> m_Transform;

    // Input on and the step on the frame hub's every-frame list, run once at once.
    void StartGame();
    void Initialize();
    // Moves the lateral target by a drag of normalized width (screen width = 2).
    void SetDeltaPosition(float normalizedDeltaPosition);
    void CancelMovement() { m_HasInput = false; }
    // Freezes the motion and centres the lateral target.
    void Stop();
    void Recovery() { IsStop = false; }
    // Knock-back away from startPos; length changes nothing.
    void Hit(glm::vec3 startPos, float length);
    void SetSpeedMultiple(float value) { SpeedMultiple = value; }
    void SetMoveSpeed(float value) { m_TargetSpeed = value; }
    void SetMaxXPosition(float levelWidth) { m_MaxXPosition = levelWidth; }
    float TargetSpeed() const { return m_TargetSpeed * SpeedMultiple; }
    static float GetDefaultSpeed() { return DefaultSpeed; }
    void ResetSpeed();
    virtual void ResetPlayer();

    // The forward speed now, without FowardSpeed.
    float Speed() const { return m_Speed; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr int kStepTag = 1;
    void Step();
    void ReadInput();
    eng::Routine IHit(glm::vec3 target);

    eng::Tween knockX_, knockZ_;
    eng::RoutineId knockRoutine_ = 0;
    bool stepping_ = false;
};
