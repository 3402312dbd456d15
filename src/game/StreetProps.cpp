/*
 * Registers ten street models, from a traffic cone to a bus, each as a name and a lambda that puts
 * the model together from tinted boxes, cones, cylinders and spheres. Register makes one palette
 * and two small helpers, wheels and lights, which the three vehicles share; the lambdas capture by
 * copy, so they hold no reference to its locals. Height 0 is the ground and positions are part
 * centres, so a part resting on the ground sits at half its height. Details mostly stand a little
 * proud of the surface behind them, because faces in the same plane would flicker.
 */
#include "game/StreetProps.h"

#include "engine/MeshBuilder.h"

#include <cmath>

// Drawn in metres; vehicles run along z, their front towards +z.
void StreetProps::Register(eng::Resources& r) {
    using eng::Color;
    using eng::MeshBuilder;
    using glm::vec3;
    const Color white = Rgb(0xf4f4f0), black = Rgb(0x1e1e22), tyre = Rgb(0x202024), hub = Rgb(0xc0c4c8), glass = Rgb(0x9ad0f0),
                lamp = Rgb(0xfff2a0), rear = Rgb(0xd02020);

    // Body on wheels: lights front and back, bumpers.
    const auto wheels = [=](MeshBuilder& b, float halfWidth, float radius, std::initializer_list<float> axles) {
        // The wheel centre is at height radius, so the tyre just touches the ground. Here
        // halfWidth is the distance of the wheel centre from the middle, not half the body: the
        // car passes 0.82 for a body 1.8 wide.
        for (float z : axles)
            for (float s : {-1.0f, 1.0f}) Wheel(b, {s * halfWidth, radius, z}, radius, radius * 0.55f, tyre, hub);
    };
    // front and back are the z of the lamp centres, so they must follow the body's ends if its
    // length changes. A halfWidth of 0.9 puts the front pair at x = ±0.65 and the rear pair at
    // ±0.68.
    const auto lights = [=](MeshBuilder& b, float halfWidth, float y, float front, float back) {
        for (float s : {-1.0f, 1.0f}) {
            b.Box({0.3f, 0.14f, 0.04f}, lamp, At({s * (halfWidth - 0.25f), y, front}));
            b.Box({0.25f, 0.14f, 0.04f}, rear, At({s * (halfWidth - 0.22f), y, back}));
        }
    };

    Add(r, "trafficcone", Unit([=](MeshBuilder& b) {
            const Color orange = Rgb(0xff6a10);
            b.Box({0.35f, 0.04f, 0.35f}, black, At({0, 0.02f, 0}));
            b.Cone(0.13f, 0.66f, orange, At({0, 0.37f, 0}), kRound, 0.025f);
            // The white bands follow the taper of the orange cone but are slightly wider. At the
            // foot of this one, y = 0.32, the cone's radius is about 0.086 and the band's 0.101; a
            // change to the cone's size or taper needs new band radii.
            b.Cone(0.101f, 0.1f, white, At({0, 0.37f, 0}), kRound, 0.086f);
            b.Cone(0.066f, 0.08f, white, At({0, 0.53f, 0}), kRound, 0.054f);
            b.Cylinder(0.14f, 0.03f, orange, At({0, 0.055f, 0}), kRound);
        }));

    Add(r, "hydrant", Unit([=](MeshBuilder& b) {
            const Color red = Rgb(0xd8282a), cap = Rgb(0xf0c020);
            b.Cylinder(0.15f, 0.06f, red, At({0, 0.03f, 0}), kRound);
            b.Cylinder(0.11f, 0.55f, red, At({0, 0.335f, 0}), kRound);
            b.Cylinder(0.13f, 0.05f, red, At({0, 0.6f, 0}), kRound);
            b.Sphere(0.11f, red, At({0, 0.64f, 0}, {1, 0.8f, 1}), kRound, 6);
            b.Cylinder(0.03f, 0.06f, cap, At({0, 0.75f, 0}), 6);
            for (float s : {-1.0f, 1.0f}) {
                // The quarter turn about z lays the cylinder along x. It spans 0.10 to 0.18 from
                // the axis, so its inner end is sunk in the barrel of radius 0.11 and leaves no
                // gap.
                b.Cylinder(0.045f, 0.08f, red, Turn({s * 0.14f, 0.45f, 0}, 90, {0, 0, 1}), 8);
                b.Cylinder(0.05f, 0.025f, cap, Turn({s * 0.175f, 0.45f, 0}, 90, {0, 0, 1}), 6);
            }
            b.Cylinder(0.06f, 0.06f, red, Turn({0, 0.42f, 0.13f}, 90, {1, 0, 0}), 8);
            b.Cylinder(0.065f, 0.025f, cap, Turn({0, 0.42f, 0.165f}, 90, {1, 0, 0}), 6);
            Row(b, {0, 0.2f, 0}, {0, 0.2f, 0}, 2, {0.23f, 0.02f, 0.23f}, Rgb(0xb81e20));
        }));

    Add(r, "lamppost", Unit([=](MeshBuilder& b) {
            const Color post = Rgb(0x2c3a34);
            b.Cylinder(0.2f, 0.1f, post, At({0, 0.05f, 0}), 8);
            // The parts stack end to end: foot to 0.1, this cone to 0.6, pole to 3.9. Changing one
            // height means moving those above it.
            b.Cone(0.14f, 0.5f, post, At({0, 0.35f, 0}), 8, 0.07f);
            b.Cylinder(0.05f, 3.3f, post, At({0, 2.25f, 0}), 8);
            b.Cylinder(0.08f, 0.06f, post, At({0, 1.2f, 0}), 8);
            b.Cylinder(0.09f, 0.08f, post, At({0, 3.9f, 0}), 8);
            b.Cone(0.1f, 0.4f, lamp, At({0, 4.14f, 0}), 6, 0.16f);
            b.Cone(0.2f, 0.16f, post, At({0, 4.42f, 0}), 6);
            for (int i = 0; i < 6; ++i) {
                // Six upright bars, 60 degrees apart, on a circle of 0.13, the lantern's radius at
                // half its height. The angle is turned into radians for cos and sin: i = 1 gives x
                // = 0.065, z = 0.113.
                const float a = 60.0f * static_cast<float>(i), rad = glm::radians(a);
                b.Box({0.02f, 0.4f, 0.02f}, post, At({std::cos(rad) * 0.13f, 4.14f, std::sin(rad) * 0.13f}));
            }
            b.Sphere(0.04f, post, At({0, 4.53f, 0}), 6, 4);
        }));

    Add(r, "mailbox", Unit([=](MeshBuilder& b) {
            // A blue street box on four short legs, the slot at the front.
            const Color blue = Rgb(0x1e4aa8), leg = Rgb(0x16306a);
            b.Box({0.5f, 0.8f, 0.45f}, blue, At({0, 0.65f, 0}));
            // The rounded top is a cylinder lying along z, centred on the box's upper edge at
            // 1.05. Its radius is half the box's width, so the lower half is hidden in the box and
            // the sides run on smoothly up to 1.3.
            b.Cylinder(0.25f, 0.45f, blue, Turn({0, 1.05f, 0}, 90, {1, 0, 0}), kRound);
            for (float x : {-0.2f, 0.2f})
                for (float z : {-0.18f, 0.18f}) b.Box({0.05f, 0.25f, 0.05f}, leg, At({x, 0.125f, z}));
            b.Box({0.3f, 0.05f, 0.04f}, black, At({0, 1.0f, 0.235f}));
            b.Box({0.34f, 0.08f, 0.04f}, white, At({0, 0.7f, 0.235f}));
            b.Box({0.2f, 0.2f, 0.02f}, Rgb(0xd83030), At({0, 0.52f, 0.235f}));
            b.Box({0.46f, 0.04f, 0.46f}, leg, At({0, 0.27f, 0}));
        }));

    Add(r, "streetbin", Unit([=](MeshBuilder& b) {
            const Color green = Rgb(0x2c7048), band = Rgb(0xd8b030);
            // The last radius is the upper one, so the bin widens from 0.26 to 0.3. That is why
            // the band near the top needs 0.31 and the one near the foot only 0.27.
            b.Cone(0.26f, 0.85f, green, At({0, 0.425f, 0}), 12, 0.3f);
            b.Cylinder(0.31f, 0.06f, band, At({0, 0.8f, 0}), 12);
            b.Sphere(0.3f, green, At({0, 0.88f, 0}, {1, 0.35f, 1}), 12, 5);
            b.Box({0.28f, 0.1f, 0.06f}, black, At({0, 0.86f, 0.27f}));
            b.Cylinder(0.27f, 0.05f, band, At({0, 0.15f, 0}), 12);
            Row(b, {-0.15f, 0.45f, 0.285f}, {0.15f, 0, 0}, 3, {0.04f, 0.5f, 0.03f}, Rgb(0x245c3c));
        }));

    Add(r, "phonebooth", Unit([=](MeshBuilder& b) {
            const Color red = Rgb(0xd8202a), dark = Rgb(0xa81820);
            b.Box({1.0f, 0.1f, 1.0f}, dark, At({0, 0.05f, 0}));
            for (float x : {-0.45f, 0.45f})
                for (float z : {-0.45f, 0.45f}) b.Box({0.1f, 2.3f, 0.1f}, red, At({x, 1.25f, z}));
            for (int i = 0; i < 4; ++i) {
                // One wall is described facing +z and repeated in quarter turns. side must stay on
                // the left of the product: the part is first moved out to z = 0.44 and then swung
                // round the booth's axis.
                const glm::mat4 side = Turn({0, 0, 0}, 90.0f * static_cast<float>(i), {0, 1, 0});
                b.Box({0.82f, 1.7f, 0.04f}, glass, side * At({0, 1.2f, 0.44f}));
                // k = 1 and 2 give bars at 0.92 and 1.49, which divide the glass, 0.35 to 2.05,
                // into three nearly equal panes.
                for (int k = 1; k < 3; ++k) b.Box({0.84f, 0.04f, 0.06f}, red, side * At({0, 0.35f + 0.57f * static_cast<float>(k), 0.44f}));
                b.Box({0.04f, 1.7f, 0.06f}, red, side * At({0, 1.2f, 0.44f}));
                b.Box({0.84f, 0.2f, 0.06f}, Rgb(0x1a1a1a), side * At({0, 2.2f, 0.45f}));
                b.Box({0.5f, 0.08f, 0.07f}, white, side * At({0, 2.2f, 0.45f}));
                b.Box({0.84f, 0.3f, 0.06f}, red, side * At({0, 0.25f, 0.44f}));
            }
            b.Box({1.04f, 0.08f, 1.04f}, red, At({0, 2.43f, 0}));
            // A cylinder lying along z, flattened to a fifth so that it makes a low arch, about
            // 0.1 above the roof slab, instead of a half circle 0.5 high.
            b.Cylinder(0.5f, 1.0f, red, Turn({0, 2.47f, 0}, 90, {1, 0, 0}, {1, 1, 0.2f}), kRound);
            b.Box({0.12f, 0.08f, 0.12f}, lamp, At({0, 2.6f, 0}));
        }));

    Add(r, "kiosk", Unit([=](MeshBuilder& b) {
            // A news kiosk: the counter and goods face +z under a striped awning.
            const Color walls = Rgb(0x3a8a5a), counter = Rgb(0xe8dcc0), roof = Rgb(0x2a6a44);
            b.Box({2.6f, 2.4f, 2.0f}, walls, At({0, 1.2f, -0.2f}));
            b.Box({2.2f, 1.1f, 0.05f}, Rgb(0x2a2a30), At({0, 1.55f, 0.81f}));
            b.Box({2.6f, 0.1f, 0.4f}, counter, At({0, 1.0f, 0.95f}));
            b.Box({2.8f, 0.2f, 2.4f}, roof, At({0, 2.5f, -0.2f}));
            b.Box({2.4f, 0.35f, 0.05f}, Rgb(0xf4d020), At({0, 2.78f, 0.9f}));
            b.Box({1.6f, 0.15f, 0.06f}, Rgb(0xd82a2a), At({0, 2.78f, 0.93f}));
            // Seven strips 0.4 wide at a step of 0.4 meet edge to edge from -1.4 to 1.4, the width
            // of the roof. Even strips are red, so both outer ones match.
            for (int i = 0; i < 7; ++i)
                b.Box({0.4f, 0.04f, 0.8f}, i % 2 ? white : Rgb(0xd83a3a), Turn({-1.2f + 0.4f * static_cast<float>(i), 2.2f, 1.2f}, 25, {1, 0, 0}));
            const Color goods[] = {Rgb(0xf0f0f0), Rgb(0x3a80e0), Rgb(0xe84a4a), Rgb(0xf0c030), Rgb(0x8ad050), Rgb(0xe880c0)};
            for (int i = 0; i < 6; ++i) {
                b.Box({0.3f, 0.35f, 0.03f}, goods[i], Turn({-1.0f + 0.4f * static_cast<float>(i), 1.5f, 0.84f}, 6, {0, 0, 1}));
                // The shift by three gives the item on the counter another colour than the one
                // hanging above it: i = 0 pairs goods[0] with goods[3]. The loop count and the 6
                // in the remainder must match the array's length.
                b.Box({0.3f, 0.06f, 0.25f}, goods[(i + 3) % 6], At({-1.0f + 0.4f * static_cast<float>(i), 1.08f, 0.95f}));
            }
            // The turn about y comes first, so the 0.6 width runs along z and the panel lies
            // against the side wall at x = 1.3.
            b.Box({0.6f, 1.9f, 0.05f}, Rgb(0x6a4a30), At({1.31f, 0.95f, -0.6f}) * Turn({}, 90, {0, 1, 0}));
        }));

    Add(r, "car", Unit([=](MeshBuilder& b) {
            const Color paint = Rgb(0xd83a30), trim = Rgb(0x2a2a2e);
            b.Box({1.8f, 0.6f, 4.4f}, paint, At({0, 0.6f, 0}));
            b.Box({1.6f, 0.55f, 2.2f}, paint, At({0, 1.17f, -0.3f}));
            // One glass box serves both side windows: 0.02 wider than the cabin, it shows 0.01 on
            // each side, and being lower and shorter it leaves a painted frame.
            b.Box({1.62f, 0.4f, 1.9f}, glass, At({0, 1.17f, -0.3f}));
            // The opposite angles here and on the rear pane lean both top edges towards the middle
            // of the cabin.
            b.Box({1.5f, 0.45f, 0.06f}, glass, Turn({0, 1.15f, 0.82f}, -30, {1, 0, 0}));
            b.Box({1.5f, 0.42f, 0.06f}, glass, Turn({0, 1.15f, -1.42f}, 30, {1, 0, 0}));
            b.Box({1.6f, 0.06f, 2.1f}, paint, At({0, 1.45f, -0.3f}));
            b.Box({0.06f, 0.4f, 0.06f}, paint, At({0.8f, 1.17f, -0.3f}));
            b.Box({0.06f, 0.4f, 0.06f}, paint, At({-0.8f, 1.17f, -0.3f}));
            for (float z : {-2.22f, 2.22f}) b.Box({1.84f, 0.18f, 0.1f}, trim, At({0, 0.4f, z}));
            lights(b, 0.9f, 0.72f, 2.21f, -2.21f);
            wheels(b, 0.82f, 0.34f, {-1.4f, 1.4f});
            b.Box({0.5f, 0.12f, 0.04f}, Rgb(0xf0f0f0), At({0, 0.45f, 2.28f}));
        }));

    Add(r, "van", Unit([=](MeshBuilder& b) {
            const Color paint = Rgb(0xf0f0ec), stripe = Rgb(0x2a70d0), trim = Rgb(0x2a2a2e);
            b.Box({2.0f, 1.8f, 3.8f}, paint, At({0, 1.3f, -0.6f}));
            b.Box({2.0f, 1.0f, 1.2f}, paint, At({0, 0.9f, 1.9f}));
            b.Box({2.0f, 0.8f, 0.9f}, paint, Turn({0, 1.55f, 1.35f}, -35, {1, 0, 0}));
            b.Box({1.8f, 0.6f, 0.06f}, glass, Turn({0, 1.75f, 1.64f}, -35, {1, 0, 0}));
            // These panels are centred on the body's side at x = ±1.0, so half of their 0.04
            // thickness stands out.
            for (float s : {-1.0f, 1.0f}) {
                b.Box({0.04f, 0.5f, 0.8f}, glass, At({s * 1.0f, 1.7f, 1.0f}));
                b.Box({0.04f, 0.25f, 3.6f}, stripe, At({s * 1.0f, 1.2f, -0.6f}));
            }
            b.Box({1.6f, 1.2f, 0.04f}, Rgb(0xd8d8d4), At({0, 1.4f, -2.51f}));
            for (float z : {-2.48f, 2.48f}) b.Box({2.04f, 0.2f, 0.1f}, trim, At({0, 0.45f, z}));
            lights(b, 1.0f, 0.95f, 2.5f, -2.5f);
            wheels(b, 0.92f, 0.38f, {-1.7f, 1.7f});
        }));

    Add(r, "bus", Unit([=](MeshBuilder& b) {
            const Color yellow = Rgb(0xf8c418), dark = Rgb(0x24364a), trim = Rgb(0x2a2a2e);
            b.Box({2.5f, 2.6f, 9.0f}, yellow, At({0, 1.6f, 0}));
            b.Box({1.4f, 0.25f, 2.2f}, Rgb(0xd8d8d8), At({0, 3.0f, -2.0f}));
            b.Box({2.3f, 0.05f, 8.6f}, Rgb(0xe8b010), At({0, 2.92f, 0}));
            for (float s : {-1.0f, 1.0f}) {
                // Seven windows at a step of 1.1 have their centres from z = -3.5 to 3.1; each is
                // 0.95 long, leaving 0.15 of yellow between them.
                Row(b, {s * 1.25f, 2.1f, -3.5f}, {0, 0, 1.1f}, 7, {0.04f, 0.8f, 0.95f}, dark);
                b.Box({0.04f, 0.12f, 8.9f}, Rgb(0x1a1a1a), At({s * 1.25f, 1.2f, 0}));
            }
            b.Box({2.2f, 1.2f, 0.04f}, dark, At({0, 2.0f, 4.5f}));
            b.Box({2.0f, 0.5f, 0.04f}, dark, At({0, 2.2f, -4.5f}));
            // This tall panel is outside the mirrored loop because it belongs on the +x side only.
            b.Box({0.04f, 2.0f, 0.9f}, dark, At({1.25f, 1.3f, 3.6f}));
            b.Box({1.4f, 0.3f, 0.05f}, Rgb(0x101010), At({0, 2.8f, 4.51f}));
            b.Box({1.0f, 0.15f, 0.06f}, Rgb(0xffa020), At({0, 2.8f, 4.53f}));
            for (float z : {-4.5f, 4.5f}) b.Box({2.54f, 0.3f, 0.12f}, trim, At({0, 0.5f, z}));
            lights(b, 1.25f, 0.85f, 4.52f, -4.52f);
            wheels(b, 1.1f, 0.5f, {-3.0f, 3.0f});
        }));
}
