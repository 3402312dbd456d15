/*
 * Registers the bedroom props by name, each with a callback that assembles it from coloured boxes,
 * spheres, cylinders, cones and capsules. Coordinates are local to the prop: y is up from a floor
 * near 0, x runs across, and props with a front face +z. Boxes are given by full size and centre,
 * so a part stands on another when its centre is the lower one's top plus half its own height.
 * Details are sunk partly into the surface behind them and stand slightly proud of it, which
 * avoids faces in the same plane flickering. The props do not depend on each other or on their
 * order.
 */
#include "game/BedroomProps.h"

#include "engine/MeshBuilder.h"

#include <cmath>

// Drawn in centimetres.
void BedroomProps::Register(eng::Resources& r) {
    using eng::Color;
    using eng::MeshBuilder;
    using glm::vec3;
    // Colours shared by several props. The callbacks capture by value, so they hold their own
    // copies and stay valid after Register returns.
    const Color wood = Rgb(0xa8744a), darkWood = Rgb(0x6b4428), white = Rgb(0xf2f2ec), black = Rgb(0x222226),
                paleWood = Rgb(0xd8b888);

    Add(r, "toyblock", Unit([=](MeshBuilder& b) {
            // A wooden cube with a coloured letter plate on every side.
            b.Box(vec3(5.5f), Rgb(0xf4c430), At({0, 2.75f, 0}));
            const Color plates[] = {Rgb(0xe84040), Rgb(0x3a88e8), Rgb(0x40b850), Rgb(0xa050d0)};
            for (int i = 0; i < 4; ++i) {
                // At moves the plate out along z first, then Turn swings it about the cube's
                // centre, so one offset serves all four sides. The plate spans 2.65 to 2.95 from
                // the centre and the cube's face is at 2.75, leaving 0.2 showing.
                b.Box({4.2f, 4.2f, 0.3f}, plates[i], Turn({0, 2.75f, 0}, 90.0f * static_cast<float>(i), {0, 1, 0}) * At({0, 0, 2.8f}));
                b.Box({0.9f, 2.8f, 0.25f}, white, Turn({0, 2.75f, 0}, 90.0f * static_cast<float>(i), {0, 1, 0}) * At({-0.8f, 0, 3.0f}));
                // This foot joins the upright above at its lower left to form an L; both span
                // 2.875 to 3.125, in front of the plate's 2.95.
                b.Box({1.8f, 0.8f, 0.25f}, white, Turn({0, 2.75f, 0}, 90.0f * static_cast<float>(i), {0, 1, 0}) * At({0.2f, -1.0f, 3.0f}));
            }
            b.Box({4.2f, 0.3f, 4.2f}, Rgb(0xff8a20), At({0, 5.6f, 0}));
        }));

    Add(r, "rubberduck", Unit([=](MeshBuilder& b) {
            const Color yellow = Rgb(0xffd21e), beak = Rgb(0xff7a1a);
            b.Sphere(3.5f, yellow, At({0, 2.6f, -0.5f}, {0.9f, 0.75f, 1.15f}), kRound, 7);
            b.Sphere(2.2f, yellow, At({0, 5.6f, 1.6f}), kRound, 7);
            // The negative turn about x tips the cone's axis towards -z and slightly up, making a
            // tail opposite the beak.
            b.Cone(1.2f, 1.6f, yellow, Turn({0, 3.8f, -4.3f}, -75, {1, 0, 0}), 8);
            b.Box({1.8f, 0.5f, 1.8f}, beak, At({0, 5.2f, 3.8f}));
            b.Box({1.6f, 0.4f, 1.4f}, beak, At({0, 4.8f, 3.6f}));
            for (float s : {-1.0f, 1.0f}) {
                b.Sphere(0.45f, black, At({s * 1.1f, 6.2f, 3.3f}), 6, 4);
                b.Sphere(0.15f, white, At({s * 1.25f, 6.4f, 3.7f}), 4, 3);
                // Flattened to 0.64 either side of x = 2.9, the wing reaches 3.54 while the body
                // ends at 3.15, so only its outer part shows.
                b.Sphere(1.6f, Rgb(0xf5c010), At({s * 2.9f, 3.0f, -0.8f}, {0.4f, 0.7f, 1.2f}), 8, 5);
            }
        }));

    Add(r, "toycar", Unit([=](MeshBuilder& b) {
            const Color paint = Rgb(0x2a9ae8), glass = Rgb(0xbfe8ff), tyre = Rgb(0x202024);
            b.Box({6.0f, 2.4f, 12.0f}, paint, At({0, 2.4f, 0}));
            b.Box({5.2f, 2.2f, 5.6f}, paint, At({0, 4.6f, -0.8f}));
            // Wider than the cabin (5.3 against 5.2) but shorter (5.0 against 5.6), so the glass
            // shows on the sides only and paint remains at front and back.
            b.Box({5.3f, 1.6f, 5.0f}, glass, At({0, 4.6f, -0.8f}));
            b.Box({4.6f, 0.4f, 6.0f}, Rgb(0xffffff), At({0, 5.9f, -0.8f}));
            for (float x : {-2.9f, 2.9f})
                for (float z : {-3.8f, 3.8f}) Wheel(b, {x, 1.3f, z}, 1.3f, 1.0f, tyre, Rgb(0xe8e8e8));
            for (float x : {-2.0f, 2.0f}) b.Box({1.0f, 0.7f, 0.3f}, Rgb(0xfff090), At({x, 2.6f, 6.05f}));
            b.Box({0.6f, 2.5f, 10.0f}, Rgb(0xffffff), At({0, 3.0f, 0.8f}));
        }));

    Add(r, "sock", Unit([=](MeshBuilder& b) {
            // Lying flat: the leg along z, the foot turned out along x.
            const Color knit = Rgb(0xe85a8a), band = Rgb(0xffffff), heel = Rgb(0x8a3aa8);
            // The quarter turn lays the capsule along z and turns its own z upright, so the 0.7
            // scale flattens it in height: 2.8 * 0.7 = 1.96, about the 2.0 its centre is above the
            // floor.
            b.Capsule(2.8f, 13.0f, knit, Turn({0, 2.0f, -3.0f}, 90, {1, 0, 0}, {1, 1, 0.7f}), 8);
            b.Capsule(2.6f, 11.0f, knit, Turn({4.0f, 2.0f, 4.0f}, 90, {0, 0, 1}, {1, 1, 0.7f}), 8);
            b.Sphere(2.8f, heel, At({0, 2.0f, 4.0f}, {1, 0.72f, 1}), 8, 5);
            b.Sphere(2.5f, heel, At({7.8f, 2.0f, 4.0f}, {1, 0.72f, 1}), 8, 5);
            // Radius and flattening are both a little above the leg's (2.85 and 0.72 against 2.8
            // and 0.7), so the bands lie just outside the knit.
            for (float z : {-7.5f, -5.5f, -3.5f}) b.Cylinder(2.85f, 0.9f, band, Turn({0, 2.0f, z}, 90, {1, 0, 0}, {1, 1, 0.72f}), 8);
            b.Cylinder(2.9f, 1.5f, heel, Turn({0, 2.0f, -9.3f}, 90, {1, 0, 0}, {1, 1, 0.74f}), 8);
        }));

    Add(r, "book", Unit([=](MeshBuilder& b) {
            const Color cover = Rgb(0x2d55c0), pages = Rgb(0xf6f0dc), label = Rgb(0xf0c040);
            b.Box({15.0f, 0.4f, 22.0f}, cover, At({0, 0.2f, 0}));
            b.Box({15.0f, 0.4f, 22.0f}, cover, At({0, 3.2f, 0}));
            b.Box({0.6f, 3.4f, 22.0f}, cover, At({-7.3f, 1.7f, 0}));
            // Fills the height between the covers exactly, 0.4 to 3.0, but stops 0.1 short of them
            // at the open side and 0.4 at each end, so the covers overhang the pages.
            b.Box({14.2f, 2.6f, 21.2f}, pages, At({0.3f, 1.7f, 0}));
            b.Box({8.0f, 0.1f, 3.0f}, label, At({0.5f, 3.45f, 4.0f}));
            b.Box({6.0f, 0.1f, 1.0f}, label, At({0.5f, 3.45f, 1.0f}));
            for (float z : {-8.0f, 8.0f}) b.Box({0.7f, 3.0f, 1.0f}, label, At({-7.35f, 1.7f, z}));
            // A ribbon lying on the cover: it runs from z = -13 to -5 and the book ends at -11, so
            // 2 cm hang out.
            b.Box({1.0f, 0.3f, 8.0f}, Rgb(0xd03a3a), At({3.0f, 3.45f, -9.0f}));
        }));

    Add(r, "ball", Unit([=](MeshBuilder& b) {
            // A beach ball: red with white, blue and yellow gores.
            b.Sphere(11.0f, Rgb(0xe83838), At({0, 11.0f, 0}), 12, 8);
            const Color gores[] = {white, Rgb(0x2a7ae8), Rgb(0xffd020)};
            // Squeezed to 7.75 across but 11.4 the other way, each sphere breaks through the red
            // one of radius 11 only in a narrow strip about 15 degrees to either side of its wide
            // plane. Each shows on two opposite sides, so turns of 0, 60 and 120 degrees give six
            // gores with red between.
            for (int i = 0; i < 3; ++i)
                b.Sphere(11.4f, gores[i], Turn({0, 11.0f, 0}, 60.0f * static_cast<float>(i), {0, 1, 0}, {0.68f, 1, 1}), 12, 8);
            b.Cylinder(2.0f, 0.6f, white, At({0, 22.05f, 0}), 8);
        }));

    Add(r, "lamp", Unit([=](MeshBuilder& b) {
            const Color base = Rgb(0x34495e), shade = Rgb(0xffe6a8), metal = Rgb(0xc8b060);
            b.Cylinder(8.0f, 2.0f, base, At({0, 1.0f, 0}), 12);
            b.Cone(5.0f, 3.0f, base, At({0, 3.5f, 0}), 10, 2.0f);
            // Runs from 5, the top of the foot's cone, to 29, inside the bulb that spans 27 to 33.
            b.Cylinder(0.8f, 24.0f, metal, At({0, 17.0f, 0}), 8);
            b.Sphere(3.0f, Rgb(0xfffbe0), At({0, 30.0f, 0}), 8, 6);
            b.Cone(12.5f, 16.0f, shade, At({0, 35.0f, 0}), 12, 7.0f);
            // The two trims are 0.1 wider than the shade at its lower and upper rims (12.5 and 7),
            // so they wrap its edges.
            b.Cylinder(12.6f, 1.0f, Rgb(0xd8a040), At({0, 27.5f, 0}), 12);
            b.Cylinder(7.1f, 0.8f, Rgb(0xd8a040), At({0, 42.7f, 0}), 12);
            b.Box({0.5f, 6.0f, 0.5f}, metal, At({1.5f, 7.0f, 0.3f}));
        }));

    Add(r, "shoe", Unit([=](MeshBuilder& b) {
            // A trainer, toe towards +z.
            const Color upper = Rgb(0x2a6ad8), sole = Rgb(0xf4f4f4), lace = Rgb(0xffffff), stripe = Rgb(0xffb020);
            b.Box({10.0f, 2.0f, 27.0f}, sole, At({0, 1.0f, 0}));
            // Flattened to the sole's own thickness and as wide as it, this rounds the toe: it
            // reaches z = 14 where the box ends square at 13.5.
            b.Sphere(5.0f, sole, At({0, 1.0f, 9.0f}, {1, 0.2f, 1}), 10, 4);
            b.Box({9.0f, 5.0f, 16.0f}, upper, At({0, 4.5f, -4.5f}));
            b.Sphere(4.6f, upper, At({0, 2.8f, 7.0f}, {1, 0.75f, 1.4f}), 10, 6);
            b.Box({9.2f, 4.0f, 7.0f}, upper, At({0, 8.0f, -8.5f}));
            b.Box({7.0f, 1.2f, 1.2f}, sole, At({0, 9.4f, -12.6f}));
            // Each lace is 2.2 further forward and 0.6 lower than the last, following the slope of
            // the shoe from y = 7.2 down to 5.4.
            for (int i = 0; i < 4; ++i) b.Box({5.0f, 0.5f, 0.8f}, lace, Turn({0, 7.2f - 0.6f * static_cast<float>(i), -2.5f + 2.2f * static_cast<float>(i)}, -25, {1, 0, 0}));
            for (float s : {-1.0f, 1.0f}) b.Box({0.3f, 1.2f, 9.0f}, stripe, Turn({s * 4.6f, 4.5f, -3.0f}, 20, {1, 0, 0}));
            b.Box({8.0f, 1.0f, 6.0f}, Rgb(0x1a4aa8), At({0, 7.1f, -8.0f}));
        }));

    Add(r, "teddy", Unit([=](MeshBuilder& b) {
            // Sitting, facing +z.
            const Color fur = Rgb(0xb07840), light = Rgb(0xe8c898), eye = black;
            b.Sphere(9.0f, fur, At({0, 11.0f, 0}, {1, 1.1f, 0.9f}), 8, 6);
            b.Sphere(5.5f, light, At({0, 10.0f, 5.0f}, {1, 1.1f, 0.6f}), 8, 5);
            b.Sphere(7.5f, fur, At({0, 25.0f, 0.5f}), 8, 6);
            b.Sphere(3.2f, light, At({0, 23.5f, 6.8f}, {1, 0.8f, 0.8f}), 8, 5);
            b.Sphere(1.1f, eye, At({0, 24.5f, 9.2f}), 6, 4);
            for (float s : {-1.0f, 1.0f}) {
                b.Sphere(2.8f, fur, At({s * 6.0f, 31.0f, 0}, {1, 1, 0.6f}), 8, 5);
                b.Sphere(1.6f, light, At({s * 6.0f, 31.0f, 0.9f}, {1, 1, 0.5f}), 6, 4);
                b.Sphere(0.9f, eye, At({s * 2.8f, 26.8f, 6.6f}), 6, 4);
                // The sign s mirrors both place and tilt, so each arm leans in at the shoulder and
                // out at the paw.
                b.Sphere(3.2f, fur, Turn({s * 10.0f, 13.0f, 2.0f}, s * 30, {0, 0, 1}, {1, 2.1f, 1}), 8, 5);
                // Stretched 1.9 times and tipped 80 degrees, the leg points forward almost level
                // and ends near z = 12.7; the light pad two steps on caps that end as the sole of
                // the foot.
                b.Sphere(3.6f, fur, Turn({s * 5.5f, 3.5f, 6.0f}, 80, {1, 0, 0}, {1, 1.9f, 1}), 8, 5);
                b.Sphere(2.8f, light, At({s * 5.5f, 3.5f, 11.7f}, {1, 1, 0.4f}), 8, 5);
            }
            b.Box({6.0f, 2.0f, 1.0f}, Rgb(0xd83040), At({0, 18.2f, 6.5f}));
        }));

    Add(r, "backpack", Unit([=](MeshBuilder& b) {
            const Color cloth = Rgb(0xe0503a), pocket = Rgb(0xc03828), strap = Rgb(0x333338), zip = Rgb(0xf0d040);
            b.Box({32.0f, 38.0f, 16.0f}, cloth, At({0, 19.0f, 0}));
            // The round top: a cylinder laid along z and flattened to half height. Its radius 16
            // matches half the body's width, and it rises 8 above the body's top at 38, to 46.
            b.Cylinder(16.0f, 16.0f, cloth, Turn({0, 38.0f, 0}, 90, {1, 0, 0}, {1, 1, 0.5f}), kRound);
            b.Box({26.0f, 16.0f, 5.0f}, pocket, At({0, 11.0f, 10.0f}));
            b.Box({26.2f, 1.0f, 5.2f}, zip, At({0, 17.0f, 10.0f}));
            b.Box({22.0f, 0.8f, 1.0f}, zip, At({0, 36.0f, 8.1f}));
            b.Box({2.0f, 3.0f, 1.0f}, zip, At({10.0f, 15.5f, 12.7f}));
            for (float s : {-1.0f, 1.0f}) {
                b.Box({5.0f, 36.0f, 2.5f}, strap, At({s * 9.0f, 22.0f, -9.0f}));
                b.Box({2.0f, 14.0f, 6.0f}, pocket, At({s * 16.5f, 9.0f, 0}));
            }
            // The handle spans 45 to 48, so its lowest 1 cm is sunk into the round top.
            b.Box({8.0f, 3.0f, 2.0f}, strap, At({0, 46.5f, 0}));
        }));

    Add(r, "plant", Unit([=](MeshBuilder& b) {
            const Color pot = Rgb(0xc8643a), soil = Rgb(0x4a3020), leaf = Rgb(0x3c9a40), leafLight = Rgb(0x62c050);
            // Radius 12 at the floor widening to 15 at the top.
            b.Cone(12.0f, 22.0f, pot, At({0, 11.0f, 0}), 12, 15.0f);
            b.Cylinder(16.0f, 3.0f, pot, At({0, 22.5f, 0}), 12);
            b.Cylinder(14.0f, 0.5f, soil, At({0, 24.0f, 0}), 12);
            b.Cylinder(1.5f, 14.0f, Rgb(0x5a7a30), At({0, 30.0f, 0}), 6);
            for (int i = 0; i < 8; ++i) {
                // Leaves fan out from the stem, the inner ones standing higher.
                const float a = 45.0f * static_cast<float>(i), lean = i % 2 ? 55.0f : 35.0f, len = i % 2 ? 17.0f : 20.0f;
                // Read right to left: the sphere is raised by half its length so its lower end
                // sits on the pivot, leaned outwards, then turned about the stem. Turning before
                // leaning would tip all leaves the same way. Leaf 0 (length 20, lean 35) rises
                // about 16.4 and reaches out 11.5; leaf 1 (17, lean 55) rises 9.8 and reaches out
                // 13.9.
                b.Sphere(len * 0.5f, i % 2 ? leaf : leafLight,
                         Turn({0, 30.0f, 0}, a, {0, 1, 0}) * Turn({}, lean, {1, 0, 0}) * At({0, len * 0.5f, 0}, {0.35f, 1, 0.12f}), 8, 5);
            }
            b.Sphere(6.0f, leafLight, At({0, 45.0f, 0}, {0.6f, 1.3f, 0.6f}), 8, 5);
        }));

    Add(r, "pillow", Unit([=](MeshBuilder& b) {
            const Color cover = Rgb(0xa8c8f0), stripe = Rgb(0xf4f8ff);
            b.Sphere(30.0f, cover, At({0, 7.0f, 0}, {1, 0.24f, 0.66f}), 12, 6);
            b.Box({52.0f, 9.0f, 32.0f}, cover, At({0, 6.0f, 0}));
            for (float x : {-24.0f, 24.0f})
                for (float z : {-15.0f, 15.0f}) b.Sphere(4.0f, cover, At({x, 5.0f, z}, {1, 0.8f, 1}), 6, 4);
            for (float x : {-14.0f, 0.0f, 14.0f}) b.Box({3.0f, 0.6f, 33.0f}, stripe, At({x, 10.6f, 0}));
        }));

    Add(r, "bookshelf", Unit([=](MeshBuilder& b) {
            const Color spines[] = {Rgb(0xd84040), Rgb(0x3a70d0), Rgb(0x40a050), Rgb(0xe8b030), Rgb(0x8a4ab0), Rgb(0xf0f0e0)};
            b.Box({90.0f, 180.0f, 2.0f}, darkWood, At({0, 90.0f, -14.0f}));
            for (float x : {-44.0f, 44.0f}) b.Box({2.0f, 180.0f, 30.0f}, wood, At({x, 90.0f, 0}));
            // Five boards, 44 apart and exactly as wide as the gap between the sides; the fifth at
            // 178 closes the top, so the loop below fills only four shelves.
            for (int i = 0; i < 5; ++i) b.Box({86.0f, 2.5f, 30.0f}, wood, At({0, 2.0f + 44.0f * static_cast<float>(i), 0}));
            for (int shelf = 0; shelf < 4; ++shelf) {
                float x = -41.0f;
                // The book count follows from the widths: books are added while the next one
                // starts left of 30. The widest is 8, so the last ends before 38, clear of the
                // side's inner face at 43.
                for (int k = 0; x < 30.0f; ++k) {
                    const int n = shelf * 7 + k;
                    // Sizes come from n rather than random numbers, so the shelf looks the same
                    // each time. Widths run 4 to 8 and heights 26 to 37, below the 41.5 between
                    // boards. Book 0 is 4 by 26, book 1 is 6 by 37; the second shelf starts at n =
                    // 7 with 8 by 31.
                    const float w = 4.0f + static_cast<float>(n * 7 % 5), h = 26.0f + static_cast<float>(n * 11 % 12);
                    b.Box({w, h, 22.0f}, spines[n % 6], At({x + w * 0.5f, 3.3f + 44.0f * static_cast<float>(shelf) + h * 0.5f, 2.0f}));
                    x += w + 0.5f;
                }
            }
        }));

    Add(r, "tv", Unit([=](MeshBuilder& b) {
            const Color frame = Rgb(0x1c1c20), screen = Rgb(0x2a4a78), shine = Rgb(0x5a8ac8);
            b.Box({100.0f, 58.0f, 5.0f}, frame, At({0, 39.0f, 0}));
            // Centred 0.5 above the frame's middle, which leaves a lower border of 3.5 against 2.5
            // at the top; the light and the strip below sit on it.
            b.Box({94.0f, 52.0f, 0.6f}, screen, At({0, 39.5f, 2.6f}));
            // Turning about z keeps the streak parallel to the screen, 0.1 in front of it.
            b.Box({30.0f, 18.0f, 0.7f}, shine, Turn({-22.0f, 48.0f, 2.65f}, 20, {0, 0, 1}));
            b.Box({12.0f, 7.0f, 0.7f}, shine, Turn({8.0f, 52.0f, 2.65f}, 20, {0, 0, 1}));
            b.Box({6.0f, 10.0f, 4.0f}, frame, At({0, 5.0f, -1.0f}));
            b.Box({40.0f, 1.5f, 20.0f}, frame, At({0, 0.75f, 0}));
            b.Box({3.0f, 1.0f, 1.0f}, Rgb(0x40e060), At({44.0f, 11.0f, 2.6f}));
            b.Box({30.0f, 1.0f, 0.7f}, Rgb(0x3a3a40), At({0, 11.0f, 2.6f}));
        }));

    Add(r, "desk", Unit([=](MeshBuilder& b) {
            const Color top = paleWood, legs = Rgb(0xf0f0f0), drawer = Rgb(0xe8d8b8);
            b.Box({120.0f, 4.0f, 60.0f}, top, At({0, 73.0f, 0}));
            // Legs on the left only: the drawer block on the right has the same height, 71, and
            // carries the other end.
            for (float z : {-26.0f, 26.0f}) b.Box({4.0f, 71.0f, 4.0f}, legs, At({-56.0f, 35.5f, z}));
            b.Box({40.0f, 71.0f, 56.0f}, drawer, At({38.0f, 35.5f, 0}));
            for (int i = 0; i < 3; ++i) {
                // Fronts 20 high at a pitch of 23 leave gaps of 3; they span 2 to 22, 25 to 45 and
                // 48 to 68.
                b.Box({38.0f, 20.0f, 1.0f}, top, At({38.0f, 12.0f + 23.0f * static_cast<float>(i), 28.5f}));
                b.Box({10.0f, 1.5f, 2.0f}, darkWood, At({38.0f, 18.0f + 23.0f * static_cast<float>(i), 29.5f}));
            }
            // A laptop, a mug and a pencil pot on top.
            b.Box({34.0f, 1.5f, 24.0f}, Rgb(0x9aa0a8), At({-10.0f, 75.75f, 6.0f}));
            b.Box({34.0f, 22.0f, 1.2f}, Rgb(0x9aa0a8), Turn({-10.0f, 86.0f, -6.5f}, -10, {1, 0, 0}));
            // Has the lid's tilt and a centre 0.7 nearer the user, so it stays parallel to the lid
            // and about 0.2 proud of it.
            b.Box({31.0f, 19.0f, 0.3f}, Rgb(0x3a7ac8), Turn({-10.0f, 86.0f, -5.8f}, -10, {1, 0, 0}));
            b.Cylinder(4.0f, 10.0f, Rgb(0xe84a4a), At({24.0f, 80.0f, 10.0f}), 8);
            b.Cylinder(4.0f, 12.0f, Rgb(0x4a8ae8), At({44.0f, 81.0f, -16.0f}), 8);
            // The pencils start inside the pot at 77 and end at 95, 8 above its rim.
            for (float x : {42.0f, 45.0f, 46.5f}) b.Cylinder(0.6f, 18.0f, Rgb(0xf0c030), At({x, 86.0f, -16.0f}), 5);
        }));

    Add(r, "wardrobe", Unit([=](MeshBuilder& b) {
            // Spans 5 to 195, between the 5 cm feet and the cornice above.
            b.Box({120.0f, 190.0f, 60.0f}, wood, At({0, 100.0f, 0}));
            b.Box({126.0f, 6.0f, 64.0f}, darkWood, At({0, 198.0f, 0}));
            for (float x : {-56.0f, 56.0f})
                for (float z : {-26.0f, 26.0f}) b.Box({6.0f, 5.0f, 6.0f}, darkWood, At({x, 2.5f, z}));
            for (float s : {-1.0f, 1.0f}) {
                // The doors run from 1.5 to 57.5 either side, leaving a 3 cm gap in the middle for
                // the dark strip added last.
                b.Box({56.0f, 180.0f, 1.0f}, paleWood, At({s * 29.5f, 100.0f, 30.5f}));
                b.Box({44.0f, 70.0f, 1.0f}, wood, At({s * 29.5f, 140.0f, 31.0f}));
                b.Box({44.0f, 70.0f, 1.0f}, wood, At({s * 29.5f, 56.0f, 31.0f}));
                b.Box({2.5f, 24.0f, 3.0f}, Rgb(0xd8b040), At({s * 5.0f, 100.0f, 32.5f}));
            }
            b.Box({1.0f, 180.0f, 1.4f}, darkWood, At({0, 100.0f, 31.0f}));
        }));

    Add(r, "sofa", Unit([=](MeshBuilder& b) {
            const Color cloth = Rgb(0x8a3a52), cushion = Rgb(0xa84a66), pillow = Rgb(0xf0c050);
            b.Box({190.0f, 24.0f, 90.0f}, cloth, At({0, 22.0f, 0}));
            b.Box({190.0f, 50.0f, 22.0f}, cloth, At({0, 59.0f, -34.0f}));
            for (float s : {-1.0f, 1.0f}) {
                b.Box({20.0f, 30.0f, 90.0f}, cloth, At({s * 85.0f, 49.0f, 0}));
                // Rounds the armrest: stretched along z to the arm's full 90 depth and flattened
                // to 6, it is centred on the arm's top at 64 and rises to 70.
                b.Sphere(10.0f, cloth, Turn({s * 85.0f, 64.0f, 0}, 90, {1, 0, 0}, {1, 4.5f, 0.6f}), 8, 5);
                b.Box({76.0f, 12.0f, 64.0f}, cushion, At({s * 38.0f, 40.0f, 10.0f}));
                b.Box({74.0f, 40.0f, 12.0f}, cushion, At({s * 38.0f, 58.0f, -20.0f}));
                // The tilt takes the sign of the side, so the two pillows lean as mirror images.
                b.Box({30.0f, 28.0f, 10.0f}, pillow, Turn({s * 55.0f, 58.0f, -10.0f}, s * 12, {0, 0, 1}));
                for (float z : {-38.0f, 38.0f}) b.Cylinder(3.0f, 10.0f, darkWood, At({s * 88.0f, 5.0f, z}), 6);
            }
        }));

    Add(r, "bed", Unit([=](MeshBuilder& b) {
            // Headboard at -z, the foot towards +z.
            const Color frame = wood, sheet = Rgb(0xf4f4f0), blanket = Rgb(0x4a78c8), pillowC = Rgb(0xffffff);
            b.Box({140.0f, 25.0f, 200.0f}, frame, At({0, 22.5f, 0}));
            for (float x : {-66.0f, 66.0f})
                for (float z : {-96.0f, 96.0f}) b.Box({8.0f, 10.0f, 8.0f}, darkWood, At({x, 5.0f, z}));
            b.Box({134.0f, 20.0f, 194.0f}, sheet, At({0, 45.0f, 0}));
            // Wider than the mattress by 4 on each side and reaching from its underside at 35 to 2
            // above its top, so it appears to hang over the edges.
            b.Box({142.0f, 22.0f, 130.0f}, blanket, At({0, 46.0f, 33.0f}));
            // The sheet folded back over the blanket: it starts at the blanket's head end, z =
            // -32, and is slightly wider and higher, so it covers that edge.
            b.Box({142.5f, 3.0f, 10.0f}, sheet, At({0, 57.0f, -27.0f}));
            Row(b, {-30.0f, 56.0f, 15.0f}, {60.0f, 0, 0}, 2, {20.0f, 0.5f, 90.0f}, Rgb(0x6a98e0));
            b.Box({142.0f, 100.0f, 8.0f}, frame, At({0, 50.0f, -100.0f}));
            b.Box({130.0f, 30.0f, 4.0f}, darkWood, At({0, 80.0f, -96.0f}));
            b.Box({142.0f, 45.0f, 6.0f}, frame, At({0, 22.5f, 101.0f}));
            // Flattened to 9 high and centred at 60, the pillows sink 4 into the mattress, whose
            // top is at 55, and so seem to rest with some weight.
            for (float x : {-34.0f, 34.0f}) b.Sphere(30.0f, pillowC, At({x, 60.0f, -78.0f}, {1, 0.3f, 0.55f}), kRound, 6);
        }));
}
