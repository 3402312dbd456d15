#include "game/UnitModels.h"

#include "engine/GameObject.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "game/UnitMaterials.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <utility>
#include <vector>

namespace {
using eng::Color;
using glm::mat4;
using glm::vec3;

mat4 At(vec3 p, vec3 s = vec3(1)) { return glm::scale(glm::translate(mat4(1), p), s); }
mat4 Turn(vec3 p, float degrees, vec3 axis) { return glm::rotate(glm::translate(mat4(1), p), glm::radians(degrees), axis); }

// A unit box standing on y = 0 from a centre height and size.
void Block(eng::MeshBuilder& b, vec3 centre, vec3 size, Color c) { b.Box(size, c, At(centre)); }

void Renderer(eng::GameObject& go, const std::function<void(eng::MeshBuilder&)>& shape, const char* material) {
    eng::MeshBuilder b;
    b.set_flat(true);
    shape(b);
    auto* r = go.AddComponent<eng::MeshRenderer>();
    r->set_mesh(b.Build(go.name()));
    r->set_sharedMaterial(eng::Material::Find(material));
}

eng::Resources::Builder Prop(std::function<void(eng::MeshBuilder&)> shape, const char* material = UnitMaterials::kUnit) {
    return [shape = std::move(shape), material](eng::GameObject& root) { Renderer(root, shape, material); };
}

const Color kWood(0.62f, 0.42f, 0.25f, 1), kDarkWood(0.42f, 0.27f, 0.16f, 1), kWhite(0.95f, 0.95f, 0.92f, 1);

void Person(eng::GameObject& root) {
    eng::GameObject* model = eng::GameObject::Create("Model", root.transform());
    const auto part = [&](const char* name, std::function<void(eng::MeshBuilder&)> shape) {
        Renderer(*eng::GameObject::Create(name, model->transform()), shape, UnitMaterials::kUnit);
    };
    part("Body", [](eng::MeshBuilder& b) {
        b.Capsule(0.16f, 0.7f, Color(0.25f, 0.45f, 0.8f, 1), At({0, 0.45f, 0}, vec3(1, 0.6f, 1)));
        b.Sphere(0.14f, Color(0.96f, 0.8f, 0.65f, 1), At({0, 0.86f, 0}));
        b.Box({0.08f, 0.3f, 0.08f}, Color(0.2f, 0.2f, 0.3f, 1), At({-0.07f, 0.15f, 0}));
        b.Box({0.08f, 0.3f, 0.08f}, Color(0.2f, 0.2f, 0.3f, 1), At({0.07f, 0.15f, 0}));
    });
    part("Hat_Cap", [](eng::MeshBuilder& b) { b.Cylinder(0.15f, 0.08f, Color(0.85f, 0.2f, 0.2f, 1), At({0, 0.97f, 0})); });
    part("Hat_Top", [](eng::MeshBuilder& b) { b.Cylinder(0.1f, 0.25f, Color(0.15f, 0.15f, 0.15f, 1), At({0, 1.05f, 0})); });
    part("Hair", [](eng::MeshBuilder& b) { b.Sphere(0.15f, Color(0.35f, 0.2f, 0.1f, 1), At({0, 0.9f, -0.02f}, vec3(1, 0.8f, 1))); });
    part("Hat_Cone", [](eng::MeshBuilder& b) { b.Cone(0.14f, 0.25f, Color(0.95f, 0.8f, 0.2f, 1), At({0, 1.08f, 0})); });
    // One look at a time: the body and the first hat until a person's own code draws its look.
    for (int i = 2; i < model->transform()->childCount(); ++i) model->transform()->GetChild(i)->gameObject()->SetActive(false);
}

const std::vector<std::pair<const char*, eng::Resources::Builder>>& Kit() {
    static const std::vector<std::pair<const char*, eng::Resources::Builder>> kit = {
        {"box", Prop([](eng::MeshBuilder& b) { Block(b, {0, 0.5f, 0}, vec3(1), Color(0.8f, 0.8f, 0.8f, 1)); })},
        {"crumb", Prop([](eng::MeshBuilder& b) {
             Block(b, {0, 0.2f, 0}, {0.6f, 0.4f, 0.5f}, Color(0.85f, 0.65f, 0.35f, 1));
             Block(b, {0.15f, 0.45f, 0.05f}, {0.25f, 0.12f, 0.25f}, Color(0.75f, 0.55f, 0.3f, 1));
         })},
        {"fruit", Prop([](eng::MeshBuilder& b) {
             b.Sphere(0.45f, Color(0.85f, 0.15f, 0.15f, 1), At({0, 0.45f, 0}), 10, 7);
             b.Cylinder(0.04f, 0.2f, kDarkWood, At({0, 0.95f, 0}), 6);
             b.Box({0.2f, 0.03f, 0.1f}, Color(0.3f, 0.7f, 0.2f, 1), At({0.1f, 0.95f, 0}));
         })},
        {"cup", Prop([](eng::MeshBuilder& b) {
             b.Cone(0.3f, 0.8f, kWhite, At({0, 0.4f, 0}), 12, 0.4f);
             b.Box({0.1f, 0.4f, 0.08f}, kWhite, At({0.45f, 0.45f, 0}));
         })},
        {"book", Prop([](eng::MeshBuilder& b) {
             Block(b, {0, 0.1f, 0}, {0.75f, 0.2f, 1.0f}, Color(0.2f, 0.35f, 0.75f, 1));
             Block(b, {0.02f, 0.1f, 0}, {0.72f, 0.16f, 0.96f}, kWhite);
         })},
        {"toyblock", Prop([](eng::MeshBuilder& b) {
             Block(b, {0, 0.5f, 0}, vec3(1), Color(0.95f, 0.75f, 0.15f, 1));
             Block(b, {0, 0.5f, 0}, {1.02f, 0.5f, 0.5f}, Color(0.2f, 0.6f, 0.9f, 1));
         })},
        {"chair", Prop([](eng::MeshBuilder& b) {
             Block(b, {0, 0.5f, 0}, {0.8f, 0.1f, 0.8f}, kWood);
             Block(b, {0, 0.95f, -0.35f}, {0.8f, 0.8f, 0.1f}, kWood);
             for (float x : {-0.33f, 0.33f})
                 for (float z : {-0.33f, 0.33f}) Block(b, {x, 0.225f, z}, {0.1f, 0.45f, 0.1f}, kDarkWood);
         })},
        {"table", Prop([](eng::MeshBuilder& b) {
             Block(b, {0, 0.7f, 0}, {1.0f, 0.1f, 0.7f}, kWood);
             for (float x : {-0.42f, 0.42f})
                 for (float z : {-0.27f, 0.27f}) Block(b, {x, 0.325f, z}, {0.1f, 0.65f, 0.1f}, kDarkWood);
         })},
        {"sofa", Prop([](eng::MeshBuilder& b) {
             const Color cloth(0.55f, 0.2f, 0.3f, 1);
             Block(b, {0, 0.2f, 0}, {1.0f, 0.4f, 0.5f}, cloth);
             Block(b, {0, 0.45f, -0.2f}, {1.0f, 0.5f, 0.12f}, cloth);
             Block(b, {-0.45f, 0.3f, 0.02f}, {0.12f, 0.3f, 0.5f}, cloth);
             Block(b, {0.45f, 0.3f, 0.02f}, {0.12f, 0.3f, 0.5f}, cloth);
         })},
        {"car", Prop([](eng::MeshBuilder& b) {
             Block(b, {0, 0.25f, 0}, {0.45f, 0.25f, 1.0f}, Color(0.9f, 0.25f, 0.2f, 1));
             Block(b, {0, 0.45f, -0.05f}, {0.4f, 0.18f, 0.5f}, Color(0.6f, 0.8f, 0.95f, 1));
             for (float x : {-0.23f, 0.23f})
                 for (float z : {-0.32f, 0.32f})
                     b.Cylinder(0.1f, 0.08f, Color(0.1f, 0.1f, 0.1f, 1), Turn({x, 0.1f, z}, 90, {0, 0, 1}), 8);
         })},
        {"person", Person},
        {"slotbox", Prop([](eng::MeshBuilder& b) {
             Block(b, {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, Color(0.95f, 0.75f, 0.1f, 1));
             Block(b, {0, 0.55f, 0.41f}, {0.5f, 0.2f, 0.02f}, Color(0.2f, 0.1f, 0.05f, 1));
             Block(b, {0, 0.82f, 0}, {0.84f, 0.06f, 0.84f}, Color(0.85f, 0.2f, 0.2f, 1));
         })},
        {"clock", Prop([](eng::MeshBuilder& b) {
             b.Cylinder(0.45f, 0.15f, kWhite, Turn({0, 0.5f, 0}, 90, {1, 0, 0}), 16);
             Block(b, {0, 0.6f, -0.08f}, {0.05f, 0.25f, 0.02f}, Color(0.1f, 0.1f, 0.1f, 1));
             Block(b, {0.08f, 0.5f, -0.08f}, {0.18f, 0.05f, 0.02f}, Color(0.1f, 0.1f, 0.1f, 1));
             Block(b, {0, 0.03f, 0}, {0.5f, 0.06f, 0.2f}, kDarkWood);
         })},
        {"ground", Prop([](eng::MeshBuilder& b) { Block(b, {0, -0.5f, 0}, vec3(1), Color(0.55f, 0.75f, 0.45f, 1)); },
                        UnitMaterials::kDecor)},
        {"wall", Prop([](eng::MeshBuilder& b) { Block(b, {0, 0.5f, 0}, vec3(1), Color(0.9f, 0.85f, 0.78f, 1)); },
                      UnitMaterials::kDecor)},
    };
    return kit;
}

std::string PathOf(std::string_view name) { return std::string(UnitModels::kPrefix) + std::string(name); }
}  // namespace

void UnitModels::Register(const std::string& name, eng::Resources::Builder builder) {
    eng::Resources::Get().RegisterTemplate(PathOf(name), std::move(builder));
}

bool UnitModels::Has(std::string_view name) { return eng::Resources::Get().HasTemplate(PathOf(name)); }

void UnitModels::RegisterDefaults(eng::Resources& resources) {
    for (const auto& [name, builder] : Kit()) {
        if (!resources.HasTemplate(PathOf(name))) resources.RegisterTemplate(PathOf(name), builder);
    }
}

std::shared_ptr<eng::Mesh> UnitModels::Build(std::string_view name, eng::GameObject& unit) {
    eng::Resources& resources = eng::Resources::Get();
    const std::string path = PathOf(name);
    if (!resources.HasTemplate(path)) return nullptr;
    const eng::GameObject* model = resources.LoadTemplate(path);
    if (!model) return nullptr;
    std::shared_ptr<eng::Mesh> hull;
    if (const auto* r = model->GetComponent<eng::MeshRenderer>()) {
        auto* copy = unit.GetComponent<eng::MeshRenderer>();
        if (!copy) copy = unit.AddComponent<eng::MeshRenderer>();
        copy->set_mesh(r->mesh());
        copy->set_sharedMaterial(r->sharedMaterial());
        hull = r->mesh();
    }
    for (const eng::Transform* child : model->transform()->children())
        eng::GameObject::Instantiate(child->gameObject(), unit.transform());
    if (!hull) {
        for (const auto* r : model->GetComponentsInChildren<eng::MeshRenderer>(true)) {
            if (r->mesh()) {
                hull = r->mesh();
                break;
            }
        }
    }
    return hull;
}
