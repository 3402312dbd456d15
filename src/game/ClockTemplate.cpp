#include "game/ClockTemplate.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SphereCollider.h"
#include "engine/Text.h"
#include "model/DataContral.h"
#include "present/UI_3D.h"
#include "ui/ADButton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

using eng::Color;

std::shared_ptr<eng::Mesh> ClockMesh() {
    const float r = ClockTemplate::ModelSize * 0.5f;
    auto at = [](glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); };
    // Upright, facing -z: rim, face, two hands and the bell on top.
    const glm::mat4 upright = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
    eng::MeshBuilder m;
    m.set_flat(true);
    m.Cylinder(r, r * 0.3f, Color(0.95f, 0.45f, 0.2f, 1), at({0, r, 0}) * upright, 20);
    m.Cylinder(r * 0.85f, r * 0.32f, Color(1, 1, 0.95f, 1), at({0, r, -0.01f}) * upright, 20);
    m.Box({r * 0.1f, r * 0.6f, r * 0.05f}, Color(0.1f, 0.1f, 0.1f, 1), at({0, r * 1.3f, -r * 0.17f}));
    m.Box({r * 0.45f, r * 0.1f, r * 0.05f}, Color(0.1f, 0.1f, 0.1f, 1), at({r * 0.22f, r, -r * 0.17f}));
    m.Sphere(r * 0.2f, Color(0.95f, 0.8f, 0.2f, 1), at({0, r * 2.05f, 0}), 10, 6);
    return m.Build("Clock");
}

eng::RectTransform* Rect(const char* name, eng::Transform* parent, glm::vec2 size) {
    eng::RectTransform* rt = eng::RectTransform::Create(name, parent);
    rt->set_sizeDelta(size);
    return rt;
}

void BuildClock(eng::GameObject& root) {
    eng::GameObject* show = eng::GameObject::Create("Show", root.transform());
    auto* renderer = show->AddComponent<eng::MeshRenderer>();
    renderer->set_mesh(ClockMesh());
    auto material = eng::Material::Make("Clock", eng::Material::Kind::Lit, Color(1));
    material->set_flat(true);
    renderer->set_sharedMaterial(material);
    eng::GameObject::Create("Model", root.transform());

    // The prompt over the clock, a small world canvas that UI_3D keeps hidden.
    eng::RectTransform* ui = Rect("UI", root.transform(), {400, 200});
    ui->gameObject()->AddComponent<eng::Canvas>()->renderMode = eng::Canvas::RenderMode::WorldSpace;
    ui->set_localPosition({0, ClockTemplate::ModelSize * 1.4f, 0});
    ui->set_localScale(glm::vec3(0.02f));
    eng::RectTransform* panel = Rect("Root", ui, {400, 200});
    eng::RectTransform* button = Rect("ADButton", panel, {360, 160});
    button->gameObject()->AddComponent<eng::Image>()->set_color(Color(0.3f, 0.75f, 0.35f, 1));
    button->gameObject()->AddComponent<eng::Button>();
    for (const char* look : {"Active", "UnActive"}) {
        eng::RectTransform* part = Rect(look, button, {360, 160});
        auto* label = part->gameObject()->AddComponent<eng::Text>();
        label->set_text("+10");
        label->set_fontSize(72);
    }
    button->gameObject()->AddComponent<ADButton>();

    auto* trigger = root.AddComponent<eng::SphereCollider>();
    trigger->set_isTrigger(true);
    trigger->set_radius(ClockTemplate::ModelSize * 0.5f);
    trigger->set_center({0, ClockTemplate::ModelSize * 0.5f, 0});
    root.AddComponent<UI_3D>()->type = UI_3DType::Clock;
}

}  // namespace

void ClockTemplate::Register(eng::Resources& resources) { resources.RegisterTemplate(DataContral::Config.Clock, BuildClock); }
