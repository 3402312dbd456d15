/*
 * Checks two small effect components: one that restarts the particles on its own object, and one
 * that puts back the original material on a figure's sprites. Both are judged by the state of the
 * engine components they act on. The outline component gathers its sprites when it is added, so
 * the figure has to be complete before that.
 */
#include "engine/EngineFixture.h"

#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "present/EffectHelper.h"
#include "present/OutLine2D.h"
#include "present/OutLine_Disable.h"

namespace {

using EffectHelperTest = EngineTest;

TEST_F(EffectHelperTest, PlayRestartsTheParticlesOfItsObject) {
    eng::GameObject* go = eng::GameObject::Create("LevelUp");
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->duration = 0.1f;
    auto* helper = go->AddComponent<EffectHelper>();
    // Runs 0.6 s, well past the 0.1 s duration, so that Play has to start a system that has
    // finished.
    Frames(30, 0.02);
    ASSERT_FALSE(ps->isPlaying()) << "the burst is over";
    helper->Play();
    EXPECT_TRUE(ps->isPlaying());
    // Particles are emitted as the system is updated, so one frame has to pass before they are
    // counted.
    Frames(1, 0.02);
    EXPECT_GT(ps->particleCount(), 0) << "a new burst";

    // Without a particle system it does nothing.
    logged.clear();
    eng::GameObject::Create("Plain")->AddComponent<EffectHelper>()->Play();
    EXPECT_TRUE(logged.empty());
}

TEST_F(EffectHelperTest, OutlineHideRestoresThePlainMaterialOnTheMarkedSpritesOnly) {
    auto plain = eng::Material::Make("Plain", eng::Material::Kind::Sprite);
    auto outline = eng::Material::Make("Outline", eng::Material::Kind::Outline);
    auto eyes = eng::Material::Make("Eyes", eng::Material::Kind::Sprite);
    eng::GameObject* root = eng::GameObject::Create("Figure");
    // Creates a named child with its own sprite and material, so the hierarchy below can nest Arm
    // under Body.
    auto sprite = [&](const char* name, eng::Transform* parent, const std::shared_ptr<eng::Material>& m) {
        auto* s = eng::GameObject::Create(name, parent)->AddComponent<eng::SpriteRenderer>();
        s->set_sharedMaterial(m);
        return s;
    };
    eng::SpriteRenderer* body = sprite("Body", root->transform(), plain);
    eng::SpriteRenderer* arm = sprite("Arm", body->transform(), plain);
    eng::SpriteRenderer* eye = sprite("Eye", root->transform(), eyes);
    eye->gameObject()->AddComponent<OutLine_Disable>();
    eng::SpriteRenderer* hidden = sprite("Hat", root->transform(), plain);
    // Switched off before the outline component is added, to show that the search includes
    // inactive children.
    hidden->gameObject()->SetActive(false);
    auto* line = root->AddComponent<OutLine2D>();
    EXPECT_EQ(line->InitMat, plain);
    EXPECT_EQ(line->Sprites.size(), 3u) << "body, arm and the inactive hat; not the eye";

    // The outline material is set by hand on all four, the marked eye included, so that Hide has
    // something to undo and the eye shows whether it was left out.
    for (eng::SpriteRenderer* s : {body, arm, eye, hidden}) s->set_sharedMaterial(outline);
    line->Show();
    EXPECT_EQ(body->sharedMaterial(), outline);
    line->Hide();
    EXPECT_EQ(body->sharedMaterial(), plain);
    EXPECT_EQ(arm->sharedMaterial(), plain);
    EXPECT_EQ(hidden->sharedMaterial(), plain);
    EXPECT_EQ(eye->sharedMaterial(), outline) << "marked to keep its own";
}

}  // namespace
