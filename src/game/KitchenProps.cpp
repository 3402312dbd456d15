/*
 * Registers the kitchen's props by name, each with a function that builds its mesh from coloured
 * boxes, cylinders, cones and spheres. Parts are placed by their middles and heights count from
 * the floor at 0: the bottle's body, 18 high and put at 9, runs from 0 to 18. Many parts overlap
 * their neighbours to hide the join, and many bands are slightly wider than what they wrap, so
 * that faces don't coincide and flicker. Resizing a part therefore means moving its middle and
 * checking what rests on it.
 */
#include "game/KitchenProps.h"

#include "engine/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

// Drawn in centimetres.
void KitchenProps::Register(eng::Resources& r) {
    using eng::Color;
    using eng::MeshBuilder;
    using glm::vec3;
    // The builders capture these colours by value, so they can still run after Register has
    // returned. Capturing by reference would leave them reading variables that are gone.
    const Color wood = Rgb(0x9e6b40), darkWood = Rgb(0x6b4428), white = Rgb(0xf2f2ec), steel = Rgb(0xb8bec4),
                black = Rgb(0x26262a), choc = Rgb(0x4a2a18);

    Add(r, "crumb", Unit([=](MeshBuilder& b) {
            const Color crust = Rgb(0xc98a3e), inside = Rgb(0xeccb8a);
            b.Box({2.2f, 1.2f, 1.8f}, inside, Turn({0, 0.6f, 0}, 12, {0, 1, 0}));
            b.Box({1.4f, 0.9f, 1.2f}, inside, Turn({0.5f, 1.0f, 0.2f}, 25, {1, 0, 1}));
            b.Box({2.3f, 0.35f, 1.9f}, crust, Turn({0, 0.15f, 0}, 12, {0, 1, 0}));
            b.Box({0.4f, 1.1f, 1.7f}, crust, Turn({-1.05f, 0.55f, -0.1f}, 12, {0, 1, 0}));
            b.Box({0.6f, 0.5f, 0.6f}, inside, Turn({-0.6f, 1.25f, -0.3f}, 35, {0, 1, 1}));
            b.Box({0.5f, 0.4f, 0.5f}, crust, Turn({0.9f, 1.45f, -0.4f}, 40, {1, 1, 0}));
            b.Box({0.35f, 0.3f, 0.35f}, inside, Turn({1.2f, 0.15f, 0.9f}, 20, {0, 1, 0}));
            b.Box({0.3f, 0.25f, 0.3f}, crust, Turn({-1.1f, 0.12f, 0.95f}, 50, {0, 1, 0}));
        }));

    Add(r, "candy", Unit([=](MeshBuilder& b) {
            const Color red = Rgb(0xe8304a), stripe = Rgb(0xfff4f4);
            // Stretched by 1.2 along x, the sweet ends at 1.2, while the wrapper cones run from
            // 1.05 to 2.05 and so start inside it. The sign of s turns each narrow end inwards.
            b.Sphere(1.0f, red, At({0, 1.0f, 0}, {1.2f, 1, 1}), kRound, 7);
            for (float s : {-1.0f, 1.0f}) {
                // The twisted wrapper ends, wide at the tips.
                b.Cone(0.8f, 1.0f, red, Turn({s * 1.55f, 1.0f, 0}, s * 90, {0, 0, 1}), 8, 0.15f);
                b.Cylinder(0.82f, 0.12f, stripe, Turn({s * 1.95f, 1.0f, 0}, 90, {0, 0, 1}), 8);
                b.Cylinder(0.9f, 0.14f, stripe, Turn({s * 0.55f, 1.0f, 0}, 90, {0, 0, 1}, {1, 1, 1.1f}), kRound);
            }
            b.Box({0.25f, 1.95f, 1.95f}, stripe, At({0, 1.0f, 0}));
        }));

    Add(r, "strawberry", Unit([=](MeshBuilder& b) {
            // A cone with the point down, a green crown of leaves and seeds in rows.
            const Color red = Rgb(0xe0202c), leaf = Rgb(0x3aa02a), seed = Rgb(0xfff08a);
            b.Cone(1.9f, 3.6f, red, Turn({0, 2.0f, 0}, 180, {1, 0, 0}), kRound, 0.45f);
            b.Sphere(1.9f, red, At({0, 3.8f, 0}, {1, 0.35f, 1}), kRound, 5);
            for (int i = 0; i < 5; ++i) {
                const float a = 72.0f * static_cast<float>(i);
                // The right-hand turn applies first: a leaf is moved 0.5 outwards and tilted by 20
                // degrees, then swung round the stem by a. Swapped, all five would be shifted to
                // one side.
                b.Box({0.5f, 0.12f, 1.2f}, leaf, Turn({0, 4.3f, 0}, a, {0, 1, 0}) * Turn({0, 0, 0.5f}, 20, {1, 0, 0}));
            }
            b.Cylinder(0.15f, 0.8f, leaf, At({0, 4.7f, 0}), 6);
            for (int i = 0; i < 10; ++i) {
                // Even seeds go in the upper row at 2.7, odd ones in the lower at 1.4, 72 degrees
                // apart within a row.
                const float a = glm::radians(36.0f * static_cast<float>(i)), y = i % 2 ? 1.4f : 2.7f;
                // The cone's radius at height y, growing from 0.45 at 0.2 to 1.9 at 3.8, plus 0.05
                // so the seeds stand out: 0.98 at y = 1.4 and 1.51 at 2.7. It must follow the
                // cone's sizes above.
                const float rad = 0.45f + (1.9f - 0.45f) * (y - 0.2f) / 3.6f + 0.05f;
                b.Box(vec3(0.25f), seed, At({std::cos(a) * rad, y, std::sin(a) * rad}));
            }
        }));

    Add(r, "egg", Unit([=](MeshBuilder& b) {
            const Color shell = Rgb(0xfff0dc), speck = Rgb(0xd8b08a);
            b.Sphere(2.5f, shell, At({0, 2.5f, 0}), 12, 8);
            b.Sphere(2.5f, shell, At({0, 3.4f, 0}, {0.86f, 1.2f, 0.86f}), 12, 8);
            for (int i = 0; i < 6; ++i) {
                // Heights go 2.2, 2.8, 3.4 and round again. At the highest the shell's radius has
                // shrunk to 2.33, and a speck of 0.22 set at 2.45 still reaches in to 2.23 and
                // touches it.
                const float a = glm::radians(60.0f * static_cast<float>(i) + 20.0f), y = 2.2f + 0.6f * static_cast<float>(i % 3);
                b.Sphere(0.22f, speck, At({std::cos(a) * 2.45f, y, std::sin(a) * 2.45f}), 5, 3);
            }
        }));

    Add(r, "cookie", Unit([=](MeshBuilder& b) {
            const Color dough = Rgb(0xd39a55), rim = Rgb(0xb07a3c);
            b.Cylinder(3.0f, 0.8f, dough, At({0, 0.4f, 0}), 12);
            b.Cylinder(2.7f, 0.2f, rim, At({0, 0.85f, 0}), 12);
            const vec3 chips[] = {{0.9f, 0, 0.4f}, {-1.2f, 0, 0.8f}, {0.2f, 0, -1.5f}, {-0.6f, 0, -0.5f},
                                  {1.7f, 0, -0.9f}, {0.5f, 0, 1.8f}, {-1.9f, 0, -0.7f}, {-0.3f, 0, 1.0f}};
            // The table gives places on the plane only; adding 1.0 sets the chips from 0.78 to
            // 1.23, sunk into a top that lies at 0.95. Turning by 40 times x varies them: 0.9
            // gives 36 degrees.
            for (const vec3& c : chips) b.Box({0.5f, 0.45f, 0.5f}, choc, Turn(c + vec3(0, 1.0f, 0), 40.0f * c.x, {0, 1, 0}));
        }));

    Add(r, "cupcake", Unit([=](MeshBuilder& b) {
            const Color paper = Rgb(0x7fc8f0), frosting = Rgb(0xffa3c7), cherry = Rgb(0xd4102a);
            // The 0.8 widening over 3.5 of height is a lean of 12.9 degrees, which the pleats
            // below match with 13, and they stand at 2.8, the radius halfway up.
            b.Cone(2.4f, 3.5f, paper, At({0, 1.75f, 0}), 12, 3.2f);
            for (int i = 0; i < 8; ++i) {
                // Pleats of the paper, leaning out with its side.
                const float a = 45.0f * static_cast<float>(i), rad = glm::radians(a);
                // Turning by 90 - a points the pleat's z side outwards, so the tilt of 13 degrees
                // about its own x axis leans it away from the middle whichever pleat it is.
                b.Box({0.5f, 3.5f, 0.3f}, Rgb(0x5aaee0), Turn({std::cos(rad) * 2.8f, 1.75f, std::sin(rad) * 2.8f}, 90 - a, {0, 1, 0}) * Turn({}, 13, {1, 0, 0}));
            }
            b.Cylinder(3.5f, 0.8f, frosting, At({0, 3.9f, 0}), 12);
            b.Cone(3.2f, 2.0f, frosting, At({0, 5.2f, 0}), 12, 2.0f);
            b.Cone(2.1f, 2.0f, frosting, At({0, 6.6f, 0}), 12, 0.5f);
            b.Sphere(0.75f, cherry, At({0, 7.9f, 0}), 8, 6);
            b.Cylinder(0.08f, 0.8f, darkWood, Turn({0.2f, 8.8f, 0}, -20, {0, 0, 1}), 4);
            const Color sprinkles[] = {Rgb(0xfff05a), Rgb(0x6ad0ff), Rgb(0x9cf06a), Rgb(0xffffff)};
            for (int i = 0; i < 8; ++i) {
                const float a = glm::radians(45.0f * static_cast<float>(i));
                b.Box({0.6f, 0.2f, 0.2f}, sprinkles[i % 4], Turn({std::cos(a) * 2.6f, 5.6f, std::sin(a) * 2.6f}, 45.0f * static_cast<float>(i), {0, 1, 0}));
            }
        }));

    Add(r, "fruit", Unit([=](MeshBuilder& b) {
            const Color red = Rgb(0xd8262a), dark = Rgb(0x9a1418), leaf = Rgb(0x4aa83a);
            b.Sphere(4.0f, red, At({0, 3.6f, 0}, {1, 0.9f, 1}), 12, 8);
            b.Sphere(2.6f, red, At({0, 5.6f, 0}, {1, 0.5f, 1}), 12, 6);
            b.Cylinder(1.0f, 0.3f, dark, At({0, 6.95f, 0}), 8);
            b.Sphere(1.4f, Rgb(0xe85050), At({-1.8f, 4.8f, 2.2f}, {1, 0.8f, 0.5f}), 6, 4);
            b.Cylinder(0.22f, 1.8f, darkWood, Turn({0.2f, 7.6f, 0}, -12, {0, 0, 1}), 6);
            b.Sphere(1.0f, leaf, Turn({1.3f, 7.9f, 0}, 25, {0, 0, 1}, {1.6f, 0.25f, 0.8f}), 8, 4);
            b.Sphere(1.8f, dark, At({0, 0.5f, 0}, {1, 0.3f, 1}), 8, 4);
        }));

    Add(r, "bottle", Unit([=](MeshBuilder& b) {
            const Color glass = Rgb(0x2f9a5a), label = Rgb(0xf4ecd0), cap = Rgb(0xd43a2a);
            b.Cylinder(4.0f, 18.0f, glass, At({0, 9.0f, 0}), 12);
            b.Cone(4.0f, 4.0f, glass, At({0, 20.0f, 0}), 12, 1.4f);
            b.Cylinder(1.4f, 5.0f, glass, At({0, 24.5f, 0}), 10);
            b.Cylinder(1.6f, 0.8f, glass, At({0, 26.5f, 0}), 10);
            b.Cylinder(1.7f, 2.6f, cap, At({0, 28.3f, 0}), 10);
            // The label is 0.1 outside the glass and the stripe across it another 0.05 outside the
            // label; with equal radii the colours would fight for the same surface.
            b.Cylinder(4.1f, 7.0f, label, At({0, 10.5f, 0}), 12);
            b.Cylinder(4.15f, 1.2f, cap, At({0, 12.0f, 0}), 12);
            b.Cylinder(4.05f, 0.6f, Rgb(0x1e6a3c), At({0, 0.3f, 0}), 12);
        }));

    Add(r, "cheese", Unit([=](MeshBuilder& b) {
            // A wedge: a three-sided prism, the rind on the back, holes on the faces.
            const Color cheese = Rgb(0xf6c93a), hole = Rgb(0xd29e1c), rind = Rgb(0xe8a826);
            // The point towards +z, the rind across the back.
            b.Cylinder(5.2f, 5.0f, cheese, Turn({0, 2.5f, 0}, -90, {0, 1, 0}), 3);
            // The prism's corners lie 5.2 from its middle and its back face half as far, at z =
            // -2.6; the rind reaches from -3.05 to -2.45 and covers it.
            b.Box({9.0f, 5.0f, 0.6f}, rind, At({0, 2.5f, -2.75f}));
            // From no width at the point, z = 5.2, to 4.5 at the back, 7.8 further: side(1.0) is
            // 4.5 * 4.2 / 7.8 = 2.42, which sets that hole's middle on the slanting face.
            const auto side = [](float z) { return 4.5f * (5.2f - z) / 7.8f; };  // half-width of the wedge at z
            const vec3 holes[] = {{0.6f, 5.0f, 0.8f}, {-1.2f, 5.0f, -1.2f}, {1.8f, 5.0f, -1.0f}, {-0.4f, 5.0f, 2.6f},
                                  {side(1.0f), 2.0f, 1.0f}, {side(-1.0f), 3.5f, -1.0f}, {-side(0.5f), 3.0f, 0.5f}, {-side(-1.8f), 1.5f, -1.8f}};
            for (const vec3& h : holes) b.Sphere(0.7f, hole, At(h, {1, 0.6f, 1}), 8, 5);
        }));

    Add(r, "donut", Unit([=](MeshBuilder& b) {
            const Color dough = Rgb(0xb87838), icing = Rgb(0xff7fb8);
            Ring(b, At({0, 1.4f, 0}), 2.9f, 1.5f, dough, 10);
            Ring(b, At({0, 2.2f, 0}), 2.9f, 1.2f, icing, 10);
            const Color sprinkles[] = {Rgb(0xffffff), Rgb(0x63c7ff), Rgb(0xffe14a), Rgb(0x7ae060)};
            for (int i = 0; i < 10; ++i) {
                // Odd and even sprinkles lie 0.4 either side of 2.9, the radius given to both
                // rings, so they spread over the icing instead of forming one circle.
                const float a = glm::radians(36.0f * static_cast<float>(i) + 10.0f), rad = i % 2 ? 3.3f : 2.5f;
                b.Box({0.7f, 0.25f, 0.25f}, sprinkles[i % 4], Turn({std::cos(a) * rad, 3.35f, std::sin(a) * rad}, 70.0f * static_cast<float>(i), {0, 1, 0}));
            }
        }));

    Add(r, "cup", Unit([=](MeshBuilder& b) {
            const Color mug = Rgb(0x3a78d8), coffee = Rgb(0x5a3418);
            b.Cylinder(3.8f, 9.5f, mug, At({0, 4.75f, 0}), 12);
            b.Cylinder(3.3f, 0.3f, coffee, At({0, 9.45f, 0}), 12);
            b.Cylinder(3.85f, 1.0f, white, At({0, 7.0f, 0}), 12);
            // The handle: a rounded loop of boxes on the right.
            b.Box({1.0f, 1.0f, 1.2f}, mug, At({4.2f, 7.6f, 0}));
            b.Box({1.0f, 1.0f, 1.2f}, mug, At({4.2f, 2.6f, 0}));
            b.Box({1.0f, 5.0f, 1.2f}, mug, At({5.4f, 5.1f, 0}));
            // The arms end at x = 4.7 and the upright begins at 4.9. Tilted by 45 degrees, this
            // box reaches from 4.24 to 5.66 and closes that gap while rounding the corner.
            b.Box({1.0f, 1.0f, 1.2f}, mug, Turn({4.95f, 7.35f, 0}, 45, {0, 0, 1}));
            b.Box({1.0f, 1.0f, 1.2f}, mug, Turn({4.95f, 2.85f, 0}, 45, {0, 0, 1}));
        }));

    Add(r, "bowl", Unit([=](MeshBuilder& b) {
            const Color china = Rgb(0xe6f0fa), band = Rgb(0x2f6fc0), soup = Rgb(0xf09a2e);
            b.Cylinder(3.5f, 1.0f, china, At({0, 0.5f, 0}), 12);
            b.Cone(5.0f, 6.0f, china, At({0, 4.0f, 0}), 12, 8.0f);
            b.Cylinder(7.9f, 0.6f, band, At({0, 5.9f, 0}), 12);
            b.Cylinder(7.4f, 0.3f, soup, At({0, 6.95f, 0}), 12);
            for (int i = 0; i < 5; ++i) {
                const float a = glm::radians(72.0f * static_cast<float>(i));
                b.Box({1.0f, 0.6f, 1.0f}, i % 2 ? Rgb(0x4fa83a) : Rgb(0xfff0c8), Turn({std::cos(a) * 3.5f, 7.1f, std::sin(a) * 3.5f}, 30.0f * static_cast<float>(i), {0, 1, 0}));
            }
            b.Cylinder(5.1f, 0.5f, band, At({0, 2.2f, 0}), 12);
        }));

    Add(r, "banana", Unit([=](MeshBuilder& b) {
            // A tube bent in an arc, thick in the middle: each piece a frustum whose ends match its
            // neighbours', green at the stalk and brown at the tips.
            const Color peel = Rgb(0xf8d838), stalk = Rgb(0x8aa030), tip = Rgb(0x5a3a18);
            const int n = 7;
            const auto at = [](int i) {
                // Station 0 lies at -55 degrees and station 7 at 55 on a circle of radius 10. The
                // cast keeps the division from being one of whole numbers, which would give 0 up
                // to the last station.
                const float a = glm::radians((static_cast<float>(i) / n - 0.5f) * 110.0f);
                return vec3(std::sin(a) * 10.0f, 0, (1.0f - std::cos(a)) * 10.0f);
            };
            const auto thick = [](int i) {
                const float t = static_cast<float>(i) / n - 0.5f;
                // Gives 0.91 at both ends, where t is -0.5 or 0.5, and 2.03 beside the middle,
                // close to the 2.0 by which the banana is raised off the floor.
                return 1.9f * (1.0f - 2.4f * t * t) + 0.15f;
            };
            for (int i = 0; i < n; ++i) {
                const vec3 from = at(i), to = at(i + 1), d = to - from;
                // The inner quarter turn lays the cone's upward axis along x, and the outer turn
                // about y then points x from one station to the next. That puts the thick(i) end
                // at from and the thick(i + 1) end at to.
                const glm::mat4 m = glm::rotate(Turn((from + to) * 0.5f + vec3(0, 2.0f, 0), glm::degrees(std::atan2(-d.z, d.x)), {0, 1, 0}),
                                                glm::radians(-90.0f), vec3(0, 0, 1));
                // The extra 2 percent of length makes neighbouring pieces overlap, as straight
                // pieces would otherwise gape on the outside of the bend.
                b.Cone(thick(i), glm::length(d) * 1.02f, i == 0 ? stalk : peel, m, 8, thick(i + 1));
            }
            b.Box(vec3(0.7f), tip, At(at(n) + vec3(0, 2.0f, 0)));
            b.Box({1.2f, 0.8f, 0.8f}, stalk, At(at(0) + vec3(-0.4f, 2.0f, 0.2f)));
        }));

    Add(r, "kettle", Unit([=](MeshBuilder& b) {
            const Color body = Rgb(0xd83a32), trim = Rgb(0x303036);
            b.Cylinder(8.0f, 1.0f, trim, At({0, 0.5f, 0}), 12);
            b.Cone(8.0f, 11.0f, body, At({0, 6.5f, 0}), 12, 6.0f);
            b.Sphere(6.0f, body, At({0, 12.0f, 0}, {1, 0.45f, 1}), 12, 6);
            b.Cylinder(2.5f, 0.8f, steel, At({0, 14.4f, 0}), 10);
            b.Sphere(1.0f, trim, At({0, 15.2f, 0}), 8, 5);
            // Tipped by -55 degrees towards +x, the spout runs from about (5.1, 6.0), inside the
            // body's radius of 7.1 there, out to (10.9, 10.0).
            b.Cone(1.6f, 7.0f, body, Turn({8.0f, 8.0f, 0}, -55, {0, 0, 1}), 8, 0.7f);
            // The handle arches over the lid.
            b.Box({1.2f, 6.0f, 1.5f}, trim, At({-4.5f, 17.0f, 0}));
            b.Box({1.2f, 6.0f, 1.5f}, trim, At({4.5f, 17.0f, 0}));
            b.Box({10.2f, 1.4f, 1.5f}, trim, At({0, 20.3f, 0}));
            b.Box({3.0f, 0.4f, 0.5f}, steel, At({0, 6.0f, 7.3f}));
        }));

    Add(r, "plate", Unit([=](MeshBuilder& b) {
            const Color rim = Rgb(0x3a86d0), food = Rgb(0xe8c060);
            b.Cylinder(8.0f, 0.6f, white, At({0, 0.3f, 0}), 12);
            b.Cone(12.0f, 1.2f, white, At({0, 1.2f, 0}), 12, 12.0f);
            b.Cylinder(11.6f, 0.1f, rim, At({0, 1.85f, 0}), 12);
            // The blue disc reaches up to 1.9 and this smaller white one to 1.94, so only a blue
            // ring 1 wide is left showing.
            b.Cylinder(10.6f, 0.12f, white, At({0, 1.88f, 0}), 12);
            b.Box({7.0f, 1.6f, 4.5f}, food, Turn({-1.5f, 2.6f, 0.5f}, 20, {0, 1, 0}));
            b.Box({7.2f, 0.4f, 4.7f}, Rgb(0xa86a30), Turn({-1.5f, 3.5f, 0.5f}, 20, {0, 1, 0}));
            for (const vec3 p : {vec3(4.0f, 2.6f, -2.5f), vec3(5.0f, 2.6f, -0.8f), vec3(3.5f, 2.6f, -4.2f)}) b.Sphere(1.0f, Rgb(0x4cb040), At(p), 6, 4);
        }));

    Add(r, "toaster", Unit([=](MeshBuilder& b) {
            const Color toast = Rgb(0xd9a05a);
            b.Box({26.0f, 17.0f, 15.0f}, steel, At({0, 9.5f, 0}));
            // Laid along x, the cylinder's diameter of 15 equals the box's depth and its axis lies
            // on the box's top at 18, so the upper half makes a rounded top up to 25.5.
            b.Cylinder(7.5f, 26.0f, steel, Turn({0, 18.0f, 0}, 90, {0, 0, 1}, {1, 1, 1}), 10);
            b.Box({27.0f, 1.0f, 16.0f}, black, At({0, 0.5f, 0}));
            for (float z : {-3.5f, 3.5f}) {
                b.Box({18.0f, 0.6f, 2.6f}, black, At({0, 25.3f, z}));
                b.Box({14.0f, 5.0f, 1.6f}, toast, At({0, 26.5f, z}));
                b.Box({14.4f, 0.8f, 1.8f}, Rgb(0x9a6230), At({0, 29.2f, z}));
            }
            b.Box({1.0f, 2.0f, 4.0f}, black, At({13.5f, 16.0f, 0}));
            b.Cylinder(1.2f, 1.0f, black, Turn({6.0f, 6.0f, 7.6f}, 90, {1, 0, 0}), 8);
            b.Box({8.0f, 0.6f, 0.4f}, black, At({-4.0f, 6.0f, 7.6f}));
        }));

    Add(r, "pot", Unit([=](MeshBuilder& b) {
            const Color enamel = Rgb(0x3f8f7a), lid = Rgb(0x2f6f5e);
            b.Cylinder(12.0f, 15.0f, enamel, At({0, 7.5f, 0}), 12);
            b.Cylinder(12.2f, 1.0f, white, At({0, 13.0f, 0}), 12);
            b.Cylinder(12.3f, 1.0f, lid, At({0, 15.3f, 0}), 12);
            b.Cone(11.5f, 2.5f, lid, At({0, 17.0f, 0}), 12, 3.0f);
            b.Sphere(1.8f, black, At({0, 19.0f, 0}, {1, 0.7f, 1}), 8, 5);
            for (float s : {-1.0f, 1.0f}) {
                b.Box({3.0f, 1.2f, 5.0f}, black, At({s * 13.5f, 12.0f, 0}));
                b.Box({0.8f, 2.0f, 5.0f}, black, At({s * 14.6f, 12.6f, 0}));
            }
            b.Cylinder(11.8f, 0.4f, black, At({0, 0.2f, 0}), 12);
        }));

    Add(r, "stool", Unit([=](MeshBuilder& b) {
            b.Cylinder(17.0f, 4.0f, wood, At({0, 63.0f, 0}), 12);
            b.Cylinder(14.0f, 1.5f, Rgb(0xc0392b), At({0, 65.5f, 0}), 12);
            for (int i = 0; i < 4; ++i) {
                const float a = 90.0f * static_cast<float>(i) + 45.0f, rad = glm::radians(a);
                // Legs splay out towards the floor.
                b.Box({3.0f, 63.0f, 3.0f}, darkWood, Turn({std::cos(rad) * 13.0f, 31.0f, std::sin(rad) * 13.0f}, -5, {std::sin(rad), 0, -std::cos(rad)}));
                // A foot rail between this leg and the next.
                const float mid = a + 45.0f, m = glm::radians(mid);
                // Nine below the leg's middle, the splay of 5 degrees has moved a leg from 13 to
                // 13.79 out. Halfway between two legs the distance is 13.79 * cos 45 = 9.75, and
                // the gap 13.79 * 1.414 = 19.5.
                b.Box({2.0f, 2.0f, 19.5f}, darkWood, Turn({std::cos(m) * 9.75f, 22.0f, std::sin(m) * 9.75f}, -mid, {0, 1, 0}));
            }
        }));

    Add(r, "bin", Unit([=](MeshBuilder& b) {
            const Color can = Rgb(0x9aa3ab), band = Rgb(0x4c5258);
            b.Cylinder(18.0f, 50.0f, can, At({0, 26.0f, 0}), 12);
            b.Cylinder(18.3f, 2.0f, band, At({0, 1.0f, 0}), 12);
            b.Cylinder(18.3f, 1.5f, band, At({0, 44.0f, 0}), 12);
            b.Cylinder(19.0f, 2.0f, can, At({0, 52.0f, 0}), 12);
            // Flattened to 0.22, the lid rises only 4.07 above its middle, to 57.07, so the black
            // box at 57.3 breaks through its top.
            b.Sphere(18.5f, can, At({0, 53.0f, 0}, {1, 0.22f, 1}), 12, 5);
            b.Box({9.0f, 1.5f, 3.0f}, black, At({0, 57.3f, 0}));
            b.Box({10.0f, 2.0f, 6.0f}, black, At({0, 2.0f, 20.0f}));
        }));

    Add(r, "chair", Unit([=](MeshBuilder& b) {
            const Color cushion = Rgb(0xc8463a);
            b.Box({44.0f, 4.0f, 42.0f}, wood, At({0, 45.0f, 0}));
            b.Box({40.0f, 3.0f, 38.0f}, cushion, At({0, 48.5f, 1.0f}));
            for (float x : {-19.0f, 19.0f}) {
                for (float z : {-18.0f, 18.0f}) b.Box({4.0f, 43.0f, 4.0f}, darkWood, At({x, 21.5f, z}));
                // Only the back gets posts, so this is outside the inner loop; they rise from the
                // seat's top at 47 to 92, level with the rail.
                b.Box({4.0f, 45.0f, 4.0f}, darkWood, At({x, 69.5f, -18.0f}));
            }
            b.Box({42.0f, 8.0f, 4.0f}, wood, At({0, 88.0f, -18.0f}));
            Row(b, {-9.0f, 68.0f, -18.0f}, {9.0f, 0, 0}, 3, {3.0f, 32.0f, 2.5f}, wood);
        }));

    Add(r, "pan", Unit([=](MeshBuilder& b) {
            const Color iron = Rgb(0x34363c), inner = Rgb(0x50545c), egg = Rgb(0xfaf8f0), yolk = Rgb(0xffb81c);
            b.Cone(12.0f, 4.5f, iron, At({0, 2.25f, 0}), 12, 14.0f);
            b.Cylinder(12.5f, 0.3f, inner, At({0, 4.4f, 0}), 12);
            // The handle starts at about x = 13, inside the pan's rim of 14, and climbs 8 degrees;
            // the wooden grip 7 further out is set 1.1 higher to stay on that line.
            b.Box({17.0f, 1.6f, 3.0f}, Rgb(0x1c1c20), Turn({21.5f, 4.6f, 0}, 8, {0, 0, 1}));
            b.Box({6.0f, 1.8f, 3.4f}, darkWood, Turn({28.5f, 5.7f, 0}, 8, {0, 0, 1}));
            b.Sphere(4.5f, egg, At({-1.5f, 4.6f, 1.0f}, {1.2f, 0.12f, 1}), kRound, 4);
            b.Sphere(1.8f, yolk, At({-1.5f, 5.2f, 1.0f}, {1, 0.6f, 1}), 8, 5);
            b.Sphere(3.0f, egg, At({3.5f, 4.6f, -4.0f}, {1.1f, 0.12f, 1}), 8, 4);
            b.Sphere(1.4f, yolk, At({3.6f, 5.1f, -4.0f}, {1, 0.6f, 1}), 8, 5);
        }));

    Add(r, "oven", Unit([=](MeshBuilder& b) {
            const Color face = Rgb(0xe8e8e4), glass = Rgb(0x282c34);
            b.Box({60.0f, 88.0f, 60.0f}, face, At({0, 44.0f, 0}));
            b.Box({60.0f, 4.0f, 60.0f}, black, At({0, 90.0f, 0}));
            b.Box({60.0f, 12.0f, 2.0f}, steel, At({0, 80.0f, 30.5f}));
            b.Box({44.0f, 32.0f, 1.0f}, glass, At({0, 44.0f, 30.5f}));
            b.Box({48.0f, 2.5f, 3.0f}, steel, At({0, 66.0f, 32.0f}));
            b.Box({60.0f, 8.0f, 1.0f}, black, At({0, 8.0f, 30.5f}));
            for (int i = 0; i < 4; ++i) b.Cylinder(2.5f, 2.0f, black, Turn({-21.0f + 14.0f * static_cast<float>(i), 80.0f, 32.0f}, 90, {1, 0, 0}), 8);
            for (float x : {-14.0f, 14.0f})
                for (float z : {-14.0f, 14.0f}) {
                    b.Cylinder(9.0f, 0.8f, Rgb(0x505058), At({x, 92.4f, z}), 10);
                    b.Cylinder(5.0f, 1.0f, black, At({x, 92.6f, z}), 10);
                }
        }));

    Add(r, "fridge", Unit([=](MeshBuilder& b) {
            const Color body = Rgb(0xf4f6f8), line = Rgb(0x8a9098);
            b.Box({70.0f, 176.0f, 66.0f}, body, At({0, 92.0f, 0}));
            b.Box({70.0f, 4.0f, 66.0f}, line, At({0, 2.0f, 0}));
            // Stands 0.25 out of all four sides as the seam between the doors, so the handle
            // centred at 150 belongs to the upper one and that at 95 to the lower.
            b.Box({70.5f, 1.2f, 66.5f}, line, At({0, 125.0f, 0}));
            b.Box({0.8f, 176.0f, 1.0f}, line, At({34.6f, 92.0f, 33.2f}));
            b.Box({3.0f, 30.0f, 4.0f}, steel, At({-29.0f, 150.0f, 35.0f}));
            b.Box({3.0f, 50.0f, 4.0f}, steel, At({-29.0f, 95.0f, 35.0f}));
            for (float s : {-1.0f, 1.0f}) b.Box({3.0f, 2.0f, 3.0f}, steel, At({-29.0f, 95.0f + s * 24.0f, 33.5f}));
            // Magnets and a note on the door.
            b.Box({12.0f, 15.0f, 0.4f}, Rgb(0xfff3a0), Turn({8.0f, 100.0f, 33.2f}, 6, {0, 0, 1}));
            b.Box({3.0f, 3.0f, 1.0f}, Rgb(0xe84040), At({8.0f, 107.0f, 33.5f}));
            b.Box({4.0f, 4.0f, 1.0f}, Rgb(0x40a0e8), At({-10.0f, 150.0f, 33.5f}));
            b.Box({4.0f, 4.0f, 1.0f}, Rgb(0x50c050), At({10.0f, 145.0f, 33.5f}));
        }));

    Add(r, "table", Unit([=](MeshBuilder& b) {
            const Color cloth = Rgb(0xf0f0f0), check = Rgb(0xd84a4a);
            b.Box({120.0f, 4.0f, 80.0f}, wood, At({0, 73.0f, 0}));
            for (float x : {-54.0f, 54.0f})
                for (float z : {-34.0f, 34.0f}) b.Box({6.0f, 71.0f, 6.0f}, darkWood, At({x, 35.5f, z}));
            for (float z : {-34.0f, 34.0f}) b.Box({100.0f, 6.0f, 3.0f}, darkWood, At({0, 68.0f, z}));
            b.Box({70.0f, 0.6f, 70.0f}, cloth, At({0, 75.3f, 0}));
            for (int i = 0; i < 4; ++i) {
                // Stripes stand in the middle of each quarter of the cloth: 70 / 4 = 17.5 apart,
                // from -26.25 to 26.25. The extra 0.2 of length lets them show on the cloth's
                // edges.
                b.Box({70.2f, 0.7f, 7.0f}, check, At({0, 75.35f, -26.25f + 17.5f * static_cast<float>(i)}));
                // A height of 0.72 at 75.36 ends at 75.72, just over the first stripes at 75.7 and
                // the cloth at 75.6, so crossings don't flicker.
                b.Box({7.0f, 0.72f, 70.2f}, check, At({-26.25f + 17.5f * static_cast<float>(i), 75.36f, 0}));
            }
        }));
}
