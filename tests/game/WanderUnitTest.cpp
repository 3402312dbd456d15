/*
 * Follows PersonUnit through its states: Idle until the slime reaches its level, Run while the
 * slime is near, Prepare when it is waiting or out of range. MakePerson builds a complete person,
 * LevelUp raises the slime's level and sends the event that wakes people, and Steps lets the state
 * machine and the physics act. The slime stays at the origin unless a test moves it, so a person's
 * position gives both its distance and its direction of flight. Much of this runs through static
 * state, which is reset around each test.
 */
#include "core/EvtDispatcher.h"
#include "core/GameSupport.h"
#include "core/RedPointTree.h"
#include "core/ToolManager.h"
#include "engine/Animator.h"
#include "engine/AnimatorControllerBuilder.h"
#include "engine/PhysicsFixture.h"
#include "game/BaseGameControl.h"
#include "game/BasePlayer.h"
#include "game/BaseUnit.h"
#include "game/IState.h"
#include "game/PersonUnit.h"
#include "present/CameraControl.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <set>

namespace {

// The frame hub, a slime stand-in (a BasePlayer on an object that never wakes: only its level
// and position matter) held by a controller stand-in of the same kind, and people built like the
// map's: "Model" with child 0 shared and looks 1..4, a body, a BaseUnit, then the PersonUnit.
// Frames are physics steps of 0.02 s.
class WanderUnitTest : public PhysicsTest {
public:
    void SetUp() override {
        ResetStatics();
        PhysicsTest::SetUp();
        eng::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
        auto* control = eng::GameObject::Create("Control");
        // Switched off before the slime is created beneath it, so that neither object wakes while
        // components are added.
        control->SetActive(false);
        slime = eng::GameObject::Create("MainPlayer", control->transform())->AddComponent<BasePlayer>();
        slime->SizeLV = 1;
        BaseGameControl::Inst = control->AddComponent<BaseGameControl>();
        BaseGameControl::Inst->Player = slime;
    }
    void TearDown() override {
        PhysicsTest::TearDown();
        ResetStatics();
    }
    // Clears the singletons, listeners and tool state that outlast a test. It runs before the base
    // SetUp and after the base TearDown, so whatever objects do to these statics while they are
    // being destroyed is wiped as well.
    static void ResetStatics() {
        BaseGameControl::Inst = nullptr;
        CameraControl::Inst = nullptr;
        GameSupport::ResetStatics();
        EvtDispatcher::RemoveAllListener();
        RedPointTree::Reset();
        ToolManager::Reset();
    }

    PersonUnit* MakePerson(const glm::vec3& at, int sizeLV) {
        auto* go = eng::GameObject::Create("Person");
        // Inactive until everything is attached: when the PersonUnit wakes it needs the model, the
        // animator, the body and the size level, which becomes its TargetLV.
        go->SetActive(false);
        go->transform()->set_position(at);
        auto* model = eng::GameObject::Create("Model", go->transform());
        // The bound is inclusive, giving one child more than there are looks: child 0 is the
        // shared one.
        for (int i = 0; i <= PersonUnit::kLookCount; ++i) eng::GameObject::Create("Look" + std::to_string(i), model->transform());
        eng::AnimatorControllerBuilder b("Person");
        b.AddBool("IsRun");
        b.AddState("Idle");
        model->AddComponent<eng::Animator>()->set_runtimeAnimatorController(b.Build());
        go->AddComponent<eng::BoxCollider>();
        auto* body = go->AddComponent<eng::Rigidbody>();
        body->set_useGravity(false);  // no ground under it: only the flight matters
        go->AddComponent<BaseUnit>()->SizeLV = sizeLV;
        auto* person = go->AddComponent<PersonUnit>();
        go->SetActive(true);
        return person;
    }
    void LevelUp(int lv) {
        // The level is set before the event goes out, so that a listener that reads the slime
        // already finds the new value.
        slime->SizeLV = lv;
        EvtDispatcher::Trigger(Events::OnPlayerLevelUp);
    }
    static bool Kinematic(PersonUnit* p) { return p->rigidbody->isKinematic(); }
    static bool Running(PersonUnit* p) { return p->animator->GetBool("IsRun"); }
    static float Flat(const glm::vec3& v) { return glm::length(glm::vec2(v.x, v.z)); }

    BasePlayer* slime = nullptr;
};

TEST_F(WanderUnitTest, StandsUntilTheSlimeReachesItsLevelThenFlees) {
    PersonUnit* person = MakePerson({0, 0, 30}, 5);
    person->transform()->set_rotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));  // facing the slime
    EXPECT_EQ(person->TargetLV, 5);
    EXPECT_EQ(person->RunRange, 240.0f);
    LevelUp(4);
    // One second at level 4, one short of the person's 5, must change nothing.
    Steps(50);
    EXPECT_EQ(person->State, UnitState::Idle);
    EXPECT_FALSE(person->IsAwake());
    EXPECT_TRUE(Kinematic(person));
    EXPECT_EQ(person->transform()->position(), glm::vec3(0, 0, 30));

    LevelUp(5);
    EXPECT_TRUE(person->IsAwake());
    Steps(10);  // a free update or two
    ASSERT_EQ(person->State, UnitState::Run);
    EXPECT_FALSE(Kinematic(person));
    EXPECT_TRUE(Running(person));
    const glm::vec3 start = person->transform()->position();
    Steps(50);  // one second straight away from the slime
    const glm::vec3 fled = person->transform()->position() - start;
    // 50 steps of 0.02 s at 15 units a second, along z because the slime is at the origin and the
    // person straight ahead of it.
    EXPECT_NEAR(fled.z, 15.0f, 0.5f);
    EXPECT_NEAR(fled.x, 0.0f, 1e-3f);
    EXPECT_NEAR(fled.y, 0.0f, 1e-3f);
    // It turned round to face the way it runs, at 180 degrees a second.
    EXPECT_GT(glm::dot(person->transform()->forward(), glm::vec3(0, 0, 1)), 0.999f);
}

TEST_F(WanderUnitTest, TurnsAtAFixedAngularSpeed) {
    PersonUnit* person = MakePerson({0, 0, 30}, 1);
    // Turned to face the slime, so the way it flees lies half a turn behind it and there is a long
    // turn to measure.
    person->transform()->set_rotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    LevelUp(1);
    Steps(10);
    ASSERT_EQ(person->State, UnitState::Run);
    const glm::vec3 forward = person->transform()->forward();
    // Forward starts at (0, 0, -1), so -forward.z is the cosine of the angle turned: 0.809 means
    // 36 degrees. The clamp matters because rounding can push the value just past 1, where acos
    // gives NaN.
    const float turned = glm::degrees(std::acos(glm::clamp(-forward.z, -1.0f, 1.0f)));
    // A step turns it by 3.6 degrees. The margin of three steps covers the short wait before it
    // starts to run.
    EXPECT_NEAR(turned, 180.0f * 0.02f * 10, 180.0f * 0.02f * 3);  // about 36 degrees after 10 steps
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
}

// Frames shorter than the physics step: several frames' moves must add up before the step takes
// the body there, so the speed and the turn rate do not depend on the frame rate.
TEST_F(WanderUnitTest, FleesAndTurnsAtTheSameRateWhateverTheFrameRate) {
    // Two frames to a step, a length that does not divide the step evenly, and two steps to a
    // frame.
    for (const double frame : {0.01, 1.0 / 60.0, 0.04}) {
        PersonUnit* person = MakePerson({0, 0, 30}, 1);
        person->transform()->set_rotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
        LevelUp(1);
        Steps(6);
        ASSERT_EQ(person->State, UnitState::Run) << frame;
        const glm::vec3 start = person->transform()->position();
        // Six steps have already turned it a little, so that part is measured here and taken off
        // below.
        const float turnedAtStart = glm::degrees(std::acos(glm::clamp(-person->transform()->forward().z, -1.0f, 1.0f)));
        // 40, 24 and 10 frames, 0.4 s in each case. Rounding matters, as the division may come out
        // just under a whole number and the cast would then lose a frame.
        Frames(static_cast<int>(std::lround(0.4 / frame)), frame);
        Steps(1);  // the last frames' move lands
        const float fled = person->transform()->position().z - start.z;
        // 0.4 s of frames plus the closing step of 0.02 s: 6.3 units here and 75.6 degrees below.
        EXPECT_NEAR(fled, 15.0f * 0.42f, 0.5f) << "frames of " << frame << " s";
        const float turned = glm::degrees(std::acos(glm::clamp(-person->transform()->forward().z, -1.0f, 1.0f)));
        EXPECT_NEAR(turned - turnedAtStart, 180.0f * 0.42f, 6.0f) << "frames of " << frame << " s";
        // Removed before the next case, so that its level-up wakes one person only.
        eng::GameObject::Destroy(person->gameObject());
        Steps(1);
    }
}

TEST_F(WanderUnitTest, FleeDirectionFollowsTheSlime) {
    PersonUnit* person = MakePerson({10, 0, 0}, 1);
    // Level 2 is above the person's 1: passing the level wakes it as well as meeting it exactly.
    LevelUp(2);
    Steps(10);
    ASSERT_EQ(person->State, UnitState::Run);
    // Sharing the person's x leaves only z between them, so the flight must swing from +x to +z.
    slime->transform()->set_position({person->transform()->position().x, 0, -50});  // now behind it in z
    const glm::vec3 start = person->transform()->position();
    Steps(50);
    const glm::vec3 fled = person->transform()->position() - start;
    EXPECT_NEAR(fled.z, 15.0f, 0.5f);
    EXPECT_NEAR(fled.x, 0.0f, 0.5f);
}

TEST_F(WanderUnitTest, AReachedLevelWaitsInPrepareUntilTheNextLevelUp) {
    slime->SizeLV = 6;
    PersonUnit* person = MakePerson({0, 0, 20}, 5);
    // The slime was past level 5 when this person woke, so it skips Idle. It still does not flee:
    // the level-up event sets it off, not the level itself.
    EXPECT_EQ(person->State, UnitState::Prepare);
    Steps(100);
    EXPECT_EQ(person->State, UnitState::Prepare);
    EXPECT_TRUE(Kinematic(person));
    EXPECT_FALSE(Running(person));
    EXPECT_EQ(person->transform()->position(), glm::vec3(0, 0, 20));
    LevelUp(7);
    Steps(10);
    EXPECT_EQ(person->State, UnitState::Run);
}

TEST_F(WanderUnitTest, RunsOnlyWithinRunRange) {
    struct Case {
        float distance;
        bool runs;
    };
    // The limit itself is outside: at exactly 240 the person stays where it is.
    const Case cases[] = {{239.9f, true}, {240.0f, false}, {250.0f, false}};
    for (const Case& c : cases) {
        PersonUnit* person = MakePerson({c.distance, 0, 0}, 1);
        LevelUp(1);
        bool ran = false;
        for (int i = 0; i < 10; ++i) {
            Steps(1);
            // Looked at after each step, because a run from 239.9 is short: one step of 0.3 units
            // already takes it past 240.
            ran = ran || person->State == UnitState::Run;
        }
        EXPECT_EQ(ran, c.runs) << "at " << c.distance;
        EXPECT_EQ(person->transform()->position().x > c.distance, c.runs) << "at " << c.distance;
        // Otherwise this person would still be there when the next case levels up.
        eng::GameObject::Destroy(person->gameObject());
        Steps(1);
    }
}

TEST_F(WanderUnitTest, StopsRunningOnceOutOfRange) {
    PersonUnit* person = MakePerson({235, 0, 0}, 1);
    LevelUp(1);
    Steps(10);
    ASSERT_EQ(person->State, UnitState::Run);
    Steps(50);  // 15 units further: out of range within the first third of a second
    EXPECT_EQ(person->State, UnitState::Prepare);
    EXPECT_TRUE(Kinematic(person));
    const float x = person->transform()->position().x;
    EXPECT_GE(x, 240.0f);
    // Allows an overshoot of 2.5 units, a little more than eight steps of 0.3, before the person
    // notices that it is out of range.
    EXPECT_LT(x, 242.5f);
    Steps(20);
    EXPECT_EQ(person->transform()->position().x, x);
}

TEST_F(WanderUnitTest, OffScreenHidesTheModelWhileTheMachineRuns) {
    CameraControl::RigSettings rig;
    rig.target = slime->transform();
    // Without smoothing the camera need not catch up gradually, so two steps are enough after the
    // slime jumps below.
    rig.smoothFollow = false;
    CameraControl::CreateRig(rig);
    PersonUnit* onScreen = MakePerson({0, 0, 3}, 1);
    PersonUnit* aside = MakePerson({100, 0, 0}, 1);
    LevelUp(1);
    Steps(10);
    EXPECT_TRUE(onScreen->ModelTra->gameObject()->activeSelf());
    EXPECT_TRUE(onScreen->IsShow);
    EXPECT_FALSE(aside->ModelTra->gameObject()->activeSelf());
    EXPECT_FALSE(aside->IsShow);
    EXPECT_EQ(aside->State, UnitState::Run);  // hidden, still fleeing
    const float x = aside->transform()->position().x;
    Steps(10);
    // Ten steps cover 3 units at full speed; asking for 2.5 leaves some room.
    EXPECT_GT(aside->transform()->position().x, x + 2.5f);

    slime->transform()->set_position(aside->transform()->position() - glm::vec3(0, 0, 5));  // the camera follows
    Steps(2);
    EXPECT_TRUE(aside->IsShow);
    EXPECT_TRUE(aside->ModelTra->gameObject()->activeSelf());
}

TEST_F(WanderUnitTest, AnEatenPersonStopsForGood) {
    PersonUnit* person = MakePerson({0, 0, 10}, 1);
    // Its level is 3, so the first level-up leaves it asleep and the single OnUpdate entry belongs
    // to the person. It also stands beyond the running range.
    PersonUnit* other = MakePerson({0, 0, 500}, 3);
    LevelUp(1);
    Steps(10);
    ASSERT_EQ(person->State, UnitState::Run);
    ASSERT_EQ(GameSupport::OnUpdate.size(), 1u);
    person->gameObject()->SetActive(false);  // what eating does
    // Switching the object off unsubscribes it at once, without waiting for a step.
    EXPECT_EQ(GameSupport::OnUpdate.size(), 0u);
    EXPECT_EQ(person->CurrentState, nullptr);
    EXPECT_FALSE(person->IsAwake());

    person->gameObject()->SetActive(true);  // spat at the boss: it flies, it does not flee
    // Made kinematic so that physics cannot move it; a change of place could then only come from
    // the state machine.
    person->rigidbody->set_isKinematic(true);
    const glm::vec3 at = person->transform()->position();
    // Level 3 suffices for both people, so the eaten one stays still because it was eaten and not
    // for want of a level.
    LevelUp(3);
    Steps(50);
    EXPECT_EQ(person->transform()->position(), at);
    EXPECT_EQ(person->CurrentState, nullptr);
    EXPECT_EQ(GameSupport::OnUpdate.size(), 1u);  // the other one woke; the eaten one did not
    EXPECT_TRUE(other->IsAwake());
}

TEST_F(WanderUnitTest, EachPersonWearsOneOfFourLooks) {
    std::set<int> seen;
    for (int n = 0; n < 24; ++n) {
        // Level 9 is far above the slime's 1, so these people stay idle while their looks are
        // read.
        PersonUnit* person = MakePerson({0, 0, 0}, 9);
        eng::Transform* model = person->ModelTra.get();
        ASSERT_TRUE(model->GetChild(0)->gameObject()->activeSelf());
        int shown = 0;
        for (int i = 1; i <= PersonUnit::kLookCount; ++i) {
            if (model->GetChild(i)->gameObject()->activeSelf()) {
                ++shown;
                seen.insert(i);
            }
        }
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(person->animator->cullingMode, eng::AnimatorCullingMode::CullCompletely);
        // The animator sits on the model, which is switched off when off screen, so its state has
        // to outlast being disabled for IsRun to still hold when the person comes back into view.
        EXPECT_TRUE(person->animator->keepAnimatorStateOnDisable);
    }
    // One person shows a single look, so the numbers seen are gathered over all 24 before the set
    // is checked.
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
