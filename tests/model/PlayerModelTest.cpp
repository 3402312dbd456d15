#include "ModelFixture.h"
#include "model/PlayerModel.h"

namespace {

class PlayerModelTest : public ModelTest {
public:
    PlayerModel player;
    void SetUp() override {
        ModelTest::SetUp();
        player.Data = std::make_shared<PlayerInfo>();
    }
};

TEST_F(PlayerModelTest, NamedCounters) {
    EXPECT_EQ(player.GetEventNum("SpecialTask", false), 0);
    EXPECT_TRUE(player.Data->EventNum.contains("SpecialTask"));
    EXPECT_EQ(player.GetEventNum("SpecialTask", true), 1);
    EXPECT_EQ(player.GetEventNum("SpecialTask", true), 2);
    player.ResetEventNum("SpecialTask");
    EXPECT_EQ(player.GetEventNum("SpecialTask", false), 0);
    player.ResetEventNum("Absent");
    EXPECT_FALSE(player.Data->EventNum.contains("Absent"));

    player.AddCustomInfo("Coin");  // not made yet: the caller's error, logged
    EXPECT_FALSE(player.Data->CustomInfo.contains("Coin"));
    EXPECT_TRUE(LogContains("AddCustomInfo"));
    EXPECT_EQ(player.GetCustomInfo("Coin"), 0);
    player.AddCustomInfo("Coin");
    EXPECT_EQ(player.GetCustomInfo("Coin"), 1);

    EXPECT_EQ(player.GetEventTime("Box"), 0);
    player.SetEventTime("Box", 30);
    EXPECT_EQ(player.GetEventTime("Box"), 30);
}

}  // namespace
