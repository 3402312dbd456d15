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

// Translation, rotation (degrees, z then x then y) and scale, in the boss's model units.
glm::mat4 At(const glm::vec3& p, const glm::vec3& degrees, const glm::vec3& scale = glm::vec3(1.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
    m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
    return glm::scale(m, scale);
}

const Color kBlack(0.05f, 0.05f, 0.06f, 1);
const Color kWhite(1, 1, 1, 1);

// Every boss faces the slime, towards -z, and stands about 32 model units tall on y = 0.
void Toaster(eng::MeshBuilder& m) {
    const Color steel(0.78f, 0.8f, 0.84f, 1), dark(0.3f, 0.32f, 0.36f, 1), toast(0.85f, 0.62f, 0.3f, 1), crust(0.55f, 0.33f, 0.12f, 1);
    for (float x : {-4.5f, 4.5f}) {
        m.Cylinder(1.6f, 6, dark, At(x, 3, 0)).Box({4.5f, 1.5f, 6.5f}, dark, At(x, 0.75f, -0.8f));
    }
    m.Box({19, 15, 13}, steel, At(0, 13.5f, 0)).Box({19.6f, 1.2f, 13.6f}, dark, At(0, 6.6f, 0));
    // The face: a dark screen with glowing eyes and a grin; a chef's moustache under it.
    m.Box({14, 8, 0.6f}, kBlack, At(0, 15, -6.6f));
    for (float x : {-3.5f, 3.5f}) m.Sphere(1.6f, Color(0.3f, 0.95f, 1.0f, 1), At(x, 16.5f, -6.9f), 10, 6);
    m.Box({7, 0.8f, 0.4f}, Color(0.3f, 0.95f, 1.0f, 1), At(0, 12.7f, -6.9f));
    for (float x : {-1.8f, 1.8f}) m.Sphere(2.0f, Color(0.2f, 0.12f, 0.08f, 1), At(glm::vec3(x, 10.6f, -6.8f), {0, 0, x * 8}, {1.2f, 0.45f, 0.5f}), 8, 5);
    // Toast popping from the slots.
    for (float z : {-2.5f, 2.5f}) {
        m.Box({11, 1.2f, 3.2f}, dark, At(0, 21.1f, z));
        m.Box({9, 6.5f, 2.4f}, toast, At(0, 23.5f, z)).Box({9.6f, 0.8f, 2.6f}, crust, At(0, 26.9f, z));
    }
    // The lever and dial on the side, the arms with a spatula and a whisk.
    m.Box({1.2f, 5, 1.2f}, dark, At(10.2f, 13, 2)).Sphere(1.2f, Color(0.9f, 0.2f, 0.2f, 1), At(11.2f, 15.2f, 2), 8, 5);
    m.Cylinder(1.4f, 0.8f, dark, At(glm::vec3(-10.1f, 16, 2), {0, 0, 90}), 10);
    m.Capsule(1.3f, 10, steel, At(glm::vec3(-12.5f, 12, -2), {0, 0, -35})).Capsule(1.3f, 10, steel, At(glm::vec3(12.5f, 12, -2), {0, 0, 35}));
    m.Box({0.6f, 7, 0.6f}, dark, At(-15.5f, 20, -3)).Box({4, 4.5f, 0.5f}, Color(0.25f, 0.25f, 0.28f, 1), At(-15.5f, 25, -3));
    m.Box({0.6f, 6, 0.6f}, dark, At(15.5f, 19.5f, -3)).Sphere(2.4f, Color(0.9f, 0.9f, 0.92f, 1), At(glm::vec3(15.5f, 24.5f, -3), {}, {0.8f, 1.3f, 0.8f}), 8, 6);
    // A chef's hat, tilted.
    m.Cylinder(3.2f, 2.5f, kWhite, At(glm::vec3(3, 28.8f, 4), {0, 0, -12}), 12);
    for (float x : {-1.8f, 0.0f, 1.8f}) m.Sphere(2.4f, kWhite, At(3.7f + x, 31.0f - std::abs(x) * 0.3f, 4), 10, 6);
}

void Teddy(eng::MeshBuilder& m) {
    const Color fur(0.6f, 0.38f, 0.22f, 1), light(0.88f, 0.72f, 0.52f, 1), patch(0.5f, 0.55f, 0.8f, 1);
    for (float x : {-5.0f, 5.0f}) m.Sphere(4.2f, fur, At(glm::vec3(x, 3.5f, -1), {}, {1, 0.85f, 1.2f}), 12, 8);
    m.Sphere(10, fur, At(glm::vec3(0, 12, 0), {}, {1, 1.05f, 0.9f}), 16, 10);
    m.Sphere(6.5f, light, At(glm::vec3(0, 11, -5.2f), {}, {1, 1.1f, 0.4f}), 12, 8);
    m.Box({6, 5, 0.5f}, patch, At(glm::vec3(-5.5f, 16, -7.8f), {0, -30, 10}));
    for (int i = 0; i < 4; ++i) m.Box({0.4f, 2.2f, 0.3f}, kBlack, At(-4.2f - 0.8f * i, 16, -8.0f));
    // Arms reaching forward with claws.
    for (float side : {-1.0f, 1.0f}) {
        m.Capsule(3, 12, fur, At(glm::vec3(side * 10.5f, 14, -3), {-50, 0, side * 25}));
        for (float c : {-1.2f, 0.0f, 1.2f}) m.Cone(0.6f, 2.2f, kWhite, At(glm::vec3(side * 13.5f + c, 9.5f, -8.5f), {-100, 0, 0}), 6);
    }
    // Head: ears, a muzzle with a stitched grin and teeth, angry glowing eyes.
    m.Sphere(7.5f, fur, At(0, 25, -0.5f), 16, 10);
    for (float side : {-1.0f, 1.0f}) {
        m.Sphere(2.8f, fur, At(side * 5.8f, 31, 0), 10, 6).Sphere(1.6f, light, At(side * 5.8f, 31, -1.2f), 8, 5);
        m.Sphere(1.5f, Color(1.0f, 0.2f, 0.15f, 1), At(side * 2.8f, 27, -6.5f), 10, 6);
        m.Box({3.5f, 0.7f, 0.6f}, kBlack, At(glm::vec3(side * 2.8f, 29, -6.8f), {0, 0, side * -20}));
    }
    m.Sphere(3.6f, light, At(glm::vec3(0, 22.8f, -6.2f), {}, {1.2f, 0.8f, 0.7f}), 12, 8);
    m.Sphere(1.1f, kBlack, At(0, 24, -8.6f), 8, 5);
    m.Box({5, 0.6f, 0.5f}, kBlack, At(0, 21.6f, -8.6f));
    for (float x : {-1.6f, -0.5f, 0.5f, 1.6f}) m.Cone(0.45f, 1.3f, kWhite, At(glm::vec3(x, 21.0f, -8.7f), {180, 0, 0}), 5);
    // Stuffing from a torn seam on the side.
    m.Sphere(1.6f, kWhite, At(8.5f, 18, -3.5f), 8, 5).Sphere(1.1f, kWhite, At(9.3f, 16.8f, -3), 8, 5);
}

void Frog(eng::MeshBuilder& m) {
    const Color skin(0.35f, 0.72f, 0.3f, 1), dark(0.2f, 0.45f, 0.18f, 1), belly(0.85f, 0.9f, 0.55f, 1);
    // Folded back legs, front legs, the squat body and its pale belly.
    for (float side : {-1.0f, 1.0f}) {
        m.Sphere(6, skin, At(glm::vec3(side * 11, 5, 4), {0, 0, side * 10}, {0.8f, 0.8f, 1.5f}), 12, 8);
        m.Sphere(3.2f, skin, At(glm::vec3(side * 14, 1.2f, -4), {}, {1.4f, 0.4f, 1.8f}), 10, 6);
        m.Capsule(2, 9, skin, At(glm::vec3(side * 7.5f, 5, -7), {-15, 0, side * 8}));
        m.Sphere(2.4f, skin, At(glm::vec3(side * 8.2f, 0.8f, -9.5f), {}, {1.4f, 0.35f, 1.4f}), 10, 6);
    }
    m.Sphere(13, skin, At(glm::vec3(0, 12, 0), {}, {1.1f, 0.8f, 1.0f}), 18, 12);
    m.Sphere(9, belly, At(glm::vec3(0, 9.5f, -5.5f), {}, {1.2f, 0.9f, 0.6f}), 14, 8);
    // Big eyes on top, a wide mouth, nostrils, spots, and a lily-pad crown.
    for (float side : {-1.0f, 1.0f}) {
        m.Sphere(4.5f, skin, At(side * 6.5f, 21, -3), 12, 8);
        m.Sphere(3.6f, Color(1.0f, 0.85f, 0.2f, 1), At(side * 6.5f, 21.5f, -5.5f), 12, 8);
        m.Box({1.2f, 4.2f, 1.0f}, kBlack, At(side * 6.5f, 21.5f, -8.8f));
        m.Sphere(0.6f, kBlack, At(side * 1.5f, 16.5f, -12.2f), 6, 4);
    }
    m.Sphere(9, Color(0.5f, 0.1f, 0.15f, 1), At(glm::vec3(0, 13.2f, -11.4f), {}, {1.0f, 0.07f, 0.2f}), 14, 4);
    const float spots[][3] = {{-8, 17, 5}, {6, 16, 7}, {-2, 19.5f, 6}, {10, 12, 4}, {-11, 11, 3}};
    for (const auto& s : spots) m.Sphere(1.8f, dark, At(glm::vec3(s[0], s[1], s[2]), {}, {1, 0.5f, 1}), 8, 5);
    m.Cylinder(6, 0.6f, Color(0.25f, 0.55f, 0.25f, 1), At(glm::vec3(0, 24.5f, 2), {8, 0, 0}), 14);
    m.Sphere(2.2f, Color(1.0f, 0.55f, 0.75f, 1), At(2.5f, 26.2f, 2.5f), 8, 5);
}

void TrafficBot(eng::MeshBuilder& m) {
    const Color body(0.95f, 0.75f, 0.1f, 1), grey(0.35f, 0.36f, 0.4f, 1), orange(1.0f, 0.45f, 0.1f, 1);
    for (float x : {-4.0f, 4.0f}) {
        m.Box({3.5f, 9, 3.5f}, grey, At(x, 4.5f, 0)).Cylinder(2.2f, 1.4f, kBlack, At(glm::vec3(x, 1.8f, -2.2f), {0, 0, 90}), 10);
    }
    m.Box({14, 10, 9}, body, At(0, 14, 0));
    // Stripes on the chest, like a barrier.
    for (int i = 0; i < 3; ++i) m.Box({3, 10.2f, 0.4f}, Color(0.1f, 0.1f, 0.1f, 1), At(glm::vec3(-4.5f + 4.5f * i, 14, -4.6f), {0, 0, 30}));
    // The head: a traffic light whose lamps are its eyes and mouth, under a cone hat.
    m.Box({8, 13, 6}, grey, At(0, 25.5f, 0)).Box({9, 0.8f, 7}, kBlack, At(0, 32.2f, 0));
    const Color lamps[] = {{1.0f, 0.15f, 0.1f, 1}, {1.0f, 0.8f, 0.1f, 1}, {0.2f, 0.95f, 0.35f, 1}};
    for (int i = 0; i < 3; ++i) {
        const float y = 29.5f - 3.8f * i;
        m.Cylinder(1.6f, 0.8f, lamps[i], At(glm::vec3(0, y, -3.2f), {90, 0, 0}), 12);
        m.Box({4, 0.5f, 1.8f}, kBlack, At(0, y + 1.8f, -3.8f));
    }
    m.Cone(3.2f, 6, orange, At(0, 35.5f, 0), 12).Cylinder(2.3f, 0.9f, kWhite, At(0, 35.0f, 0), 12);
    // Arms: one with a stop sign, one with a baton.
    m.Capsule(1.3f, 9, grey, At(glm::vec3(-9.5f, 16, -1.5f), {0, 0, -20})).Capsule(1.3f, 9, grey, At(glm::vec3(9.5f, 16, -1.5f), {0, 0, 20}));
    m.Box({0.5f, 9, 0.5f}, grey, At(-11.5f, 22, -2.5f));
    m.Cylinder(3.6f, 0.5f, Color(0.9f, 0.1f, 0.12f, 1), At(glm::vec3(-11.5f, 28, -2.8f), {90, 0, 22.5f}), 8);
    m.Box({4, 1, 0.2f}, kWhite, At(-11.5f, 28, -3.1f));
    m.Capsule(0.8f, 8, orange, At(glm::vec3(12, 23, -2), {0, 0, -15}));
}

void Kaiju(eng::MeshBuilder& m) {
    const Color scales(0.35f, 0.45f, 0.55f, 1), belly(0.7f, 0.72f, 0.6f, 1), spine(0.55f, 0.3f, 0.85f, 1);
    // Legs and a long tail behind it (+z).
    for (float side : {-1.0f, 1.0f}) {
        m.Capsule(3.8f, 12, scales, At(side * 5.5f, 5.5f, 1)).Box({6, 2, 8}, scales, At(side * 5.5f, 1, -1.5f));
        for (float c : {-1.8f, 0.0f, 1.8f}) m.Cone(0.7f, 2.4f, kWhite, At(glm::vec3(side * 5.5f + c, 1, -5.8f), {-90, 0, 0}), 5);
    }
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i);
        m.Sphere(5.0f - 0.8f * t, scales, At(glm::vec3(std::sin(t * 0.9f) * 2.0f, 8.0f - 1.2f * t, 8.0f + 5.0f * t), {}, {1, 0.9f, 1.4f}), 10, 6);
    }
    // The body leaning forward, its belly, and the spines down the back.
    m.Capsule(7, 20, scales, At(glm::vec3(0, 16, 1), {-15, 0, 0})).Sphere(5.5f, belly, At(glm::vec3(0, 14, -4.5f), {-15, 0, 0}, {1, 1.6f, 0.5f}), 12, 8);
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i);
        m.Cone(1.9f - 0.15f * t, 4.5f - 0.3f * t, spine, At(glm::vec3(0, 27.0f - 3.2f * t, 5.5f + 1.6f * t), {25, 0, 0}), 5);
    }
    // Little arms with claws, the head with a jaw full of teeth and glowing eyes.
    for (float side : {-1.0f, 1.0f}) {
        m.Capsule(1.4f, 7, scales, At(glm::vec3(side * 7, 17, -5), {-60, 0, side * 20}));
        m.Cone(0.5f, 1.8f, kWhite, At(glm::vec3(side * 8, 15, -9), {-110, 0, 0}), 5);
    }
    m.Box({10, 7, 11}, scales, At(glm::vec3(0, 28.5f, -4), {10, 0, 0}));
    m.Box({9, 2.5f, 9}, scales, At(glm::vec3(0, 23.8f, -6), {-8, 0, 0}));
    m.Box({8.5f, 1.5f, 8.5f}, Color(0.6f, 0.1f, 0.15f, 1), At(glm::vec3(0, 25.4f, -6.2f), {0, 0, 0}));
    for (int i = 0; i < 6; ++i) {
        const float x = -3.6f + 1.45f * static_cast<float>(i);
        m.Cone(0.55f, 1.8f, kWhite, At(glm::vec3(x, 25.2f, -10.3f), {180, 0, 0}), 5);
        m.Cone(0.55f, 1.6f, kWhite, At(glm::vec3(x + 0.7f, 25.5f, -10.1f), {}), 5);
    }
    for (float side : {-1.0f, 1.0f}) {
        m.Sphere(1.4f, Color(1.0f, 0.9f, 0.2f, 1), At(side * 3, 30.5f, -9.2f), 8, 5);
        m.Box({3.8f, 0.8f, 1}, Color(0.15f, 0.2f, 0.25f, 1), At(glm::vec3(side * 3, 32.2f, -9.4f), {0, 0, side * -18}));
        m.Cone(1, 4, spine, At(glm::vec3(side * 4, 33, -1), {-20, 0, side * -25}), 5);
    }
}

using BossLook = void (*)(eng::MeshBuilder&);
// Kitchen, bedroom, park, street, city: the map index's boss, and the middle of its chest just in
// front of it, where spat units land and burst.
constexpr std::array<BossLook, BossTemplates::BossCount> kLooks{Toaster, Teddy, Frog, TrafficBot, Kaiju};
constexpr std::array<glm::vec3, BossTemplates::BossCount> kChest{
    glm::vec3(0, 15, -8), glm::vec3(0, 13, -11), glm::vec3(0, 12, -14), glm::vec3(0, 15, -6), glm::vec3(0, 16, -10)};

std::shared_ptr<eng::Mesh> BossMesh(int index) {
    eng::MeshBuilder m;
    kLooks[static_cast<std::size_t>(index)](m);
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
    point->transform()->set_localPosition(kChest[static_cast<std::size_t>(index)] * scale);
    point->AddComponent<DebugShowPoint>()->W = 3.0f * scale;
    root.AddComponent<BaseBoss>();
}

// The arena: a sandy floor running far back under the camera of a big slime, a ring round the
// boss's path, the striped attack line, torches along both sides and stands at the far end.
std::shared_ptr<eng::Mesh> ArenaMesh() {
    const Color sand(0.86f, 0.76f, 0.58f, 1), ring(0.8f, 0.66f, 0.46f, 1), stone(0.62f, 0.6f, 0.62f, 1), wood(0.5f, 0.32f, 0.2f, 1);
    eng::MeshBuilder m;
    m.Plane({1200, 2600}, sand, At(0, 0, -800));
    m.Cylinder(70, 0.1f, ring, At(0, 0.02f, 90), 40).Cylinder(64, 0.1f, sand, At(0, 0.05f, 90), 40);
    // The line the boss must not reach: red and white blocks across the arena.
    for (int i = -12; i < 12; ++i) {
        m.Box({5, 0.3f, 3}, i % 2 ? Color(0.9f, 0.2f, 0.2f, 1) : Color(0.97f, 0.95f, 0.9f, 1), At(5.0f * static_cast<float>(i) + 2.5f, 0.15f, BaseBoss::AttackLine));
    }
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 9; ++i) {
            const float z = -20.0f + 30.0f * static_cast<float>(i);
            const float x = side * 34.0f;
            m.Cylinder(3, 30, stone, At(x, 15, z), 8).Box({8, 2, 8}, stone, At(x, 1, z)).Box({7, 2, 7}, stone, At(x, 31, z));
            m.Cone(3, 7, Color(1.0f, 0.55f, 0.1f, 1), At(x, 35.5f, z), 8).Cone(1.6f, 5, Color(1.0f, 0.9f, 0.3f, 1), At(x, 35, z), 6);
        }
        // Pennants between the torches.
        for (int i = 0; i < 8; ++i) {
            const float z = -5.0f + 30.0f * static_cast<float>(i);
            const Color flag = i % 2 ? Color(0.25f, 0.45f, 0.9f, 1) : Color(0.95f, 0.8f, 0.2f, 1);
            m.Cone(3.5f, 9, flag, At(glm::vec3(side * 34.0f, 24, z), {180, 0, 0}, {1, 1, 0.15f}), 3);
        }
    }
    // Stands at the far end, in steps, with a gate in the middle.
    for (int step = 0; step < 5; ++step) {
        const float y = 6.0f * static_cast<float>(step);
        m.Box({300, 6, 12}, step % 2 ? stone : Color(0.7f, 0.68f, 0.7f, 1), At(0, y + 3, 260.0f + 12.0f * static_cast<float>(step)));
    }
    m.Box({40, 36, 2}, wood, At(0, 18, 253)).Box({44, 4, 4}, stone, At(0, 38, 253));
    return m.Build("BossArena");
}

void BuildArena(eng::GameObject& root) {
    auto controller = BossController();
    auto material = Lit("Boss");
    eng::GameObject* floor = eng::GameObject::Create("Floor", root.transform());
    auto* r = floor->AddComponent<eng::MeshRenderer>();
    r->set_mesh(ArenaMesh());
    r->set_sharedMaterial(material);
    eng::GameObject* list = eng::GameObject::Create("BossList", root.transform());
    for (int i = 0; i < BossTemplates::BossCount; ++i) {
        eng::GameObject* boss = eng::GameObject::Create("Boss_" + std::to_string(i), list->transform());
        BuildBoss(*boss, i, controller, material);
    }
}

}  // namespace

float BossTemplates::ModelScale(int index) {
    // Tall enough at the start to loom over the biggest slime its levels make, short enough at
    // the attack line to stay in view over the smallest: about 24, 26, 30, 40 and 57 m.
    static constexpr std::array<float, BossCount> scales{0.72f, 0.77f, 1.06f, 1.04f, 1.63f};
    return scales[static_cast<std::size_t>(std::clamp(index, 0, BossCount - 1))];
}

void BossTemplates::Register(eng::Resources& resources) {
    resources.RegisterTemplate(std::string(ArenaPath), BuildArena);
}
