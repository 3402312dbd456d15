#include "game/SlimeTemplate.h"

#include "core/GameExtension.h"
#include "core/GameLayers.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorControllerBuilder.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "engine/Transform.h"
#include "game/ChildTriggerEvent.h"
#include "game/MainPlayer.h"
#include "game/PlayerMoveContral.h"
#include "model/DataContral.h"

#include <glm/gtc/matrix_transform.hpp>

#include <set>
#include <string>

namespace {

constexpr float R = SlimeTemplate::BodyRadius;
constexpr float kSquash = 0.85f;  // the body's height over its width

const eng::Color kPalette[] = {
    {0.45f, 0.85f, 0.40f, 1.0f}, {0.95f, 0.55f, 0.70f, 1.0f}, {0.40f, 0.70f, 0.98f, 1.0f},
    {1.00f, 0.80f, 0.30f, 1.0f}, {0.70f, 0.50f, 0.95f, 1.0f}, {0.95f, 0.45f, 0.35f, 1.0f},
};

eng::Color PaletteColor(std::size_t row) { return kPalette[row % std::size(kPalette)]; }

eng::GameObject* Child(std::string name, eng::GameObject* parent, const glm::vec3& at = glm::vec3(0.0f)) {
    eng::GameObject* go = eng::GameObject::Create(std::move(name), parent->transform());
    go->transform()->set_localPosition(at);
    return go;
}

void Draw(eng::GameObject* go, std::shared_ptr<eng::Mesh> mesh) {
    auto* r = go->AddComponent<eng::MeshRenderer>();
    r->set_mesh(std::move(mesh));
    r->set_sharedMaterial(eng::Material::Make("Slime/" + go->name(), eng::Material::Kind::Lit));
}

glm::mat4 At(const glm::vec3& position, const glm::vec3& scale = glm::vec3(1.0f)) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

// A squashed sphere standing on the ground, two eyes and a mouth on its front (+z).
std::shared_ptr<eng::Mesh> BodyMesh(const eng::Color& tint, const std::string& name) {
    const float h = R * kSquash;
    eng::MeshBuilder b;
    b.Sphere(R, tint, At({0, h, 0}, {1, kSquash, 1}));
    const eng::Color white(1.0f), black(0.08f, 0.08f, 0.1f, 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        b.Sphere(R * 0.22f, white, At({side * R * 0.38f, h * 1.3f, R * 0.82f}));
        b.Sphere(R * 0.11f, black, At({side * R * 0.38f, h * 1.3f, R * 1.0f}));
    }
    b.Box({R * 0.5f, R * 0.1f, R * 0.1f}, eng::Color(0.55f, 0.1f, 0.15f, 1.0f), At({0, h * 0.85f, R * 0.93f}));
    return b.set_flat(true).Build("Slime/" + name);
}

std::shared_ptr<eng::Mesh> WingMesh(const eng::Color& tint, const std::string& name) {
    eng::MeshBuilder b;
    for (float side : {-1.0f, 1.0f}) {
        glm::mat4 at = glm::translate(glm::mat4(1.0f), {side * R * 1.1f, R * 1.4f, -R * 0.7f});
        at = glm::rotate(at, glm::radians(side * 25.0f), {0, 0, 1});
        b.Box({R * 1.4f, R * 0.7f, R * 0.1f}, tint, at);
    }
    return b.set_flat(true).Build("Slime/" + name);
}

eng::ParticleSystem* Effect(eng::GameObject* go, const eng::Color& color, int count) {
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->duration = 0.5f;
    ps->startLifetime = {0.3f, 0.6f};
    ps->startSpeed = {R * 2, R * 5};
    ps->startSize = {R * 0.15f, R * 0.3f};
    ps->shapeRadius = R * 0.5f;
    ps->startColor = color;
    ps->bursts = {{0.0f, count}};
    ps->set_sharedMaterial(eng::Material::Make("Slime/" + go->name(), eng::Material::Kind::Sprite));
    return ps;
}

// The names of a table's ImageName column, each once, with its row.
template <class Row>
std::vector<std::pair<std::size_t, std::string>> ImageNames(const std::vector<Row>& rows) {
    std::vector<std::pair<std::size_t, std::string>> out;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].ImageName.empty() && seen.insert(rows[i].ImageName).second) out.emplace_back(i, rows[i].ImageName);
    }
    return out;
}

std::shared_ptr<const eng::AnimatorController> SlimeController() {
    auto eat = std::make_shared<eng::AnimationClip>("Eat", 0.2f, true);
    eat->AddScaleKey("", 0.0f, {1, 1, 1}).AddScaleKey("", 0.5f, {1.12f, 0.8f, 1.12f}).AddScaleKey("", 1.0f, {1, 1, 1});
    eng::AnimatorControllerBuilder b("Slime");
    b.AddInt("State").AddBool("IsEat");
    b.AddState("Idle");
    b.AddState("Eat", eat);
    b.AddTransition("Idle", "Eat").If("IsEat").Duration(0.03f);
    b.AddTransition("Eat", "Idle").IfNot("IsEat").Duration(0.08f);
    return b.Build();
}

void BuildModel(eng::GameObject* root) {
    eng::GameObject* model = Child("Model", root);
    model->AddComponent<eng::Animator>()->set_runtimeAnimatorController(SlimeController());
    for (const auto& [row, name] : ImageNames(DataContral::ExcleData().m_SkinData)) {
        eng::GameObject* skin = Child(name, model);
        Draw(skin, BodyMesh(PaletteColor(row), name));
        skin->SetActive(false);
    }
    Child("Bone", model);
    eng::GameObject* wings = Child("Slm_Wings", model);
    Child("Wing_Bone", wings);
    for (const auto& [row, name] : ImageNames(DataContral::ExcleData().m_WingData)) {
        eng::GameObject* wing = Child(name, wings);
        Draw(wing, WingMesh(PaletteColor(row + 2), name));
        wing->SetActive(false);
    }
}

void BuildEffects(eng::GameObject* root) {
    eng::GameObject* effects = Child("Effects", root);
    for (const auto& [row, name] : ImageNames(DataContral::ExcleData().m_SkinData)) {
        eng::GameObject* group = Child(name, effects);
        const eng::Color tint = PaletteColor(row);
        Effect(Child("Saliva", group, {0, R, R}), eng::Color(0.85f, 0.95f, 1.0f, 0.9f), 6);
        Effect(Child("Death", group, {0, R, 0}), tint, 24)->gravityModifier = 1.0f;
        Effect(Child("Footprint", group), eng::Color(0.35f, 0.3f, 0.25f, 0.8f), 2)->shape = eng::ParticleSystem::Shape::Point;
    }
}

void Build(eng::GameObject& root) {
    root.set_name("MainPlayer");
    auto* body = root.AddComponent<eng::Rigidbody>();
    body->set_constraints(eng::RigidbodyConstraints::FreezeRotation);
    auto* shape = root.AddComponent<eng::SphereCollider>();
    shape->set_radius(R);
    shape->set_center({0, R, 0});

    BuildModel(&root);
    BuildEffects(&root);

    eng::GameObject* range = Child("EatRange", &root);
    auto* trigger = range->AddComponent<eng::SphereCollider>();
    trigger->set_radius(SlimeTemplate::EatRangeRadius);
    trigger->set_center({0, R, 0});
    trigger->set_isTrigger(true);
    range->AddComponent<ChildTriggerEvent>();

    Child("EatPoint", &root, {0, R * kSquash, R * 0.9f});
    Child("MouthPoint", &root, {0, R * kSquash, R * 1.1f});
    Effect(Child("LevelUpEffect", &root, {0, R, 0}), eng::Color(1.0f, 0.9f, 0.3f, 1.0f), 30);

    GameExtension::ForEachDescendant(&root, [](eng::GameObject* go) { go->set_layer(GameLayers::Player); });
    // The body goes last so that its parts exist when it wakes.
    root.AddComponent<MainPlayer>();
    root.AddComponent<PlayerMoveContral>();
}

}  // namespace

void SlimeTemplate::Register(eng::Resources& resources) { resources.RegisterTemplate(std::string(Path), Build); }
