/*
 * Runs the camera rig in a live engine and reads back where it puts its root and its camera. The
 * root carries the target's position plus the offset and angles of the mode, while the camera
 * below it carries the distance along its local z and the shakes. Mode blends, distance changes
 * and shakes take time, so the usual order is to call, let frames pass and then check. A check
 * made straight after a call, with no frame between, states that the call acts at once. Where a
 * loop runs several cases on the fixture's rig, the state one case leaves carries into the next.
 */
#include "CameraRigFixture.h"

#include "core/GameLayers.h"
#include "engine/Camera.h"

#include <cmath>
#include <string_view>

namespace {

// The rig's offsets per mode, before scaling.
glm::vec3 Offset(FreeCameraType mode, float scale = 1.0f) {
    // The numeric value of the mode picks the row, so the rows must stay in the order of the enum,
    // and a value above 4 would read past the end.
    static const glm::vec3 offsets[] = {{0, 0, 0}, {0, 0.12f, 0}, {0, 0.12f, 0}, {0, 5.82f, -10.89f}, {0, 0, 0.1625f}};
    return offsets[static_cast<int>(mode)] * scale;
}

}  // namespace

TEST_F(CameraRigTest, BuildsTheRigAndSitsOnTheTargetInItsMode) {
    EXPECT_EQ(CameraControl::Inst, rig);
    // ASSERT stops the test here on null, since the lines below dereference the pointer.
    ASSERT_NE(rig->MoveRoot, nullptr);
    EXPECT_EQ(rig->MoveRoot->gameObject()->name(), "MoveRoot");
    EXPECT_EQ(rig->transform()->GetChild(0), rig->MoveRoot);
    ASSERT_NE(rig->Cam, nullptr);
    EXPECT_EQ(rig->CamTra->parent(), rig->MoveRoot);
    EXPECT_EQ(eng::Camera::main(), rig->Cam);
    EXPECT_FLOAT_EQ(rig->InitDistance, -10.0f);
    // The world camera leaves the UI to its own camera and the showcase rig to its own.
    EXPECT_TRUE(rig->Cam->cullingMask & eng::LayerBit(GameLayers::Player));
    EXPECT_FALSE(rig->Cam->cullingMask & eng::LayerBit(GameLayers::UI));
    EXPECT_FALSE(rig->Cam->cullingMask & eng::LayerBit(GameLayers::ShowModel));
    // The player point went onto the slime.
    ASSERT_TRUE(rig->PlayerPoint);
    EXPECT_EQ(rig->PlayerPoint->parent(), target);
    EXPECT_TRUE(Near(rig->PlayerPoint->position(), target->position()));
    // The offset of the starting mode is zero, so the root sits exactly on the target and only its
    // 40 degree tilt shows which mode is set.
    EXPECT_TRUE(Near(RootPos(), target->position()));
    EXPECT_TRUE(Near(RootAngles(), {40, 0, 0}));
}

TEST_F(CameraRigTest, InstIsClearedWhenItsRigIsDestroyedOnly) {
    CameraControl::RigSettings settings;
    settings.target = target;
    // Building a second rig takes Inst over while the first one is still alive, so destroying the
    // first must compare before it clears.
    CameraControl* second = CameraControl::CreateRig(settings);
    EXPECT_EQ(CameraControl::Inst, second);
    eng::GameObject::Destroy(rig->gameObject());
    // Destruction is carried out within the frame, so Inst is judged after one has run.
    Frames(1);
    EXPECT_EQ(CameraControl::Inst, second);
    eng::GameObject::Destroy(second->gameObject());
    Frames(1);
    EXPECT_EQ(CameraControl::Inst, nullptr);
}

TEST_F(CameraRigTest, AnInterruptedBlendGoesOnFromThePoseReached) {
    rig->SwitchCamMode(FreeCameraType::RunReady, 1.0f);
    // Stops at half of the one second blend, so that the next switch finds it under way.
    Seconds(0.5f);
    const glm::vec3 reached = RootPos();
    const glm::vec3 reachedAngles = RootAngles();
    // Half-way, well away from both ends.
    const float travelled = glm::distance(reached, target->position());
    // The RunReady offset is about 12.35 long, from (0, 5.82, -10.89), so the distance travelled
    // has to lie between 2 and 11.35.
    EXPECT_GT(travelled, 2.0f);
    EXPECT_LT(travelled, glm::length(Offset(FreeCameraType::RunReady)) - 1.0f);

    rig->SwitchCamMode(FreeCameraType::Boss, 1.0f);
    // The start of the new blend is held relative to the target, so a target that moves on during
    // the blend takes the start with it.
    EXPECT_TRUE(Near(rig->OldPosOffset, reached - target->position()));
    Frames(1);
    // One frame is 1/120 of the new blend and may move the root only slightly. A blend that
    // started from the full RunReady pose would miss by more than 1 unit, because the bound above
    // keeps the reached pose at least that far from it.
    EXPECT_TRUE(Near(RootPos(), reached, 0.2f));
    EXPECT_NEAR(RootAngles().x, reachedAngles.x, 0.5f);
    // The extra tenth of a second puts the check past the end of the blend.
    Seconds(1.1f);
    EXPECT_TRUE(Near(RootPos(), target->position() + Offset(FreeCameraType::Boss)));
    EXPECT_TRUE(Near(RootAngles(), {0.26f, 0, 0}));
}

TEST_F(CameraRigTest, ABlendWithoutTimeReachesThePoseAtTheNextPlacement) {
    struct Case {
        FreeCameraType mode;
        glm::vec3 angles;
    } cases[] = {
        {FreeCameraType::RunReady, {20, 0, 0}},
        {FreeCameraType::Death, {0.26f, 0, 30}},
        {FreeCameraType::Runing, {39, 0, 0}},
    };
    for (const auto& c : cases) {
        // With a duration of zero the pose has to be complete after a single frame, whatever pose
        // the previous case ended in.
        rig->SwitchCamMode(c.mode, 0.0f);
        Frames(1);
        EXPECT_TRUE(Near(RootPos(), target->position() + Offset(c.mode))) << static_cast<int>(c.mode);
        EXPECT_TRUE(Near(RootAngles(), c.angles)) << static_cast<int>(c.mode);
        // No size has been set, so the scale is still 1 and TestOffset equals the unscaled row.
        EXPECT_TRUE(Near(rig->TestOffset, Offset(c.mode)));
        EXPECT_TRUE(Near(rig->TestLookAtOffset, c.angles));
    }
}

TEST_F(CameraRigTest, ABlendTakesTheShortWayRoundFromAnglesReadBackNear360) {
    // A roll a little below zero reads back as about 350 degrees.
    rig->m_AngleOffsets[0] = {40, 0, -10};
    // This switch makes the rig take up the edited angles, so the timed blend below starts with
    // the roll at -10.
    rig->SwitchCamMode(FreeCameraType::Normal, 0.0f);
    Frames(1);
    rig->SwitchCamMode(FreeCameraType::Boss, 1.0f);
    // Twelve steps of 0.1 s sample the whole blend and the settled pose after it. Looking at the
    // end alone would not show which way round the roll went.
    for (int i = 0; i < 12; ++i) {
        Seconds(0.1f);
        // The remainder folds a reading into -180 to 180, so 350 becomes -10. A blend going the
        // long way, from 350 down to 0, would pass values such as 180 or 90 and leave the allowed
        // band.
        const float roll = std::remainder(RootAngles().z, 360.0f);
        EXPECT_GE(roll, -10.01f);
        EXPECT_LE(roll, 0.01f);
    }
}

// The expected z is -10 times the size, and times 1.5 more when zoomed out: size 4 gives -40, or
// -60 zoomed, and size 2 zoomed gives -30. The first two cases differ only in the order of the
// calls, which must not change the result.
TEST_F(CameraRigTest, CameraDistanceFollowsSizeAndZoom) {
    struct Case {
        float size;
        bool zoomedOut;
        bool zoomFirst;
        float z;
    } cases[] = {
        {4, true, false, -60},
        {4, true, true, -60},
        {4, false, false, -40},
        {2, true, true, -30},
        {1, false, false, -10},
    };
    for (const auto& c : cases) {
        if (c.zoomFirst) rig->SetZoomState(c.zoomedOut);
        rig->SetDistance(c.size, false);
        if (!c.zoomFirst) rig->SetZoomState(c.zoomedOut);
        Seconds(0.6f);
        EXPECT_NEAR(CamZ(), c.z, 1e-3) << "size " << c.size << " zoomed " << c.zoomedOut;
        // The zoom moves the camera but stays out of OffsetScale, which has to equal the bare size
        // even in the zoomed cases.
        EXPECT_NEAR(rig->OffsetScale, c.size, 1e-4);
    }
}

// Without a SetDistance call the zoom factor applies to the built distance, so -10 times 1.5 gives
// -15.
TEST_F(CameraRigTest, ZoomBeforeAnySizeKeepsTheBuiltDistance) {
    rig->SetZoomState(true);
    Seconds(0.6f);
    EXPECT_NEAR(CamZ(), -15.0f, 1e-3);
}

TEST_F(CameraRigTest, TheLastSizeGivenWins) {
    rig->SwitchCamMode(FreeCameraType::RunReady, 0.0f);
    rig->SetDistance(2, false);
    // The change to size 2 is interrupted while it may still be running, so two changes could
    // compete for the camera's z.
    Seconds(0.25f);
    rig->SetDistance(3, false);
    float lastZ = CamZ();
    for (int i = 0; i < 6; ++i) {
        Seconds(0.1f);
        // A larger distance is a more negative z, so z may only fall from sample to sample. An
        // older change still running would pull it up towards -20.
        EXPECT_LE(CamZ(), lastZ + 1e-4f) << "the camera went back towards the older size";
        lastZ = CamZ();
    }
    EXPECT_NEAR(CamZ(), -30.0f, 1e-3);
    EXPECT_FLOAT_EQ(rig->SizeScale, 3.0f);
    // The size scales the mode offset as well: (0, 5.82, -10.89) times 3 is (0, 17.46, -32.67).
    EXPECT_TRUE(Near(RootPos(), target->position() + Offset(FreeCameraType::RunReady, 3.0f)));
}

TEST_F(CameraRigTest, FarClipFollowsGrowthOnlyWhenAsked) {
    rig->SetDistance(1, true);
    // The far plane is 100 times the size and is set within the call, so no frame is needed before
    // the check.
    EXPECT_FLOAT_EQ(rig->Cam->farClipPlane, 100.0f);
    rig->SetDistance(2, true);
    EXPECT_FLOAT_EQ(rig->Cam->farClipPlane, 200.0f);
    rig->SetDistance(1.5f, false);
    // The false flag leaves the far plane alone, so it stays at 200 instead of going to 150.
    EXPECT_FLOAT_EQ(rig->Cam->farClipPlane, 200.0f);
    // A size that would put the far plane before the near one is refused.
    rig->SetDistance(0, true);
    // Size 0 would give a far plane of 0, so the previous 200 is kept and the refusal is logged.
    EXPECT_FLOAT_EQ(rig->Cam->farClipPlane, 200.0f);
    EXPECT_TRUE(LogContains("far clipping distance"));
}

TEST_F(CameraRigTest, SmoothingChasesTheTargetAtItsRate) {
    rig->m_SmoothCameraFollow = true;
    const glm::vec3 start = RootPos();
    target->set_position(target->position() + glm::vec3(12, 0, 0));
    Frames(1);
    // 1/120 s at strength 10 covers a twelfth of the way.
    EXPECT_NEAR(RootPos().x - start.x, 1.0f, 1e-3);
    // After the first frame 11 units remain, and each further frame leaves eleven twelfths of the
    // rest. After 120 more frames that is about 0.0003, well inside the tolerance.
    Seconds(1.0f);
    EXPECT_TRUE(Near(RootPos(), target->position(), 1e-2f));
    // A frame longer than 1/strength jumps straight there.
    target->set_position(target->position() + glm::vec3(0, 0, 5));
    // The step would be 0.2 times 10, or 2, and has to be capped at 1, or the root would overshoot
    // the target by the same distance again.
    Frames(1, 0.2);
    EXPECT_TRUE(Near(RootPos(), target->position()));
}

TEST_F(CameraRigTest, StoppedFollowingLeavesTheRootWhereItIs) {
    rig->StopFollow();
    const glm::vec3 frozen = RootPos();
    target->set_position({50, 0, 0});
    Frames(5);
    EXPECT_TRUE(Near(RootPos(), frozen));
    rig->StartFollow();
    // Smoothing is off in this rig, so one frame closes the whole gap once following resumes.
    Frames(1);
    EXPECT_TRUE(Near(RootPos(), target->position()));
}

TEST_F(CameraRigTest, NudgeLeavesSlowlyAndComesBackFaster) {
    rig->SetCamMoveOffset({6, 0, 0});
    Frames(1);
    // The way out runs at 0.5 per second, so the first frame covers 6 * 0.5 / 120 = 0.025.
    EXPECT_NEAR(rig->MoveRoot->localPosition().x, 6.0f * 0.5f * kDt, 1e-4);
    // Ten seconds at that rate bring the offset to about 5.96 of 6, close but not equal, which is
    // why the way back is measured from the value read here.
    Seconds(10);
    const float out = rig->MoveRoot->localPosition().x;
    EXPECT_GT(out, 5.0f);
    rig->SetCamMoveOffset(glm::vec3(0));
    Frames(1);
    // The way back runs at 2 per second, four times as fast, so one frame removes a sixtieth of
    // the offset.
    EXPECT_NEAR(rig->MoveRoot->localPosition().x, out * (1.0f - 2.0f * kDt), 1e-4);
}

TEST_F(CameraRigTest, MoveToArrivesAtTheModeOffsetAndCallsBackOnce) {
    rig->SwitchCamMode(FreeCameraType::RunReady, 0.0f);
    rig->SetDistance(2, false);
    Seconds(0.6f);
    // Following would write the root position too, so it is switched off to leave the root to
    // MoveTo.
    rig->StopFollow();
    int called = 0;
    const glm::vec3 pos(10, 0, 40);
    rig->MoveTo(pos, 0.3f, [&] { ++called; });
    Seconds(0.15f);
    EXPECT_EQ(called, 0);
    // Runs well past the 0.3 s of the move, so a callback that fired again in later frames would
    // raise the count above 1.
    Seconds(0.5f);
    EXPECT_EQ(called, 1);
    // MoveTo adds the scaled mode offset to the point it is given: (10, 0, 40) plus twice (0,
    // 5.82, -10.89) is (10, 11.64, 18.22).
    EXPECT_TRUE(Near(RootPos(), pos + Offset(FreeCameraType::RunReady, 2.0f)));
}

TEST_F(CameraRigTest, ShakesMoveTheCameraAndEndAtRest) {
    struct Case {
        const char* name;
        void (*shake)(CameraControl&);
        float seconds;
    } cases[] = {
        {"ShakeCam()", [](CameraControl& c) { c.ShakeCam(); }, 1.0f},
        {"ShakeCamViolent()", [](CameraControl& c) { c.ShakeCamViolent(); }, 2.0f},
        {"ShakeCam(0.4, 1)", [](CameraControl& c) { c.ShakeCam(0.4f, 1.0f); }, 0.4f},
    };
    // A distance change still running is finished first, so the shake rests at the new distance.
    rig->SetDistance(2, false);
    const glm::vec3 rest(0, 0, -20);
    for (const auto& c : cases) {
        c.shake(*rig);
        float furthest = 0;
        for (float t = 0; t < c.seconds * 0.8f; t += 0.05f) {
            Seconds(0.05f);
            // A shake may pass through the rest point just when it is sampled, so the largest
            // distance over the first 80 percent counts.
            furthest = std::max(furthest, glm::distance(rig->CamTra->localPosition(), rest));
        }
        EXPECT_GT(furthest, 0.02f) << c.name;
        // Lets the remaining fifth run out, plus a tenth of a second, before the camera has to be
        // back at rest.
        Seconds(c.seconds * 0.2f + 0.1f);
        EXPECT_TRUE(Near(rig->CamTra->localPosition(), rest, 1e-5f)) << c.name;
    }
}

TEST_F(CameraRigTest, EndlessShakeRunsUntilSwitchedOffAndRestsAtTheDistance) {
    rig->SetDistance(2, false);
    // Here the distance change is allowed to finish first, so that what moves the camera
    // afterwards is the shake alone.
    Seconds(0.6f);
    rig->SetCamShakeState(true);
    Seconds(1.0f);
    float furthest = 0;
    for (int i = 0; i < 10; ++i) {
        // Ten samples, three frames apart, cover a quarter of a second, so a single sample near
        // the rest point does not decide the result.
        Frames(3);
        furthest = std::max(furthest, glm::distance(rig->CamTra->localPosition(), glm::vec3(0, 0, -20)));
    }
    EXPECT_GT(furthest, 0.01f) << "still shaking after several loops";
    rig->SetCamShakeState(false);
    Seconds(0.5f);
    EXPECT_TRUE(Near(rig->CamTra->localPosition(), {0, 0, -20}, 1e-6f));
}

TEST_F(CameraRigTest, VisibilityTestsBoxesAgainstTheView) {
    // The camera sits behind and above the slime looking down at it; far plane 1000 away.
    const glm::vec3 at = target->position();
    const glm::vec3 forward = rig->CamTra->forward();
    struct Case {
        const char* name;
        glm::vec3 center;
        glm::vec3 size;
        bool visible;
    } cases[] = {
        {"on the slime", at, {1, 1, 1}, true},
        {"behind the camera", rig->CamTra->position() - forward * 5.0f, {1, 1, 1}, false},
        {"far off to the side", at + glm::vec3(60, 0, 0), {1, 1, 1}, false},
        {"straddling the side", at + glm::vec3(60, 0, 0), {120, 1, 1}, true},
        {"negative size straddling", at + glm::vec3(60, 0, 0), {-120, -1, -1}, true},
        {"beyond the far plane", rig->CamTra->position() + forward * 1500.0f, {1, 1, 1}, false},
    };
    // The box 60 units to the side shows up once it is 120 wide, because it then reaches back to
    // the slime. The negative size describes the same box and must give the same answer.
    for (const auto& c : cases) {
        EXPECT_EQ(rig->Check_WoldPointIsVisableInMainCamera_ByBonds(c.center, c.size), c.visible) << c.name;
    }
}

TEST_F(CameraRigTest, VisibilityFollowsTheRigInTheSameFrame) {
    const glm::vec3 old = target->position();
    target->set_position({200, 0, 0});
    Frames(1);
    // The test has to use the pose from the frame just run. A view kept from before the move would
    // still show the old place and miss the new one, 199 units away along x.
    EXPECT_TRUE(rig->Check_WoldPointIsVisableInMainCamera_ByBonds({200, 0, 0}, {1, 1, 1}));
    EXPECT_FALSE(rig->Check_WoldPointIsVisableInMainCamera_ByBonds(old, {1, 1, 1}));
}

TEST_F(CameraRigTest, GrowingDuringAShakeIsNotUndoneByIt) {
    struct Case {
        const char* name;
        bool endless;
    } cases[] = {{"ShakeCamViolent", false}, {"endless shake", true}};
    float size = 1;
    for (const auto& c : cases) {
        if (c.endless) {
            rig->SetCamShakeState(true);
        } else {
            rig->ShakeCamViolent();
        }
        // The shake is well under way when the size changes, so a shake that kept its old rest
        // point would bring the camera back there.
        Seconds(0.2f);
        size += 1;
        rig->SetDistance(size, false);
        const glm::vec3 rest(0, 0, -10 * size);
        // Covers the distance change and the rest of the violent shake, which lasts 2 seconds.
        Seconds(2.5f);
        if (c.endless) {
            // Around the new distance, and shaking again.
            float furthest = 0, closest = 1e9f;
            for (int i = 0; i < 20; ++i) {
                Frames(2);
                const float d = glm::distance(rig->CamTra->localPosition(), rest);
                furthest = std::max(furthest, d);
                closest = std::min(closest, d);
            }
            // The old rest point is 10 units away, so coming within 0.25 shows that the shake is
            // centred on the new distance.
            EXPECT_LT(closest, 0.25f) << c.name;
            EXPECT_GT(furthest, 0.01f) << c.name;
            // No frame follows before the check below, so switching off has to put the camera at
            // rest within the call itself.
            rig->SetCamShakeState(false);
        }
        EXPECT_TRUE(Near(rig->CamTra->localPosition(), rest, c.endless ? 1e-6f : 1e-3f)) << c.name;
    }
}

TEST_F(CameraRigTest, ACameraDestroyedUnderTheRigIsForgotten) {
    // Destroying MoveRoot takes the camera below it along, so the second round loses both.
    for (const char* part : {"MoveRoot/Main Camera", "MoveRoot"}) {
        CameraControl::RigSettings settings;
        settings.target = target;
        settings.smoothFollow = false;
        CameraControl* r = CameraControl::CreateRig(settings);
        Frames(1);
        // The shake and the distance change are both running when their camera goes, so anything
        // they do in the next frame must cope with its loss.
        r->SetCamShakeState(true);
        r->SetDistance(3, true);
        eng::GameObject::Destroy(r->transform()->Find(part)->gameObject());
        Frames(1);
        EXPECT_FALSE(r->Cam) << part;
        EXPECT_FALSE(r->CamTra) << part;
        if (std::string_view(part) == "MoveRoot") {
            EXPECT_FALSE(r->MoveRoot);
        }
        // Every call still answers; the root still follows.
        r->SetDistance(2, true);
        r->SetZoomState(true);
        r->ShakeCam();
        r->SetCamShakeState(true);
        r->SetCamMoveOffset({1, 0, 0});
        r->Check_WoldPointIsVisableInMainCamera_ByBonds(target->position(), {1, 1, 1});
        target->set_position(target->position() + glm::vec3(1, 0, 0));
        Seconds(1.0f);
        // Following moves the rig's own transform, which is still there, so it does not depend on
        // the camera.
        EXPECT_TRUE(Near(r->transform()->position(), target->position())) << part;
        eng::GameObject::Destroy(r->gameObject());
    }
}

TEST_F(CameraRigTest, ACameraOutlivingItsRigIsLeftAlone) {
    rig->SetCamShakeState(true);
    rig->SetDistance(3, false);
    eng::Transform* cam = rig->Cam->transform();
    // The cast selects the overload that removes just the component, so the game object and the
    // camera below it live on.
    eng::GameObject::Destroy(static_cast<eng::Component*>(rig));
    // Gives whatever was running a second to end; after that the camera may not move at all.
    Seconds(1.0f);
    EXPECT_EQ(CameraControl::Inst, nullptr);
    const glm::vec3 rested = cam->localPosition();
    Frames(10);
    EXPECT_TRUE(Near(cam->localPosition(), rested, 1e-6f)) << "the shake of a removed rig came back";
}
TEST_F(CameraRigTest, ABlendAskedForBeforeTheFirstFrameStartsAtTheTarget) {
    CameraControl::RigSettings settings;
    settings.target = target;
    settings.mode = FreeCameraType::RunReady;
    settings.smoothFollow = false;
    CameraControl* r = CameraControl::CreateRig(settings);
    // No frame has placed the root yet, so the blend cannot take its start from the transform and
    // has to begin at the target plus the RunReady offset.
    r->SwitchCamMode(FreeCameraType::Boss, 1.0f);
    Frames(1);
    // The tolerance of 0.5 leaves room for the one frame of blending already done.
    EXPECT_TRUE(Near(r->transform()->position(), target->position() + Offset(FreeCameraType::RunReady), 0.5f));
    EXPECT_NEAR(r->transform()->localEulerAngles().x, 20.0f, 0.5f);
    Seconds(1.1f);
    EXPECT_TRUE(Near(r->transform()->position(), target->position() + Offset(FreeCameraType::Boss)));
}
