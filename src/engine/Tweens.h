#pragma once
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/TweenTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace eng {

class Object;
class Transform;

// Tween factories. Each starts playing from the next tween update with the default ease, reads
// its start value when it starts (after any delay) and ends silently when its target is
// destroyed. A null transform, getter or setter is logged and gives an empty handle.

// Any value reached through a getter and a setter, tied to target (may be null: no target).
//     DOFloat(image, [=] { return image->alpha(); }, [=](float a) { image->set_alpha(a); }, 0.0f, 0.3f);
Tween DOFloat(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
              float duration);
// Rounded to the nearest integer, for counters.
Tween DOInt(Object* target, std::function<int()> getter, std::function<void(int)> setter, int end,
            float duration);
Tween DOVector2(Object* target, std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                const glm::vec2& end, float duration);
Tween DOVector3(Object* target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                const glm::vec3& end, float duration);
// Four components, e.g. an RGBA colour.
Tween DOVector4(Object* target, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                const glm::vec4& end, float duration);
// Shortest-way slerp; relative ends are multiplied onto the start.
Tween DOQuaternion(Object* target, std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                   const glm::quat& end, float duration);

// Transform position, world or local; the axis forms move one coordinate and leave the others to
// whatever else moves them.
Tween DOMove(Transform* transform, const glm::vec3& end, float duration);
Tween DOMoveX(Transform* transform, float end, float duration);
Tween DOMoveY(Transform* transform, float end, float duration);
Tween DOMoveZ(Transform* transform, float end, float duration);
Tween DOLocalMove(Transform* transform, const glm::vec3& end, float duration);
Tween DOLocalMoveX(Transform* transform, float end, float duration);
Tween DOLocalMoveY(Transform* transform, float end, float duration);
Tween DOLocalMoveZ(Transform* transform, float end, float duration);

// Local scale.
Tween DOScale(Transform* transform, const glm::vec3& end, float duration);
Tween DOScale(Transform* transform, float end, float duration);
Tween DOScaleX(Transform* transform, float end, float duration);
Tween DOScaleY(Transform* transform, float end, float duration);
Tween DOScaleZ(Transform* transform, float end, float duration);

// Rotation to Euler angles in degrees; relative adds to the start's Euler angles.
//     DORotate(t, {0, 360, 0}, 90, RotateMode::FastBeyond360).SetSpeedBased().SetRelative()
//         .SetLoops(-1, LoopType::Incremental).SetEase(Ease::Linear);   // spins at 90 degrees/s
Tween DORotate(Transform* transform, const glm::vec3& euler, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* transform, const glm::vec3& euler, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* transform, const glm::quat& end, float duration);
Tween DOLocalRotateQuaternion(Transform* transform, const glm::quat& end, float duration);
// Turns to face a world point (read when the tween starts).
Tween DOLookAt(Transform* transform, const glm::vec3& worldTarget, float duration,
               const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

// An oscillation around the start value that decays and ends exactly on it. vibrato is swings per
// second; elasticity (0..1) is how far the backward swings go. Local position or scale; Linear
// ease unless set.
Tween DOPunchPosition(Transform* transform, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(Transform* transform, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);

// Random jolts per axis up to strength, vibrato of them per second, each turned away from the
// opposite of the last by up to randomness degrees; fadeOut shrinks them to nothing. Ends exactly
// at the start. Draws from the engine's seeded Random, so a seeded run repeats. Local position or
// scale; Linear ease unless set.
Tween DOShakePosition(Transform* transform, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, const glm::vec3& strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);

// Along waypoints from the position the tween starts at, at an even speed. lookAhead >= 0 turns the
// transform to face the point that far ahead (a fraction of the path, e.g. 0.01); negative keeps
// the rotation. Relative waypoints are offsets from the start.
Tween DOPath(Transform* transform, std::vector<glm::vec3> waypoints, float duration,
             PathType type = PathType::Linear, float lookAhead = -1.0f);
Tween DOLocalPath(Transform* transform, std::vector<glm::vec3> waypoints, float duration,
                  PathType type = PathType::Linear, float lookAhead = -1.0f);

// Helpers over every running tween of the current engine; they do nothing without one.
class Tweens {
public:
    // Kills every tween on target (complete: jump them to the end first). Returns how many.
    static int Kill(const Object* target, bool complete = false);
    // Completes every finite tween on target. Returns how many.
    static int Complete(const Object* target);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static std::size_t ActiveCount();
    static std::size_t PlayingCount();
    static std::size_t CountOf(const Object* target);
};

}  // namespace eng
