#include "present/PoolTemplates.h"

#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/ObjectPool.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "present/ParticleDestroySelf.h"
#include "present/Pool_Effect.h"
#include "present/Pool_OBJ.h"
#include "present/Pool_Sound.h"
#include "present/Tip.h"
#include "present/VFX.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <string_view>

namespace {

using Builder = void (*)(eng::GameObject&);

constexpr const char* kObjRoot = "Pool/Pool_OBJ";
constexpr const char* kEffectRoot = "Pool/Pool_Effect";
constexpr const char* kSoundRoot = "Pool/Pool_Sound";
constexpr const char* kVfxRoot = "Pool/VFX";

void SelfReturn(eng::GameObject& root, PoolType pool) { root.AddComponent<ParticleDestroySelf>()->poolType = pool; }

void Prop(eng::GameObject& root, std::shared_ptr<eng::Mesh> mesh, const eng::Color& color) {
    auto* r = root.AddComponent<eng::MeshRenderer>();
    r->set_mesh(std::move(mesh));
    r->set_sharedMaterial(eng::Material::Make(root.name(), eng::Material::Kind::Lit, color));
}

void BuildCurrencyIcon(eng::GameObject& root) {
    auto* rt = root.AddComponent<eng::RectTransform>();
    rt->set_sizeDelta({80.0f, 80.0f});
    root.AddComponent<eng::Image>()->set_color(eng::Color(1.0f, 0.8f, 0.15f, 1.0f));
}

// The "Tip" child with its label "Text", as both kinds of tip have them.
eng::Text* TipLabel(eng::GameObject& root, glm::vec2 size) {
    auto* tip = eng::RectTransform::Create("Tip", root.transform());
    tip->set_sizeDelta(size);
    auto* label = eng::RectTransform::Create("Text", tip);
    label->set_sizeDelta(size);
    auto* text = label->gameObject()->AddComponent<eng::Text>();
    text->set_alignment(eng::TextAnchor::MiddleCenter);
    text->set_horizontalOverflow(eng::HorizontalWrapMode::Overflow);
    text->raycastTarget = false;
    return text;
}

// A floating tip: everything under "Tip" rises and fades with it. A small dark plate behind the
// label keeps it readable over bright ground and props.
void BuildTipLook(eng::GameObject& root) {
    root.AddComponent<eng::RectTransform>()->set_sizeDelta({360.0f, 90.0f});
    eng::Text* text = TipLabel(root, {360.0f, 90.0f});
    text->set_fontSize(56);
    text->set_color(eng::Color(1.0f, 0.88f, 0.2f, 1.0f));
    // The tip shows its images opaque whenever it rises, so the plate's colour is the one seen.
    auto* plate = text->transform()->parent()->gameObject()->AddComponent<eng::Image>();
    plate->set_color(eng::Color(0.3f, 0.2f, 0.38f, 1.0f));
    plate->raycastTarget = false;
    static_cast<eng::RectTransform*>(text->transform()->parent())->set_sizeDelta({170.0f, 72.0f});
    root.AddComponent<Tip>();
}

void ReturnAfterTipTime(eng::GameObject& root) {
    SelfReturn(root, PoolType::Pool_OBJ);
    root.GetComponent<ParticleDestroySelf>()->Time = Tip::LifeTime;
}

void BuildUITip(eng::GameObject& root) {
    BuildTipLook(root);
    ReturnAfterTipTime(root);
}

// VFX.ShowTip returns it to its own pool, which the self-return timer does not know.
void BuildVfxTip(eng::GameObject& root) { BuildTipLook(root); }

// A number lying on the ground over a small backing plate: a world canvas of 200 x 60 units at
// 0.01 world units each, turned to face up with its top away from the play camera.
void BuildWorldTip(eng::GameObject& root) {
    auto* rt = root.AddComponent<eng::RectTransform>();
    // A new canvas covers the screen: placed once it is a world canvas.
    root.AddComponent<eng::Canvas>()->renderMode = eng::Canvas::RenderMode::WorldSpace;
    rt->set_sizeDelta({200.0f, 60.0f});
    rt->set_localEulerAngles({90.0f, 0.0f, 0.0f});
    rt->set_localScale(glm::vec3(0.01f));
    // The plate's top is flush with the label (canvas +z points down into the ground).
    const glm::mat4 below = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    Prop(root, eng::MeshBuilder().Box({60.0f, 30.0f, 2.0f}, eng::Color(1.0f), below).Build("WorldTip"), eng::Color(0.2f, 0.2f, 0.25f, 1.0f));
    TipLabel(root, {200.0f, 60.0f})->set_fontSize(44);
    ReturnAfterTipTime(root);
}

void BuildTentacle(eng::GameObject& root) {
    Prop(root, eng::MeshBuilder().Cylinder(0.08f, 1.0f).Build("Tentacl_UV"), eng::Color(0.45f, 0.85f, 0.5f, 1.0f));
}

eng::ParticleSystem* Burst(eng::GameObject& root, const eng::Color& color, int count) {
    auto* ps = root.AddComponent<eng::ParticleSystem>();
    ps->duration = 0.5f;
    ps->startLifetime = {0.4f, 0.8f};
    ps->startColor = color;
    ps->bursts = {{0.0f, count}};
    ps->set_sharedMaterial(eng::Material::Make(root.name(), eng::Material::Kind::Sprite, eng::Color(1.0f)));
    return ps;
}

// A hit on the boss (sizes in metres: bosses stand 24 to 57 m tall): a white-hot flash, a ball of
// fire and sparks thrown wide, and smoke that lingers.
void BuildExplosion(eng::GameObject& root) {
    eng::ParticleSystem* fire = Burst(root, eng::Color(1.0f, 0.55f, 0.15f, 1.0f), 24);
    fire->startSpeed = {4.0f, 9.0f};
    fire->startSize = {2.5f, 5.0f};
    fire->startLifetime = {0.35f, 0.6f};
    fire->shapeRadius = 1.5f;
    fire->endSizeMultiplier = 0.3f;
    fire->endColor = eng::Color(0.6f, 0.2f, 0.1f, 0.0f);
    eng::GameObject* flash = eng::GameObject::Create("Flash", root.transform());
    eng::ParticleSystem* glow = Burst(*flash, eng::Color(1.0f, 0.97f, 0.8f, 1.0f), 3);
    glow->startSpeed = {0.0f, 0.0f};
    glow->startSize = {9.0f, 12.0f};
    glow->startLifetime = {0.12f, 0.18f};
    glow->shape = eng::ParticleSystem::Shape::Point;
    glow->endSizeMultiplier = 1.6f;
    eng::GameObject* sparks = eng::GameObject::Create("Sparks", root.transform());
    eng::ParticleSystem* bits = Burst(*sparks, eng::Color(1.0f, 0.9f, 0.4f, 1.0f), 30);
    bits->startSpeed = {12.0f, 22.0f};
    bits->startSize = {0.5f, 1.0f};
    bits->gravityModifier = 1.5f;
    eng::GameObject* smoke = eng::GameObject::Create("Smoke", root.transform());
    eng::ParticleSystem* puff = Burst(*smoke, eng::Color(0.35f, 0.33f, 0.32f, 0.7f), 10);
    puff->startSpeed = {1.0f, 3.0f};
    puff->startSize = {3.0f, 5.0f};
    puff->startLifetime = {0.8f, 1.4f};
    puff->endSizeMultiplier = 2.0f;
    puff->gravityModifier = -0.1f;
    SelfReturn(root, PoolType::Pool_Effect);
}

// Dust and chips where something breaks apart (props a metre or so across).
void BuildCrash(eng::GameObject& root) {
    eng::ParticleSystem* dust = Burst(root, eng::Color(0.72f, 0.66f, 0.58f, 0.8f), 14);
    dust->shape = eng::ParticleSystem::Shape::Hemisphere;
    dust->shapeRadius = 0.3f;
    dust->startSpeed = {0.4f, 1.2f};
    dust->startSize = {0.2f, 0.4f};
    dust->startLifetime = {0.8f, 1.4f};
    dust->endSizeMultiplier = 2.5f;
    dust->gravityModifier = 0.05f;
    eng::GameObject* chips = eng::GameObject::Create("Chips", root.transform());
    eng::ParticleSystem* bits = Burst(*chips, eng::Color(0.45f, 0.38f, 0.3f, 1.0f), 16);
    bits->shape = eng::ParticleSystem::Shape::Hemisphere;
    bits->startSpeed = {1.5f, 3.5f};
    bits->startSize = {0.04f, 0.09f};
    bits->gravityModifier = 1.0f;
    bits->endSizeMultiplier = 1.0f;
    SelfReturn(root, PoolType::Pool_Effect);
}

eng::AudioSource* Speaker(eng::GameObject& root) {
    auto* source = root.AddComponent<eng::AudioSource>();
    source->set_group(eng::AudioGroup::Effects);
    return source;
}

void BuildSfxOnce(eng::GameObject& root) {
    Speaker(root);
    SelfReturn(root, PoolType::Pool_Sound);
}

void BuildSfxSingle(eng::GameObject& root) { Speaker(root); }

void BuildSfxLoop(eng::GameObject& root) { Speaker(root)->set_loop(true); }

void BuildBox(eng::GameObject& root) {
    Prop(root, eng::MeshBuilder().Box(glm::vec3(1.0f), eng::Color(0.8f, 0.55f, 0.3f, 1.0f)).Build("Box"),
         eng::Color(1.0f));
}

void BuildBoulder(eng::GameObject& root) {
    eng::MeshBuilder b;
    b.Sphere(0.5f, eng::Color(0.55f, 0.52f, 0.5f, 1.0f), glm::mat4(1.0f), 7, 5);
    b.set_flat(true);
    Prop(root, b.Build("Boulderlow"), eng::Color(1.0f));
}

struct Pooled {
    const char* root;
    const char* name;
    int preload;
    Builder build;
};

// Preloads cover the usual bursts: 15 icons per reward, overlapping eats and crashes.
constexpr Pooled kPooled[] = {
    {kObjRoot, "CurrencyIcon", 15, BuildCurrencyIcon},
    {kObjRoot, "Tentacl_UV", 0, BuildTentacle},
    {kObjRoot, "UITip", 4, BuildUITip},
    {kObjRoot, "WorldTip", 4, BuildWorldTip},
    {kEffectRoot, "Explosion", 8, BuildExplosion},
    {kEffectRoot, "018_crash02", 4, BuildCrash},
    {kSoundRoot, "SFX_Once", 16, BuildSfxOnce},
    {kSoundRoot, "SFX_Single", 4, BuildSfxSingle},
    {kSoundRoot, "SFX_Loop", 2, BuildSfxLoop},
    {kVfxRoot, "Box", 4, BuildBox},
    {kVfxRoot, "Boulderlow", 4, BuildBoulder},
    {kVfxRoot, "Tentacl_UV", 0, BuildTentacle},
    {kVfxRoot, "UITip", 2, BuildVfxTip},
};

std::string PooledTemplatePath(std::string_view root, std::string_view name) {
    return std::string(root) + "/" + std::string(name);
}

template <class Front>
void RegisterRoot(eng::Resources& resources, const char* root) {
    resources.RegisterTemplate(root, [&resources, root](eng::GameObject& go) {
        auto* pool = go.AddComponent<eng::ObjectPool>();
        go.AddComponent<Front>();
        for (const Pooled& p : kPooled) {
            if (std::string_view(p.root) != root) continue;
            pool->AddTemplate(p.name, resources.LoadTemplate(PooledTemplatePath(root, p.name)), p.preload);
        }
    });
}

}  // namespace

void RegisterPoolTemplates(eng::Resources& resources) {
    for (const Pooled& p : kPooled) resources.RegisterTemplate(PooledTemplatePath(p.root, p.name), p.build);
    RegisterRoot<Pool_OBJ>(resources, kObjRoot);
    RegisterRoot<Pool_Effect>(resources, kEffectRoot);
    RegisterRoot<Pool_Sound>(resources, kSoundRoot);
    RegisterRoot<VFX>(resources, kVfxRoot);
}

void RegisterPoolTemplates() { RegisterPoolTemplates(eng::Resources::Get()); }
