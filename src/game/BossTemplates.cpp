#include "game/BossTemplates.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorControllerBuilder.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "game/BaseBoss.h"
#include "game/DebugShowPoint.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

using eng::Color;

glm::mat4 At(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z)); }

std::shared_ptr<eng::Material> Lit(const std::string& name) {
    auto m = eng::Material::Make(name, eng::Material::Kind::Lit, Color(1));
    m->set_flat(true);
    return m;
}

// The clips key the part "Body" below the model; every boss shares them.
std::shared_ptr<const eng::AnimatorController> BossController() {
    static const std::string body = "Body";
    auto idle = std::make_shared<eng::AnimationClip>("Idle", 1.6f, true);
    idle->AddScaleKey(body, 0.0f, {1, 1, 1}).AddScaleKey(body, 0.5f, {1.03f, 0.97f, 1.03f}).AddScaleKey(body, 1.0f, {1, 1, 1});
    auto walk = std::make_shared<eng::AnimationClip>("Walk", 0.8f, true);
    walk->AddEulerKey(body, 0.0f, {0, 0, -4}).AddEulerKey(body, 0.5f, {0, 0, 4}).AddEulerKey(body, 1.0f, {0, 0, -4});
    walk->AddPositionKey(body, 0.0f, {0, 0, 0}).AddPositionKey(body, 0.25f, {0, 1.2f, 0}).AddPositionKey(body, 0.5f, {0, 0, 0})
        .AddPositionKey(body, 0.75f, {0, 1.2f, 0}).AddPositionKey(body, 1.0f, {0, 0, 0});
    auto attack = std::make_shared<eng::AnimationClip>("Attack", 0.9f, false);
    attack->AddEulerKey(body, 0.0f, {0, 0, 0}).AddEulerKey(body, 0.4f, {-15, 0, 0}).AddEulerKey(body, 0.7f, {30, 0, 0})
        .AddEulerKey(body, 1.0f, {25, 0, 0});
    auto hit = std::make_shared<eng::AnimationClip>("Hit", 0.25f, false);
    hit->AddScaleKey(body, 0.0f, {1, 1, 1}).AddScaleKey(body, 0.4f, {1.08f, 0.9f, 1.08f}).AddScaleKey(body, 1.0f, {1, 1, 1});
    auto death = std::make_shared<eng::AnimationClip>("Death", 1.2f, false);
    death->AddEulerKey(body, 0.0f, {0, 0, 0}).AddEulerKey(body, 1.0f, {-85, 0, 0});
    death->AddScaleKey(body, 0.0f, {1, 1, 1}).AddScaleKey(body, 1.0f, {1.1f, 0.6f, 1.1f});

    eng::AnimatorControllerBuilder b("Boss");
    b.AddBool("Walk").AddTrigger("Attack").AddTrigger("Death").AddTrigger("BeHit");
    b.AddState("Idle", idle);
    b.AddState("Walk", walk);
    b.AddState("Attack", attack);
    b.AddState("Hit", hit);
    b.AddState("Death", death);
    b.AddTransition("Idle", "Walk").If("Walk").Duration(0.2f);
    b.AddTransition("Walk", "Idle").IfNot("Walk").Duration(0.2f);
    // Only a standing boss flinches: a hit never interrupts its attack or its death.
    b.AddTransition("Idle", "Hit").If("BeHit").Duration(0.05f);
    b.AddTransition("Walk", "Hit").If("BeHit").Duration(0.05f);
    b.AddTransition("Hit", "Walk").If("Walk").ExitTime(1.0f).Duration(0.1f);
    b.AddTransition("Hit", "Idle").IfNot("Walk").ExitTime(1.0f).Duration(0.1f);
    b.AddAnyStateTransition("Attack").If("Attack").Duration(0.1f);
    b.AddAnyStateTransition("Death").If("Death").Duration(0.1f);
    return b.Build();
}

// One look per map index: a body, a head, eyes facing the slime (towards -z) and horns or ears.
std::shared_ptr<eng::Mesh> BossMesh(int index) {
    static const std::array<Color, BossTemplates::BossCount> tints{
        Color(0.55f, 0.35f, 0.2f, 1), Color(0.35f, 0.6f, 0.3f, 1), Color(0.4f, 0.45f, 0.8f, 1),
        Color(0.75f, 0.3f, 0.55f, 1), Color(0.3f, 0.3f, 0.35f, 1)};
    const Color tint = tints[static_cast<std::size_t>(index)];
    const Color dark = tint * 0.6f + Color(0, 0, 0, 0.4f);
    const Color eye(1, 1, 1, 1);
    const Color pupil(0.05f, 0.05f, 0.05f, 1);
    eng::MeshBuilder m;
    m.set_flat(true);
    switch (index) {
    case 0: m.Box({16, 18, 12}, tint, At(0, 9, 0)).Box({12, 10, 10}, tint, At(0, 23, 0)); break;
    case 1: m.Capsule(7, 24, tint, At(0, 12, 0)).Sphere(6, tint, At(0, 25, 0)); break;
    case 2: m.Cone(10, 22, tint, At(0, 0, 0)).Sphere(7, tint, At(0, 24, 0)); break;
    case 3: m.Cylinder(8, 20, tint, At(0, 10, 0)).Box({13, 9, 11}, tint, At(0, 24, 0)); break;
    default: m.Sphere(11, tint, At(0, 11, 0)).Sphere(7, tint, At(0, 26, 0)); break;
    }
    for (float x : {-3.0f, 3.0f}) {
        m.Sphere(1.8f, eye, At(x, 25, -5.2f), 10, 6).Sphere(0.9f, pupil, At(x, 25, -6.6f), 8, 5);
        m.Cone(1.6f, 5, dark, At(x * 1.3f, 28.5f, 0), 8);
    }
    m.Box({2.5f, 10, 2.5f}, dark, At(-10, 10, 0)).Box({2.5f, 10, 2.5f}, dark, At(10, 10, 0));
    return m.Build("Boss_" + std::to_string(index));
}

void BuildBoss(eng::GameObject& root, int index, const std::shared_ptr<const eng::AnimatorController>& controller,
               const std::shared_ptr<eng::Material>& material) {
    root.transform()->set_localPosition({0, 0, BossTemplates::StartZ});
    const float scale = BossTemplates::ModelScale(index);
    eng::GameObject* model = eng::GameObject::Create("Model", root.transform());
    model->transform()->set_localScale(glm::vec3(scale));
    model->AddComponent<eng::Animator>()->set_runtimeAnimatorController(controller);
    eng::GameObject* body = eng::GameObject::Create("Body", model->transform());
    auto* renderer = body->AddComponent<eng::MeshRenderer>();
    renderer->set_mesh(BossMesh(index));
    renderer->set_sharedMaterial(material);
    // Spat units land on the boss's chest, in front of it.
    eng::GameObject* point = eng::GameObject::Create("AttackPoint", root.transform());
    point->transform()->set_localPosition(glm::vec3(0, 14, -7) * scale);
    point->AddComponent<DebugShowPoint>()->W = 3.0f * scale;
    root.AddComponent<BaseBoss>();
}

void BuildArena(eng::GameObject& root) {
    auto controller = BossController();
    auto material = Lit("Boss");
    eng::GameObject* floor = eng::GameObject::Create("Floor", root.transform());
    auto* r = floor->AddComponent<eng::MeshRenderer>();
    eng::MeshBuilder ground;
    ground.set_flat(true);
    // Deep enough behind the slime's spot to pass under the camera of a slime of size 200.
    ground.Plane({1200, 2600}, Color(0.78f, 0.72f, 0.6f, 1), At(0, 0, -800));
    // A stripe marks the line where the boss attacks.
    ground.Box({600, 0.2f, 2}, Color(0.85f, 0.3f, 0.25f, 1), At(0, 0.05f, BaseBoss::AttackLine));
    r->set_mesh(ground.Build("BossArena"));
    r->set_sharedMaterial(material);
    eng::GameObject* list = eng::GameObject::Create("BossList", root.transform());
    for (int i = 0; i < BossTemplates::BossCount; ++i) {
        eng::GameObject* boss = eng::GameObject::Create("Boss_" + std::to_string(i), list->transform());
        BuildBoss(*boss, i, controller, material);
    }
}

}  // namespace

float BossTemplates::ModelScale(int index) {
    static constexpr std::array<float, BossCount> scales{0.5f, 0.6f, 1.0f, 1.9f, 3.0f};
    return scales[static_cast<std::size_t>(std::clamp(index, 0, BossCount - 1))];
}

void BossTemplates::Register(eng::Resources& resources) {
    resources.RegisterTemplate(std::string(ArenaPath), BuildArena);
}
