/*
 * Builds the park's models from coloured primitives and adds each to the resources under its name.
 * A model is a lambda that draws into a MeshBuilder; the [=] capture copies the shared colours, so
 * a lambda holds no reference to this function's locals. Heights are measured from y 0, the
 * ground, and primitives are placed by their middle, so a part standing on the ground sits at half
 * its height. Neighbouring parts are meant to overlap a little. Positions are plain numbers, so
 * moving one part means moving those that rest on it.
 */
#include "game/ParkProps.h"

#include "engine/MeshBuilder.h"

#include <cmath>

// Drawn in metres.
void ParkProps::Register(eng::Resources& r) {
    using eng::Color;
    using eng::MeshBuilder;
    using glm::vec3;
    // Shared by several props; colours that only one prop needs are declared in its own lambda.
    const Color bark = Rgb(0x7a4e2c), leaf = Rgb(0x3f9a3c), leafLight = Rgb(0x62b84a), leafDark = Rgb(0x2e7a30),
                stone = Rgb(0x9a9c9e), white = Rgb(0xf4f4f0), black = Rgb(0x1e1e22), skin = Rgb(0xf2c8a0), wood = Rgb(0xa8703e),
                iron = Rgb(0x3a3e44);

    Add(r, "acorn", Unit([=](MeshBuilder& b) {
            const Color nut = Rgb(0xb8843a), cap = Rgb(0x6a4424);
            b.Sphere(0.012f, nut, At({0, 0.013f, 0}, {1, 1.15f, 1}), 8, 6);
            // Turned 180 degrees about x so that the cone's point is down: 0.006 high around y
            // 0.003, it ends at y 0.
            b.Cone(0.004f, 0.006f, nut, Turn({0, 0.003f, 0}, 180, {1, 0, 0}), 6);
            // Wider than the nut (0.0145 against 0.012) so that it overhangs, and flattened to 0.6
            // of its height.
            b.Sphere(0.0145f, cap, At({0, 0.024f, 0}, {1, 0.6f, 1}), 8, 5);
            b.Cylinder(0.0146f, 0.003f, Rgb(0x8a5a30), At({0, 0.0215f, 0}), 8);
            b.Cylinder(0.0015f, 0.007f, cap, Turn({0.001f, 0.034f, 0}, -15, {0, 0, 1}), 5);
            for (int i = 0; i < 6; ++i) {
                // Six steps of 60 degrees go once round; cos and sin want radians, hence the
                // conversion.
                const float a = glm::radians(60.0f * static_cast<float>(i));
                b.Box(vec3(0.003f), Rgb(0x5a3a1c), At({std::cos(a) * 0.012f, 0.027f, std::sin(a) * 0.012f}));
            }
        }));

    Add(r, "mushroom", Unit([=](MeshBuilder& b) {
            const Color cap = Rgb(0xe0302a), stem = Rgb(0xf4ecd8), gills = Rgb(0xe8d8b8);
            b.Cone(0.016f, 0.05f, stem, At({0, 0.025f, 0}), 8, 0.012f);
            b.Sphere(0.04f, cap, At({0, 0.05f, 0}, {1, 0.6f, 1}), 12, 6);
            b.Cylinder(0.038f, 0.004f, gills, At({0, 0.05f, 0}), 12);
            b.Cylinder(0.02f, 0.006f, stem, At({0, 0.035f, 0}), 8);
            // Spots are placed by hand on the cap. The top one is at 0.05 + 0.04 * 0.6 = 0.074,
            // the cap's highest point, so a change to the cap's radius, height or flattening means
            // moving them.
            const vec3 spots[] = {{0, 0.074f, 0}, {0.022f, 0.066f, 0.01f}, {-0.018f, 0.067f, 0.016f}, {-0.01f, 0.066f, -0.024f},
                                  {0.014f, 0.062f, -0.026f}, {-0.03f, 0.058f, -0.004f}, {0.03f, 0.058f, 0.02f}};
            for (const vec3& s : spots) b.Sphere(0.006f, white, At(s, {1, 0.5f, 1}), 6, 4);
        }));

    Add(r, "flower", Unit([=](MeshBuilder& b) {
            const Color petal = Rgb(0xf46aa8), heart = Rgb(0xffd22a), stem = Rgb(0x48a040);
            b.Cylinder(0.004f, 0.2f, stem, At({0, 0.1f, 0}), 5);
            // The sign s mirrors the leaf: it flips both the x offset and the tilt, so the two
            // lean away from the stem evenly.
            for (float s : {-1.0f, 1.0f}) b.Sphere(0.02f, stem, Turn({s * 0.02f, 0.07f, 0}, s * -40, {0, 0, 1}, {0.4f, 1.2f, 0.15f}), 6, 4);
            for (int i = 0; i < 6; ++i) {
                const float a = glm::radians(60.0f * static_cast<float>(i));
                // The turn about y is -a because a positive one swings +x towards -z, while the
                // petals are laid out towards +z. This keeps each petal's long axis pointing
                // outwards: at i = 1 the centre is (0.0175, 0.2, 0.0303) and the turn is -60
                // degrees.
                b.Sphere(0.025f, petal, Turn({std::cos(a) * 0.035f, 0.2f, std::sin(a) * 0.035f}, -glm::degrees(a), {0, 1, 0}, {1.0f, 0.25f, 0.7f}), 8, 4);
            }
            b.Sphere(0.02f, heart, At({0, 0.205f, 0}, {1, 0.6f, 1}), 8, 5);
            b.Cone(0.03f, 0.02f, Rgb(0x6a4a2a), At({0, 0.01f, 0}), 8, 0.012f);
        }));

    Add(r, "duck", Unit([=](MeshBuilder& b) {
            // A mallard, facing +z.
            const Color body = Rgb(0x9a8470), head = Rgb(0x1e7a4a), beak = Rgb(0xf0c020), feet = Rgb(0xf09020), wing = Rgb(0x6a5a4c);
            b.Sphere(0.1f, body, At({0, 0.1f, -0.02f}, {0.85f, 0.7f, 1.3f}), kRound, 7);
            // A negative turn about x tips the top towards -z, so the tail points back and up; the
            // neck below uses a positive one and leans forward.
            b.Cone(0.05f, 0.08f, body, Turn({0, 0.14f, -0.15f}, -60, {1, 0, 0}), 8);
            b.Cylinder(0.03f, 0.08f, body, Turn({0, 0.17f, 0.08f}, 15, {1, 0, 0}), 8);
            b.Cylinder(0.032f, 0.012f, white, At({0, 0.2f, 0.09f}), 8);
            b.Sphere(0.05f, head, At({0, 0.24f, 0.1f}), kRound, 7);
            b.Box({0.04f, 0.014f, 0.05f}, beak, At({0, 0.23f, 0.16f}));
            for (float s : {-1.0f, 1.0f}) {
                b.Sphere(0.008f, black, At({s * 0.04f, 0.255f, 0.12f}), 5, 4);
                b.Sphere(0.07f, wing, At({s * 0.07f, 0.12f, -0.03f}, {0.3f, 0.6f, 1.2f}), 8, 5);
                b.Box({0.03f, 0.004f, 0.04f}, feet, At({s * 0.035f, 0.002f, 0.02f}));
                // The legs reach y 0.04, just inside the body, whose underside is at about 0.037
                // here. Raising the body without lengthening them would leave a gap.
                b.Cylinder(0.005f, 0.04f, feet, At({s * 0.035f, 0.02f, 0.0f}), 4);
            }
        }));

    Add(r, "cat", Unit([=](MeshBuilder& b) {
            // A ginger cat standing, facing +z, tail up behind.
            const Color fur = Rgb(0xe8943a), stripe = Rgb(0xb8642a), belly = Rgb(0xf8e0c0), nose = Rgb(0xf08080);
            // Capsules are drawn upright; the 90 degree turn about x lays this one along z.
            b.Capsule(0.06f, 0.26f, fur, Turn({0, 0.16f, -0.02f}, 90, {1, 0, 0}), kRound);
            b.Sphere(0.065f, fur, At({0, 0.24f, 0.14f}), kRound, 7);
            b.Sphere(0.03f, belly, At({0, 0.22f, 0.195f}, {1, 0.8f, 0.8f}), 8, 5);
            b.Sphere(0.008f, nose, At({0, 0.235f, 0.215f}), 5, 4);
            for (float s : {-1.0f, 1.0f}) {
                // The turn of s * -15 about z leans both ears outwards; with the other sign they
                // would lean together. Four sides are enough for a pointed ear.
                b.Cone(0.022f, 0.05f, fur, Turn({s * 0.035f, 0.305f, 0.13f}, s * -15, {0, 0, 1}), 4);
                b.Sphere(0.01f, Rgb(0x6ab030), At({s * 0.025f, 0.255f, 0.195f}), 6, 4);
                // Legs run from y 0 to 0.12 and the body's underside is at 0.16 - 0.06 = 0.10, so
                // their tops are hidden in it.
                for (float z : {-0.1f, 0.08f}) b.Cylinder(0.016f, 0.12f, fur, At({s * 0.035f, 0.06f, z}), 6);
                // The stripes are centred at x 0.06, the body's radius, so these thin boxes lie on
                // its flanks.
                for (float z : {-0.08f, 0.0f, 0.08f}) b.Box({0.004f, 0.03f, 0.02f}, stripe, At({s * 0.06f, 0.18f, z}));
            }
            b.Capsule(0.014f, 0.2f, fur, Turn({0, 0.25f, -0.18f}, -25, {1, 0, 0}), 6);
            // Sits on the tail's end: half of 0.2, tipped back 25 degrees from (y 0.25, z -0.18),
            // comes to about (0.341, -0.222). A change to the tail's length or tilt moves that
            // point.
            b.Sphere(0.016f, stripe, At({0, 0.345f, -0.22f}), 6, 4);
        }));

    Add(r, "basket", Unit([=](MeshBuilder& b) {
            const Color wicker = Rgb(0xc89a58), weave = Rgb(0xa07840), cloth = Rgb(0xe84040);
            b.Box({0.45f, 0.22f, 0.3f}, wicker, At({0, 0.11f, 0}));
            // Four bands at y 0.04, 0.10, 0.16 and 0.22. They are 5 mm larger than the basket in x
            // and z, so they stand out 2.5 mm a side instead of sharing its faces, which would
            // flicker.
            Row(b, {0, 0.04f, 0}, {0, 0.06f, 0}, 4, {0.455f, 0.015f, 0.305f}, weave);
            b.Box({0.46f, 0.03f, 0.31f}, weave, At({0, 0.235f, 0}));
            b.Box({0.3f, 0.02f, 0.2f}, cloth, Turn({0.02f, 0.255f, 0.02f}, 15, {0, 1, 0}));
            // The offset is multiplied on the right, so it is applied before the turn and the
            // stripes at -0.06, 0 and 0.06 follow the cloth's 15 degrees. They are slightly larger
            // than the cloth to stay visible on its top and edges.
            for (int i = 0; i < 3; ++i) b.Box({0.302f, 0.021f, 0.03f}, white, Turn({0.02f, 0.255f, 0.02f}, 15, {0, 1, 0}) * At({0, 0, -0.06f + 0.06f * static_cast<float>(i)}));
            for (float s : {-1.0f, 1.0f}) b.Box({0.02f, 0.2f, 0.03f}, weave, At({s * 0.16f, 0.33f, 0}));
            // The uprights' outer faces are at 0.16 + 0.01 = 0.17, so a bar 0.34 long ends flush
            // with them.
            b.Box({0.34f, 0.02f, 0.03f}, weave, At({0, 0.43f, 0}));
            b.Sphere(0.04f, Rgb(0xd02828), At({-0.12f, 0.27f, -0.06f}), 8, 5);
        }));

    Add(r, "rock", Unit([=](MeshBuilder& b) {
            const Color moss = Rgb(0x6a9a48);
            // The half height is 0.2 * 0.7 = 0.14 around y 0.12, so the stone sinks 2 cm below the
            // ground. The low side counts give it flat facets.
            b.Sphere(0.2f, stone, Turn({0, 0.12f, 0}, 20, {0, 1, 0}, {1.2f, 0.7f, 1}), 7, 5);
            b.Sphere(0.13f, Rgb(0x86888a), Turn({0.15f, 0.09f, 0.08f}, 40, {0, 1, 0}, {1, 0.75f, 0.9f}), 6, 4);
            b.Sphere(0.1f, Rgb(0xa8aaac), Turn({-0.17f, 0.07f, -0.05f}, 10, {1, 0, 0}, {1, 0.7f, 1}), 6, 4);
            b.Sphere(0.12f, stone, Turn({-0.02f, 0.2f, -0.03f}, 60, {0, 1, 0}, {1.1f, 0.65f, 0.9f}), 6, 4);
            // A flat cap over the top stone: that one ends at 0.2 + 0.12 * 0.65 = 0.278, the moss
            // at about 0.293.
            b.Sphere(0.09f, moss, At({-0.02f, 0.27f, -0.03f}, {1.2f, 0.25f, 1}), 6, 4);
            b.Sphere(0.05f, Rgb(0x7e8082), At({0.08f, 0.03f, 0.2f}, {1, 0.6f, 1}), 5, 4);
        }));

    // A walker: the body and four looks, one shown at a time.
    const Color shirt = Rgb(0x3a70d0), jeans = Rgb(0x2a3450), shoe = Rgb(0x2a2a2a);
    // The looks are drawn in the same coordinates as the body, so their heights fit a head centred
    // at y 1.58 whose top is at about 1.71. Moving or resizing the head means adjusting the four
    // of them.
    Add(r, "person", Parts({
        {"Body", [=](MeshBuilder& b) {
             for (float s : {-1.0f, 1.0f}) {
                 // Spans y 0.045 to 0.895: the shoe hides the lower end and the belt, from 0.85 to
                 // 0.91, the upper one.
                 b.Cylinder(0.065f, 0.85f, jeans, At({s * 0.08f, 0.47f, 0}), 8);
                 b.Box({0.11f, 0.07f, 0.22f}, shoe, At({s * 0.08f, 0.035f, 0.03f}));
                 // The turn of s * 8 tips the upper end inwards, to about x 0.17 and y 1.40, where
                 // the shoulder sphere covers it.
                 b.Cylinder(0.045f, 0.55f, shirt, Turn({s * 0.21f, 1.13f, 0}, s * 8, {0, 0, 1}), 8);
                 b.Sphere(0.06f, shirt, At({s * 0.18f, 1.38f, 0}), 8, 4);
                 b.Sphere(0.045f, skin, At({s * 0.235f, 0.8f, 0}), 6, 4);
             }
             // Widens upwards, from radius 0.15 to 0.18, and is narrowed to 0.75 in z so the chest
             // is broader than it is deep. The flattened sphere after it rounds off the top at y
             // 1.39.
             b.Cone(0.15f, 0.52f, shirt, At({0, 1.13f, 0}, {1.1f, 1, 0.75f}), 8, 0.18f);
             b.Sphere(0.18f, shirt, At({0, 1.39f, 0}, {1.1f, 0.35f, 0.75f}), 8, 4);
             b.Box({0.3f, 0.06f, 0.22f}, Rgb(0x20242c), At({0, 0.88f, 0}));
             b.Cylinder(0.05f, 0.08f, skin, At({0, 1.46f, 0}), 8);
             b.Sphere(0.12f, skin, At({0, 1.58f, 0}, {1, 1.08f, 1}), 8, 6);
             for (float s : {-1.0f, 1.0f}) b.Sphere(0.016f, black, At({s * 0.045f, 1.6f, 0.11f}), 5, 4);
             b.Box({0.05f, 0.012f, 0.01f}, Rgb(0xc05050), At({0, 1.53f, 0.115f}));
         }},
        {"Hat_Cap", [=](MeshBuilder& b) {
             // Clearance is small: the cap's top is at 1.64 + 0.128 * 0.55 = 1.7104, under 1 mm
             // above the head's 1.7096.
             b.Sphere(0.128f, Rgb(0xd83030), At({0, 1.64f, 0}, {1, 0.55f, 1}), 8, 5);
             b.Box({0.2f, 0.015f, 0.12f}, Rgb(0xb02020), At({0, 1.64f, 0.15f}));
         }},
        {"Hat_Top", [=](MeshBuilder& b) {
             b.Cylinder(0.19f, 0.015f, black, At({0, 1.69f, 0}), 8);
             b.Cylinder(0.11f, 0.2f, black, At({0, 1.79f, 0}), 8);
             // The band's radius is 2 mm more than the crown's, so it shows around it.
             b.Cylinder(0.112f, 0.03f, Rgb(0xc03030), At({0, 1.72f, 0}), 8);
         }},
        {"Hair", [=](MeshBuilder& b) {
             const Color hair = Rgb(0x5a3418);
             // Larger than the head but set back 0.015, which puts its front at z 0.115, just
             // behind the face at 0.12.
             b.Sphere(0.13f, hair, At({0, 1.63f, -0.015f}, {1.02f, 0.85f, 1}), 8, 6);
             b.Box({0.22f, 0.2f, 0.08f}, hair, At({0, 1.5f, -0.09f}));
         }},
        {"Hat_Cone", [=](MeshBuilder& b) {
             b.Cone(0.1f, 0.24f, Rgb(0xf4c020), At({0, 1.77f, 0}), 8);
             // Covers the cone's tip, which is at 1.77 + 0.12 = 1.89.
             b.Sphere(0.03f, Rgb(0xe84a8a), At({0, 1.9f, 0}), 6, 4);
             b.Cylinder(0.102f, 0.02f, Rgb(0xe84a8a), At({0, 1.67f, 0}), 8);
         }},
    }, 2));

    Add(r, "dog", Unit([=](MeshBuilder& b) {
            // A brown dog standing, facing +z.
            const Color fur = Rgb(0xa86a38), ear = Rgb(0x6a4020), collar = Rgb(0xd83030), muzzle = Rgb(0xe8c8a0);
            b.Capsule(0.11f, 0.45f, fur, Turn({0, 0.34f, -0.04f}, 90, {1, 0, 0}), kRound);
            b.Sphere(0.1f, fur, At({0, 0.5f, 0.22f}), kRound, 7);
            b.Box({0.1f, 0.08f, 0.12f}, muzzle, At({0, 0.46f, 0.32f}));
            b.Sphere(0.022f, black, At({0, 0.49f, 0.38f}), 6, 4);
            b.Cylinder(0.07f, 0.03f, collar, At({0, 0.41f, 0.2f}), 8);
            for (float s : {-1.0f, 1.0f}) {
                // The sign is opposite to the cat's ears: the tops tip inwards and the lower ends
                // stand out, so the ears hang.
                b.Box({0.03f, 0.12f, 0.07f}, ear, Turn({s * 0.1f, 0.5f, 0.2f}, s * 15, {0, 0, 1}));
                b.Sphere(0.014f, black, At({s * 0.045f, 0.54f, 0.3f}), 5, 4);
                for (float z : {-0.17f, 0.1f}) {
                    // Legs end at y 0.26, 3 cm inside the body, whose underside is at 0.34 - 0.11
                    // = 0.23. The paws are shifted 0.015 forward of them.
                    b.Cylinder(0.035f, 0.26f, fur, At({s * 0.06f, 0.13f, z}), 6);
                    b.Box({0.06f, 0.03f, 0.08f}, muzzle, At({s * 0.06f, 0.015f, z + 0.015f}));
                }
            }
            b.Capsule(0.025f, 0.2f, fur, Turn({0, 0.45f, -0.3f}, -40, {1, 0, 0}), 6);
            // A patch on one side of the back: the body's top is at 0.45 and this flattened sphere
            // rises to 0.48, so only its upper part shows.
            b.Sphere(0.06f, ear, At({0.04f, 0.45f, -0.08f}, {1.2f, 0.5f, 1.4f}), 8, 5);
        }));

    Add(r, "bush", Unit([=](MeshBuilder& b) {
            const vec3 clumps[] = {{0, 0.45f, 0}, {0.35f, 0.35f, 0.1f}, {-0.38f, 0.33f, -0.05f}, {0.1f, 0.35f, 0.35f},
                                   {-0.1f, 0.32f, -0.35f}, {0.25f, 0.6f, -0.15f}, {-0.2f, 0.62f, 0.15f}, {0.42f, 0.25f, -0.3f}};
            // Paired by index with clumps, and the loop's 8 is written out, so adding a clump
            // means changing both arrays and the bound.
            const float sizes[] = {0.42f, 0.3f, 0.3f, 0.28f, 0.3f, 0.25f, 0.25f, 0.22f};
            const Color greens[] = {leaf, leafLight, leafDark};
            for (int i = 0; i < 8; ++i) b.Sphere(sizes[i], greens[i % 3], At(clumps[i], {1, 0.85f, 1}), 8, 5);
            const vec3 berries[] = {{0.3f, 0.55f, 0.3f}, {-0.35f, 0.5f, 0.25f}, {0.05f, 0.8f, 0.1f}, {0.55f, 0.35f, 0.1f}, {-0.2f, 0.45f, 0.5f}};
            for (const vec3& p : berries) b.Sphere(0.04f, Rgb(0xe84060), At(p), 6, 4);
        }));

    Add(r, "bike", Unit([=](MeshBuilder& b) {
            // Along z, the front wheel at +z.
            const Color frame = Rgb(0x20a0a0), tyre = Rgb(0x1e1e22), chrome = Rgb(0xc8ccd0);
            for (float z : {-0.52f, 0.52f}) {
                // The turn about z lays the ring's axis along x, so the wheels roll along z. The
                // centre height 0.34 is 0.31 + 0.03, which puts the tyre on the ground.
                Ring(b, Turn({0, 0.34f, z}, 90, {0, 0, 1}), 0.31f, 0.03f, tyre, 14);
                b.Cylinder(0.04f, 0.06f, chrome, Turn({0, 0.34f, z}, 90, {0, 0, 1}), 6);
            }
            b.Box({0.035f, 0.035f, 0.6f}, frame, Turn({0, 0.6f, 0.02f}, -4, {1, 0, 0}));
            b.Box({0.035f, 0.035f, 0.62f}, frame, Turn({0, 0.46f, 0.04f}, 28, {1, 0, 0}));
            // Leans back from the crank to the saddle: the lower end is near (y 0.33, z -0.14) and
            // the upper near (0.77, -0.26).
            b.Box({0.035f, 0.45f, 0.035f}, frame, Turn({0, 0.55f, -0.2f}, -15, {1, 0, 0}));
            b.Box({0.035f, 0.035f, 0.36f}, frame, Turn({0, 0.34f, -0.36f}, 0, {1, 0, 0}));
            // Tipped forward by 35 degrees, it starts at the rear hub (y 0.34, z -0.52) and ends
            // near y 0.66, z -0.29, by the seat tube.
            b.Box({0.035f, 0.4f, 0.035f}, frame, Turn({0, 0.5f, -0.4f}, 35, {1, 0, 0}));
            // The fork's lower end comes to about y 0.32, z 0.5 at the front hub, and its top to y
            // 0.84 under the handlebar. Moving the front wheel means working out the tilt again.
            b.Box({0.035f, 0.55f, 0.035f}, chrome, Turn({0, 0.58f, 0.42f}, -18, {1, 0, 0}));
            b.Box({0.5f, 0.03f, 0.03f}, chrome, At({0, 0.86f, 0.34f}));
            for (float s : {-1.0f, 1.0f}) b.Box({0.08f, 0.04f, 0.04f}, tyre, At({s * 0.25f, 0.86f, 0.34f}));
            b.Box({0.1f, 0.04f, 0.22f}, tyre, At({0, 0.8f, -0.3f}));
            b.Cylinder(0.06f, 0.03f, chrome, Turn({0, 0.34f, -0.12f}, 90, {0, 0, 1}), 8);
            b.Box({0.2f, 0.02f, 0.05f}, tyre, At({0, 0.26f, -0.12f}));
            b.Box({0.04f, 0.04f, 0.04f}, Rgb(0xfff080), At({0, 0.75f, 0.47f}));
        }));

    Add(r, "bench", Unit([=](MeshBuilder& b) {
            // Slats at z -0.2, -0.07, 0.06 and 0.19: a step of 0.13 with boards 0.1 deep leaves
            // gaps of 3 cm. The backrest uses the same spacing upwards.
            Row(b, {0, 0.45f, -0.2f}, {0, 0, 0.13f}, 4, {1.8f, 0.04f, 0.1f}, wood);
            Row(b, {0, 0.62f, -0.3f}, {0, 0.13f, 0}, 3, {1.8f, 0.1f, 0.04f}, wood);
            for (float x : {-0.75f, 0.75f}) {
                // The top is at y 0.43, exactly the underside of the slats (0.45 - 0.02).
                b.Box({0.06f, 0.43f, 0.06f}, iron, At({x, 0.215f, 0.16f}));
                b.Box({0.06f, 0.9f, 0.06f}, iron, Turn({x, 0.45f, -0.27f}, -6, {1, 0, 0}));
                b.Box({0.06f, 0.06f, 0.5f}, iron, At({x, 0.42f, -0.05f}));
                b.Box({0.06f, 0.05f, 0.45f}, iron, At({x, 0.65f, -0.05f}));
                b.Box({0.06f, 0.22f, 0.05f}, iron, At({x, 0.54f, 0.16f}));
            }
        }));

    Add(r, "slide", Unit([=](MeshBuilder& b) {
            // Ladder at -z, the chute running down towards +z.
            const Color chute = Rgb(0xf0c020), post = Rgb(0x3a80d8), step = Rgb(0xe84040);
            // Only some heights follow from this. The chute's length and 38 degree tilt, its
            // run-out and the number of rungs are fixed, so a new deck height means working those
            // out again.
            const float deck = 1.5f;
            for (float x : {-0.3f, 0.3f}) {
                // The posts stand 0.6 above the deck; half their length as the middle keeps their
                // feet at y 0.
                b.Box({0.06f, deck + 0.6f, 0.06f}, post, At({x, (deck + 0.6f) * 0.5f, -1.35f}));
                b.Box({0.06f, deck + 0.6f, 0.06f}, post, At({x, (deck + 0.6f) * 0.5f, -0.85f}));
                b.Box({0.05f, 0.3f, 1.9f}, chute, Turn({x * 1.1f, deck * 0.5f + 0.1f, 0.45f}, 38, {1, 0, 0}));
                b.Box({0.04f, 0.04f, 0.5f}, post, At({x, deck + 0.5f, -1.1f}));
            }
            b.Box({0.7f, 0.08f, 0.6f}, post, At({0, deck, -1.1f}));
            // A positive turn about x lowers the +z end: half of 1.95 at 38 degrees drops 0.6, so
            // the bed ends near y 0.15, z 1.22, over the flat run-out that follows.
            b.Box({0.62f, 0.04f, 1.95f}, chute, Turn({0, deck * 0.5f + 0.0f, 0.45f}, 38, {1, 0, 0}));
            b.Box({0.62f, 0.04f, 0.4f}, chute, At({0, 0.12f, 1.3f}));
            // Six rungs from y 0.25 in steps of 0.25, so the last is at 1.5, level with the deck.
            Row(b, {0, 0.25f, -1.47f}, {0, 0.25f, 0}, 6, {0.56f, 0.05f, 0.08f}, step);
            for (float x : {-0.3f, 0.3f}) b.Box({0.05f, deck, 0.05f}, post, At({x, deck * 0.5f, -1.47f}));
            b.Box({0.66f, 0.3f, 0.05f}, chute, At({0, deck + 0.35f, -1.38f}));
        }));

    Add(r, "tree", Unit([=](MeshBuilder& b) {
            b.Cone(0.35f, 2.6f, bark, At({0, 1.3f, 0}), 8, 0.22f);
            b.Box({0.12f, 0.8f, 0.12f}, bark, Turn({0.35f, 2.3f, 0}, -40, {0, 0, 1}));
            b.Box({0.1f, 0.7f, 0.1f}, bark, Turn({-0.3f, 2.5f, 0.1f}, 45, {0, 0, 1}));
            // The middle clump reaches down to 3.7 - 1.3 * 0.9 = 2.53, and the trunk ends at 2.6,
            // inside it. Each entry takes its radius from the same index in sizes.
            const vec3 crown[] = {{0, 3.7f, 0}, {1.0f, 3.3f, 0.3f}, {-1.0f, 3.4f, -0.2f}, {0.2f, 3.3f, 1.0f},
                                  {-0.2f, 3.4f, -1.0f}, {0.5f, 4.4f, -0.3f}, {-0.4f, 4.5f, 0.4f}, {0, 5.2f, 0}};
            const float sizes[] = {1.3f, 0.85f, 0.85f, 0.85f, 0.85f, 0.8f, 0.8f, 0.6f};
            // leafLight is listed twice, so with eight clumps it colours four, and the other two
            // greens colour two each.
            const Color greens[] = {leaf, leafLight, leafDark, leafLight};
            for (int i = 0; i < 8; ++i) b.Sphere(sizes[i], greens[i % 4], At(crown[i], {1, 0.9f, 1}), 8, 5);
            for (int i = 0; i < 5; ++i) {
                const float a = glm::radians(72.0f * static_cast<float>(i));
                // The roots' middles lie at 0.35, the trunk's radius at the ground, so about half
                // of each stands out.
                b.Box({0.25f, 0.12f, 0.25f}, bark, Turn({std::cos(a) * 0.35f, 0.05f, std::sin(a) * 0.35f}, 72.0f * static_cast<float>(i), {0, 1, 0}));
            }
        }));

    Add(r, "fountain", Unit([=](MeshBuilder& b) {
            const Color rim = Rgb(0xc8c0b0), water = Rgb(0x58a8e8), foam = Rgb(0xd8f0ff);
            b.Cylinder(1.75f, 0.5f, rim, At({0, 0.25f, 0}), 14);
            // The basin is a solid cylinder up to y 0.5, so the water is a disc whose top, at
            // 0.515, lies just above it.
            b.Cylinder(1.55f, 0.05f, water, At({0, 0.49f, 0}), 14);
            // Covers the band between water and basin edge: 1.65 plus and minus 0.1 runs from 1.55
            // to 1.75.
            Ring(b, At({0, 0.5f, 0}), 1.65f, 0.1f, Rgb(0xb0a898), 14);
            b.Cylinder(0.22f, 1.2f, rim, At({0, 1.0f, 0}), 10);
            // The last argument is the upper radius: the bowl opens from 0.3 to 0.8 and leaves a 5
            // cm lip around its water.
            b.Cone(0.3f, 0.2f, rim, At({0, 1.6f, 0}), 10, 0.8f);
            b.Cylinder(0.75f, 0.06f, water, At({0, 1.72f, 0}), 12);
            b.Cylinder(0.12f, 0.5f, rim, At({0, 1.95f, 0}), 8);
            b.Sphere(0.2f, foam, At({0, 2.3f, 0}), 8, 5);
            b.Cone(0.12f, 0.5f, foam, At({0, 2.55f, 0}), 8, 0.02f);
            for (int i = 0; i < 8; ++i) {
                // Both units are kept because cos and sin take radians and Turn takes degrees. The
                // turn of 90 - a points the box's own +z outwards, and the -25 tilt, multiplied on
                // the right so that it is applied first, then leans its top in towards the bowl
                // whichever way it faces.
                const float a = 45.0f * static_cast<float>(i), rad = glm::radians(a);
                // Jets from the upper bowl falling into the basin.
                b.Box({0.04f, 0.9f, 0.04f}, foam, Turn({std::cos(rad) * 0.95f, 1.2f, std::sin(rad) * 0.95f}, 90 - a, {0, 1, 0}) * Turn({}, -25, {1, 0, 0}));
            }
        }));
}
