/*
 * Checks the built templates of the slime, the bosses and the clock against the data tables and
 * constants that belong to them. Each test registers one template builder, loads the result by its
 * path and looks up children by name. The skin and wing names come from the data tables, so a new
 * row there needs a child of the same name in the slime template. Sizes are compared after the
 * model scale is applied, because mesh bounds alone do not tell how large something appears.
 */
#include "UnitFixture.h"

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "game/BaseBoss.h"
#include "game/BossTemplates.h"
#include "game/ClockTemplate.h"
#include "game/MainGameControl.h"
#include "game/SkinLooks.h"
#include "game/SlimeTemplate.h"

#include <set>
#include <string>

namespace {

// The templates of the slime, the boss arena and the clock, built in storage and read as built.
class CharacterTemplatesTest : public UnitTest {
public:
    // A load that yields nothing is passed on as null, so the calling test can stop at its own
    // assertion.
    eng::Transform* Template(std::string_view path) {
        eng::GameObject* go = engine->resources().LoadTemplate(std::string(path));
        return go ? go->transform() : nullptr;
    }
    // Accepts null, so the result of Find can be handed in directly. A missing child, renderer or
    // mesh comes back as null alike, and one assertion covers all three.
    static const eng::Mesh* MeshOf(eng::Transform* t) {
        auto* r = t ? t->gameObject()->GetComponent<eng::MeshRenderer>() : nullptr;
        return r ? r->mesh().get() : nullptr;
    }
    // Works for any row type with an ImageName, which lets skins and wings share the loop that
    // compares looks.
    template <class Row>
    static std::vector<std::string> Names(const std::vector<Row>& rows) {
        std::vector<std::string> out;
        for (const Row& row : rows) out.push_back(row.ImageName);
        return out;
    }
};

TEST_F(CharacterTemplatesTest, EverySkinAndWingHasALookOfItsOwnAndEverySkinItsEffects) {
    SlimeTemplate::Register(engine->resources());
    eng::Transform* slime = Template(SlimeTemplate::Path);
    ASSERT_NE(slime, nullptr);
    const struct {
        const char* what;
        std::vector<std::string> names;
        // Put directly before the name to form the child path, so it has to end with a slash.
        std::string under;
    } sets[] = {
        {"skins", Names(DataContral::ExcleData().m_SkinData), "Model/"},
        {"wings", Names(DataContral::ExcleData().m_WingData), "Model/Slm_Wings/"},
    };
    for (const auto& set : sets) {
        SCOPED_TRACE(set.what);
        // With a single name the comparison of mesh sizes below would prove nothing.
        ASSERT_GE(set.names.size(), 2u);
        // A look copied from another shows as the same mesh size.
        std::set<std::size_t> sizes;
        for (const std::string& name : set.names) {
            const eng::Mesh* mesh = MeshOf(slime->Find(set.under + name));
            ASSERT_NE(mesh, nullptr) << name;
            sizes.insert(mesh->data().vertices.size());
        }
        // The set keeps equal vertex counts once, so five names with two equal counts leave four
        // entries. Two different looks that happen to have the same number of vertices would fail
        // here too.
        EXPECT_EQ(sizes.size(), set.names.size()) << "two looks are alike";
    }
    for (const std::string& name : sets[0].names) {
        for (const char* effect : {"Saliva", "Death", "Footprint"}) {
            eng::Transform* t = slime->Find("Effects/" + name + "/" + effect);
            EXPECT_TRUE(t && t->gameObject()->GetComponent<eng::ParticleSystem>()) << name << "/" << effect;
        }
        const auto* death = slime->Find("Effects/" + name + "/Death")->gameObject()->GetComponent<eng::ParticleSystem>();
        // The conversion to vec3 drops alpha, so the effect may be more or less transparent than
        // the body.
        EXPECT_EQ(glm::vec3(death->startColor), glm::vec3(FindLook(kSkinLooks, name).Body)) << name << " dies in its own colour";
    }
}

TEST_F(CharacterTemplatesTest, EveryBossHasItsClipsAndAChestToAimAtAndStartsFarBeyondItsLine) {
    BossTemplates::Register(engine->resources());
    eng::Transform* arena = Template(BossTemplates::ArenaPath);
    ASSERT_NE(arena, nullptr);
    eng::Transform* list = arena->Find("BossList");
    ASSERT_NE(list, nullptr);
    // The loop below fetches children by index up to BossCount, so a different count has to stop
    // the test here.
    ASSERT_EQ(list->childCount(), BossTemplates::BossCount);
    EXPECT_GE(BossTemplates::StartZ, BaseBoss::AttackLine + 60.0f) << "the last spat unit must land before the boss attacks";
    // Starting from 0, the first boss has to prove just a positive height; the later ones are
    // measured against their predecessor.
    float lastHeight = 0.0f;
    for (int i = 0; i < BossTemplates::BossCount; ++i) {
        SCOPED_TRACE(i);
        eng::Transform* boss = list->GetChild(i);
        EXPECT_TRUE(boss->gameObject()->GetComponent<BaseBoss>());
        EXPECT_FLOAT_EQ(boss->localPosition().z, BossTemplates::StartZ);
        auto* animator = boss->Find("Model") ? boss->Find("Model")->gameObject()->GetComponent<eng::Animator>() : nullptr;
        ASSERT_TRUE(animator && animator->runtimeAnimatorController());
        const eng::AnimatorController& controller = *animator->runtimeAnimatorController();
        for (const char* state : {"Idle", "Walk", "Attack", "Hit", "Death"}) {
            const int s = controller.FindState(state);
            // A state that is not found has a negative index, which the cast to size_t below would
            // turn into a huge one, so the test must stop first.
            ASSERT_GE(s, 0) << state;
            EXPECT_TRUE(controller.states()[static_cast<std::size_t>(s)].clip) << state;
        }
        for (const char* parameter : {"Walk", "Attack", "Death", "BeHit"}) EXPECT_GE(controller.FindParameter(parameter), 0) << parameter;
        const eng::Mesh* body = MeshOf(boss->Find("Model/Body"));
        ASSERT_NE(body, nullptr);
        // The body mesh is measured in its own units; this boss's model scale turns that into the
        // height it has in the arena.
        const float scale = BossTemplates::ModelScale(i);
        const float height = (body->boundsMax().y - body->boundsMin().y) * scale;
        // Later maps bring bigger slimes: each boss stands taller than the one before.
        EXPECT_GT(height, lastHeight);
        lastHeight = height;
        eng::Transform* point = boss->Find("AttackPoint");
        ASSERT_NE(point, nullptr);
        // AttackPoint hangs on the boss itself and not under the scaled Model, so its position
        // compares directly with the scaled height. For a boss 10 high it must lie between 3 and 7
        // up and less than 1 off the middle.
        const glm::vec3 p = point->localPosition();
        EXPECT_GT(p.y, 0.3f * height) << "at its chest";
        EXPECT_LT(p.y, 0.7f * height);
        EXPECT_LT(p.z, 0.0f) << "in front, towards the slime";
        EXPECT_LT(std::abs(p.x), 0.1f * height);
    }
}

TEST_F(CharacterTemplatesTest, TheClockShowsAsWideAsTheSlime) {
    ClockTemplate::Register(engine->resources());
    eng::Transform* clock = Template(DataContral::Config.Clock);
    ASSERT_NE(clock, nullptr);
    const eng::Mesh* mesh = MeshOf(clock->Find("Show"));
    ASSERT_NE(mesh, nullptr);
    // In play the clock is scaled to the slime's scale times ClockScale, so this is its width
    // beside a slime of scale 1.
    const float width = (mesh->boundsMax().x - mesh->boundsMin().x) * MainGameControl::ClockScale;
    // The tolerance is a quarter of the slime's width: a BodyRadius of 1 would accept clocks from
    // 1.5 to 2.5 wide.
    EXPECT_NEAR(width, 2.0f * SlimeTemplate::BodyRadius, 0.25f * 2.0f * SlimeTemplate::BodyRadius);
}

}  // namespace
