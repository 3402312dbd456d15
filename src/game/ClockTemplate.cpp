/*
 * Builds the clock pickup from code and registers it as a template. Register ties BuildClock to
 * the configured path; BuildClock fills the root it is given with the mesh from ClockMesh, a
 * world-space prompt and a trigger sphere. Sizes follow from ClockTemplate::ModelSize, so the
 * parts keep their proportions when it changes. The child names and their nesting are part of the
 * contract with UI_3D.
 */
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

#include <cmath>

namespace {

using eng::Color;

// An alarm clock standing on its feet, face towards -z: a red case with a chrome rim, a face with
// hour marks and hands, and two gold bells with their hammer on top.
std::shared_ptr<eng::Mesh> ClockMesh() {
    // Half the model's width, 0.625 for a ModelSize of 1.25; the dimensions below are nearly all
    // fractions of it.
    const float r = ClockTemplate::ModelSize * 0.5f;
    // Turns a part about z around its own centre first, then moves it to p.
    auto at = [](glm::vec3 p, float rz = 0.0f) {
        return glm::rotate(glm::translate(glm::mat4(1.0f), p), glm::radians(rz), glm::vec3(0, 0, 1));
    };
    // Lays a cylinder's y axis along z. It stands to the right of at(), so a disc turns in place
    // before it is lifted to cy.
    const glm::mat4 upright = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
    const Color red(0.92f, 0.25f, 0.22f, 1), chrome(0.85f, 0.87f, 0.9f, 1), ink(0.1f, 0.1f, 0.12f, 1), gold(1.0f, 0.8f, 0.2f, 1);
    const float cy = r * 1.1f;  // the face's centre height
    eng::MeshBuilder m;
    m.set_flat(true);
    // The sign of side mirrors both the offset and the tilt, which makes the feet a symmetric
    // pair; the bells and their posts use the same trick.
    for (float side : {-1.0f, 1.0f}) m.Cone(r * 0.14f, r * 0.3f, ink, at({side * r * 0.55f, r * 0.15f, 0}, side * -25.0f), 6);
    m.Cylinder(r * 0.95f, r * 0.5f, red, at({0, cy, 0}) * upright, 20);
    // Each disc is narrower but deeper than the last and set slightly forward, so its front stands
    // clear: about -0.156 for the case, -0.174 for the rim and -0.185 for the face. Equal depths
    // would make the surfaces flicker.
    m.Cylinder(r * 0.85f, r * 0.54f, chrome, at({0, cy, -0.005f}) * upright, 20);
    m.Cylinder(r * 0.75f, r * 0.56f, Color(1, 1, 0.96f, 1), at({0, cy, -0.01f}) * upright, 20);
    for (int i = 0; i < 12; ++i) {
        const float a = glm::radians(30.0f * static_cast<float>(i));
        // The marks at 0, 3, 6 and 9 are twice as long as the others.
        const float len = i % 3 == 0 ? 0.16f : 0.08f;
        // Sine for x and cosine for y put mark 0 at the top. Turning by -30 degrees per step keeps
        // the long side radial: mark 3 sits at x = 0.62 r and lies flat.
        m.Box({r * 0.05f, r * len, r * 0.04f}, ink, at({r * 0.62f * std::sin(a), cy + r * 0.62f * std::cos(a), -r * 0.29f}, -30.0f * static_cast<float>(i)));
    }
    // A box turns about its middle, so each hand is shifted by roughly half its length along its
    // own direction, which brings the inner end to the hub. The growing -z offsets stack hour
    // hand, minute hand and hub without overlap.
    m.Box({r * 0.08f, r * 0.42f, r * 0.04f}, ink, at({r * 0.1f, cy + r * 0.18f, -r * 0.31f}, -25.0f));
    m.Box({r * 0.07f, r * 0.58f, r * 0.04f}, red, at({-r * 0.18f, cy + r * 0.2f, -r * 0.32f}, 40.0f));
    m.Sphere(r * 0.08f, ink, at({0, cy, -r * 0.33f}), 8, 5);
    for (float side : {-1.0f, 1.0f}) {
        m.Sphere(r * 0.32f, gold, at({side * r * 0.55f, cy + r * 0.95f, 0}), 12, 7);
        m.Box({r * 0.08f, r * 0.3f, r * 0.08f}, chrome, at({side * r * 0.35f, cy + r * 0.8f, 0}, side * 30.0f));
    }
    m.Box({r * 0.08f, r * 0.3f, r * 0.08f}, chrome, at({0, cy + r * 1.05f, 0}));
    m.Box({r * 0.5f, r * 0.08f, r * 0.08f}, chrome, at({0, cy + r * 1.2f, 0}));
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
    // White, so that the tint leaves the colours stored in the mesh as they are.
    auto material = eng::Material::Make("Clock", eng::Material::Kind::Lit, Color(1));
    material->set_flat(true);
    renderer->set_sharedMaterial(material);
    eng::GameObject::Create("Model", root.transform());

    // The prompt over the clock, a small world canvas that UI_3D keeps hidden.
    eng::RectTransform* ui = Rect("UI", root.transform(), {400, 200});
    ui->gameObject()->AddComponent<eng::Canvas>()->renderMode = eng::Canvas::RenderMode::WorldSpace;
    // 400 canvas units are 1.6 clock widths, the prompt hovering over the bells.
    ui->set_localPosition({0, ClockTemplate::ModelSize * 1.6f, 0});
    ui->set_localScale(glm::vec3(ClockTemplate::ModelSize * 0.004f));
    eng::RectTransform* panel = Rect("Root", ui, {400, 200});
    eng::RectTransform* button = Rect("ADButton", panel, {360, 160});
    button->gameObject()->AddComponent<eng::Image>()->set_color(Color(0.3f, 0.75f, 0.35f, 1));
    button->gameObject()->AddComponent<eng::Button>();
    // Both looks get the same label and size and differ in name alone, so the names must stay
    // distinct.
    for (const char* look : {"Active", "UnActive"}) {
        eng::RectTransform* part = Rect(look, button, {360, 160});
        auto* label = part->gameObject()->AddComponent<eng::Text>();
        label->set_text("+10");
        label->set_fontSize(72);
    }
    button->gameObject()->AddComponent<ADButton>();

    auto* trigger = root.AddComponent<eng::SphereCollider>();
    trigger->set_isTrigger(true);
    // The sphere spans y = 0 to 1.25; the bells reach about 1.48 and stick out above it.
    trigger->set_radius(ClockTemplate::ModelSize * 0.5f);
    trigger->set_center({0, ClockTemplate::ModelSize * 0.5f, 0});
    // Added last, when the children and the trigger are already in place.
    root.AddComponent<UI_3D>()->type = UI_3DType::Clock;
}

}  // namespace

// The path is read from the config during this call, so the config must hold it by then.
void ClockTemplate::Register(eng::Resources& resources) { resources.RegisterTemplate(DataContral::Config.Clock, BuildClock); }
