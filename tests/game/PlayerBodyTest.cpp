/*
 * Exercises the slime's body apart from eating: its skins and wings, movement, attribute bonuses,
 * item upgrades, and how it starts, ends and is destroyed. Looks are checked through the active
 * flags of named children, so the table names and the model hierarchy have to agree. Motion is
 * checked by stepping the physics and reading the rigidbody, and registration by counting the
 * entries in GameSupport::OnUpdate.
 */
#include "game/SlimeFixture.h"

#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "model/SkinModel.h"

namespace {

class PlayerBodyTest : public SlimeTest {
public:
    // Reads the child's own flag, not those of its parents. A missing path fails the test by
    // itself and then returns false, so a misspelt name cannot pass an expectation of false
    // unnoticed.
    bool Active(const std::string& path) const {
        eng::Transform* t = slime->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t && t->gameObject()->activeSelf();
    }
    static const std::string& SkinName(std::size_t row) { return DataContral::ExcleData().m_SkinData[row].ImageName; }
    static const std::string& WingName(std::size_t row) { return DataContral::ExcleData().m_WingData[row].ImageName; }
};

TEST_F(PlayerBodyTest, InitWearsTheSelectedSkinWithNoWingAndNoBonuses) {
    ASSERT_GE(DataContral::ExcleData().m_SkinData.size(), 2u);
    EXPECT_EQ(slime->CurrentSkinName, SkinName(0));
    EXPECT_TRUE(Active("Model/" + SkinName(0)));
    EXPECT_FALSE(Active("Model/" + SkinName(1)));
    EXPECT_FALSE(Active("Model/Slm_Wings/" + WingName(0)));
    EXPECT_EQ(slime->EatEffect.get(), slime->transform()->Find("Effects/" + SkinName(0) + "/Saliva")->gameObject()->GetComponent<eng::ParticleSystem>());
    // The table holds an entry for each attribute type from the start, all at zero, instead of
    // filling up as bonuses arrive.
    EXPECT_EQ(slime->TempAttributeValues.size(), EnumMembers<AttributeType>().size());
    for (const auto& [type, value] : slime->TempAttributeValues) EXPECT_EQ(value, 0.0f);
}

TEST_F(PlayerBodyTest, SkinsAndWingsAreShownByChildName) {
    // Skins are chosen by ID, not by row: ID 2 is row 1 of the table.
    slime->SwitchSkin(2);
    EXPECT_EQ(slime->CurrentSkinName, SkinName(1));
    EXPECT_TRUE(Active("Model/" + SkinName(1)));
    EXPECT_FALSE(Active("Model/" + SkinName(0)));
    // The skeleton and the wing holder are siblings of the skins under Model, so hiding the old
    // skin must leave them on.
    EXPECT_TRUE(Active("Model/Bone"));
    EXPECT_TRUE(Active("Model/Slm_Wings"));
    EXPECT_EQ(slime->DeathEffect.get(), slime->transform()->Find("Effects/" + SkinName(1) + "/Death")->gameObject()->GetComponent<eng::ParticleSystem>());

    slime->SwitchSkin(999);
    EXPECT_EQ(slime->CurrentSkinName, SkinName(1)) << "a skin that does not exist changes nothing";
    EXPECT_TRUE(LogContains("no skin 999"));

    // Wings, unlike skins, are chosen by row counted from zero, and -1 takes the wing off while
    // its bones stay active.
    slime->SwitchWing(1);
    EXPECT_TRUE(Active("Model/Slm_Wings/" + WingName(1)));
    EXPECT_FALSE(Active("Model/Slm_Wings/" + WingName(0)));
    EXPECT_TRUE(Active("Model/Slm_Wings/Wing_Bone"));
    slime->SwitchWing(-1);
    EXPECT_FALSE(Active("Model/Slm_Wings/" + WingName(1)));
    EXPECT_TRUE(Active("Model/Slm_Wings/Wing_Bone"));
}

TEST_F(PlayerBodyTest, MoveSetsTheGroundSpeedDampsRisingAndPushesFalling) {
    slime->transform()->set_position({0, 5, 0});  // in the air, away from the floor
    Steps(1);
    // At the base speed of 1.2 this is 0.3 times the scale.
    const float speed = slime->MoveSpeed() * slime->Scale() * 0.25f;
    EXPECT_FLOAT_EQ(slime->MoveSpeed(), 1.2f) << "the base speed of a fresh save";
    const struct {
        // Move cuts a rise to a fifth, 2 to 0.4, and leaves rest and falling as they were.
        float vy, afterMove;
    } cases[] = {{2, 0.4f}, {0, 0}, {-3, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vy);
        slime->rigidbody->set_velocity({0, c.vy, 0});
        slime->Move({1, 0, 0});
        EXPECT_NEAR(slime->rigidbody->velocity().x, speed, 1e-5f);
        EXPECT_NEAR(slime->rigidbody->velocity().y, c.afterMove, 1e-5f);
        Steps(1);
        // Gravity takes 9.81 * 0.02 = 0.196 from each case in one step, so 0.4 becomes about
        // 0.204. Only a falling body also gets the downward push, a force equal to the scale,
        // divided by the mass over the same step.
        const float pushed = c.vy < 0 ? slime->Scale() / slime->rigidbody->mass() * 0.02f : 0.0f;
        EXPECT_NEAR(slime->rigidbody->velocity().y, c.afterMove - 9.81f * 0.02f - pushed, 0.02f);
    }
}

TEST_F(PlayerBodyTest, BonusesAndTheSpeedBuffRaiseTheMoveSpeed) {
    // The bonus and the buff multiply: 1.2 * 1.5 = 1.8, and with the buff 1.2 * 1.3 * 1.5 = 2.34.
    // Init clears the bonus but keeps the buff, which leaves 1.56.
    slime->AddAttribute(AttributeType::AddMoveSpeedScale, 0.5f);
    EXPECT_FLOAT_EQ(slime->MoveSpeed(), 1.2f * 1.5f);
    EXPECT_TRUE(slime->LevelUpEffect->isPlaying());
    slime->SetSpeedMultiple(1.3f);
    EXPECT_FLOAT_EQ(slime->MoveSpeed(), 1.2f * 1.3f * 1.5f);
    slime->Init();
    EXPECT_FLOAT_EQ(slime->MoveSpeed(), 1.2f * 1.3f) << "bonuses last one game";
}

TEST_F(PlayerBodyTest, TheSizeItemUpgradeRaisesTheLevelAndOtherItemsOnlyCelebrate) {
    // Item 102 plays the effect without touching the level. Item 101 raises it by one and leaves
    // the experience at zero.
    EvtDispatcher::Trigger(Events::OnMainItemUp, 102, 7);
    EXPECT_EQ(slime->SizeLV, 1);
    EXPECT_TRUE(slime->LevelUpEffect->isPlaying());
    EvtDispatcher::Trigger(Events::OnMainItemUp, 101, 7);
    EXPECT_EQ(slime->SizeLV, 2);
    EXPECT_EQ(slime->CurrentEXP, 0.0f);
}

TEST_F(PlayerBodyTest, EndGameFreezesTheBodyAndStopsItsUpdates) {
    // The slime's share is measured against this count, since other objects may have updates
    // registered as well.
    const std::size_t before = GameSupport::OnUpdate.size();
    slime->StartGame();
    EXPECT_EQ(GameSupport::OnUpdate.size(), before + 1);
    slime->StartGame();
    EXPECT_EQ(GameSupport::OnUpdate.size(), before + 1) << "a second start registers nothing more";
    slime->Move({1, 0, 0});
    // Opened by hand so that the check after EndGame shows the flag being cleared.
    slime->SetBoolAnimator("IsEat", true);
    slime->EndGame();
    EXPECT_TRUE(slime->rigidbody->isKinematic());
    EXPECT_EQ(slime->rigidbody->velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(slime->animator->GetBool("IsEat"));
    EXPECT_EQ(GameSupport::OnUpdate.size(), before);
}

TEST_F(PlayerBodyTest, ResetTraStandsTheSlimeUprightAtTheArenaSpotAndHurtRaisesTheModel) {
    slime->transform()->set_position({3, 1, 4});
    slime->transform()->set_eulerAngles({0, 70, 0});
    slime->ResetTra();
    EXPECT_NEAR(glm::distance(slime->Pos(), glm::vec3(0, 0.05f, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(slime->transform()->eulerAngles().y, 0.0f, 1e-4f);

    // The model is squashed to 0.3 of its height first, so that its return to full height within
    // 15 steps, 0.3 s, can be seen.
    slime->ModelTra->set_localScale({1, 0.3f, 1});
    slime->Hurt();
    EXPECT_TRUE(slime->DeathEffect->isPlaying());
    Steps(15);
    EXPECT_NEAR(slime->ModelTra->localScale().y, 1.0f, 1e-4f);
}

TEST_F(PlayerBodyTest, ADestroyedSlimeHearsNothingMore) {
    slime->StartGame();
    const std::size_t updates = GameSupport::OnUpdate.size();
    // The step after Destroy lets the removal take effect before the counts are read.
    eng::GameObject::Destroy(slime->gameObject());
    Steps(1);
    EXPECT_EQ(GameSupport::OnUpdate.size(), updates - 1);
    EXPECT_EQ(PlayerMoveContral::Inst, nullptr);
    // These events reach handlers the slime had while alive; one left registered would run on a
    // destroyed object.
    EvtDispatcher::Trigger(Events::OnSkinChange, 2);
    EvtDispatcher::Trigger(Events::OnMainItemUp, 101, 7);
    Steps(10);  // free updates come round with nothing left to call
}

}  // namespace
