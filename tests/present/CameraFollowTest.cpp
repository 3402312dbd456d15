/*
 * Moves a follower towards its player's position plus an offset, one physics step per frame, and
 * checks how far each step gets. The fixture gives the follower its player and offset by hand
 * after creating it. The remaining tests cover stopping, the single routine slot and the shared
 * instance.
 */
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "present/CameraFollow.h"

#include <glm/geometric.hpp>

namespace {

class CameraFollowTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        player = eng::GameObject::Create("Player")->transform();
        follow = eng::GameObject::Create("Follower")->AddComponent<CameraFollow>();
        follow->player = player;
        follow->offset = {0, 4, -8};
    }
    // One physics step per frame.
    void Steps(int n) { Frames(n, 0.02); }
    glm::vec3 At() const { return follow->transform()->position(); }

    eng::Transform* player = nullptr;
    CameraFollow* follow = nullptr;
};

// Counts once when started and once more for each frame it is resumed in, and never ends by
// itself, so a count that stands still means it was stopped.
eng::Routine CountFrames(int* count) {
    for (;;) {
        ++*count;
        co_await eng::NextFrame();
    }
}

}  // namespace

TEST_F(CameraFollowTest, EachStepGoesHalfWayOrAllTheWay) {
    struct Case {
        bool smooth;
        float afterOne;
        float afterTwo;
    } cases[] = {{true, 0.5f, 0.75f}, {false, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        // Back to the origin, so that both cases have the same 16 units to go: smoothed x is 8 and
        // then 12, unsmoothed 16 at once.
        follow->transform()->set_position(glm::vec3(0));
        player->set_position(glm::vec3(16, -4, 8));  // wanted: (16, 0, 0)
        follow->smooth = c.smooth;
        Steps(1);
        EXPECT_NEAR(At().x, 16 * c.afterOne, 1e-4) << "smooth " << c.smooth;
        EXPECT_NEAR(At().y, 0, 1e-4);
        Steps(1);
        EXPECT_NEAR(At().x, 16 * c.afterTwo, 1e-4) << "smooth " << c.smooth;
    }
}

TEST_F(CameraFollowTest, StoppedItStaysAndApplyOffectJumps) {
    follow->IsStop = true;
    player->set_position({3, 3, 3});
    Steps(3);
    EXPECT_EQ(At(), glm::vec3(0));
    follow->ApplyOffect();
    // The jump works even while stopped and needs no frame: (3, 3, 3) plus (0, 4, -8) is (3, 7,
    // -5).
    EXPECT_EQ(At(), glm::vec3(3, 7, -5));
    EXPECT_EQ(follow->GetOffset(), glm::vec3(0, 4, -8));
}

TEST_F(CameraFollowTest, StartingARoutineStopsTheOneBefore) {
    int first = 0, second = 0;
    follow->StartBehavior(CountFrames(&first));
    Frames(3);
    follow->StartBehavior(CountFrames(&second));
    const int firstStopped = first;
    Frames(3);
    EXPECT_EQ(first, firstStopped);
    // One count comes from the start itself, before any frame, and three from the frames after it.
    EXPECT_EQ(second, 4);
}

TEST_F(CameraFollowTest, InstIsClearedOnDestroyAndAFollowerWithoutPlayerStays) {
    EXPECT_EQ(CameraFollow::Inst(), follow);
    eng::GameObject::Destroy(follow->gameObject());
    Frames(1);
    EXPECT_EQ(CameraFollow::Inst(), nullptr);
    // A follower whose player is gone just stays.
    auto* lone = eng::GameObject::Create("Lone")->AddComponent<CameraFollow>();
    Steps(2);
    EXPECT_EQ(lone->transform()->position(), glm::vec3(0));
}
