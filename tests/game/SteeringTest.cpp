#include "game/SlimeFixture.h"

#include "engine/Joystick.h"

#include <algorithm>

namespace {

// The slime with the scene's joystick, made after the slime as a play scene may make it.
class SteeringTest : public SlimeTest {
public:
    void SetUp() override {
        SlimeTest::SetUp();
        stick = eng::GameObject::Create("Joystick")->AddComponent<eng::Joystick>();
        Steps(1);
    }
    glm::vec3 Velocity() const { return slime->rigidbody->velocity(); }
    static float Horizontal(const glm::vec3& v) { return glm::length(glm::vec2(v.x, v.z)); }
    float Yaw() const { return slime->transform()->eulerAngles().y; }
    // The speed a full push gives the slime at its size now.
    float FullSpeed() const { return slime->MoveSpeed() * slime->Scale() * 0.25f; }

    eng::Joystick* stick = nullptr;
};

TEST_F(SteeringTest, TheStickShowsFromPlayUntilStopWhichAlsoStopsTheSlime) {
    ASSERT_EQ(PlayerMoveContral::Inst, slime->gameObject()->GetComponent<PlayerMoveContral>());
    EXPECT_EQ(PlayerMoveContral::Inst->joystick.get(), stick);
    EXPECT_FALSE(stick->visible()) << "hidden from the start";

    slime->StartGame();  // plays the steering
    EXPECT_TRUE(stick->visible());
    stick->SetValue({0, 1});
    EXPECT_NEAR(Velocity().z, FullSpeed(), 1e-5f) << "joystick y is world z";
    Steps(5);
    EXPECT_GT(Velocity().z, 0.5f * FullSpeed());

    PlayerMoveContral::Inst->Stop();
    EXPECT_FALSE(stick->visible());
    EXPECT_EQ(stick->value(), glm::vec2(0.0f));
    EXPECT_EQ(Horizontal(Velocity()), 0.0f);

    PlayerMoveContral::Inst->Play();
    EXPECT_TRUE(stick->visible());
    EXPECT_EQ(stick->value(), glm::vec2(0.0f)) << "back in the centre";
}

TEST_F(SteeringTest, AStickHeldStillKeepsTheSlimeAtItsSpeedAndAReleaseStopsItAtOnce) {
    slime->StartGame();
    const glm::vec3 start = slime->Pos();
    stick->SetValue({0.5f, 0});
    EXPECT_NEAR(Velocity().x, FullSpeed() * 0.5f, 1e-5f) << "a half push gives half speed";
    // 2 s against the floor's friction, which each step takes its share of. Every step counts:
    // a slime that loses the ground for a step, or is pinned to it, stalls for that step.
    Steps(1);
    const float first = Velocity().x;
    float slowest = first, fastest = first, lowest = slime->Pos().y;
    for (int i = 1; i < 100; ++i) {
        Steps(1);
        slowest = std::min(slowest, Velocity().x);
        fastest = std::max(fastest, Velocity().x);
        lowest = std::min(lowest, slime->Pos().y);
    }
    EXPECT_GT(first, 0.5f * FullSpeed() * 0.5f);
    EXPECT_NEAR(slowest, fastest, 1e-3f) << "steady, never stalling nor slowing down";
    EXPECT_GT(lowest, start.y - 0.01f * SlimeTemplate::BodyRadius) << "never sinks into the floor";
    EXPECT_GT(slime->Pos().x - start.x, 0.5f * FullSpeed() * 0.5f * 2.0f);
    EXPECT_NEAR(slime->Pos().z, start.z, 1e-3f);

    stick->Release();
    EXPECT_EQ(Horizontal(Velocity()), 0.0f) << "no step needed";
    const glm::vec3 stopped = slime->Pos();
    Steps(10);
    EXPECT_NEAR(glm::distance(slime->Pos(), stopped), 0.0f, 1e-3f);
}

TEST_F(SteeringTest, EachNewStickValueTurnsTheSlimeAQuarterOfTheWay) {
    slime->StartGame();
    stick->SetValue({1, 0});  // facing +x is a yaw of 90
    EXPECT_NEAR(Yaw(), 22.5f, 0.01f);
    Steps(10);
    EXPECT_NEAR(Yaw(), 22.5f, 0.01f) << "held still, it keeps its heading";
    stick->SetValue({0.8f, 0});
    EXPECT_NEAR(Yaw(), 22.5f + 0.25f * 67.5f, 0.01f);
    stick->Release();
    EXPECT_NEAR(Yaw(), 22.5f + 0.25f * 67.5f, 0.01f) << "a release does not turn";
}

}  // namespace
