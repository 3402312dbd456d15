/*
 * Builds the player's object from code: meshes for the skins and wings, particle effects, an
 * eating animation, colliders and the steering components. Register hands Build to the resource
 * system, and Build assembles the tree from the top down. The skins and wings come from the names
 * in the game's data tables; each name picks colours from the look tables and drawing functions
 * from the tables here, with a fallback for unknown names. All skins and wings are built at once
 * and left inactive, so changing a look means activating a child. Components that rely on the
 * finished tree are added last.
 */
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
#include "game/SkinLooks.h"
#include "model/DataContral.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

namespace {

using eng::Color;

// Nearly every length below is a multiple of R or H, so a new body radius rescales the whole model
// with its colliders and effects.
constexpr float R = SlimeTemplate::BodyRadius;
constexpr float kSquash = 0.85f;   // the body's height over its width
// The body stands on y = 0, so its top is at 2 * H, or 1.7 * R; the things worn on the head are
// placed from there.
constexpr float H = R * kSquash;   // the body's centre height (its half height)
constexpr float kPi = 3.14159265f;

const Color kSlimeWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kInk(0.08f, 0.08f, 0.12f, 1.0f);
const Color kLeaf(0.25f, 0.65f, 0.25f, 1.0f);

// Darker (k < 1) or lighter, keeping the alpha; and a blend towards another colour.
Color Shade(const Color& c, float k) { return {glm::vec3(c) * k, c.a}; }
Color Mix(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

eng::GameObject* Child(std::string name, eng::GameObject* parent, const glm::vec3& at = glm::vec3(0.0f)) {
    eng::GameObject* go = eng::GameObject::Create(std::move(name), parent->transform());
    go->transform()->set_localPosition(at);
    return go;
}

// The material takes its name from the object, so the object has to be named before it is drawn.
void DrawMesh(eng::GameObject* go, std::shared_ptr<eng::Mesh> mesh, eng::Material::Kind kind = eng::Material::Kind::Lit) {
    auto* r = go->AddComponent<eng::MeshRenderer>();
    r->set_mesh(std::move(mesh));
    auto material = eng::Material::Make("Slime/" + go->name(), kind);
    material->set_flat(true);
    r->set_sharedMaterial(std::move(material));
}

// Translation, then rotation (degrees, applied z, x, y as the engine's Euler angles), then scale.
glm::mat4 PoseAt(const glm::vec3& position, const glm::vec3& degrees = glm::vec3(0.0f), const glm::vec3& scale = glm::vec3(1.0f)) {
    // A point goes through these in reverse order: it is scaled along the shape's own axes, turned
    // about z, x and y, and moved last.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
    return glm::scale(m, scale);
}

// A point on the body's surface (lifted by lift x its radius): yaw 0 faces +z (the face), pitch
// 90 is the top.
glm::vec3 Surface(float yawDegrees, float pitchDegrees, float lift = 1.0f) {
    const float yaw = glm::radians(yawDegrees), pitch = glm::radians(pitchDegrees);
    // Lift stretches from the body's centre, not from the ground. Yaw 90 with pitch 0 gives (R, H,
    // 0), the side at half height, and pitch 90 gives (0, 2 * H, 0) for any yaw.
    return {R * lift * std::cos(pitch) * std::sin(yaw), H + H * lift * std::sin(pitch), R * lift * std::cos(pitch) * std::cos(yaw)};
}

// Whether a surface point lies on the face, which every skin keeps clear.
bool OnFace(float yawDegrees, float pitchDegrees) {
    // The remainder brings yaw into -180..180, so 330 counts as -30 and is on the face; compared
    // directly it would be taken for the far side.
    return std::abs(std::remainder(yawDegrees, 360.0f)) < 55.0f && pitchDegrees > -35.0f && pitchDegrees < 50.0f;
}

// The jelly: a squashed drop on a soft foot, a shine on top, and the face on its front (+z):
// eyes with pupils and glints, cheeks and an open smile.
void Body(eng::MeshBuilder& b, const Color& body) {
    b.Sphere(R, body, PoseAt({0, H, 0}, {}, {1, kSquash, 1}), 18, 12);
    // The foot is a little wider than the body and reaches from about -0.07 R to 0.39 R, so it
    // dips slightly below the ground and hides the curve underneath.
    b.Sphere(R * 1.03f, Shade(body, 0.92f), PoseAt({0, R * 0.16f, 0}, {}, {1, 0.22f, 1}), 18, 6);
    b.Sphere(R * 0.16f, Mix(body, kSlimeWhite, 0.55f), PoseAt({-R * 0.35f, H * 1.8f, -R * 0.1f}, {}, {1.3f, 0.5f, 1}), 8, 5);
    // Eyes and cheeks are mirrored by side, but the glint moves towards +x on both eyes, as if lit
    // from one side. White, pupil and glint end at 1.02 R, 1.08 R and about 1.1 R in z, so each
    // shows in front of the one before it.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * R * 0.36f, y = H * 1.22f;
        b.Sphere(R * 0.22f, kSlimeWhite, PoseAt({x, y, R * 0.8f}, {}, {1, 1.15f, 1}), 12, 8);
        b.Sphere(R * 0.13f, kInk, PoseAt({x, y - R * 0.02f, R * 0.95f}), 10, 6);
        b.Sphere(R * 0.045f, kSlimeWhite, PoseAt({x + R * 0.04f, y + R * 0.04f, R * 1.06f}), 6, 4);
        b.Sphere(R * 0.1f, Color(1.0f, 0.55f, 0.6f, 1), PoseAt({side * R * 0.62f, H * 0.95f, R * 0.72f}, {}, {1, 0.6f, 0.5f}), 8, 5);
    }
    b.Sphere(R * 0.15f, Color(0.45f, 0.08f, 0.12f, 1), PoseAt({0, H * 0.78f, R * 0.93f}, {}, {1.4f, 0.75f, 0.5f}), 10, 6);
    // The tongue reaches 1.025 R in z and the mouth 1.005 R, so the tongue is not swallowed by it.
    b.Sphere(R * 0.07f, Color(1.0f, 0.45f, 0.5f, 1), PoseAt({0, H * 0.7f, R * 0.99f}, {}, {1.3f, 0.6f, 0.5f}), 8, 4);
}

// Dots of size x R in rings over the body, away from the face, flattened onto it.
void Dots(eng::MeshBuilder& b, const Color& color, float size, int rings, int perRing, float squashOut) {
    for (int i = 0; i < rings; ++i) {
        // Rings start at pitch -25 and divide 100 degrees between them, the end itself left out:
        // five rings lie at -25, -5, 15, 35 and 55.
        const float pitch = -25.0f + 100.0f * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j < perRing; ++j) {
            // Odd rings are turned by half a step so that dots do not line up in columns. With
            // four per ring the yaws are 0, 90, 180, 270 and then 45, 135, 225, 315.
            const float yaw = 360.0f * (static_cast<float>(j) + 0.5f * static_cast<float>(i % 2)) / static_cast<float>(perRing);
            if (OnFace(yaw, pitch) || pitch > 80.0f) continue;
            // The rotation points the dot's z axis straight out of the body, which is why
            // squashOut on z flattens it against the surface. The 0.98 sinks it in slightly.
            b.Sphere(R * size, color, PoseAt(Surface(yaw, pitch, 0.98f), {-pitch, yaw, 0}, {1, 1, squashOut}), 6, 4);
        }
    }
}

// A thin square bar from one point to another: cracks, stripes and bones.
void Bar(eng::MeshBuilder& b, const glm::vec3& from, const glm::vec3& to, float width, const Color& color) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    // Two equal points give no direction, and the division by length below would fail.
    if (length < 1e-6f) return;
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    // A positive turn about x tips the z axis down, hence the minus: a bar pointing straight down
    // gets pitch 90. The clamp keeps rounding from taking asin out of its range.
    const float pitch = glm::degrees(std::asin(std::clamp(-d.y / length, -1.0f, 1.0f)));
    b.Box({width, width, length}, color, PoseAt(0.5f * (from + to), {pitch, yaw, 0}));
}

// Bubbles caught in the jelly.
void Jelly(eng::MeshBuilder& b, const SkinLook& look) { Dots(b, Mix(look.Body, kSlimeWhite, 0.5f), 0.08f, 3, 4, 0.4f); }

void Strawberry(eng::MeshBuilder& b, const SkinLook& look) {
    Dots(b, look.Accent, 0.055f, 5, 9, 0.5f);
    // Leaves go right round, yaw 0 included, because pitch 78 is well above the face's upper limit
    // of 50.
    for (int i = 0; i < 6; ++i) {
        const float yaw = 60.0f * static_cast<float>(i);
        b.Sphere(R * 0.22f, kLeaf, PoseAt(Surface(yaw, 78.0f, 1.0f), {15, yaw, 0}, {0.6f, 0.2f, 1.3f}), 8, 4);
    }
    b.Cylinder(R * 0.04f, R * 0.25f, Shade(kLeaf, 0.8f), PoseAt({0, 2 * H + R * 0.08f, 0}), 6);
}

void Mint(eng::MeshBuilder& b, const SkinLook& look) {
    b.Cylinder(R * 0.035f, R * 0.3f, look.Accent, PoseAt({0, 2 * H + R * 0.1f, 0}), 6);
    // Each leaf is a sphere flattened to 0.14 in y. The vein drawn after them shares the first
    // leaf's turn and lies 0.025 R higher, so both have to be moved together.
    b.Sphere(R * 0.45f, look.Accent, PoseAt({R * 0.32f, 2 * H + R * 0.32f, -R * 0.05f}, {0, 20, 35}, {1.0f, 0.14f, 0.5f}), 10, 6);
    b.Sphere(R * 0.34f, Shade(look.Accent, 1.15f), PoseAt({-R * 0.24f, 2 * H + R * 0.24f, R * 0.05f}, {0, -25, -30}, {1.0f, 0.14f, 0.5f}), 10, 6);
    b.Box({R * 0.75f, R * 0.025f, R * 0.025f}, Shade(look.Accent, 0.7f),
          PoseAt({R * 0.32f, 2 * H + R * 0.345f, -R * 0.05f}, {0, 20, 35}));
}

void Blueberry(eng::MeshBuilder& b, const SkinLook& look) {
    // The crown: five pointed sepals around a small hollow on top.
    for (int i = 0; i < 5; ++i) {
        // The half step of 36 degrees puts the gap between two sepals over the face and one sepal
        // straight behind.
        const float yaw = 72.0f * static_cast<float>(i) + 36.0f;
        const glm::vec3 at = Surface(yaw, 80.0f, 1.0f) + glm::vec3(0, R * 0.05f, 0);
        b.Cone(R * 0.13f, R * 0.36f, look.Accent, PoseAt(at, {35, yaw, 0}), 5);
    }
    b.Cylinder(R * 0.14f, R * 0.04f, Shade(look.Body, 0.5f), PoseAt({0, 2 * H, 0}), 10);
    Dots(b, Mix(look.Body, look.Accent, 0.6f), 0.09f, 3, 6, 0.3f);
}

// Glowing cracks: jagged lines over the back and the sides.
void LavaGlow(eng::MeshBuilder& b, const SkinLook& look) {
    // Pairs of yaw and pitch in degrees. The yaws lie between 95 and 265, outside the 55 degrees
    // kept for the face, which is not checked here.
    const float cracks[][2] = {{150, -10}, {170, 20}, {160, 45}, {185, 70},                      // down the back
                               {100, -5}, {115, 25}, {95, 50},                                   // right side
                               {260, -5}, {245, 25}, {265, 50},                                  // left side
                               {200, 10}, {225, 35}, {210, 60}};
    // Each run is a first index and an end index that is not included: {4, 7} joins points 4, 5
    // and 6 with two bars. A point added to a crack shifts every later run.
    const int runs[][2] = {{0, 4}, {4, 7}, {7, 10}, {10, 13}};
    for (const auto& run : runs) {
        for (int i = run[0]; i + 1 < run[1]; ++i) {
            // The lift of 1.02 holds the ends just off the body so that the bars are not buried in
            // it.
            Bar(b, Surface(cracks[i][0], cracks[i][1], 1.02f), Surface(cracks[i + 1][0], cracks[i + 1][1], 1.02f), R * 0.06f, look.Accent);
        }
    }
}

void Lava(eng::MeshBuilder& b, const SkinLook& look) { Dots(b, Shade(look.Body, 0.55f), 0.12f, 3, 5, 0.35f); }

// A little five-pointed star: two flat crossed diamonds turned to the surface.
void Star(eng::MeshBuilder& b, const glm::vec3& at, float yaw, float pitch, float size, const Color& color) {
    // A cone with five sides repeats every 72 degrees, so the second, turned by half of that, puts
    // its corners between those of the first.
    for (float spin : {0.0f, 36.0f}) {
        // Tilting by 90 - pitch brings the cone's y axis out along the surface direction. The spin
        // stands on the right, so it happens first, about the cone's own axis.
        b.Cone(size, size * 0.2f, color, PoseAt(at, {90.0f - pitch, yaw, 0}) * glm::rotate(glm::mat4(1.0f), glm::radians(spin), {0, 1, 0}), 5);
    }
}

void StarryGlow(eng::MeshBuilder& b, const SkinLook& look) {
    Dots(b, look.Accent, 0.035f, 6, 11, 1.0f);
    // Yaw and pitch are given twice, once for the place and once for the tilt, and have to agree
    // for the star to lie flat on the body.
    Star(b, Surface(160, 40, 1.02f), 160, 40, R * 0.2f, look.Accent);
    Star(b, Surface(230, 10, 1.02f), 230, 10, R * 0.14f, look.Accent);
    Star(b, Surface(95, 20, 1.02f), 95, 20, R * 0.12f, look.Accent);
}

void Gold(eng::MeshBuilder& b, const SkinLook& look) {
    // Set slightly below the top of the body so that the crown's band sinks into the curve.
    const float top = 2 * H - R * 0.05f;
    b.Cylinder(R * 0.34f, R * 0.16f, look.Accent, PoseAt({0, top + R * 0.08f, 0}), 10);
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 5.0f;
        // Sine for x and cosine for z make angle 0 the front, as in Surface, so the first point of
        // the crown stands above the face.
        const glm::vec3 p(R * 0.3f * std::sin(a), top + R * 0.28f, R * 0.3f * std::cos(a));
        b.Cone(R * 0.09f, R * 0.24f, look.Accent, PoseAt(p), 5);
        b.Sphere(R * 0.045f, Color(1.0f, 0.95f, 0.6f, 1), PoseAt(p + glm::vec3(0, R * 0.14f, 0)), 5, 3);
    }
    b.Sphere(R * 0.07f, Color(0.9f, 0.15f, 0.2f, 1), PoseAt({0, top + R * 0.09f, R * 0.34f}), 6, 4);
    Dots(b, Color(1.0f, 0.95f, 0.7f, 1), 0.05f, 2, 5, 0.4f);
}

// Rainbow arches over the back, from one side to the other.
void Rainbow(eng::MeshBuilder& b, const SkinLook& look) {
    const Color bands[] = {{0.95f, 0.25f, 0.3f, 1}, {1.0f, 0.6f, 0.2f, 1}, {1.0f, 0.9f, 0.3f, 1},
                           {0.4f, 0.85f, 0.4f, 1}, look.Accent, {0.55f, 0.4f, 0.9f, 1}};
    const int count = static_cast<int>(std::size(bands));
    for (int i = 0; i < count; ++i) {
        // The six bands lie 14 degrees apart, from pitch -20 up to 50.
        const float pitch = -20.0f + 14.0f * static_cast<float>(i);
        constexpr int kSteps = 10;
        for (int s = 0; s < kSteps; ++s) {
            // Ten steps of 21 degrees run from yaw 75 round the back to 285, so the arches stop 20
            // degrees short of the face on both sides.
            const float y0 = 75.0f + 210.0f * static_cast<float>(s) / kSteps;
            const float y1 = 75.0f + 210.0f * static_cast<float>(s + 1) / kSteps;
            Bar(b, Surface(y0, pitch, 1.0f), Surface(y1, pitch, 1.0f), R * 0.13f, bands[i]);
        }
    }
}

// A wavy hem round the foot and a curling tail behind.
void Ghost(eng::MeshBuilder& b, const SkinLook& look) {
    for (int i = 0; i < 10; ++i) {
        const float yaw = 36.0f * static_cast<float>(i);
        // Pitch -45 is below the face's lower limit of -35, so the hem can close all the way
        // round. The turn by 180 points the cones down.
        const glm::vec3 at = Surface(yaw, -45.0f, 0.98f);
        b.Cone(R * 0.2f, R * 0.3f, look.Body, PoseAt(at - glm::vec3(0, R * 0.05f, 0), {180, yaw, 0}), 6);
    }
    glm::vec3 at(0, H * 0.8f, -R * 0.9f);
    float size = 0.38f;
    for (int i = 0; i < 5; ++i) {
        b.Sphere(R * size, Mix(look.Body, look.Accent, 0.15f + 0.12f * static_cast<float>(i)), PoseAt(at), 8, 6);
        // The sideways step changes sign each time, so x goes 0, 0.2 R, 0, 0.2 R, 0 while the tail
        // rises and moves back. The size falls from 0.38 to about 0.16.
        at += glm::vec3((i % 2 ? -1.0f : 1.0f) * R * 0.2f, R * 0.16f, -R * 0.3f);
        size *= 0.8f;
    }
    Dots(b, look.Accent, 0.05f, 2, 4, 0.5f);
}

using Feature = void (*)(eng::MeshBuilder&, const SkinLook&);

// What a skin adds to the plain body. Either function may be null, and the two are kept apart
// because lit and unlit parts need different materials and so different meshes.
struct SkinFeature {
    std::string_view ImageName;
    Feature Lit;    // on the skin itself
    Feature Glow;   // unlit, on its child "Glow"
};

constexpr SkinFeature kSkinFeatures[] = {
    {"Skin_01", Jelly, nullptr},      {"Skin_02", Strawberry, nullptr}, {"Skin_03", Mint, nullptr},        {"Skin_04", Blueberry, nullptr},
    {"Skin_05", Lava, LavaGlow},      {"Skin_06", nullptr, StarryGlow},  {"Skin_07", Gold, nullptr},
    {"Skin_08", Rainbow, nullptr},    {"Skin_09", Ghost, nullptr},
};

const SkinFeature* FeatureOf(std::string_view imageName) {
    for (const SkinFeature& f : kSkinFeatures) {
        if (f.ImageName == imageName) return &f;
    }
    return nullptr;  // a skin the art does not know: the bare body in its colours
}

void BuildSkin(eng::GameObject* skin, const std::string& name) {
    // FindLook falls back to its first row and FeatureOf to null, so an unknown name gives a bare
    // body in the colours of Skin_01.
    const SkinLook& look = FindLook(kSkinLooks, name);
    const SkinFeature* feature = FeatureOf(name);
    eng::MeshBuilder b;
    Body(b, look.Body);
    if (feature && feature->Lit) feature->Lit(b, look);
    DrawMesh(skin, b.Build("Slime/" + name));
    if (feature && feature->Glow) {
        eng::MeshBuilder glow;
        feature->Glow(glow, look);
        // As a child of the skin, the glow is shown and hidden with it.
        DrawMesh(Child("Glow", skin), glow.Build("Slime/" + name + "/Glow"), eng::Material::Kind::Unlit);
    }
}

// Wings: each side is built outward along +x in its own frame (thin in z) and stands on the
// upper back; the left side is the right one turned about y.
using WingSide = void (*)(eng::MeshBuilder&, const glm::mat4&, const SkinLook&);

void Feathers(eng::MeshBuilder& b, const glm::mat4& side, const SkinLook& look, int count, float length, float fan) {
    for (int i = 0; i < count; ++i) {
        // Runs from 0 for the top feather to 1 for the lowest; a single feather takes 0, which
        // avoids dividing by zero.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        // Four feathers with a fan of 70 point at 70, about 47, about 23 and 0 degrees, and the
        // lowest is 0.65 of the full length.
        const float angle = 70.0f - fan * t;  // from up-and-out to out-and-down
        const float l = length * (1.0f - 0.35f * t);
        const float a = glm::radians(angle);
        // The centre lies half a length out, so the inner end of the feather meets the wing's root
        // at the origin.
        const glm::vec3 centre(0.5f * l * std::cos(a), 0.5f * l * std::sin(a), 0);
        const Color c = i % 2 ? look.Body : Mix(look.Body, look.Accent, 0.15f);
        b.Sphere(0.5f * l, c, side * PoseAt(centre, {0, 0, angle}, {1.0f, 0.24f, 0.12f}), 10, 6);
        // The coloured tip is centred at 0.925 of the length and reaches slightly beyond the
        // feather's end.
        b.Sphere(0.16f * l, look.Accent, side * PoseAt(centre * 1.85f, {0, 0, angle}, {1.0f, 0.5f, 0.3f}), 6, 4);
    }
}

void SmallFeathered(eng::MeshBuilder& b, const glm::mat4& side, const SkinLook& look) { Feathers(b, side, look, 4, R * 0.85f, 70.0f); }

void Butterfly(eng::MeshBuilder& b, const glm::mat4& side, const SkinLook& look) {
    b.Sphere(R * 0.55f, look.Body, side * PoseAt({R * 0.45f, R * 0.4f, 0}, {0, 0, 25}, {1.0f, 0.8f, 0.06f}), 12, 8);
    b.Sphere(R * 0.38f, Mix(look.Body, look.Accent, 0.15f), side * PoseAt({R * 0.35f, -R * 0.22f, 0}, {0, 0, -30}, {1.0f, 0.7f, 0.06f}), 12, 8);
    // The wing is only about 0.03 R thick to each side, so the spots are drawn on both faces and
    // stand out from each.
    for (float face : {-1.0f, 1.0f}) {
        const float z = face * R * 0.03f;
        b.Sphere(R * 0.16f, look.Accent, side * PoseAt({R * 0.6f, R * 0.5f, z}, {}, {1, 1, 0.2f}), 8, 5);
        b.Sphere(R * 0.1f, kSlimeWhite, side * PoseAt({R * 0.32f, R * 0.25f, z}, {}, {1, 1, 0.2f}), 6, 4);
        b.Sphere(R * 0.1f, look.Accent, side * PoseAt({R * 0.42f, -R * 0.28f, z}, {}, {1, 1, 0.2f}), 6, 4);
    }
}

void Angel(eng::MeshBuilder& b, const glm::mat4& side, const SkinLook& look) { Feathers(b, side, look, 5, R * 1.3f, 95.0f); }

// A flat two-sided fan in the x-y plane from its first point through the others in turn.
void Panel(eng::MeshBuilder& b, std::initializer_list<glm::vec2> points, const Color& color) {
    plat::MeshData d;
    for (const glm::vec2& p : points) d.vertices.push_back({glm::vec3(p, 0.0f), {0, 0, 1}, {0, 0}, eng::ToRgba8(color)});
    const auto n = static_cast<std::uint32_t>(d.vertices.size());
    // Four points give the triangles 0 1 2 and 0 2 3; fewer than three give none. The first point
    // has to see the whole outline, or triangles would cover its notches.
    for (std::uint32_t i = 1; i + 1 < n; ++i) {
        // Each triangle is added in both windings so that it can be seen from either side. Both
        // share the same +z normal.
        for (std::uint32_t k : {0u, i, i + 1, 0u, i + 1, i}) d.indices.push_back(k);
    }
    b.Append(d);
}

// Skin stretched between bony fingers, scalloped between their tips, with a claw at the wrist;
// bat and dragon share the build.
void Membrane(eng::MeshBuilder& b, const Color& skin, const Color& bone, float span) {
    const glm::vec2 wrist(span * 0.4f, span * 0.55f);
    const glm::vec2 tips[] = {{span * 1.0f, span * 0.45f}, {span * 0.95f, span * 0.05f}, {span * 0.7f, -span * 0.25f},
                              {span * 0.3f, -span * 0.3f}};
    // Pulls the middle between two tips a quarter of the way to the wrist. For span 1, the tips
    // (1, 0.45) and (0.95, 0.05) give about (0.83, 0.33).
    auto scallop = [&](glm::vec2 a, glm::vec2 c) { return glm::mix(0.5f * (a + c), wrist, 0.25f); };
    // The outline starts at the wrist because all the fingers spread from there, which lets the
    // fan follow the scallops.
    Panel(b, {wrist, tips[0], scallop(tips[0], tips[1]), tips[1], scallop(tips[1], tips[2]), tips[2], scallop(tips[2], tips[3]),
              tips[3], {0.0f, -span * 0.1f}, {0.0f, 0.0f}},
          skin);
    Bar(b, glm::vec3(0.0f), glm::vec3(wrist, 0.0f), R * 0.08f, bone);  // the arm
    b.Cone(R * 0.07f, R * 0.22f, bone, PoseAt(glm::vec3(wrist, 0.0f) + glm::vec3(0, R * 0.1f, 0), {0, 0, -20}), 5);
    for (const glm::vec2& tip : tips) Bar(b, glm::vec3(wrist, 0.0f), glm::vec3(tip, 0.0f), R * 0.045f, bone);
}

void Demon(eng::MeshBuilder& b, const glm::mat4& side, const SkinLook& look) {
    // Built in the side's own frame, then carried onto the back.
    eng::MeshBuilder part;
    Membrane(part, look.Body, look.Accent, R * 1.4f);
    // Membrane draws without a placement matrix, so the side's frame is applied while its mesh is
    // copied over.
    b.Append(part.TakeData(), Color(1), side);
}

void Phoenix(eng::MeshBuilder& b, const glm::mat4& side, const SkinLook& look) {
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i) / 5.0f;
        // Six feathers go from 80 degrees down to -10 in steps of 18, the lengths falling from 1.4
        // R to 0.9 R.
        const float angle = 80.0f - 90.0f * t;
        const float l = R * (1.4f - 0.5f * t);
        const float a = glm::radians(angle);
        const glm::vec3 base(R * 0.1f * t, 0, 0);
        const glm::vec3 centre = base + glm::vec3(0.5f * l * std::cos(a), 0.5f * l * std::sin(a), 0);
        // The angle is measured from +x but a cone points along +y, hence the 90 degrees taken
        // off.
        b.Cone(R * 0.16f, l, i % 2 ? look.Body : look.Accent, side * PoseAt(centre, {0, 0, angle - 90.0f}, {1.0f, 1.0f, 0.35f}), 6);
    }
    b.Sphere(R * 0.22f, look.Accent, side * PoseAt({R * 0.1f, R * 0.1f, 0}, {}, {1, 1, 0.5f}), 8, 5);
}

void Dragon(eng::MeshBuilder& b, const glm::mat4& side, const SkinLook& look) {
    eng::MeshBuilder part;
    Membrane(part, look.Body, look.Accent, R * 1.8f);
    // Scales along the arm.
    for (int i = 1; i <= 3; ++i) {
        const float t = static_cast<float>(i) / 4.0f;
        part.Cone(R * 0.06f, R * 0.14f, look.Accent, PoseAt({R * 0.81f * t, R * 0.81f * t + R * 0.06f, 0}, {0, 0, -45}), 4);
    }
    b.Append(part.TakeData(), Color(1), side);
}

// How a wing is built and worn. Lift multiplies H, which is half the body's height, so 1.4 puts
// the root at 0.7 of the way up.
struct WingDesign {
    std::string_view ImageName;
    WingSide Build;
    float Lift;  // how far up the back the root sits, in body heights
    bool Halo;   // a ring of gold over the head
};

constexpr WingDesign kWingDesigns[] = {
    {"Wing_01", SmallFeathered, 1.4f, false}, {"Wing_02", Butterfly, 1.4f, false}, {"Wing_03", Angel, 1.35f, true},
    {"Wing_04", Demon, 1.3f, false},           {"Wing_05", Phoenix, 1.35f, false},  {"Wing_06", Dragon, 1.3f, false},
};

std::shared_ptr<eng::Mesh> WingMesh(const std::string& name) {
    // Starts from the first design so that an unknown name still gets wings; FindLook falls back
    // to the first colours in the same way.
    const WingDesign* design = &kWingDesigns[0];
    for (const WingDesign& d : kWingDesigns) {
        if (d.ImageName == name) design = &d;
    }
    const SkinLook& look = FindLook(kWingLooks, name);
    eng::MeshBuilder b;
    // The left side uses 155 degrees, which is 180 - 25, so it sweeps back as far as the right. A
    // turn keeps the triangles' winding, which mirroring with a negative scale would reverse.
    for (float side : {1.0f, -1.0f}) {
        // Right side out along +x, swept back 25 degrees; the left is it turned half round.
        const glm::mat4 frame = PoseAt({side * R * 0.5f, H * design->Lift, -R * 0.7f}, {0, side > 0 ? 25.0f : 155.0f, 0});
        design->Build(b, frame, look);
    }
    if (design->Halo) {
        // Fourteen beads stand in for a ring, 0.35 R above the top of the head; they belong to the
        // wing's mesh and so come and go with it.
        for (int i = 0; i < 14; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / 14.0f;
            b.Sphere(R * 0.06f, Color(1.0f, 0.9f, 0.4f, 1), PoseAt({R * 0.32f * std::sin(a), 2 * H + R * 0.35f, R * 0.32f * std::cos(a)}), 6, 4);
        }
    }
    return b.Build("Slime/" + name);
}

// Gives an effect common settings: one burst of count particles at time 0, not played on waking.
// Callers overwrite what differs afterwards, so the values here are defaults.
eng::ParticleSystem* SkinEffect(eng::GameObject* go, const Color& color, int count) {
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

// The names of a table's ImageName column, each once.
template <class Row>
std::vector<std::string> ImageNames(const std::vector<Row>& rows) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const Row& row : rows) {
        // The set only detects repeats and the vector keeps the order of the table: a, b, a gives
        // a, b. Rows without a name are skipped.
        if (!row.ImageName.empty() && seen.insert(row.ImageName).second) out.push_back(row.ImageName);
    }
    return out;
}

std::shared_ptr<const eng::AnimatorController> SlimeController() {
    // A bite: squash flat and wide, spring up a little taller, settle.
    auto eat = std::make_shared<eng::AnimationClip>("Eat", 0.2f, true);
    eat->AddScaleKey("", 0.0f, {1, 1, 1})
        .AddScaleKey("", 0.35f, {1.22f, 0.72f, 1.22f})
        .AddScaleKey("", 0.7f, {0.94f, 1.1f, 0.94f})
        .AddScaleKey("", 1.0f, {1, 1, 1});
    eng::AnimatorControllerBuilder b("Slime");
    b.AddInt("State").AddBool("IsEat");
    b.AddState("Idle");
    b.AddState("Eat", eat);
    // The bite blends in within 0.03 and out more slowly within 0.08. Idle has no clip of its own.
    b.AddTransition("Idle", "Eat").If("IsEat").Duration(0.03f);
    b.AddTransition("Eat", "Idle").IfNot("IsEat").Duration(0.08f);
    return b.Build();
}

void BuildSlimeModel(eng::GameObject* root) {
    eng::GameObject* model = Child("Model", root);
    model->AddComponent<eng::Animator>()->set_runtimeAnimatorController(SlimeController());
    // Children carry the names from the data table, the same ones BuildEffects uses for its
    // groups, so one name leads to a skin and to its effects.
    for (const std::string& name : ImageNames(DataContral::ExcleData().m_SkinData)) {
        eng::GameObject* skin = Child(name, model);
        BuildSkin(skin, name);
        skin->SetActive(false);
    }
    Child("Bone", model);
    // Wings hang under a node of their own beside the skins, so any wing can be worn with any
    // skin.
    eng::GameObject* wings = Child("Slm_Wings", model);
    Child("Wing_Bone", wings);
    for (const std::string& name : ImageNames(DataContral::ExcleData().m_WingData)) {
        eng::GameObject* wing = Child(name, wings);
        DrawMesh(wing, WingMesh(name));
        wing->SetActive(false);
    }
}

// Each skin's effects in its colours: drool when it bites, a splash of jelly when it dies and
// small prints where it goes.
void BuildEffects(eng::GameObject* root) {
    eng::GameObject* effects = Child("Effects", root);
    for (const std::string& name : ImageNames(DataContral::ExcleData().m_SkinData)) {
        const SkinLook& look = FindLook(kSkinLooks, name);
        eng::GameObject* group = Child(name, effects);
        // Starts in front of the mouth, at z = R, in the body colour lightened by 0.6 towards
        // white.
        eng::ParticleSystem* saliva = SkinEffect(Child("Saliva", group, {0, H * 0.8f, R}), Color(glm::vec3(Mix(look.Body, kSlimeWhite, 0.6f)), 0.9f), 8);
        saliva->gravityModifier = 0.6f;
        saliva->shape = eng::ParticleSystem::Shape::Cone;
        saliva->shapeAngle = 35.0f;
        eng::ParticleSystem* death = SkinEffect(Child("Death", group, {0, H, 0}), look.Body, 28);
        death->gravityModifier = 1.0f;
        // Replaces the defaults from SkinEffect with larger and much faster drops, so the splash
        // spreads wider than the other effects.
        death->startSize = {R * 0.25f, R * 0.55f};
        death->startSpeed = {R * 6, R * 14};
        death->endColor = Color(1, 1, 1, 0.2f);
        eng::ParticleSystem* prints = SkinEffect(Child("Footprint", group), Color(glm::vec3(Shade(look.Body, 0.7f)), 0.6f), 2);
        prints->shape = eng::ParticleSystem::Shape::Point;
        // Without speed, and emitted from a point, the prints stay where they appear while they
        // shrink to 0.6 of their size.
        prints->startSpeed = {0.0f, 0.0f};
        prints->startLifetime = {0.8f, 1.2f};
        prints->startSize = {R * 0.5f, R * 0.7f};
        prints->endSizeMultiplier = 0.6f;
    }
}

void Build(eng::GameObject& root) {
    root.set_name("MainPlayer");
    auto* body = root.AddComponent<eng::Rigidbody>();
    // Keeps collisions from tipping the slime over; its heading is set directly on the transform
    // by PlayerMoveContral.
    body->set_constraints(eng::RigidbodyConstraints::FreezeRotation);
    auto* shape = root.AddComponent<eng::SphereCollider>();
    shape->set_radius(R);
    // Raised by its radius, the sphere touches y = 0, so the object's origin is at the slime's
    // foot.
    shape->set_center({0, R, 0});

    BuildSlimeModel(&root);
    BuildEffects(&root);

    // The trigger sits on a child, apart from the solid sphere on the root, so entering the eating
    // range can be told from touching the body.
    eng::GameObject* range = Child("EatRange", &root);
    auto* trigger = range->AddComponent<eng::SphereCollider>();
    trigger->set_radius(SlimeTemplate::EatRangeRadius);
    trigger->set_center({0, R, 0});
    trigger->set_isTrigger(true);
    range->AddComponent<ChildTriggerEvent>();

    Child("EatPoint", &root, {0, H, R * 0.9f});
    Child("MouthPoint", &root, {0, H, R * 1.1f});
    SkinEffect(Child("LevelUpEffect", &root, {0, R, 0}), Color(1.0f, 0.9f, 0.3f, 1.0f), 30);

    // Has to follow the last Child call, since objects added later would miss the layer.
    GameExtension::ForEachDescendant(&root, [](eng::GameObject* go) { go->set_layer(GameLayers::Player); });
    // The body goes last so that its parts exist when it wakes.
    root.AddComponent<MainPlayer>();
    // Comes after MainPlayer because its Awake fetches that component from the same object.
    root.AddComponent<PlayerMoveContral>();
}

}  // namespace

void SlimeTemplate::Register(eng::Resources& resources) { resources.RegisterTemplate(std::string(Path), Build); }
