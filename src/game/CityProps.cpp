/*
 * Builds a truck, a shop, a house and an office tower, and passes each to Add under its name. Each
 * recipe draws simple solids into the builder it is given, placed by their centres, with the
 * ground at y = 0. Windows, doors and stripes are laid over solid bodies, not cut into them, so
 * they show only where they stand slightly proud of the face behind.
 */
#include "game/CityProps.h"

#include "engine/MeshBuilder.h"

#include <cmath>

// Drawn in metres; fronts towards +z.
void CityProps::Register(eng::Resources& r) {
    using eng::Color;
    using eng::MeshBuilder;
    using glm::vec3;
    // The recipes capture these by value, so each holds its own copies and none refers to
    // Register's locals after it returns.
    const Color white = Rgb(0xf4f4f0), glass = Rgb(0x8ac4e8), darkGlass = Rgb(0x34506e), tyre = Rgb(0x202024), hub = Rgb(0xc0c4c8),
                door = Rgb(0x7a4a2a);

    Add(r, "truck", Unit([=](MeshBuilder& b) {
            const Color cab = Rgb(0x2a70d0), box = Rgb(0xe8e8e4), trim = Rgb(0x2a2a2e);
            b.Box({2.5f, 2.2f, 2.2f}, cab, At({0, 1.6f, 2.9f}));
            b.Box({2.5f, 0.7f, 1.0f}, cab, At({0, 0.95f, 3.5f}));
            b.Box({2.3f, 0.9f, 0.05f}, glass, At({0, 2.1f, 4.0f}));
            for (float s : {-1.0f, 1.0f}) b.Box({0.05f, 0.7f, 0.9f}, glass, At({s * 1.25f, 2.15f, 3.2f}));
            b.Box({2.5f, 3.0f, 5.6f}, box, At({0, 2.1f, -1.1f}));
            // At 2.52 wide against the box's 2.5, the stripe shows 1 cm on each flank; being
            // shorter than the box, its ends stay buried.
            b.Box({2.52f, 0.5f, 5.4f}, Rgb(0xe84a3a), At({0, 2.5f, -1.1f}));
            // The chassis bridges the 10 cm gap between the box, ending at z = 1.7, and the cab,
            // starting at 1.8.
            b.Box({2.6f, 0.3f, 8.0f}, trim, At({0, 0.5f, 0}));
            for (float s : {-1.0f, 1.0f}) {
                b.Box({0.3f, 0.16f, 0.05f}, Rgb(0xfff2a0), At({s * 0.95f, 0.95f, 4.01f}));
                b.Box({0.3f, 0.16f, 0.05f}, Rgb(0xd02020), At({s * 1.05f, 0.8f, -3.91f}));
            }
            b.Box({1.4f, 0.5f, 0.04f}, Rgb(0x8a8e94), At({0, 0.9f, 4.01f}));
            for (float z : {-3.0f, -1.9f, 2.9f})
                for (float s : {-1.0f, 1.0f}) Wheel(b, {s * 1.1f, 0.5f, z}, 0.5f, 0.35f, tyre, hub);
        }));

    Add(r, "shop", Unit([=](MeshBuilder& b) {
            const Color walls = Rgb(0xf0d8b0), awning = Rgb(0xd83a3a), sign = Rgb(0x2a5aa8);
            b.Box({8.0f, 4.0f, 6.0f}, walls, At({0, 2.0f, 0}));
            b.Box({8.2f, 0.3f, 6.2f}, Rgb(0xb89a78), At({0, 4.15f, 0}));
            b.Box({8.0f, 0.5f, 0.1f}, Rgb(0x8a7a68), At({0, 0.25f, 3.02f}));
            for (float x : {-2.6f, 2.6f}) {
                b.Box({2.6f, 2.0f, 0.06f}, glass, At({x, 1.6f, 3.02f}));
                b.Box({2.7f, 0.1f, 0.12f}, white, At({x, 2.62f, 3.04f}));
                for (float k : {-0.6f, 0.0f, 0.6f}) b.Box({0.4f, 0.5f, 0.3f}, k < 0 ? Rgb(0xf0c030) : Rgb(0x50b050), At({x + k, 0.85f, 2.8f}));
            }
            b.Box({1.3f, 2.4f, 0.06f}, door, At({0, 1.2f, 3.02f}));
            b.Box({0.9f, 1.2f, 0.07f}, glass, At({0, 1.6f, 3.03f}));
            b.Box({5.0f, 0.8f, 0.12f}, sign, At({0, 3.4f, 3.05f}));
            b.Box({4.0f, 0.3f, 0.14f}, white, At({0, 3.4f, 3.06f}));
            // Eight 1 m slats centred from -3.5 to 3.5 cover the 8 m front exactly; the tilt
            // lowers their street edge by about 0.25 m.
            for (int i = 0; i < 8; ++i)
                b.Box({1.0f, 0.06f, 1.2f}, i % 2 ? white : awning, Turn({-3.5f + 1.0f * static_cast<float>(i), 2.85f, 3.5f}, 25, {1, 0, 0}));
        }));

    Add(r, "house", Unit([=](MeshBuilder& b) {
            const Color walls = Rgb(0xf4e8d0), roof = Rgb(0xb8402e), frame = white;
            b.Box({9.0f, 4.5f, 7.0f}, walls, At({0, 2.25f, 0}));
            // The roof: a three-sided prism along x, ridge on top.
            b.Cylinder(4.4f, 9.6f, roof, Turn({0, 5.84f, 0}, 90, {0, 0, 1}, {0.7f, 1, 1}), 3);
            // The quarter turn stands the prism's x axis upright, so its 0.7 scale flattens the
            // height: the ridge is at 5.84 + 3.08 = 8.92 and the eaves at 5.84 - 1.54 = 4.3, just
            // below the wall tops. The chimney runs from 7.2, under the roof slope, to 9.2, above
            // the ridge.
            b.Box({0.8f, 2.0f, 0.8f}, Rgb(0x8a4a3a), At({2.5f, 8.2f, -1.0f}));
            b.Box({1.2f, 2.2f, 0.1f}, door, At({0, 1.1f, 3.51f}));
            b.Sphere(0.07f, Rgb(0xe0c040), At({0.4f, 1.1f, 3.6f}), 6, 4);
            for (float x : {-3.0f, 3.0f})
                for (float y : {1.5f, 3.3f}) {
                    b.Box({1.3f, 1.1f, 0.08f}, frame, At({x, y, 3.5f}));
                    // Frame, glass and bar end at z = 3.54, 3.56 and 3.58; these 2 cm steps keep
                    // their faces from coinciding and flickering.
                    b.Box({1.1f, 0.9f, 0.1f}, glass, At({x, y, 3.51f}));
                    b.Box({0.08f, 0.9f, 0.12f}, frame, At({x, y, 3.52f}));
                }
            b.Box({1.3f, 1.1f, 0.08f}, frame, At({0, 3.3f, 3.5f}));
            b.Box({1.1f, 0.9f, 0.1f}, glass, At({0, 3.3f, 3.51f}));
            b.Box({1.8f, 0.2f, 0.8f}, Rgb(0xa8a8a8), At({0, 0.1f, 3.9f}));
            for (float s : {-1.0f, 1.0f})
                for (float z : {-1.6f, 1.6f}) {
                    b.Box({0.08f, 1.1f, 1.3f}, frame, At({s * 4.5f, 2.2f, z}));
                    b.Box({0.1f, 0.9f, 1.1f}, glass, At({s * 4.5f, 2.2f, z}));
                }
        }));

    Add(r, "tower", Unit([=](MeshBuilder& b) {
            // An office tower, 25 m tall: window bands on every side, a plant room and a mast on top.
            const Color concrete = Rgb(0xb8c0c8), top = Rgb(0x8a949e);
            b.Box({9.0f, 21.0f, 9.0f}, concrete, At({0, 10.5f, 0}));
            b.Box({9.4f, 1.5f, 9.4f}, top, At({0, 0.75f, 0}));
            b.Box({9.3f, 0.4f, 9.3f}, top, At({0, 21.2f, 0}));
            b.Box({4.0f, 1.6f, 4.0f}, top, At({0, 22.2f, 0}));
            b.Cylinder(0.08f, 1.8f, Rgb(0x505860), At({1.2f, 23.9f, 1.2f}), 5);
            // The stack adds up to 25 m: the mast stands on the plant room at 23.0, and this ball
            // tops out at 24.85 + 0.15.
            b.Sphere(0.15f, Rgb(0xe83030), At({1.2f, 24.85f, 1.2f}), 6, 4);
            for (int floor = 0; floor < 7; ++floor) {
                const float y = 3.0f + 2.5f * static_cast<float>(floor);
                // Two crossed boxes make one band on all four sides: each is 3 cm proud on two
                // faces and 0.4 m short of the corners, which stay concrete.
                b.Box({8.2f, 1.4f, 9.06f}, floor % 2 ? darkGlass : glass, At({0, y, 0}));
                b.Box({9.06f, 1.4f, 8.2f}, floor % 2 ? darkGlass : glass, At({0, y, 0}));
            }
            // These piers reach 2 cm beyond the glass to divide it, and span 2.0 to 19.5, past the
            // bands' 2.3 to 18.7.
            for (float x : {-2.0f, 0.0f, 2.0f}) b.Box({0.3f, 17.5f, 9.1f}, concrete, At({x, 10.75f, 0}));
            for (float z : {-2.0f, 0.0f, 2.0f}) b.Box({9.1f, 17.5f, 0.3f}, concrete, At({0, 10.75f, z}));
            // The door must clear the plinth, whose front is at z = 4.7, not the wall at 4.5.
            b.Box({3.0f, 2.4f, 0.1f}, darkGlass, At({0, 1.2f, 4.72f}));
            b.Box({3.6f, 0.2f, 1.0f}, top, At({0, 2.5f, 5.0f}));
        }));
}
