/*
 * Follows a unit from the slime's reach to its stomach: which units are eaten, how the bite looks,
 * what it earns and who is told. Most tests place units around the slime and step the physics, so
 * that the bite comes from the colliders; the highlight and see-through passes are also called
 * directly, to test them without waiting for the free update. EatUnitList keeps the swallowed food
 * in the order of the bites, and several checks rely on that order.
 */
#include "game/SlimeFixture.h"

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Image.h"
#include "game/BaseGameControl.h"
#include "game/BaseMap.h"

namespace {

// A controller that only notes when the map is eaten empty.
class CleanCounter : public BaseGameControl {
public:
    // Counts the call in place of the base controller's reaction, so the test sees how often the
    // slime reports an empty map.
    void AllClean() override { ++cleans; }
    int cleans = 0;
};

class PlayerEatTest : public SlimeTest {
public:
    bool MouthOpen() const { return slime->animator->GetBool("IsEat"); }
};

TEST_F(PlayerEatTest, AUnitOfTheSlimesLevelIsEatenAndOneLevelHigherIsNot) {
    // Taken before the units are placed, and held by reference so that it shows bites made later.
    int& eaten = Counter(Events::OnEatUnit);
    slime->StartGame();
    // The two units lie on opposite sides, both within reach, so only their size decides which one
    // is eaten.
    BaseUnit* same = MakeUnit(1, InReach(-Side));
    BaseUnit* bigger = MakeUnit(2, InReach(Side));
    Steps(2);
    ASSERT_EQ(slime->EatUnitNum(), 1);
    EXPECT_EQ(slime->EatUnitList[0].get(), same);
    EXPECT_EQ(eaten, 1);
    EXPECT_FLOAT_EQ(slime->CurrentEXP, same->EXP());
    EXPECT_GT(same->EXP(), 0.0f);
    EXPECT_FALSE(same->Colliders[0]->enabled()) << "an eaten unit touches nothing more";
    EXPECT_TRUE(bigger->gameObject()->activeSelf());
    EXPECT_TRUE(bigger->Colliders[0]->enabled());
    EXPECT_TRUE(MouthOpen());

    // 15 frames of 1/120 s are 0.125 s, just past the 0.1 s the mouth stays open.
    Frames(15, 1.0 / 120.0);  // the mouth stays open 0.1 s after the last bite
    EXPECT_FALSE(MouthOpen());
}

TEST_F(PlayerEatTest, OfTwoUnitsEatenInOneFrameOnlyTheFirstFliesToTheMouthAndOneTipShows) {
    slime->StartGame();
    MakeUnit(1, InReach(-Side));
    MakeUnit(1, InReach(Side));
    Steps(1);
    ASSERT_EQ(slime->EatUnitNum(), 2);
    BaseUnit* first = slime->EatUnitList[0].get();
    BaseUnit* second = slime->EatUnitList[1].get();
    EXPECT_TRUE(first->gameObject()->activeSelf()) << "flying";
    EXPECT_FALSE(second->gameObject()->activeSelf()) << "gone at once";
    // One tip appears, carrying the first unit's experience alone, although both units are
    // credited to the slime below.
    EXPECT_EQ(TipTexts(), std::vector<std::string>{"+ " + GameExtension::ToNumString(first->EXP(), 2)});
    EXPECT_FLOAT_EQ(slime->CurrentEXP, first->EXP() + second->EXP());

    Steps(12);  // 0.24 s: the flight is over
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_NEAR(first->transform()->localScale().x, 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(first->transform()->position(), slime->EatPoint->position()), 0.0f, 0.05f);

    MakeUnit(1, InReach());
    Steps(1);
    EXPECT_EQ(slime->EatUnitNum(), 3);
    EXPECT_TRUE(slime->EatUnitList[2]->gameObject()->activeSelf()) << "a later frame's first bite flies again";
}

TEST_F(PlayerEatTest, ASlotBoxFliesInForNoExperienceAndIsNotEatenOnceTheGameHasEnded) {
    slime->StartGame();
    // Same size and place as edible food, so only its type makes the difference: it is taken, yet
    // adds neither to the eaten units nor to the experience.
    BaseUnit* box = MakeUnit(1, InReach(), BaseUnitType::LaBaBox);
    Steps(1);
    EXPECT_EQ(slime->EatUnitNum(), 0) << "a box is no ammunition";
    EXPECT_EQ(slime->CurrentEXP, 0.0f);
    EXPECT_FALSE(box->Colliders[0]->enabled()) << "taken once";
    Steps(12);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_TRUE(LogContains("no panel template UI/BoxReward2Panel")) << "the reel is asked for by name";

    // After the end the two types part ways: the box keeps its collider and stays visible, while
    // food is still added to the list.
    slime->EndGame();
    BaseUnit* late = MakeUnit(1, InReach(), BaseUnitType::LaBaBox);
    BaseUnit* food = MakeUnit(1, InReach(Side));
    Steps(2);
    EXPECT_TRUE(late->Colliders[0]->enabled()) << "no reward reel over the boss stage";
    EXPECT_TRUE(late->gameObject()->activeSelf());
    EXPECT_EQ(slime->EatUnitList.size(), 1u) << "food is still swallowed: the range keeps listening";
    EXPECT_EQ(slime->EatUnitList[0].get(), food);
    EXPECT_FALSE(MouthOpen()) << "but the mouth, which nothing closes any more, stays shut";
}

TEST_F(PlayerEatTest, TheHudHearsOfBitesAndOfLevelsFromElsewhereInTheFrameTheyHappen) {
    GamePanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    slime->StartGame();
    EXPECT_EQ(hud->LVTmp->text(), "LV.1");

    // Two levels on top of level 1 give 3. No bite is involved, so the panel has to learn of the
    // change by another way, at the end of the frame.
    slime->AdjustLV(2, 0);  // a level from the slot-box reel
    EXPECT_EQ(hud->LVTmp->text(), "LV.1") << "told at the end of the frame";
    Steps(1);
    EXPECT_EQ(hud->LVTmp->text(), "LV.3");
    EXPECT_TRUE(hud->BigImg->gameObject()->activeSelf()) << "the level-up banner";

    const float before = hud->ExpProgress;
    MakeUnit(1, InReach());
    Steps(1);
    ASSERT_EQ(slime->EatUnitNum(), 1);
    EXPECT_GT(hud->ExpProgress, before);
}

TEST_F(PlayerEatTest, TheBiteThatEmptiesTheMapTellsTheController) {
    auto* holder = eng::GameObject::Create("Control");
    // The holder stays inactive while it is put together, so that the controller wakes only when
    // its map and the slime beneath it are in place. The check after activation confirms that it
    // found the slime.
    holder->SetActive(false);
    slime->transform()->SetParent(holder->transform());
    auto* control = holder->AddComponent<CleanCounter>();
    control->Map = eng::GameObject::Create("Map")->AddComponent<BaseMap>();
    // With two units in stock the first bite leaves one to go, and the second reaches the total
    // and triggers the call.
    control->Map->AllUnitNum = 2;
    holder->SetActive(true);
    ASSERT_EQ(control->Player.get(), slime);
    slime->StartGame();

    MakeUnit(1, InReach());
    Steps(1);
    EXPECT_EQ(control->cleans, 0);
    MakeUnit(1, InReach());
    Steps(1);
    EXPECT_EQ(control->cleans, 1);
    Steps(5);
    EXPECT_EQ(control->cleans, 1) << "only frames with a bite look";
}

TEST_F(PlayerEatTest, TheHighlightPassOutlinesEdibleUnitsInReachOnly) {
    // The game is not started here, so the passes happen only where ChackAround is called. The
    // first two units are equally far from the slime and differ in size; the third has the right
    // size but is 2 away.
    const glm::vec3 at = slime->Pos();
    BaseUnit* edible = MakeUnit(1, at + glm::vec3(0.25f, 0.05f, 0));
    BaseUnit* bigger = MakeUnit(2, at + glm::vec3(-0.25f, 0.05f, 0));
    BaseUnit* far = MakeUnit(1, at + glm::vec3(2, 0.05f, 0));
    Steps(1);
    slime->ChackAround();
    EXPECT_TRUE(edible->SelectState);
    EXPECT_FALSE(bigger->SelectState);
    EXPECT_FALSE(far->SelectState);

    edible->transform()->set_position(at + glm::vec3(3, 0.05f, 0));
    // A step is needed after moving the unit so that the physics query sees its new position.
    Steps(1);
    slime->ChackAround();
    EXPECT_FALSE(edible->SelectState) << "left reach: the outline goes";
}

TEST_F(PlayerEatTest, TheFreeUpdateRunsThePassesFromStartGameUntilEndGame) {
    // Within the highlight's reach of the pivot, just outside the mouth's.
    BaseUnit* unit = MakeUnit(1, slime->Pos() + glm::vec3(0.28f, 0.05f, 0));
    slime->StartGame();
    Steps(6);  // one free-update step per frame here, so each action every fifth frame
    // Nothing eaten proves that the unit lies outside the mouth's range, so the outline comes from
    // the highlight pass alone.
    EXPECT_EQ(slime->EatUnitNum(), 0);
    EXPECT_TRUE(unit->SelectState);

    slime->EndGame();
    // A pass would now clear the outline, as the unit is out of reach; that it remains shows that
    // none ran.
    unit->transform()->set_position(slime->Pos() + glm::vec3(3, 0.05f, 0));
    Steps(6);
    EXPECT_TRUE(unit->SelectState) << "no passes after the end";
}

TEST_F(PlayerEatTest, TheSeeThroughPassHidesUnitsBetweenCameraAndMouthUntilTheyMoveAway) {
    Steps(1);  // the rig is placed
    const glm::vec3 cam = CameraControl::Inst->CamTra->position();
    const glm::vec3 mouth = slime->EatPoint->position();
    // Halfway along the line from camera to mouth. The second unit is the same but stands 3 to the
    // side, clear of that line.
    BaseUnit* blocker = MakeUnit(5, glm::mix(cam, mouth, 0.5f), BaseUnitType::Food, true, glm::vec3(0.5f));
    BaseUnit* aside = MakeUnit(5, glm::mix(cam, mouth, 0.5f) + glm::vec3(3, 0, 0), BaseUnitType::Food, true, glm::vec3(0.5f));
    Steps(1);
    slime->GetBlockOBJ();
    EXPECT_FALSE(blocker->ShowState);
    EXPECT_TRUE(aside->ShowState);
    // The hidden unit is remembered here, so that a later pass can show it again once it no longer
    // blocks the view.
    ASSERT_EQ(slime->BlockUnitList.size(), 1u);

    blocker->transform()->set_position(cam + glm::vec3(-3, 0, 0));
    Steps(1);
    slime->GetBlockOBJ();
    EXPECT_TRUE(blocker->ShowState);
    EXPECT_TRUE(slime->BlockUnitList.empty());
}

}  // namespace
