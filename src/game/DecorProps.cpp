#include "game/DecorProps.h"

#include "engine/GameObject.h"
#include "engine/MeshBuilder.h"
#include "engine/ParticleSystem.h"

#include <utility>

namespace {

// A slab a unit across and deep whose top is y = 0, with its pattern laid on the top.
Props::Shape Slab(eng::Color base, Props::Shape pattern = {}) {
    return [base, pattern = std::move(pattern)](eng::MeshBuilder& b) {
        b.Box(glm::vec3(1), base, Props::At({0, -0.5f, 0}));
        if (pattern) pattern(b);
    };
}

// A mark on a slab's top, lifted a hair so it does not flicker with it.
void Mark(eng::MeshBuilder& b, glm::vec2 centre, glm::vec2 size, eng::Color c) {
    b.Box({size.x, 0.001f, size.y}, c, Props::At({centre.x, 0.0005f, centre.y}));
}

// A looping effect over the volume above the object, a unit across, for the map to stretch.
eng::Resources::Builder Effect(std::function<void(eng::ParticleSystem&)> tune) {
    return [tune = std::move(tune)](eng::GameObject& root) {
        auto* fx = root.AddComponent<eng::ParticleSystem>();
        fx->loop = true;
        fx->playOnAwake = true;
        fx->duration = 5.0f;
        fx->bursts.clear();
        fx->shape = eng::ParticleSystem::Shape::Hemisphere;
        fx->shapeRadius = 0.5f;
        tune(*fx);
    };
}

}  // namespace

void DecorProps::Register(eng::Resources& r) {
    using eng::Color;
    using eng::MeshBuilder;
    using glm::vec3;

    Add(r, "ground", Decor(Slab(Rgb(0x8cbf72))));
    Add(r, "ground_tiles", Decor(Slab(Rgb(0xf2f0ea), [](MeshBuilder& b) {
            const int n = 8;
            for (int i = 0; i < n; ++i)
                for (int j = i % 2; j < n; j += 2)
                    Mark(b, {(static_cast<float>(i) + 0.5f) / n - 0.5f, (static_cast<float>(j) + 0.5f) / n - 0.5f}, glm::vec2(1.0f / n), Rgb(0x9cc4d8));
        })));
    Add(r, "ground_carpet", Decor(Slab(Rgb(0xc9a6d8), [](MeshBuilder& b) {
            for (float s : {-1.0f, 1.0f}) {
                Mark(b, {0, s * 0.46f}, {0.96f, 0.03f}, Rgb(0xa07ab8));
                Mark(b, {s * 0.46f, 0}, {0.03f, 0.96f}, Rgb(0xa07ab8));
            }
        })));
    Add(r, "ground_grass", Decor(Slab(Rgb(0x5a9e44), [](MeshBuilder& b) {
            const glm::vec2 patches[] = {{-0.3f, -0.2f}, {0.25f, 0.3f}, {0.1f, -0.35f}, {-0.35f, 0.3f}, {0.38f, -0.05f}, {-0.05f, 0.05f}};
            for (int i = 0; i < 6; ++i) Mark(b, patches[i], glm::vec2(i % 2 ? 0.12f : 0.18f, i % 2 ? 0.16f : 0.1f), Rgb(0x4c8a3a));
        })));
    Add(r, "ground_asphalt", Decor(Slab(Rgb(0x55585e), [](MeshBuilder& b) {
            for (float z : {-0.3f, 0.1f, 0.35f}) Mark(b, {z * 0.5f, z}, {0.08f, 0.02f}, Rgb(0x4a4d52));
        })));
    Add(r, "ground_plaza", Decor(Slab(Rgb(0xb4aa98), [](MeshBuilder& b) {
            for (int i = 1; i < 4; ++i) {
                const float t = static_cast<float>(i) / 4 - 0.5f;
                Mark(b, {t, 0}, {0.01f, 1.0f}, Rgb(0x978c7a));
                Mark(b, {0, t}, {1.0f, 0.01f}, Rgb(0x978c7a));
            }
        })));

    // The plain wall is a unit cube from y = 0. The themed walls show only their inner face (-z) and
    // their top: a camera that backs out past a wall behind the slime looks through it, not at it.
    // Rotate them so that -z faces the middle of the map; their bounds still fill the cube, so the
    // default box collider is the whole wall.
    Add(r, "wall", Decor([](MeshBuilder& b) { b.Box(vec3(1), Rgb(0xe6d9c7), At({0, 0.5f, 0})); }));
    const auto wall = [](Color face, Color top, std::function<void(MeshBuilder&)> bands) {
        return Decor([face, top, bands = std::move(bands)](MeshBuilder& b) {
            b.Quad({1, 1}, face, At({0, 0.5f, -0.5f}));
            b.Quad({1, 1}, top, Turn({0, 1, 0}, 90, {1, 0, 0}));
            bands(b);
        });
    };
    const auto band = [](MeshBuilder& b, float from, float to, Color c) { b.Quad({1, to - from}, c, At({0, (from + to) * 0.5f, -0.501f})); };
    Add(r, "wall_kitchen", wall(Rgb(0xf4ead2), Rgb(0xf8f8f8), [band](MeshBuilder& b) {
            band(b, 0.0f, 0.3f, Rgb(0x9cc4d8));
            band(b, 0.3f, 0.32f, Rgb(0xf8f8f8));
        }));
    Add(r, "wall_bedroom", wall(Rgb(0xb8d4ee), Rgb(0xf8f4ec), [band](MeshBuilder& b) {
            band(b, 0.0f, 0.06f, Rgb(0xf8f4ec));
            band(b, 0.45f, 0.47f, Rgb(0xf8f4ec));
            band(b, 0.96f, 1.0f, Rgb(0xf8f4ec));
        }));
    Add(r, "hedge", wall(Rgb(0x3e8a3a), Rgb(0x58a84a), [band](MeshBuilder& b) { band(b, 0.0f, 0.1f, Rgb(0x2e6a2c)); }));
    Add(r, "wall_brick", wall(Rgb(0xa8543a), Rgb(0xc8c0b4), [band](MeshBuilder& b) {
            for (int i = 1; i < 10; ++i) band(b, 0.1f * static_cast<float>(i) - 0.006f, 0.1f * static_cast<float>(i) + 0.006f, Rgb(0xd8c8b0));
        }));

    Add(r, "rug", Decor([](MeshBuilder& b) {
            b.Box({1.0f, 0.01f, 1.0f}, Rgb(0xc0504a), At({0, 0.005f, 0}));
            b.Box({0.8f, 0.011f, 0.8f}, Rgb(0xf0d8a0), At({0, 0.0055f, 0}));
            b.Box({0.6f, 0.012f, 0.6f}, Rgb(0x3a6aa8), At({0, 0.006f, 0}));
            b.Box({0.2f, 0.013f, 0.2f}, Rgb(0xf0d8a0), Turn({0, 0.0065f, 0}, 45, {0, 1, 0}));
        }));
    Add(r, "roadline", Decor([](MeshBuilder& b) { b.Box({1.0f, 0.01f, 1.0f}, Rgb(0xf4f4f0), At({0, 0.005f, 0})); }));
    Add(r, "tabletop", Decor([](MeshBuilder& b) {
            b.Box({1.0f, 0.06f, 1.0f}, Rgb(0xa8744a), At({0, 0.03f, 0}));
            b.Box({0.96f, 0.061f, 0.96f}, Rgb(0xb8845a), At({0, 0.03f, 0}));
        }));
    Add(r, "tableleg", Decor([](MeshBuilder& b) {
            b.Box({0.06f, 1.0f, 0.06f}, Rgb(0x6b4428), At({0, 0.5f, 0}));
            b.Box({0.062f, 0.04f, 0.062f}, Rgb(0x4a2e1a), At({0, 0.02f, 0}));
        }));

    // Leaves drift down through the volume; sparkles rise and wink out.
    Add(r, "fx_leaves", Effect([](eng::ParticleSystem& fx) {
            fx.rateOverTime = 3.0f;
            fx.maxParticles = 40;
            fx.startLifetime = {3.0f, 5.0f};
            fx.startSpeed = {0.05f, 0.2f};
            fx.startSize = {0.08f, 0.14f};
            fx.gravityModifier = 0.01f;
            fx.startColor = Rgb(0xe89a30);
            fx.endColor = Color(0.6f, 1.0f, 0.4f, 0.0f);
            fx.endSizeMultiplier = 0.8f;
        }));
    Add(r, "fx_sparkles", Effect([](eng::ParticleSystem& fx) {
            fx.rateOverTime = 6.0f;
            fx.maxParticles = 40;
            fx.startLifetime = {0.8f, 1.8f};
            fx.startSpeed = {0.02f, 0.1f};
            fx.startSize = {0.05f, 0.09f};
            fx.gravityModifier = -0.005f;
            fx.startColor = Rgb(0xfff6b0);
            fx.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
            fx.endSizeMultiplier = 0.0f;
        }));
}
