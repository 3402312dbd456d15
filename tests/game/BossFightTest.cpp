/*
 * Tests the boss in a loaded play scene: which boss a level leaves active, how it approaches, how
 * it dies, where units aim and how large it looks. Most tests get a waiting boss from ReadyBoss,
 * start it with Init and then compare its z position over stretches of run time. z falls as it
 * approaches, and crossing the attack line ends the game as a loss.
 */
#include "game/PlaySceneFixture.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "game/DebugShowPoint.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <set>

namespace {

// The boss on its own: its approach, its attack line, its death and where units aim.
class BossFightTest : public PlaySceneTest {
public:
    // Starts the first level and shows the arena without going through the boss stage, so the boss
    // is active but stands still until Init. Returns null if the scene or its boss is not there,
    // which callers must check before use.
    BaseBoss* ReadyBoss() {
        MainGameControl* control = StartPlay(0);
        if (!control || !control->Boss) return nullptr;
        control->BossMap->gameObject()->SetActive(true);
        Frames(1, kFrame);
        return control->Boss.get();
    }
    static float Z(const BaseBoss* boss) { return boss->transform()->localPosition().z; }
    // The highest point drawn under an object.
    static float Top(const eng::Component* c) {
        // The start value lies below anything drawn, so it is also the result for an object
        // without mesh renderers.
        float top = -1e9f;
        for (const eng::MeshRenderer* r : c->gameObject()->GetComponentsInChildren<eng::MeshRenderer>()) {
            glm::vec3 centre, size;
            r->WorldBounds(centre, size);
            top = std::max(top, centre.y + size.y * 0.5f);
        }
        return top;
    }
};

TEST_F(BossFightTest, TheLevelsBossIsTheOneLeftInTheArena) {
    MainGameControl* control = LoadPlay(4);  // level 5 plays map index 2
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->Boss.get(), nullptr);
    eng::Transform* list = control->BossMap->Find("BossList");
    ASSERT_EQ(list->childCount(), 5);
    for (int i = 0; i < list->childCount(); ++i) EXPECT_EQ(list->GetChild(i)->gameObject()->activeSelf(), i == 2) << i;
    EXPECT_EQ(control->Boss->transform(), list->GetChild(2));
    EXPECT_FALSE(control->BossMap->gameObject()->activeSelf()) << "hidden until the boss stage";
    EXPECT_GE(Z(control->Boss.get()), 110.0f) << "far enough for the last unit to land";
}

TEST_F(BossFightTest, ApproachesAtSpeedTimesMultipleUntilItsAttackLine) {
    BaseBoss* boss = ReadyBoss();
    ASSERT_NE(boss, nullptr);
    const float start = Z(boss);
    Run(1);
    EXPECT_FLOAT_EQ(Z(boss), start) << "waits for Init";
    boss->Init();
    struct Step {
        float multiple;
        float perSecond;
    };
    // Both cases come to 10 units per second times the multiple: 0.1 gives 1 and 3 gives 30. The
    // tolerance is 3% of the expected distance.
    for (const Step& s : {Step{0.1f, 1.0f}, Step{3.0f, 30.0f}}) {
        boss->SpeedMultiple = s.multiple;
        const float before = Z(boss);
        Run(1);
        EXPECT_NEAR(before - Z(boss), s.perSecond, s.perSecond * 0.03f) << s.multiple;
    }
    EXPECT_FALSE(MainGameControl::Inst->IsEndGame);
    boss->SpeedMultiple = 6.0f;
    ASSERT_TRUE(RunUntilDone([&] { return !boss->IsMoving(); }, 10));
    EXPECT_LE(Z(boss), BaseBoss::AttackLine);
    // At a multiple of 6 the boss covers 60 units per second, so a single frame can carry it at
    // most 60 * kFrame past the line. The small extra term absorbs float rounding.
    EXPECT_GT(Z(boss), BaseBoss::AttackLine - 60.0f * kFrame - 1e-3f) << "stops in the frame it crosses the line";
    EXPECT_TRUE(MainGameControl::Inst->IsEndGame);
    EXPECT_FALSE(MainGameControl::Inst->Result());
    Run(1);
    EXPECT_TRUE(boss->animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
    const float stopped = Z(boss);
    Run(1);
    EXPECT_FLOAT_EQ(Z(boss), stopped);
}

TEST_F(BossFightTest, DiesOnceAndThenNeitherMovesNorAttacks) {
    BaseBoss* boss = ReadyBoss();
    ASSERT_NE(boss, nullptr);
    boss->Init();
    boss->SpeedMultiple = 6.0f;
    Run(0.5);
    boss->Death();
    boss->Death();
    EXPECT_TRUE(boss->IsDeath);
    EXPECT_FALSE(boss->IsMoving());
    // Init is what sets a living boss moving, so calling it after death checks that it can't start
    // the walk again.
    boss->Init();
    const float at = Z(boss);
    Run(2);
    EXPECT_FLOAT_EQ(Z(boss), at);
    EXPECT_TRUE(boss->animator->GetCurrentAnimatorStateInfo().IsName("Death"));
    boss->Hit();
    Run(0.5);
    EXPECT_TRUE(boss->animator->GetCurrentAnimatorStateInfo().IsName("Death")) << "a late hit does not wake it";
    EXPECT_FALSE(MainGameControl::Inst->IsEndGame) << "the boss panel ends a won game, not the boss";
}

TEST_F(BossFightTest, EveryReadOfTheAimIsAFreshPointOnTheMarker) {
    BaseBoss* boss = ReadyBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->AttackPoint.get(), nullptr);
    const glm::vec3 centre = boss->AttackPoint->Pos();
    const float w = boss->AttackPoint->W;
    std::set<float> xs;
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 p = boss->AttackPos();
        EXPECT_LE(std::abs(p.x - centre.x), w + 1e-4f);
        EXPECT_LE(std::abs(p.y - centre.y), w + 1e-4f);
        EXPECT_FLOAT_EQ(p.z, centre.z);
        xs.insert(p.x);
    }
    // The points are drawn at random within w of the centre, while z stays on the marker. Asking
    // for more than 15 different x values out of 20 leaves room for a few repeats but fails if the
    // point is picked once and kept.
    EXPECT_GT(xs.size(), 15u);
}

// The camera backs off with the slime's size while the arena keeps its own: every level's boss
// must still rise well above a slime grown to the level's target size, seen from the boss camera.
TEST_F(BossFightTest, EachLevelsBossTowersOverASlimeOfTheLevelsTargetSize) {
    for (int levelIndex : {1, 3, 5, 7, 8}) {  // the last level of every map
        SCOPED_TRACE(levelIndex);
        MainGameControl* control = StartPlay(levelIndex);
        ASSERT_NE(control, nullptr);
        const LevelModel* level = DataContral::CurrentLevel();
        control->Map->gameObject()->SetActive(false);
        // Levels count from 1 but sizes are looked up from 0, hence the - 1: target level 10 reads
        // entry 9.
        Slime()->SetSize(level->GetSize(static_cast<int>(level->TargetLV()) - 1), false);
        Run(1);
        control->EnterBoss();
        // Waits until the boss is really walking, so that the positions and the camera are read
        // during the boss stage and not while it is still being entered.
        ASSERT_TRUE(RunUntilDone([&] { return control->Boss->IsMoving(); }, 3));
        Run(0.5);
        const glm::vec3 eye = CameraControl::Inst->Cam->transform()->position();
        // The angle at which the camera sees a point above or below its own height, taken in the
        // y-z plane; x plays no part. Of two points ahead, the one with the larger angle appears
        // higher on screen, whatever their distances.
        const auto elevation = [&](const glm::vec3& p) { return std::atan2(p.y - eye.y, p.z - eye.z); };
        const glm::vec3 slime = Slime()->Pos(), boss = control->Boss->transform()->position();
        // Tops come from the drawn bounds, while the positions serve as the feet. For a boss
        // standing at 0 with its top at 20, the point compared is at height 10, and it must appear
        // above the slime's highest point.
        const float slimeTop = Top(Slime()), bossTop = Top(control->Boss.get());
        // Its upper half shows above the slime.
        EXPECT_GT(elevation({0, boss.y + (bossTop - boss.y) * 0.5f, boss.z}), elevation({0, slimeTop, slime.z}))
            << "slime " << Slime()->Scale() << " tall " << slimeTop - slime.y << ", boss tall " << bossTop - boss.y;
    }
}

}  // namespace
