#pragma once
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "present/FreeCameraType.h"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <string>

namespace eng {
class Transform;
}

// The play scenes' camera rig, on the rig root: the root follows Target at the current mode's
// offset and orientation, its first child "MoveRoot" carries a sideways nudge, and the camera
// under it sits on the local z axis at a distance that grows with the slime. Mode changes blend
// from the pose actually reached, so an interrupted blend never jumps.
//
//     CameraControl::RigSettings rig;
//     rig.target = slime->transform();
//     CameraControl* cc = CameraControl::CreateRig(rig);
//     ...
//     CameraControl::Inst->SwitchCamMode(FreeCameraType::Boss, 0.1f);
class CameraControl : public eng::Component {
public:
    // Scratch box of the visibility test.
    struct Bounds {
        glm::vec3 center{0.0f};
        glm::vec3 size{10.0f};
    };

    // What a play scene decides about its rig.
    struct RigSettings {
        std::string name = "CameraRig";
        eng::Transform* target = nullptr;
        FreeCameraType mode = FreeCameraType::Normal;
        bool smoothFollow = true;
        float offsetScale = 1.0f;
        float initDistance = -10.0f;  // the camera's local z: negative is behind the root
        float fieldOfView = 60.0f;
        float farClipPlane = 1000.0f;
    };

    // Builds root, "MoveRoot" (first child) with the camera (tagged "MainCamera") under it, and
    // "PlayerPoint", then the rig on the root; it places itself before its first update.
    static CameraControl* CreateRig(const RigSettings& settings);

    inline static CameraControl* Inst = nullptr;

    float InitDistance = 0.0f;
    eng::Ref<eng::Transform> PlayerPoint;
    // Weak: the scene may destroy the camera or its carrier while the rig lives on.
    eng::Ref<eng::Camera> Cam;
    eng::Ref<eng::Transform> CamTra;
    eng::Ref<eng::Transform> MoveRoot;
    FreeCameraType m_CameraType = FreeCameraType::Normal;
    eng::Ref<eng::Transform> Target;
    bool m_SmoothCameraFollow = true;
    float m_SmoothCameraFollowStrength = 10.0f;
    float Scale = 1.0f;
    bool IsMoveing = false;
    eng::Tween ChangeTweener;
    std::array<glm::vec3, FreeCameraTypeCount> m_PosOffsets{{
        {0.0f, 0.0f, 0.0f},
        {0.0f, 0.12f, 0.0f},
        {0.0f, 0.12f, 0.0f},
        {0.0f, 5.82f, -10.89f},
        {0.0f, 0.0f, 0.1625f},
    }};
    std::array<glm::vec3, FreeCameraTypeCount> m_AngleOffsets{{
        {40.0f, 0.0f, 0.0f},
        {0.26f, 0.0f, 0.0f},
        {0.26f, 0.0f, 30.0f},
        {20.0f, 0.0f, 0.0f},
        {39.0f, 0.0f, 0.0f},
    }};
    eng::Transform* m_Transform = nullptr;
    bool IsTest = false;
    glm::vec3 TestOffset{0.0f};
    glm::vec3 TestLookAtOffset{0.0f};
    glm::vec3 OldPosOffset{0.0f};
    glm::vec3 OldAngleOffset{0.0f};
    glm::vec3 MoveOffset{0.0f};
    // 1 until the first SetDistance, so a zoom before it keeps the camera at its built distance.
    float SizeScale = 1.0f;
    float OffsetScale = 1.0f;
    eng::Tween OffsetTweener;
    float Zoom = 1.0f;
    std::array<eng::Plane, 6> mTempCameraPlanes{};
    Bounds bounds;

    // Offset scale and camera distance follow the slime's size over 0.5 s; changeFar also sets
    // the far clipping distance to |InitDistance| x value x 10 at once.
    void SetDistance(float value, bool changeFar);
    // true: zoomed out (the camera 1.5 times as far).
    void SetZoomState(bool zoomedOut);
    // Blends to newMode's pose over time seconds, starting from the pose reached now.
    void SwitchCamMode(FreeCameraType newMode, float time);
    void StopFollow() { IsMoveing = true; }
    void StartFollow() { IsMoveing = false; }
    // Moves the root to pos + the mode's scaled offset, then calls cb. Following is not suspended:
    // call StopFollow first when the move must not be overridden.
    void MoveTo(const glm::vec3& pos, float time, std::function<void()> cb = nullptr);
    void SetCamMoveOffset(const glm::vec3& offset) { MoveOffset = offset; }
    void ShakeCam(float time, float strength);
    void ShakeCam() { ShakeCam(1.0f, 0.25f); }
    void ShakeCamViolent() { ShakeCam(2.0f, 0.6f); }
    // Stops the camera's animations and puts it back at rest; true starts an endless light shake.
    void SetCamShakeState(bool state);
    const std::array<eng::Plane, 6>& CalculateFrustumPlanes();
    // True when the box touches this frame's view.
    bool Check_WoldPointIsVisableInMainCamera_ByBonds(const glm::vec3& center, const glm::vec3& size);

    // The blended offset and orientation the next placement aims at.
    glm::vec3 CurrentOffset() const;
    glm::vec3 CurrentAngles() const;
    glm::vec3 ModeOffset() const;
    const glm::vec3& ModeAngles() const;
    // The camera's local z the distance animations aim at.
    float WantedCamDistance() const { return Zoom * SizeScale * InitDistance; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Init();
    // smooth false jumps to the wanted position.
    void PlaceRig(bool smooth);
    void UpdateMoveRoot();
    void TweenCamDistance();
    void StartLoopShake();

    eng::Tween distanceTweener_;
    eng::Tween shakeTweener_;
    eng::Tween loopShakeTweener_;
    bool loopShakeOn_ = false;
    bool placed_ = false;
};
