/*
 * Sets up a followed target and a camera rig for the rig tests, with helpers that run frames by
 * time and read the rig back. SetUp runs one frame after building the rig, so a test starts with
 * the root already placed.
 */
#pragma once
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "present/CameraControl.h"

#include <glm/geometric.hpp>

// A fresh engine with a slime stand-in at (1, 2, 3) and a rig following it without smoothing,
// placed by one frame.
class CameraRigTest : public EngineTest {
public:
    static constexpr float kDt = 1.0f / 120.0f;

    void SetUp() override {
        // Inst is static and outlives a test, so it is cleared on both sides to keep a pointer
        // from one engine out of the next.
        CameraControl::Inst = nullptr;
        EngineTest::SetUp();
        target = eng::GameObject::Create("Slime")->transform();
        target->set_position({1, 2, 3});
        CameraControl::RigSettings settings;
        settings.target = target;
        settings.smoothFollow = false;
        rig = CameraControl::CreateRig(settings);
        Frames(1);
    }
    void TearDown() override {
        EngineTest::TearDown();
        CameraControl::Inst = nullptr;
    }
    // Adding a half rounds to the nearest frame. Plain truncation could turn 0.6 s into 71 frames
    // instead of 72 through float error.
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }

    glm::vec3 RootPos() const { return rig->transform()->position(); }
    glm::vec3 RootAngles() const { return rig->transform()->localEulerAngles(); }
    float CamZ() const { return rig->CamTra->localPosition().z; }

    eng::Transform* target = nullptr;
    CameraControl* rig = nullptr;
};

// Compares by distance, so the tolerance is a radius and not a limit per axis.
inline ::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    if (glm::distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not near (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}
