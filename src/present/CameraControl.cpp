/*
 * Builds the camera rig and places it every frame. LateUpdate moves the nudge node, places the
 * root at the target plus the blended mode offset, and then refreshes the frustum planes that the
 * visibility test reads. A mode switch records the present pose and runs Scale from 0 to 1 towards
 * the new one. Distance changes and shakes both write the camera's local position, so each of them
 * first settles the others. Init must have run before the root's position counts as a real pose,
 * which placed_ records.
 */
#include "present/CameraControl.h"

#include "core/GameLayers.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

#include <glm/common.hpp>

#include <cmath>
#include <utility>

namespace {

constexpr float kDistanceSeconds = 0.5f;
constexpr float kZoomedOut = 1.5f;

// Euler angles read back from a rotation come in 0..360, so a roll of -0.001 reads 359.999.
// Taking each angle the short way round to `towards` keeps a blend from spinning a full turn.
glm::vec3 NearestAngles(const glm::vec3& angles, const glm::vec3& towards) {
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        // The remainder lies within -180..180. For an angle of 350 towards 30, the difference 320
        // becomes -40 and the result is -10, so the blend covers 40 degrees instead of 320.
        const float d = std::remainder(angles[i] - towards[i], 360.0f);
        out[i] = towards[i] + d;
    }
    return out;
}

// A value outside the enum's range falls back to the first mode, so the offset tables are not read
// out of bounds.
std::size_t Index(FreeCameraType type) {
    const int i = static_cast<int>(type);
    return static_cast<std::size_t>(i >= 0 && i < FreeCameraTypeCount ? i : 0);
}

}  // namespace

CameraControl* CameraControl::CreateRig(const RigSettings& settings) {
    eng::GameObject* root = eng::GameObject::Create(settings.name);
    eng::GameObject* moveRoot = eng::GameObject::Create("MoveRoot", root->transform());
    eng::GameObject* camObject = eng::GameObject::Create("Main Camera", moveRoot->transform());
    camObject->set_tag("MainCamera");
    auto* cam = camObject->AddComponent<eng::Camera>();
    cam->fieldOfView = settings.fieldOfView;
    cam->farClipPlane = settings.farClipPlane;
    cam->cullingMask = GameLayers::WorldCamera;
    camObject->transform()->set_localPosition({0.0f, 0.0f, settings.initDistance});
    eng::GameObject::Create("PlayerPoint", root->transform());

    // The children must exist by now: Awake looks them up and reads the camera's z as
    // InitDistance. Target, mode and scale can follow because they are first used in Init.
    auto* rig = root->AddComponent<CameraControl>();
    rig->Target = settings.target;
    rig->m_CameraType = settings.mode;
    rig->m_SmoothCameraFollow = settings.smoothFollow;
    rig->OffsetScale = settings.offsetScale;
    return rig;
}

void CameraControl::Awake() {
    Inst = this;
    IsTest = false;
    m_Transform = transform();
    eng::Camera* cam = gameObject()->GetComponentInChildren<eng::Camera>(true);
    Cam = cam;
    CamTra = cam ? cam->transform() : nullptr;
    // Found by position, not by name, so another child placed before it would receive the nudge
    // instead.
    MoveRoot = m_Transform->childCount() > 0 ? m_Transform->GetChild(0) : nullptr;
    IsMoveing = false;
    PlayerPoint = m_Transform->Find("PlayerPoint");
    if (!cam) eng::Log::Error("CameraControl on '{}': no camera under the rig", gameObject()->name());
    // The base for all later distances: WantedCamDistance multiplies it by size and zoom.
    InitDistance = cam ? cam->transform()->localPosition().z : 0.0f;
}

void CameraControl::Start() { Init(); }

void CameraControl::Init() {
    m_Transform = transform();
    placed_ = true;
    // Both ends of the blend start out equal, so the pose is steady until the first mode switch.
    TestOffset = OldPosOffset = CurrentOffset();
    TestLookAtOffset = OldAngleOffset = CurrentAngles();
    // The first placement jumps: the rig must not fly in from wherever it was built.
    PlaceRig(false);
    // Hung on the target with no offset, PlayerPoint moves along with it without any per-frame
    // work.
    if (PlayerPoint && Target) {
        PlayerPoint->SetParent(Target.get(), false);
        PlayerPoint->set_localPosition(glm::vec3(0.0f));
    }
    CalculateFrustumPlanes();
}

void CameraControl::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

glm::vec3 CameraControl::ModeOffset() const { return m_PosOffsets[Index(m_CameraType)] * OffsetScale; }

const glm::vec3& CameraControl::ModeAngles() const { return m_AngleOffsets[Index(m_CameraType)]; }

// Only the starting offset is frozen; the goal is read afresh on each call, so a change of
// OffsetScale during a blend is followed. With a start of y 0, a goal of y 5.82 and Scale 0.5, y
// is 2.91. In test mode the fixed test values replace the blend.
glm::vec3 CameraControl::CurrentOffset() const {
    if (IsTest) return TestOffset;
    return OldPosOffset + (ModeOffset() - OldPosOffset) * glm::clamp(Scale, 0.0f, 1.0f);
}

glm::vec3 CameraControl::CurrentAngles() const {
    if (IsTest) return TestLookAtOffset;
    return OldAngleOffset + (ModeAngles() - OldAngleOffset) * glm::clamp(Scale, 0.0f, 1.0f);
}

void CameraControl::PlaceRig(bool smooth) {
    if (Target) {
        const glm::vec3 wanted = Target->position() + CurrentOffset();
        if (smooth) {
            // Covers a share of the remaining gap: at strength 10 a 0.02 s frame closes 20% of it.
            // The clamp makes frames of 0.1 s or longer land on the goal instead of overshooting.
            const float f = glm::clamp(eng::Time::deltaTime() * m_SmoothCameraFollowStrength, 0.0f, 1.0f);
            const glm::vec3 at = m_Transform->position();
            m_Transform->set_position(at + (wanted - at) * f);
        } else {
            m_Transform->set_position(wanted);
        }
    }
    // Orientation is not smoothed here, only blended through Scale, and it is applied even without
    // a target.
    m_Transform->set_localEulerAngles(CurrentAngles());
}

void CameraControl::UpdateMoveRoot() {
    eng::Transform* moveRoot = MoveRoot.get();
    if (!moveRoot) return;
    const bool centring = MoveOffset == glm::vec3(0.0f);
    // Returning to the centre is four times as fast as drifting out: a 0.02 s frame covers 4% of
    // the gap against 1%.
    const float f = glm::clamp(eng::Time::deltaTime() * (centring ? 2.0f : 0.5f), 0.0f, 1.0f);
    const glm::vec3 at = moveRoot->localPosition();
    moveRoot->set_localPosition(at + (MoveOffset - at) * f);
}

void CameraControl::LateUpdate() {
    UpdateMoveRoot();
    // StopFollow suspends both position and orientation, while the nudge above goes on.
    if (!IsMoveing) PlaceRig(m_SmoothCameraFollow);
    // After placing, so the visibility tests of the next updates see the view that was drawn.
    CalculateFrustumPlanes();
}

void CameraControl::SwitchCamMode(FreeCameraType newMode, float time) {
    // Before its first placement the rig is still where it was built: its present pose is the
    // one it is about to take.
    const bool fromRoot = placed_ && Target;
    // Measured from the real position, so any lag from smooth following becomes part of the
    // blend's start. This and the angles must be read before m_CameraType changes, since
    // CurrentOffset and CurrentAngles depend on it.
    OldPosOffset = fromRoot ? m_Transform->position() - Target->position() : CurrentOffset();
    const glm::vec3 angles = placed_ ? m_Transform->localEulerAngles() : CurrentAngles();
    m_CameraType = newMode;
    // Needs the new mode already set: the start angles are turned to lie nearest to the new goal.
    OldAngleOffset = NearestAngles(angles, ModeAngles());
    // An earlier blend still running would go on writing Scale against the new one.
    ChangeTweener.Kill();
    if (time > 0.0f) {
        Scale = 0.0f;
        ChangeTweener = eng::DOFloat(
            this, [this] { return Scale; }, [this](float v) { Scale = v; }, 1.0f, time);
    } else {
        // No tween round trip: the next placement is already the new pose.
        Scale = 1.0f;
        ChangeTweener = {};
    }
    TestOffset = m_PosOffsets[Index(newMode)];
    TestLookAtOffset = m_AngleOffsets[Index(newMode)];
}

void CameraControl::TweenCamDistance() {
    eng::Transform* cam = CamTra.get();
    if (!cam) return;
    // A shake holds the camera where it began and would undo the new distance: a short one is
    // finished at once, the endless one pauses until the camera has arrived.
    shakeTweener_.Complete();
    if (loopShakeOn_ && loopShakeTweener_.IsActive()) {
        loopShakeTweener_.Kill();
        // Drops the sideways displacement the shake left behind but keeps z, so the distance
        // animation starts from where the camera is.
        cam->set_localPosition({0.0f, 0.0f, cam->localPosition().z});
    }
    distanceTweener_.Kill();
    distanceTweener_ = eng::DOLocalMoveZ(cam, WantedCamDistance(), kDistanceSeconds);
    if (loopShakeOn_) {
        // The camera can outlive the rig (the rig alone removed).
        distanceTweener_.OnComplete([self = eng::Ref<CameraControl>(this)] {
            if (self && self->loopShakeOn_) self->StartLoopShake();
        });
    }
}

void CameraControl::SetDistance(float value, bool changeFar) {
    // Must be set before TweenCamDistance, which reads it. With InitDistance -10 and value 2 the
    // camera goes to z -20, or to -30 while zoomed out.
    SizeScale = value;
    OffsetTweener.Kill();
    OffsetTweener = eng::DOFloat(
        this, [this] { return OffsetScale; }, [this](float v) { OffsetScale = v; }, value, kDistanceSeconds);
    TweenCamDistance();
    eng::Camera* cam = Cam.get();
    if (changeFar && cam) {
        // With InitDistance -10 and value 2 this gives 200. A value of 0 gives 0, which the check
        // below turns away, because the far plane has to lie beyond the near one.
        const float far = std::abs(InitDistance) * value * 10.0f;
        if (far > cam->nearClipPlane) {
            cam->farClipPlane = far;
        } else {
            eng::Log::Warning("CameraControl: far clipping distance {} would not pass the near one; kept {}", far,
                              cam->farClipPlane);
        }
    }
}

void CameraControl::SetZoomState(bool zoomedOut) {
    Zoom = zoomedOut ? kZoomedOut : 1.0f;
    TweenCamDistance();
}

void CameraControl::MoveTo(const glm::vec3& pos, float time, std::function<void()> cb) {
    // Aims at the mode's full offset, not the blended one, so a mode blend in progress does not
    // affect the destination.
    eng::Tween move = eng::DOMove(m_Transform, pos + ModeOffset(), time);
    if (cb) move.OnComplete(std::move(cb));
}

void CameraControl::ShakeCam(float time, float strength) {
    eng::Transform* cam = CamTra.get();
    if (!cam) return;
    // Finishes a distance change under way instead of dropping it, so the shake is centred on the
    // final distance.
    eng::Tweens::Complete(cam);
    shakeTweener_ = eng::DOShakePosition(cam, time, strength, 10, 90.0f, true).SetEase(eng::Ease::Linear);
}

// The order matters: animations are stopped, the camera is put at rest, and only then may the
// endless shake begin, because it swings around the position it starts from. A distance change cut
// off here jumps straight to its goal.
void CameraControl::SetCamShakeState(bool state) {
    eng::Transform* cam = CamTra.get();
    if (!cam) return;
    eng::Tweens::Kill(cam);
    // At rest the camera sits at its distance on the local z axis; the origin would be inside
    // the slime.
    cam->set_localPosition({0.0f, 0.0f, WantedCamDistance()});
    loopShakeOn_ = state;
    if (state) StartLoopShake();
}

void CameraControl::StartLoopShake() {
    eng::Transform* cam = CamTra.get();
    if (!cam) return;
    loopShakeTweener_ = eng::DOShakePosition(cam, 0.3f, 0.2f, 50, 90.0f, true)
                            .SetEase(eng::Ease::Linear)
                            .SetLoops(-1, eng::LoopType::Incremental);
}

// When the camera is gone, the planes of its last view are kept.
const std::array<eng::Plane, 6>& CameraControl::CalculateFrustumPlanes() {
    if (const eng::Camera* cam = Cam.get()) mTempCameraPlanes = cam->CalculateFrustumPlanes();
    return mTempCameraPlanes;
}

// Tests against the stored planes without refreshing them, so many boxes can be checked per frame
// at little cost. Negative sizes are taken as their absolute values.
bool CameraControl::Check_WoldPointIsVisableInMainCamera_ByBonds(const glm::vec3& center, const glm::vec3& size) {
    bounds.center = center;
    bounds.size = glm::abs(size);
    return eng::Camera::TestPlanesAABB(mTempCameraPlanes, bounds.center, bounds.size);
}
