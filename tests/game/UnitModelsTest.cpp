/*
 * Builds the registered models and checks the shapes that maps rely on: units one unit wide and
 * standing on the ground, decor filling a unit volume, effects that scale with their object. A
 * test registers the kit, loads a model's template to measure it and, where placement matters,
 * builds the model into a fresh object. Measuring goes through one helper that gathers mesh bounds
 * in the template's own space. The kit is registered inside the tests, not in the set-up, because
 * one of them must register a model of its own before it.
 */
#include "engine/EngineFixture.h"

#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "game/UnitMaterials.h"
#include "game/UnitModels.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// Every unit model the maps are generated from.
const char* const kUnitModels[] = {
    "crumb", "candy", "strawberry", "egg", "cookie", "cupcake", "fruit", "bottle", "cheese", "donut", "cup", "bowl",
    "banana", "kettle", "plate", "toaster", "pot", "stool", "bin", "chair", "pan", "oven", "fridge",
    "toyblock", "rubberduck", "toycar", "sock", "book", "ball", "lamp", "shoe", "teddy", "backpack", "plant", "pillow",
    "bookshelf", "tv", "desk", "wardrobe", "sofa", "bed",
    "acorn", "mushroom", "flower", "duck", "cat", "basket", "rock", "person", "dog", "bush", "bike", "bench", "slide",
    "tree", "fountain",
    "trafficcone", "hydrant", "lamppost", "mailbox", "streetbin", "phonebooth", "kiosk", "car", "van", "bus",
    "truck", "shop", "house", "tower",
    "clock", "slotbox", "box", "table",
};

// Starts inside out, so the first point taken in sets both ends. A model without meshes keeps it
// that way, and its footprint then comes out negative and fails the lower limit.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
};

// The bounds of every mesh of the template, active or not, in the template's own space.
Bounds ModelBounds(const eng::GameObject& root) {
    Bounds b;
    // Going through the root's inverse takes out wherever the root itself stands, so the result
    // depends on the model alone.
    const glm::mat4 toRoot = root.transform()->worldToLocalMatrix();
    // Hidden children count as well: a look that is switched off must fit the same bounds once it
    // is shown.
    for (const auto* r : root.GetComponentsInChildren<eng::MeshRenderer>(true)) {
        if (!r->mesh()) continue;
        const glm::mat4 m = toRoot * r->transform()->localToWorldMatrix();
        const glm::vec3 lo = r->mesh()->boundsMin(), hi = r->mesh()->boundsMax();
        // A turned child can have its extreme at any corner, so moving just the low and high ones
        // would not do. The bits of i pick the ends: i = 5 takes high x, low y, high z. For a
        // turned mesh the box may come out larger than the mesh, never smaller.
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
            const glm::vec3 p = glm::vec3(m * glm::vec4(corner, 1.0f));
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
    }
    return b;
}

class UnitModelsTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // The model builders use these materials, so they are registered before any model is.
        UnitMaterials::Register(engine->resources());
    }
    // The template is shared by everything built from it; it is handed out const, for measuring
    // only.
    const eng::GameObject* Model(const std::string& name) {
        return engine->resources().LoadTemplate(std::string(UnitModels::kPrefix) + name);
    }
};

TEST_F(UnitModelsTest, UnitModelsAreOneUnitAcrossStandingOnTheGroundWithAHull) {
    UnitModels::RegisterDefaults(engine->resources());
    for (const char* name : kUnitModels) {
        SCOPED_TRACE(name);
        const eng::GameObject* model = Model(name);
        ASSERT_NE(model, nullptr) << "not registered";
        const Bounds b = ModelBounds(*model);
        // The wider of the two ground sides is what must be one unit, so a long narrow model fits
        // by its length and may be thinner the other way. Height is not limited here.
        const float footprint = std::max(b.max.x - b.min.x, b.max.z - b.min.z);
        EXPECT_GE(footprint, 0.95f);
        EXPECT_LE(footprint, 1.05f);
        EXPECT_NEAR(b.min.y, 0.0f, 0.01f) << "stands on y = 0";
        EXPECT_NEAR((b.min.x + b.max.x) * 0.5f, 0.0f, 0.05f) << "centred on x";
        EXPECT_NEAR((b.min.z + b.max.z) * 0.5f, 0.0f, 0.05f) << "centred on z";

        eng::GameObject* unit = eng::GameObject::Create(std::string("unit ") + name);
        // Build fills the unit and returns the mesh its collider is hulled from; a mesh without
        // indices would leave the collider nothing to work with.
        const auto hull = UnitModels::Build(name, *unit);
        ASSERT_NE(hull, nullptr);
        EXPECT_FALSE(hull->data().indices.empty()) << "the collider needs triangles to hull";
        std::size_t tris = 0;
        // Three indices make a triangle. Hidden parts are counted too, so the limit covers the
        // model whichever of them is shown.
        for (const auto* r : model->GetComponentsInChildren<eng::MeshRenderer>(true)) tris += r->mesh()->data().indices.size() / 3;
        EXPECT_LE(tris, 1200u) << "a unit is drawn hundreds of times";
        const auto* renderer = unit->GetComponentInChildren<eng::MeshRenderer>(true);
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->sharedMaterial(), nullptr);
        EXPECT_EQ(renderer->sharedMaterial()->name(), UnitMaterials::kUnit);
    }
}

TEST_F(UnitModelsTest, DecorFillsTheVolumeTheMapsStretch) {
    UnitModels::RegisterDefaults(engine->resources());
    // Ground hangs below y = 0 and walls rise from it. Stretching a slab by 40, 1, 40 therefore
    // widens the floor but leaves its top at 0, where units stand.
    const glm::vec3 slabLo(-0.5f, -1, -0.5f), slabHi(0.5f, 0, 0.5f), wallLo(-0.5f, 0, -0.5f), wallHi(0.5f, 1, 0.5f);
    const struct {
        const char* name;
        glm::vec3 lo, hi;
    } cases[] = {
        {"ground", slabLo, slabHi}, {"ground_tiles", slabLo, slabHi}, {"ground_carpet", slabLo, slabHi},
        {"ground_grass", slabLo, slabHi}, {"ground_asphalt", slabLo, slabHi}, {"ground_plaza", slabLo, slabHi},
        {"wall", wallLo, wallHi}, {"wall_kitchen", wallLo, wallHi}, {"wall_bedroom", wallLo, wallHi},
        {"hedge", wallLo, wallHi}, {"wall_brick", wallLo, wallHi},
        {"rug", {-0.5f, 0, -0.5f}, {0.5f, 0.01f, 0.5f}}, {"roadline", {-0.5f, 0, -0.5f}, {0.5f, 0.01f, 0.5f}},
        {"tabletop", {-0.5f, 0, -0.5f}, {0.5f, 0.06f, 0.5f}}, {"tableleg", {-0.03f, 0, -0.03f}, {0.03f, 1, 0.03f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::GameObject* model = Model(c.name);
        ASSERT_NE(model, nullptr) << "not registered";
        // Looks on the root alone: decor has to carry its renderer there, unlike units, whose
        // renderers may sit on children.
        const auto* r = model->GetComponent<eng::MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->sharedMaterial()->name(), UnitMaterials::kDecor);
        const Bounds b = ModelBounds(*model);
        for (int axis = 0; axis < 3; ++axis) {
            // Trims may stand a hair proud of the faces, never more.
            EXPECT_NEAR(b.min[axis], c.lo[axis], 0.03f) << "axis " << axis;
            EXPECT_NEAR(b.max[axis], c.hi[axis], 0.03f) << "axis " << axis;
        }
    }
}

TEST_F(UnitModelsTest, EffectsLoopOverTheVolumeOfTheirObject) {
    UnitModels::RegisterDefaults(engine->resources());
    for (const char* name : {"fx_leaves", "fx_sparkles"}) {
        SCOPED_TRACE(name);
        const auto* original = Model(name)->GetComponent<eng::ParticleSystem>();
        ASSERT_NE(original, nullptr);
        EXPECT_TRUE(original->loop);
        EXPECT_TRUE(original->playOnAwake);

        // The parent's scale of 2 tells world size from local size: by the local scale of 2, 3, 1
        // the radius and the rate would both grow by 2, not by 4 and 8.
        eng::GameObject* parent = eng::GameObject::Create("Map");
        parent->transform()->set_localScale(glm::vec3(2));
        eng::GameObject* decor = eng::GameObject::Create(name, parent->transform());
        decor->transform()->set_localScale({2, 3, 1});
        const auto mesh = UnitModels::Build(name, *decor);
        ASSERT_NE(mesh, nullptr) << "an effect is a model, though it has nothing to hull";
        EXPECT_EQ(decor->GetComponent<eng::MeshRenderer>(), nullptr);
        auto* fx = decor->GetComponent<eng::ParticleSystem>();
        ASSERT_NE(fx, nullptr);
        // The world size is 4 x 6 x 2: spread over the wider side, as dense over the area.
        EXPECT_FLOAT_EQ(fx->shapeRadius, original->shapeRadius * 4.0f);
        // The rate grows with the ground area, 4 x 2 = 8; the height of 6 plays no part.
        EXPECT_FLOAT_EQ(fx->rateOverTime, original->rateOverTime * 8.0f);

        eng::GameObject* sky = eng::GameObject::Create("Sky", parent->transform());
        // Together with the parent this is 1000 units a side, an area a million times the
        // original's, which must run into the particle limit.
        sky->transform()->set_localScale(glm::vec3(500));
        UnitModels::Build(name, *sky);
        const auto* wide = sky->GetComponent<eng::ParticleSystem>();
        EXPECT_LE(wide->maxParticles, UnitModels::kMaxEffectParticles);
        // Rate times lifetime is the number alive at once. If that went over maxParticles,
        // emission would stop until old particles died and then start again in bursts.
        EXPECT_LE(wide->rateOverTime * wide->startLifetime.min, static_cast<float>(wide->maxParticles)) << "no emitting in fits";

        Frames(240);
        EXPECT_GT(fx->particleCount(), 0) << "plays by itself";
        EXPECT_TRUE(fx->isPlaying()) << "loops";
    }
}

TEST_F(UnitModelsTest, PersonHasItsBodyAndFourLooksWithOneShown) {
    UnitModels::RegisterDefaults(engine->resources());
    const eng::Transform* looks = Model("person")->transform()->Find("Model");
    ASSERT_NE(looks, nullptr);
    // The body plus four looks.
    ASSERT_EQ(looks->childCount(), 5);
    std::vector<bool> shown;
    for (int i = 0; i < 5; ++i) {
        const eng::GameObject* look = looks->GetChild(i)->gameObject();
        ASSERT_NE(look->GetComponent<eng::MeshRenderer>(), nullptr) << look->name();
        shown.push_back(look->activeSelf());
    }
    // In child order: the body, then the first look on and the other three off.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(looks->GetChild(0)->gameObject()->name(), "Body");

    eng::GameObject* unit = eng::GameObject::Create("Walker");
    // The same mesh object is expected, not an equal copy, so the collider does not depend on the
    // look that is shown.
    EXPECT_EQ(UnitModels::Build("person", *unit), looks->GetChild(0)->gameObject()->GetComponent<eng::MeshRenderer>()->mesh())
        << "the collider hulls the body";
}

TEST_F(UnitModelsTest, ModelRegisteredBeforeTheKitIsKept) {
    // Has to run before RegisterDefaults, as the test is about a name already taken when the kit
    // arrives.
    UnitModels::Register("cup", [](eng::GameObject& root) { eng::GameObject::Create("Mine", root.transform()); });
    UnitModels::RegisterDefaults(engine->resources());
    const eng::GameObject* cup = Model("cup");
    ASSERT_NE(cup, nullptr);
    // The child proves that the first builder was used, and the missing renderer that the kit put
    // none on the root.
    EXPECT_NE(cup->transform()->Find("Mine"), nullptr);
    EXPECT_EQ(cup->GetComponent<eng::MeshRenderer>(), nullptr);
}

}  // namespace
