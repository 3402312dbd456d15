/*
 * Builds the slime and its wearable pieces from simple shapes drawn in code. Build makes the node
 * tree and, for each row of kEqSlots, passes the slot's draw functions to EqPiece, which runs one
 * on a fresh MeshBuilder and gives the mesh and a material to a new child. The draw functions
 * place their shapes in one shared model space, measured from kEqR, kEqH and the anchors for hand,
 * crown and neck. Only the root is turned and no child node is moved, so a piece needs no
 * placement of its own.
 */
#include "present/EquipCharacterModel.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>
#include <string>

namespace {

using eng::Color;

constexpr float kEqR = 0.42f;           // body radius
// The 0.85 must match the y scale EqBody gives the sphere: centre height and half height are then
// both 0.42 * 0.85 = 0.357, and the lowest point touches y = 0.
constexpr float kEqH = kEqR * 0.85f;    // body centre height (a squashed sphere on the ground)
constexpr float kEqTop = 2.0f * kEqH;   // top of the head
constexpr float kEqPi = 3.14159265f;

const Color kEqInk(0.08f, 0.08f, 0.12f, 1.0f);
const Color kEqWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kEqGold(1.0f, 0.78f, 0.2f, 1.0f);
const Color kEqSilver(0.78f, 0.8f, 0.86f, 1.0f);
const Color kEqWood(0.6f, 0.4f, 0.2f, 1.0f);

// Angles are in degrees. A vertex is scaled first, then turned about z, x and y in that order, and
// moved last, so scale acts along the shape's own axes.
glm::mat4 EqPose(const glm::vec3& position, const glm::vec3& degrees = glm::vec3(0.0f),
                 const glm::vec3& scale = glm::vec3(1.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
    return glm::scale(m, scale);
}

eng::GameObject* EqNode(std::string name, eng::GameObject* parent) {
    return eng::GameObject::Create(std::move(name), parent->transform());
}

// A child drawn with the mesh the builder makes.
eng::GameObject* EqPiece(std::string name, eng::GameObject* parent, const std::function<void(eng::MeshBuilder&)>& draw) {
    eng::GameObject* go = EqNode(std::move(name), parent);
    eng::MeshBuilder b;
    draw(b);
    auto* r = go->AddComponent<eng::MeshRenderer>();
    // The parameter was moved into the node above, so the name is read back from there.
    r->set_mesh(b.set_flat(true).Build("Equip/" + go->name()));
    r->set_sharedMaterial(eng::Material::Make("Equip/" + go->name(), eng::Material::Kind::Lit));
    return go;
}

void EqBody(eng::MeshBuilder& b) {
    const Color body(0.45f, 0.85f, 0.4f, 1.0f);
    b.Sphere(kEqR, body, EqPose({0, kEqH, 0}, {}, {1, 0.85f, 1}), 18, 12);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * kEqR * 0.34f, y = kEqH * 1.25f;
        b.Sphere(kEqR * 0.2f, kEqWhite, EqPose({x, y, -kEqR * 0.78f}, {}, {1, 1.15f, 0.6f}), 12, 8);
        // The white reaches forward to 0.78 + 0.2 * 0.6 = 0.90 body radii. The pupil is centred at
        // that depth, so its front half stands out of the white.
        b.Sphere(kEqR * 0.12f, kEqInk, EqPose({x, y - 0.01f, -kEqR * 0.9f}, {}, {1, 1, 0.6f}), 10, 6);
        b.Sphere(kEqR * 0.09f, Color(1.0f, 0.55f, 0.6f, 1), EqPose({side * kEqR * 0.6f, kEqH * 0.95f, -kEqR * 0.72f}, {}, {1, 0.6f, 0.5f}), 8, 5);
    }
    b.Sphere(kEqR * 0.12f, Color(0.45f, 0.08f, 0.12f, 1), EqPose({0, kEqH * 0.85f, -kEqR * 0.92f}, {}, {1.4f, 0.7f, 0.5f}), 10, 6);
}

// Weapons stand in the slime's right side, hilt low, pointing up.
const glm::vec3 kEqHand{kEqR * 1.05f, kEqH * 0.7f, -kEqR * 0.2f};

void EqSword(eng::MeshBuilder& b) {
    b.Cylinder(0.035f, 0.2f, Color(0.4f, 0.25f, 0.12f, 1), EqPose(kEqHand));
    b.Box({0.22f, 0.05f, 0.06f}, Color(0.5f, 0.32f, 0.15f, 1), EqPose(kEqHand + glm::vec3(0, 0.12f, 0)));
    b.Box({0.1f, 0.5f, 0.03f}, kEqWood, EqPose(kEqHand + glm::vec3(0, 0.4f, 0)));
    b.Cone(0.07f, 0.1f, kEqWood, EqPose(kEqHand + glm::vec3(0, 0.7f, 0), {}, {1, 1, 0.3f}), 4);
}

void EqHammer(eng::MeshBuilder& b) {
    b.Cylinder(0.035f, 0.7f, Color(0.45f, 0.3f, 0.15f, 1), EqPose(kEqHand + glm::vec3(0, 0.25f, 0)));
    b.Box({0.3f, 0.18f, 0.18f}, Color(0.55f, 0.58f, 0.64f, 1), EqPose(kEqHand + glm::vec3(0, 0.62f, 0)));
    // The band is 0.02 wider and deeper than the hammer head, so it stands out 0.01 on each side
    // instead of sharing its faces.
    b.Box({0.32f, 0.04f, 0.2f}, Color(0.4f, 0.42f, 0.48f, 1), EqPose(kEqHand + glm::vec3(0, 0.62f, 0)));
}

void EqFangBlade(eng::MeshBuilder& b) {
    b.Cylinder(0.04f, 0.22f, Color(0.7f, 0.12f, 0.15f, 1), EqPose(kEqHand));
    b.Sphere(0.06f, kEqGold, EqPose(kEqHand + glm::vec3(0, 0.13f, 0)), 8, 6);
    // A fang curving back as it rises.
    for (int i = 0; i < 4; ++i) {
        const float t = static_cast<float>(i);
        // Base radii run 0.09, 0.075, 0.06, 0.045, and the last argument is 0.015 less each time,
        // so a segment ends at the radius where the next begins. Steps of 0.16 under a length of
        // 0.2 make them overlap, which hides the joints as the tilt grows.
        b.Cone(0.09f - 0.015f * t, 0.2f, Color(0.97f, 0.93f, 0.8f, 1),
               EqPose(kEqHand + glm::vec3(0.03f * t * t * 0.5f, 0.25f + 0.16f * t, 0), {0, 0, -8.0f * t}, {1, 1, 0.35f}), 8, 0.075f - 0.015f * t);
    }
    // The tip carries the tilt on to -8 * 4 = -32, but its position is set by hand and must follow
    // a change to the loop.
    b.Cone(0.035f, 0.14f, Color(0.97f, 0.93f, 0.8f, 1), EqPose(kEqHand + glm::vec3(0.16f, 0.87f, 0), {0, 0, -32}, {1, 1, 0.35f}), 8);
}

// Hats sit on the crown of the head.
const glm::vec3 kEqCrown{0, kEqTop - 0.04f, 0};

void EqStrawHat(eng::MeshBuilder& b) {
    const Color straw(0.95f, 0.82f, 0.45f, 1);
    b.Cylinder(0.42f, 0.03f, straw, EqPose(kEqCrown + glm::vec3(0, 0.02f, 0)), 20);
    b.Sphere(0.2f, straw, EqPose(kEqCrown + glm::vec3(0, 0.06f, 0), {}, {1, 0.8f, 1}), 14, 8);
    b.Cylinder(0.205f, 0.04f, Color(0.85f, 0.2f, 0.2f, 1), EqPose(kEqCrown + glm::vec3(0, 0.06f, 0)), 16);
}

void EqMagicHat(eng::MeshBuilder& b) {
    const Color purple(0.5f, 0.25f, 0.8f, 1);
    b.Cylinder(0.34f, 0.03f, purple, EqPose(kEqCrown + glm::vec3(0, 0.02f, 0)), 18);
    b.Cone(0.22f, 0.5f, purple, EqPose(kEqCrown + glm::vec3(0.03f, 0.27f, 0), {0, 0, -10}), 14);
    b.Sphere(0.05f, kEqGold, EqPose(kEqCrown + glm::vec3(0.0f, 0.2f, -0.17f), {}, {1, 1, 0.4f}), 6, 4);
}

void EqCrown(eng::MeshBuilder& b) {
    b.Cylinder(0.21f, 0.12f, kEqGold, EqPose(kEqCrown + glm::vec3(0, 0.06f, 0)), 16);
    for (int i = 0; i < 6; ++i) {
        // Spikes stand 60 degrees apart. i = 0 gives x = 0 and z = -0.19, the front, right above
        // the red stone; i = 3 is the back.
        const float a = static_cast<float>(i) * kEqPi / 3.0f;
        const glm::vec3 at = kEqCrown + glm::vec3(0.19f * std::sin(a), 0.17f, -0.19f * std::cos(a));
        b.Cone(0.05f, 0.12f, kEqGold, EqPose(at), 6);
    }
    b.Sphere(0.04f, Color(0.9f, 0.1f, 0.2f, 1), EqPose(kEqCrown + glm::vec3(0, 0.07f, -0.21f), {}, {1, 1, 0.5f}), 8, 5);
}

// Necklaces hang round the front of the body, below the mouth.
glm::vec3 EqNeck(float angleDegrees, float drop = 0.0f) {
    // Angle 0 is straight ahead at -z and positive angles go towards +x; drop lowers the point.
    const float a = glm::radians(angleDegrees);
    return {kEqR * 0.72f * std::sin(a), kEqH * 0.62f - drop, -kEqR * 0.78f * std::cos(a)};
}

void EqBeads(eng::MeshBuilder& b, float radius, const Color& color, int count) {
    for (int i = 0; i < count; ++i) {
        // Beads spread evenly from -70 to 70 degrees, both ends included: 11 beads lie 14 degrees
        // apart. The division needs a count of at least 2. The cosine below makes the string sag
        // 0.05 in front and about 0.017 at the ends.
        const float a = -70.0f + 140.0f * static_cast<float>(i) / static_cast<float>(count - 1);
        b.Sphere(radius, color, EqPose(EqNeck(a, 0.05f * std::cos(glm::radians(a)))), 6, 4);
    }
}

void EqShellNecklace(eng::MeshBuilder& b) {
    EqBeads(b, 0.018f, Color(0.55f, 0.35f, 0.2f, 1), 11);
    // The turn of 180 about z comes first and points the cone down; the 80 about x then swings its
    // tip forward. The drop of 0.11 puts it 0.06 below the middle bead.
    b.Cone(0.08f, 0.1f, Color(1.0f, 0.72f, 0.7f, 1), EqPose(EqNeck(0, 0.11f) + glm::vec3(0, 0, -0.03f), {80, 0, 180}, {1, 1, 0.5f}), 10);
}

void EqPearlNecklace(eng::MeshBuilder& b) {
    EqBeads(b, 0.032f, Color(0.97f, 0.96f, 0.92f, 1), 11);
    b.Sphere(0.055f, Color(0.92f, 0.9f, 1.0f, 1), EqPose(EqNeck(0, 0.1f) + glm::vec3(0, 0, -0.02f)), 10, 6);
}

void EqDragonHeart(eng::MeshBuilder& b) {
    EqBeads(b, 0.02f, kEqGold, 11);
    const glm::vec3 at = EqNeck(0, 0.12f) + glm::vec3(0, 0, -0.04f);
    b.Sphere(0.09f, kEqGold, EqPose(at + glm::vec3(0, 0, 0.01f), {}, {1, 1.2f, 0.4f}), 10, 6);
    // Measured from at, the gold disc reaches 0.026 forward and the stone 0.062, so the stone
    // stands out and the wider gold stays as a rim.
    b.Sphere(0.07f, Color(0.85f, 0.05f, 0.15f, 1), EqPose(at + glm::vec3(0, 0, -0.02f), {}, {1, 1.2f, 0.6f}), 6, 4);
}

// Clothes wrap the lower body or hang behind it.
void EqCloth(eng::MeshBuilder& b) {
    const Color cloth(0.85f, 0.72f, 0.55f, 1);
    b.Cone(kEqR * 1.04f, 0.2f, cloth, EqPose({0, 0.12f, 0}), 18, kEqR * 0.98f);
    b.Cylinder(kEqR * 1.0f, 0.03f, Color(0.6f, 0.4f, 0.25f, 1), EqPose({0, 0.23f, 0}), 18);
}

void EqKnightArmor(eng::MeshBuilder& b) {
    b.Cone(kEqR * 1.06f, 0.26f, kEqSilver, EqPose({0, 0.15f, 0}), 16, kEqR * 0.98f);
    b.Box({0.26f, 0.2f, 0.05f}, Color(0.65f, 0.68f, 0.75f, 1), EqPose({0, 0.2f, -kEqR * 1.02f}, {-8, 0, 0}));
    // Tilted like the plate behind it, with its front about 0.011 further out (0.0084 from the
    // position, 0.0025 from the depth).
    b.Box({0.05f, 0.16f, 0.055f}, Color(0.2f, 0.35f, 0.75f, 1), EqPose({0, 0.2f, -kEqR * 1.04f}, {-8, 0, 0}));
    for (float side : {-1.0f, 1.0f})
        b.Sphere(0.11f, kEqSilver, EqPose({side * kEqR * 0.95f, kEqH * 1.0f, 0}, {}, {1, 0.6f, 1}), 10, 6);
}

void EqStarRobe(eng::MeshBuilder& b) {
    const Color night(0.15f, 0.18f, 0.5f, 1);
    // The tilt of -8 leans the top of the cape towards the body and lets its lower edge stand
    // away.
    b.Box({kEqR * 2.0f, kEqH * 1.7f, 0.04f}, night, EqPose({0, kEqH * 0.9f, kEqR * 0.85f}, {-8, 0, 0}));
    b.Cylinder(kEqR * 0.85f, 0.04f, kEqGold, EqPose({0, kEqH * 1.65f, 0}), 16);
    const glm::vec3 stars[] = {{-0.25f, 0.2f, 0}, {0.1f, 0.45f, 0}, {0.28f, 0.15f, 0}, {-0.05f, 0.05f, 0}, {-0.3f, 0.5f, 0}};
    for (const glm::vec3& s : stars)
        b.Sphere(0.035f, kEqGold, EqPose(glm::vec3(0, 0, kEqR * 0.83f) + s + glm::vec3(0, 0.05f, 0), {}, {1, 1, 0.3f}), 5, 3);
    for (float side : {-1.0f, 1.0f})
        b.Box({0.08f, 0.06f, 0.06f}, kEqGold, EqPose({side * kEqR * 0.7f, kEqH * 1.6f, -kEqR * 0.55f}));
}

using EqDraw = void (*)(eng::MeshBuilder&);
// Build reads pieces[0] to pieces[PiecesPerSlot - 1], so the array must grow with that constant
// and hold no null entry.
struct EqSlotArt {
    bool onHead;             // under Body/Head, else under Body
    std::string_view name;
    EqDraw pieces[3];        // piece 0, 1, 2 of the slot
};
const EqSlotArt kEqSlots[] = {
    {false, "Weapon", {EqSword, EqHammer, EqFangBlade}},
    {true, "Hat", {EqStrawHat, EqMagicHat, EqCrown}},
    {false, "Magic_Stone", {EqShellNecklace, EqPearlNecklace, EqDragonHeart}},
    {false, "Cloak", {EqCloth, EqKnightArmor, EqStarRobe}},
};

}  // namespace

eng::GameObject* EquipCharacterModel::Build(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create(std::string(Name), parent);
    // A little turned, so the weapon side and the cape read.
    root->transform()->set_localEulerAngles({0.0f, -18.0f, 0.0f});
    eng::GameObject* body = EqPiece("Body", root, EqBody);
    eng::GameObject* head = EqNode("Head", body);
    for (const EqSlotArt& slot : kEqSlots) {
        eng::GameObject* part = EqNode(std::string(slot.name), slot.onHead ? head : body);
        // Creation order sets the child index, hence the count down: for the hat, Hat_2 (EqCrown)
        // is made first and becomes child 0.
        for (int i = PiecesPerSlot - 1; i >= 0; --i)
            EqPiece(std::string(slot.name) + "_" + std::to_string(i), part, slot.pieces[i])->SetActive(false);
        // Made after the pieces to land on index 3, and left active without a mesh.
        EqNode(std::string(EmptyName), part);
    }
    return root;
}
