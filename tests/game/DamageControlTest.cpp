/*
 * Checks the damage feedback of a body, a floating number and a flash on its sprites, and then the
 * health and capture states of an Attacked target. The body is built inside each test, because the
 * damage material has to be registered or left out before Init chooses the materials. Number and
 * flash each have a pause, reported by CanShowUI and CanShowMat, during which further calls are
 * ignored. Time advances in frames of 0.01 s, fine enough to read the flash near its peak.
 */
#include "engine/BoxCollider.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/Attacked.h"
#include "game/DamageControl.h"
#include "present/PresentFixture.h"
#include "present/Tip.h"
#include "ui/UIRoot.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A sprite body: "Body" with "Model", two sprites under it (one on an inactive child), the
// pools and a panel root for the floating numbers, and the damage material registered.
class DamageTest : public PresentTest {
public:
    void SetUp() override {
        PresentTest::SetUp();
        // The root is static and could still point at one from an earlier test, so it is cleared
        // before a new one is made and again after the teardown.
        UIRoot::Inst = nullptr;
        MakePools();
        UIRoot::Create();
    }
    void TearDown() override {
        PresentTest::TearDown();
        UIRoot::Inst = nullptr;
    }
    // Has to run before Init; without it the sprites keep the materials they had.
    void RegisterDamageMat() {
        damageMat = eng::Material::Make("Damage", eng::Material::Kind::Sprite);
        engine->resources().Register<eng::Material>(DataContral::Config.DamageMat, damageMat);
    }
    void MakeBody() {
        // The flash test builds a new body for each case, and pointers to the former sprites must
        // not stay in the list.
        sprites.clear();
        body = eng::GameObject::Create("Body");
        auto* model = eng::GameObject::Create("Model", body->transform());
        sprites.push_back(model->AddComponent<eng::SpriteRenderer>());
        auto* arm = eng::GameObject::Create("Arm", model->transform());
        sprites.push_back(arm->AddComponent<eng::SpriteRenderer>());
        // Inactive on purpose: Init must collect both renderers, so it has to search inactive
        // children too.
        arm->SetActive(false);
        damage = body->AddComponent<DamageControl>();
    }
    int TipsShown() const { return Pool_OBJ::pool->spawnedCount("UITip"); }
    // Runs seconds in frames of 0.01 s and returns the largest "_Fade" of the first sprite.
    float RunAndPeak(float seconds) {
        float peak = 0;
        // Adding 0.5 before the cast rounds to the nearest frame count, so a product just under a
        // whole number does not lose a frame; 0.25 s gives 25.5, cut to 25.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            Frames(1, 0.01);
            peak = std::max(peak, sprites[0]->GetFloat("_Fade"));
        }
        return peak;
    }

    std::shared_ptr<eng::Material> damageMat;
    eng::GameObject* body = nullptr;
    std::vector<eng::SpriteRenderer*> sprites;
    DamageControl* damage = nullptr;
};

TEST_F(DamageTest, ANewDamageNumberEveryHalfSecond) {
    MakeBody();
    damage->ShowUI(12.4f, {0, 0, 0});
    ASSERT_EQ(TipsShown(), 1);
    EXPECT_EQ(UIRoot::Inst->Root->gameObject()->GetComponentInChildren<Tip>()->AllTexts.at(0)->text(), "12");
    Frames(25, 0.01);
    // Comes 0.25 s after the first number, inside the pause, so no second tip is spawned.
    damage->ShowUI(3, {0, 0, 0});
    EXPECT_EQ(TipsShown(), 1);
    EXPECT_FALSE(damage->CanShowUI());
    // 25 + 26 frames make 0.51 s since the first number. The pause is over by then, so the ignored
    // call did not restart it.
    Frames(26, 0.01);
    EXPECT_TRUE(damage->CanShowUI());
    damage->ShowUI(3, {0, 0, 0});
    EXPECT_EQ(TipsShown(), 2);
}

TEST_F(DamageTest, FlashRisesAndFallsOnEverySprite) {
    struct Case {
        bool newMat;
        float peak;
    };
    RegisterDamageMat();
    // With false the sprites share the damage material and the fade reaches 1; with true each gets
    // a private copy and the fade stops at 0.5.
    for (const Case c : {Case{false, 1.0f}, Case{true, 0.5f}}) {
        SCOPED_TRACE(c.newMat ? "private materials" : "property blocks");
        MakeBody();
        damage->Init(c.newMat);
        ASSERT_EQ(damage->Renderers.size(), 2u);
        for (auto* s : sprites) {
            // Private copies of the damage material, or the shared one itself.
            EXPECT_EQ(s->sharedMaterial() == damageMat, !c.newMat);
            EXPECT_EQ(s->sharedMaterial()->name(), "Damage");
        }
        damage->ShowDamage();
        // The rise takes 0.2 s, so after 0.1 s the shared case should be near 0.5, within 0.06,
        // and the private one near 0.25, within 0.03.
        EXPECT_NEAR(RunAndPeak(0.1f), c.peak * 0.5f, c.peak * 0.06f);  // half way up
        EXPECT_NEAR(RunAndPeak(0.1f), c.peak, 1e-4f);
        damage->ShowDamage();  // ignored: the pause is not over
        RunAndPeak(0.25f);
        EXPECT_NEAR(sprites[0]->GetFloat("_Fade"), 0.0f, 1e-4f);
        EXPECT_FALSE(damage->CanShowMat());
        // The flash has faded by 0.45 s but the pause lasts longer; these six frames reach 0.51 s
        // and end it, so the ignored call did not prolong it.
        Frames(6, 0.01);
        EXPECT_TRUE(damage->CanShowMat());
        EXPECT_EQ(damageMat->GetFloat("_Fade"), 0.0f);  // the shared material itself never flashes
        EXPECT_FLOAT_EQ(sprites[1]->GetFloat("_Fade"), sprites[0]->GetFloat("_Fade"));
    }
}

TEST_F(DamageTest, WithoutTheDamageMaterialSpritesKeepTheirOwn) {
    MakeBody();
    auto own = eng::Material::Make("Own", eng::Material::Kind::Sprite);
    for (auto* s : sprites) s->set_sharedMaterial(own);
    damage->Init(false);
    EXPECT_EQ(sprites[0]->sharedMaterial(), own);
    damage->ShowDamage();
    // The fade is still written with the sprites' own material in place and reaches the full 1.
    EXPECT_NEAR(RunAndPeak(0.2f), 1.0f, 1e-4f);
}

// A target that recovers half its health a second.
class Recovering : public Attacked {
public:
    float FullHP() const override { return 10; }
    float RecoverySpeed() const override { return 0.5f; }
    void RefreshHP() override { ++refreshes; }
    int refreshes = 0;
};

TEST_F(DamageTest, AttackedClampsItsHealthAndRecoversWhileFree) {
    auto* target = eng::GameObject::Create("Target");
    target->AddComponent<eng::BoxCollider>();
    auto* a = target->AddComponent<Recovering>();
    // AdjustHP returns the share of full health, starting from 0 of 10: adding 4 gives 0.4, taking
    // 25 stops at 0, adding 25 stops at 10, which is 1.
    EXPECT_FLOAT_EQ(a->AdjustHP(4), 0.4f);
    EXPECT_FLOAT_EQ(a->AdjustHP(-25), 0.0f);
    EXPECT_FLOAT_EQ(a->AdjustHP(25), 1.0f);
    // One refresh for each call, including the two that were clamped.
    EXPECT_EQ(a->refreshes, 3);
    a->AdjustHP(-10);
    // Half of 10 a second brings the health from 0 to 5 in 100 frames; 200 more would make 15, but
    // it stops at 10.
    Frames(100, 0.01);
    EXPECT_NEAR(a->HP, 5.0f, 0.06f);
    Frames(200, 0.01);
    EXPECT_FLOAT_EQ(a->HP, 10.0f);

    a->AdjustHP(-10);
    a->Lock();
    EXPECT_FALSE(a->CanBeCaptured());
    a->Release();
    ASSERT_TRUE(a->CanBeCaptured());
    a->StartCaptured(AttackerType::Player);
    Frames(50, 0.01);
    EXPECT_FLOAT_EQ(a->HP, 0.0f);  // no recovery while held
    // Locked again while held, to show that EndCaptured lifts the lock itself. Passing true also
    // disables the collider, while the attacker stays known until FinishCaptured resets it to
    // None.
    a->Lock();
    a->EndCaptured(true);
    EXPECT_FALSE(a->isLock);
    EXPECT_FALSE(target->GetComponent<eng::BoxCollider>()->enabled());
    EXPECT_EQ(a->Attacker, AttackerType::Player);
    a->FinishCaptured();
    EXPECT_EQ(a->Attacker, AttackerType::None);
    // The target stands at the origin, so the point aimed at comes out one unit above it.
    EXPECT_EQ(a->AttackPoint(), glm::vec3(0, 1, 0));
}

}  // namespace
