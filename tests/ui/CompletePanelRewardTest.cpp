/*
 * Checks how the results screen works out its reward and multiple, and how it passes from the wing
 * block to the result block. The tests set the world and skin state before the panel opens, then
 * run the clock to moments just before and after a step is due. The wing block lasts 1.3 s when
 * the bar is counted, and MainImg becomes active after it. A full bar or the last wing skips the
 * count, and a new-wing screen that opens holds the results back until it closes.
 */
#include "CompletePanelFixture.h"

#include "config/WingData.h"

namespace {

TEST_F(CompletePanelTest, TheRewardFollowsTheSizeProgressAndOnlyAFullGameAdvancesTheLevel) {
    struct Case {
        float progress;
        bool tutorial;
        float money;
        float kept;      // the main screen's free-coin reward afterwards
        int levelAfter;  // the world's level index afterwards
        const char* hurt;
    };
    // While the level stays the same, kept is twice the money: 200 gives 400 and 500 gives 1000.
    // In the tutorial row full progress is worth 100 x 1.0 = 100, which the minimum raises to 200,
    // and the level does not advance.
    const Case cases[] = {
        {0.1f, false, 200.0f, 400.0f, 0, "10%"},     // 100 raised to the minimum
        {0.5f, false, 500.0f, 1000.0f, 0, "50%"},
        {1.0f, false, 1000.0f, 1000.0f, 1, "100%"},  // the advance resets the kept reward
        {1.0f, true, 200.0f, 400.0f, 0, "100%"},     // the tutorial level pays 100 x progress
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress << (c.tutorial ? " (tutorial)" : ""));
        // The full game moves the level on and the results clear the tutorial flag, so both are
        // set again for each row. Index 0 is also the level whose RewardCoin the fixture sets.
        World().Info->CurrentLevel = 0;
        World().IsTutorial = c.tutorial;
        Skin().SetWingProgress(0.0f);  // no new-wing screen in between
        CompletePanel* panel = OpenReady(c.progress);
        EXPECT_FLOAT_EQ(panel->Money, c.money);
        EXPECT_FLOAT_EQ(World().GetReward(CurrencyType::Coin), c.kept);
        EXPECT_EQ(World().CurrentLevel(), c.levelAfter);
        EXPECT_FALSE(World().IsTutorial);
        EXPECT_EQ(TextOf(panel->HurtValueTmp), c.hurt);
        EXPECT_EQ(TextOf(panel->RewardValueTmp), GameExtension::ToNumString(c.money, 0));
        ui->Close<CompletePanel>(true);
        ui->Close<GamePanel>(true);
        ui->Close<MainPanel>(true);
        Frames(1);
    }
}

TEST_F(CompletePanelTest, TheMultipleFollowsThePointerUntilAChoiceFreezesIt) {
    CompletePanel* panel = Open(0.5f);
    struct Case {
        float z;
        int multiple;
    };
    // What counts is the distance from zero in either direction. 10 and 350 both lie 10 degrees
    // away and give 5, while 30 and -30 both give 4.
    for (const Case c : {Case{10, 5}, Case{350, 5}, Case{30, 4}, Case{60, 3}, Case{80, 2}, Case{180, 2}, Case{-30, 4}}) {
        SCOPED_TRACE(testing::Message() << "pointer at " << c.z);
        panel->PointTra->set_localEulerAngles({0.0f, 0.0f, c.z});
        // The frame also gives the panel an update in which to take up the new angle and refresh
        // the amount and its label.
        Frames(1);  // the swing starts with the result block, so the pointer stays where it is put
        EXPECT_EQ(panel->Multiple(), c.multiple);
        EXPECT_FLOAT_EQ(panel->MultipleMoney, 500.0f * static_cast<float>(c.multiple));
        EXPECT_EQ(TextOf(panel->MultipleNum), GameExtension::ToNumString(500.0f * static_cast<float>(c.multiple), 0));
    }
    panel->PointTra->set_localEulerAngles({0.0f, 0.0f, 0.0f});
    Frames(1);
    panel->CloseBtnCB();
    // The pointer itself can still be turned, so this shows that the stored multiple no longer
    // follows it.
    panel->PointTra->set_localEulerAngles({0.0f, 0.0f, 90.0f});
    Frames(1);
    EXPECT_EQ(panel->Multiple(), 5) << "frozen by the choice";
}

TEST_F(CompletePanelTest, ThePointerSwingsOverTheWholeScaleOnceTheResultBlockShows) {
    CompletePanel* panel = OpenReady(0.5f);
    // Indexed by the multiple itself, so entries 0 and 1 are spare and Multiple() must stay within
    // 0 to 5.
    bool seen[6] = {};
    for (int i = 0; i < 300; ++i) {  // 2.5 s: more than a swing each way
        Frames(1);
        seen[panel->Multiple()] = true;
    }
    EXPECT_TRUE(seen[2] && seen[3] && seen[4] && seen[5]);
}

TEST_F(CompletePanelTest, EachGameAddsAQuarterToTheWingBarBeforeTheResultBlock) {
    Skin().SetWingProgress(0.5f);
    CompletePanel* panel = Open(0.5f);
    EXPECT_TRUE(Active(panel->SkinImg.get()));
    EXPECT_FALSE(Active(panel->MainImg.get()));
    EXPECT_EQ(TextOf(panel->SkinProgressTmp), "50%");
    EXPECT_FLOAT_EQ(panel->ShowSkinImg->fillAmount(), 0.5f);
    EXPECT_NE(panel->ShowSkinImg->sprite(), nullptr) << "the next wing's icon";

    // The count starts at 0.6 s and takes 0.5 s, so 0.85 s is its middle. An even count from 0.5
    // to 0.75 would stand at 0.625, and the bounds leave room around that.
    Run(0.85);  // half-way through the count
    EXPECT_GT(panel->ShowSkinImg->fillAmount(), 0.55f);
    EXPECT_LT(panel->ShowSkinImg->fillAmount(), 0.7f);
    EXPECT_FALSE(Active(panel->MainImg.get()));
    // Now at 1.35 s, just past the 1.3 s of the wing block.
    Run(0.5);
    EXPECT_FLOAT_EQ(Skin().WingProgress(), 0.75f);
    EXPECT_EQ(TextOf(panel->SkinProgressTmp), "75%");
    EXPECT_FLOAT_EQ(panel->ShowSkinImg->fillAmount(), 0.75f);
    EXPECT_TRUE(Active(panel->MainImg.get()));
    EXPECT_TRUE(Active(panel->MaskImg.get())) << "the buttons wait for the result block";
    Run(kMainSeconds + kSlack);
    EXPECT_FALSE(Active(panel->MaskImg.get()));
}

// Stands in for the new-wing screen of a later issue: it hands back to the results as it closes.
class NewWingStandIn : public BasePanel {
public:
    static constexpr std::string_view kTypeName{CompletePanel::kNewWingPanel};
    std::string_view TypeName() const override { return kTypeName; }
    void Close() override {
        // The results are looked up at this moment because they may have closed first. InitMain
        // starts the result block they were holding back.
        if (CompletePanel* results = UIRoot::Inst->Get<CompletePanel>()) results->InitMain();
        BasePanel::Close();
    }
};

TEST_F(CompletePanelTest, TheFourthQuarterAsksForTheNewWingScreenAndGoesOnWhenItCannotOpen) {
    // A broken template: a root without the screen on it.
    engine->resources().RegisterTemplate(UIRoot::PanelPath(CompletePanel::kNewWingPanel), [](eng::GameObject& root) {
        root.AddComponent<eng::RectTransform>();
    });
    Skin().SetWingProgress(0.75f);
    CompletePanel* panel = Open(0.5f);
    // The request is due at 1.3 s, so the log is read at 1.25 s and again at 1.35 s. As no panel
    // can open, the logged error is the sign that it was made.
    Run(kWingSeconds - 0.05);
    EXPECT_FALSE(LogContains("has no NewWingPanel on its root"));
    Run(0.1);
    EXPECT_TRUE(LogContains("has no NewWingPanel on its root"));
    EXPECT_FLOAT_EQ(Skin().WingProgress(), 1.0f);
    EXPECT_EQ(TextOf(panel->SkinProgressTmp), "100%");
    EXPECT_TRUE(Active(panel->MainImg.get())) << "the results do not stall";
}

TEST_F(CompletePanelTest, AFullBarLeftUnusedOpensTheNewWingScreenAndTheResultsWaitForIt) {
    RegisterPanel<NewWingStandIn>();
    Skin().SetWingProgress(1.0f);
    CompletePanel* panel = Open(0.5f);
    EXPECT_EQ(TextOf(panel->SkinProgressTmp), "100%");
    // A full bar has nothing to count, so the screen is due at 0.6 + 0.2 = 0.8 s. The checks fall
    // at 0.75 s and 0.85 s.
    Run(0.75);
    EXPECT_EQ(ui->Get<NewWingStandIn>(), nullptr);
    Run(0.1);
    ASSERT_NE(ui->Get<NewWingStandIn>(), nullptr) << "after the punch and 0.2 s";
    // Far longer than the wing block, so a result block running on its own timer would have
    // appeared by now.
    Run(3.0);
    EXPECT_FALSE(Active(panel->MainImg.get()));
    ui->Close<NewWingStandIn>(true);
    EXPECT_TRUE(Active(panel->MainImg.get()));
    EXPECT_FLOAT_EQ(Skin().WingProgress(), 1.0f) << "only the new-wing screen empties the bar";
}

TEST_F(CompletePanelTest, ResultsClosedBeforeTheBarIsCountedStillKeepTheGamesQuarter) {
    struct Case {
        double closeAt;  // seconds after the results opened
        float before;
        float after;
    };
    // The count ends at 0.6 + 0.5 = 1.1 s. The first three rows close before that and need the
    // quarter stored by the close, while the last closes in the pause after it, when 0.25 has
    // already become 0.5.
    const Case cases[] = {
        {0.0, 0.5f, 0.75f},   // at once
        {0.3, 0.5f, 0.75f},   // during the punch
        {0.85, 0.75f, 1.0f},  // during the count; a full bar is offered at the next results
        {1.2, 0.25f, 0.5f},   // counted and stored already: nothing twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeAt);
        Skin().SetWingProgress(c.before);
        Open(0.5f);
        Run(c.closeAt);
        ui->Close<CompletePanel>(true);
        // Gives a routine that outlived the panel time to add a second quarter, which the check
        // below would catch.
        Run(1.0);
        EXPECT_FLOAT_EQ(Skin().WingProgress(), c.after);
        ui->Close<GamePanel>(true);
        ui->Close<MainPanel>(true);
        Frames(1);
    }
}

TEST_F(CompletePanelTest, AtTheLastWingTheBarShowsNothingAndTheResultsFollowAfterItsPunch) {
    // The last valid index, so there is no further wing for the bar to fill towards.
    Skin().Info->WingIndex = static_cast<int>(DataContral::ExcleData().m_WingData.size()) - 1;
    Skin().SetWingProgress(0.5f);
    CompletePanel* panel = Open(0.5f);
    EXPECT_EQ(TextOf(panel->SkinProgressTmp), "0%");
    EXPECT_FLOAT_EQ(panel->ShowSkinImg->fillAmount(), 0.0f);
    // Without a count or a pause the result block is due at 0.6 s, between the checks at 0.55 s
    // and 0.65 s.
    Run(0.55);
    EXPECT_FALSE(Active(panel->MainImg.get()));
    Run(0.1);
    EXPECT_TRUE(Active(panel->MainImg.get()));
    EXPECT_FLOAT_EQ(Skin().WingProgress(), 0.5f) << "nothing is added";
}

TEST_F(CompletePanelTest, TheNextSkinNoticeCountsTheGamesStillToPlay) {
    struct Case {
        int playNum;
        bool shown;
        const char* text;
    };
    // The shipped skins unlock after 0, 3, 0, 6, ... games; a game has just been counted.
    for (const Case c : {Case{1, true, "再玩2局解锁"}, Case{3, true, "再玩3局解锁"}, Case{1000, false, ""}}) {
        SCOPED_TRACE(c.playNum);
        // After 1 game the skin that unlocks at 3 is next, leaving 3 - 1 = 2. After 3 games that
        // one is unlocked and the next needs 6, leaving 6 - 3 = 3. At 1000 no skin is left to wait
        // for and the notice stays hidden.
        World().Info->PlayNum = c.playNum;
        CompletePanel* panel = Open(0.5f);
        // The notice is checked once the wing block is over, 0.05 s into the result block.
        Run(kWingSeconds + 0.05);
        EXPECT_EQ(Active(panel->SkinUnlockTra.get()), c.shown);
        if (c.shown) {
            EXPECT_EQ(TextOf(panel->SkinNumTmp), c.text);
            EXPECT_NE(panel->SkinIconImg->sprite(), nullptr);
        }
        ui->Close<CompletePanel>(true);
        ui->Close<GamePanel>(true);
        ui->Close<MainPanel>(true);
        Frames(1);
    }
}

}  // namespace
