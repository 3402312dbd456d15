/*
 * Checks what the engine gathers for drawing, without a GPU. The fixture swaps in a
 * RecordingRenderer and places a camera; a test then creates objects, runs frames, and reads the
 * recorded passes, batches and counters from log. Passes and layers belong to the last frame run,
 * while the counters cover the whole test. The headless test stands apart: it makes its own engine
 * and keeps the renderer that engine starts with.
 */
#include "EngineFixture.h"
#include "RecordingRenderer.h"

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderSystem.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/TrailRenderer.h"

namespace {

class RenderTest : public EngineTest {
public:
    void SetUp() override {
        // The base class comes first, because the lines below need its engine.
        EngineTest::SetUp();
        render = &engine->Service<eng::RenderSystem>();
        render->UseRenderer(std::make_unique<RecordingRenderer>(log));
        auto* camGo = eng::GameObject::Create("Cam");
        camGo->set_tag("MainCamera");
        cam = camGo->AddComponent<eng::Camera>();
        // The camera looks along +z from z = -10, so a larger z is farther away and anything below
        // -10 is behind it.
        camGo->transform()->set_position({0, 0, -10});
    }

    eng::MeshRenderer* Prop(const std::shared_ptr<eng::Mesh>& mesh, const std::shared_ptr<eng::Material>& mat, glm::vec3 at) {
        auto* go = eng::GameObject::Create("Prop");
        auto* r = go->AddComponent<eng::MeshRenderer>();
        r->set_mesh(mesh);
        r->set_sharedMaterial(mat);
        go->transform()->set_position(at);
        return r;
    }

    // One batch can hold many objects, so the number of batches does not tell how many are drawn.
    // This adds up the models of the opaque batches.
    std::size_t Instances(const plat::CameraPass& pass) const {
        std::size_t n = 0;
        for (const auto& b : pass.opaque) n += b.models.size();
        return n;
    }

    RecordingRenderer::Log log;
    eng::RenderSystem* render = nullptr;
    eng::Camera* cam = nullptr;
    // These assets are built with the fixture, before SetUp installs the recorder. Their GPU
    // copies are made later, when they are drawn, so the recorder still counts them.
    std::shared_ptr<eng::Mesh> box = eng::MeshBuilder().Box().Build("Box");
    std::shared_ptr<eng::Material> red = eng::Material::Make("Red", eng::Material::Kind::Lit, {1, 0, 0, 1});
    std::shared_ptr<eng::Material> blue = eng::Material::Make("Blue", eng::Material::Kind::Lit, {0, 0, 1, 1});
};

}  // namespace

TEST_F(RenderTest, SharedMeshAndMaterialDrawAsOneInstancedBatch) {
    // Three red boxes share mesh and material and become one batch of three models. The blue one
    // needs a batch of its own but uses the same GPU mesh.
    for (int i = 0; i < 3; ++i) Prop(box, red, {i * 2.0f - 2, 0, 0});
    Prop(box, blue, {0, 2, 0});
    Frames(1);
    ASSERT_EQ(log.passes.size(), 1u);
    const auto& pass = log.passes[0];
    ASSERT_EQ(pass.opaque.size(), 2u);
    EXPECT_EQ(pass.opaque[0].models.size(), 3u);
    EXPECT_EQ(pass.opaque[0].material.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(pass.opaque[1].models.size(), 1u);
    EXPECT_EQ(log.meshesCreated, 1) << "one GPU mesh for the shared mesh";
}

TEST_F(RenderTest, OnlyWhatTheCameraCanSeeIsDrawn) {
    Prop(box, red, {0, 0, 0});
    Prop(box, red, {0, 0, -20});               // behind the camera
    Prop(box, red, {0, 0, 2000});              // beyond the far plane
    Prop(box, red, {3, 0, 0})->set_enabled(false);
    Prop(box, red, {0, 1, 0})->gameObject()->SetActive(false);
    auto* hidden = Prop(box, red, {0, -1, 0});
    hidden->gameObject()->set_layer(5);
    // Clears bit 5 and leaves the other layers visible. Of the six props, the one at the origin is
    // the only one that passes every test.
    cam->cullingMask = ~(1u << 5);
    Frames(1);
    ASSERT_EQ(log.passes.size(), 1u);
    EXPECT_EQ(Instances(log.passes[0]), 1u);
}

TEST_F(RenderTest, SeeThroughMaterialsDrawFarthestFirst) {
    auto glass = eng::Material::Make("Glass", eng::Material::Kind::Transparent, {1, 1, 1, 0.5f});
    // Created at z = 0, 8 and 4, so neither the order of creation nor its reverse gives the
    // expected 8, 4, 0.
    Prop(box, glass, {0, 0, 0});
    Prop(box, glass, {0, 0, 8});
    Prop(box, glass, {0, 0, 4});
    Frames(1);
    const auto& t = log.passes.at(0).transparent;
    // The boxes share mesh and material but are not merged, as each must keep its place in the
    // order.
    ASSERT_EQ(t.size(), 3u);
    // Column 3 of a glm matrix is the translation, so this reads the object's z position.
    EXPECT_FLOAT_EQ(t[0].models[0][3].z, 8);
    EXPECT_FLOAT_EQ(t[1].models[0][3].z, 4);
    EXPECT_FLOAT_EQ(t[2].models[0][3].z, 0);
}

TEST_F(RenderTest, UnknownMeshOrMaterialFallsBackToMagentaAndLogsOnce) {
    Prop(eng::Mesh::Find("Mesh/NoSuchThing"), red, {0, 0, 0});
    Prop(box, eng::Material::Find("Mat/NoSuchThing"), {1, 0, 0});
    Prop(eng::Mesh::Find("Mesh/NoSuchThing"), red, {2, 0, 0});
    Frames(2);
    const auto& pass = log.passes.at(0);
    // Three props give two batches: the two with the unknown mesh share one, and the box with the
    // unknown material is the other. The known red material gives way to magenta as well.
    ASSERT_EQ(pass.opaque.size(), 2u);
    for (const auto& b : pass.opaque) EXPECT_EQ(b.material.color, glm::vec4(1, 0, 1, 1));
    int mentions = 0;
    // The comparison adds 0 or 1 for each logged line. Two lookups and two frames must still leave
    // a single mention.
    for (const auto& l : logged) mentions += l.find("Mesh/NoSuchThing") != std::string::npos;
    EXPECT_EQ(mentions, 1);
    EXPECT_TRUE(LogContains("Mat/NoSuchThing"));
}

TEST_F(RenderTest, RenderTextureCamerasDrawFirstAndOverlaysBySortingOrder) {
    auto* previewGo = eng::GameObject::Create("Preview");
    auto* preview = previewGo->AddComponent<eng::Camera>();
    // Despite its depth of 10 the preview is drawn before the screen camera, because it renders to
    // a texture.
    preview->depth = 10;
    preview->targetTexture = std::make_shared<eng::RenderTexture>(256, 256);
    // An overlay that emits one vertex with its tag as the x position, so the recorded layers can
    // be told apart.
    struct Layer : eng::Overlay {
        int order;
        float tag;
        explicit Layer(int o, float t) : order(o), tag(t) {}
        int sortingOrder() const override { return order; }
        void BuildLayer(eng::RenderSystem&, plat::Layer2D& l) override { l.vertices.push_back({{tag, 0}, {}, {}}); }
    } high(5, 1), low(-1, 2);
    // Added in the opposite order to their sorting orders: low, with order -1 and tag 2, must come
    // out first.
    render->AddOverlay(&high);
    render->AddOverlay(&low);
    Frames(1);
    ASSERT_EQ(log.passes.size(), 2u);
    // A target of 0 means the screen; the preview has a target of its own, and its viewport takes
    // the texture's width of 256.
    EXPECT_NE(log.passes[0].target, 0u);
    EXPECT_EQ(log.passes[0].viewport.z, 256);
    EXPECT_EQ(log.passes[1].target, 0u);
    ASSERT_EQ(log.layers.size(), 2u);
    EXPECT_EQ(log.layers[0].vertices[0].position.x, 2);
    EXPECT_EQ(log.layers[1].vertices[0].position.x, 1);
    // The overlays live on this function's stack while the render system outlives it, so its
    // pointers have to be removed before they go out of scope.
    render->RemoveOverlay(&high);
    render->RemoveOverlay(&low);
}

TEST_F(RenderTest, GpuMeshFollowsItsAssetsLife) {
    auto mesh = eng::MeshBuilder().Sphere().Build("Ball");
    auto* r = Prop(mesh, red, {0, 0, 0});
    Frames(1);
    EXPECT_EQ(log.meshesCreated, 1);
    plat::MeshData changed = mesh->data();
    changed.vertices.pop_back();
    // Works on a copy and hands it back through SetData, which is what marks the mesh as changed.
    // The existing GPU mesh is updated and no second one is expected.
    mesh->SetData(changed);
    Frames(1);
    EXPECT_EQ(log.meshesUpdated, 1) << "a changed mesh is uploaded again";
    // Both holders have to let go, the component and the test's own pointer, before the asset can
    // die.
    r->set_mesh(nullptr);
    mesh.reset();
    // The GPU copy need not vanish at once; it has 130 frames to be freed.
    Frames(130);
    EXPECT_EQ(log.meshesDestroyed, 1) << "a mesh nobody holds is freed on the GPU";
}

TEST_F(RenderTest, TheFirstLightLightsThePass) {
    auto* sun = eng::GameObject::Create("Sun")->AddComponent<eng::Light>();
    // A turn of 90 degrees about x points the light straight down, hence y = -1 below.
    sun->transform()->set_eulerAngles({90, 0, 0});
    sun->color = {1, 0.5f, 0.25f, 1};
    sun->intensity = 2;
    Frames(1);
    const auto& l = log.passes.at(0).light;
    EXPECT_NEAR(l.direction.y, -1, 1e-5);
    // The pass carries colour times intensity: 0.5 * 2 = 1.
    EXPECT_NEAR(l.color.g, 1, 1e-5);
}

TEST(RenderNullTest, HeadlessDrawsNothingAndNeedsNoGpu) {
    // No GL context exists in this process: any GL call would fail.
    eng::Engine engine;
    engine.RegisterScene("S", [] {});
    engine.LoadSceneNow("S");
    auto* go = eng::GameObject::Create("Prop");
    go->AddComponent<eng::Camera>();
    auto* r = go->AddComponent<eng::MeshRenderer>();
    r->set_mesh(eng::MeshBuilder().Box().Build());
    go->AddComponent<eng::ParticleSystem>();
    // The object has a camera, a mesh and particles, so a frame has something to draw, yet no draw
    // call may be counted.
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);
    auto& rs = engine.Service<eng::RenderSystem>();
    EXPECT_TRUE(rs.isNull());
    EXPECT_EQ(rs.stats().drawCalls, 0);
    // A capture still has the screen's width, although nothing was drawn.
    EXPECT_EQ(rs.Capture().width(), engine.screenWidth());
}

TEST_F(RenderTest, TrailKeepsPointsForItsLifetime) {
    auto* go = eng::GameObject::Create("Comet");
    auto* trail = go->AddComponent<eng::TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    // Each frame moves 0.2, more than minVertexDistance, so each adds a point. Thirty frames last
    // 0.5 s, the trail's lifetime, so about 30 points remain plus the object's current place.
    for (int i = 0; i < 30; ++i) {
        go->transform()->set_position({i * 0.2f, 0, 0});
        Frames(1, 1.0 / 60);
    }
    EXPECT_NEAR(trail->positionCount(), 31, 2) << "about 0.5 s of points at 60 frames per second";
    ASSERT_FALSE(log.passes.at(0).dynamic.empty());
    // The trail is a ribbon with two vertices for each point.
    EXPECT_EQ(log.passes[0].dynamic[0].vertices.size(), static_cast<std::size_t>(trail->positionCount()) * 2);
    Frames(40, 1.0 / 60);  // standing still: old points age out
    EXPECT_EQ(trail->positionCount(), 1) << "a still object keeps only where it is";
    // Slow movement still adds a point once it has gone minVertexDistance.
    for (int i = 1; i <= 12; ++i) {
        // Continues from 5.8, where the first loop stopped (29 * 0.2). One frame moves just 0.01,
        // but the distance adds up to 0.12 and passes 0.1 once, which gives one more point.
        go->transform()->set_position({5.8f + i * 0.01f, 0, 0});
        Frames(1, 1.0 / 60);
    }
    EXPECT_EQ(trail->positionCount(), 2);
}

TEST_F(RenderTest, ParticlesBurstAgeOutAndStop) {
    auto* ps = eng::GameObject::Create("Fx")->AddComponent<eng::ParticleSystem>();
    // Each burst is a time and a count: 12 particles at the start and 5 more after 0.2 s.
    ps->bursts = {{0.0f, 12}, {0.2f, 5}};
    ps->startLifetime = {0.3f, 0.3f};
    ps->duration = 0.5f;
    Frames(1, 0.05);
    EXPECT_EQ(ps->particleCount(), 12);
    // At 0.25 s the second burst has fired and the first is still alive: 12 + 5 = 17.
    Frames(4, 0.05);
    EXPECT_EQ(ps->particleCount(), 17);
    // At 0.4 s the first burst is past its 0.3 s, while the second is about 0.2 s old.
    Frames(3, 0.05);
    EXPECT_EQ(ps->particleCount(), 5) << "the first burst has lived its 0.3 s";
    EXPECT_TRUE(ps->isAlive());
    // At 0.9 s the duration of 0.5 s is over and the last particles have died, so the system has
    // stopped by itself.
    Frames(10, 0.05);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->rateOverTime = 100;
    ps->loop = true;
    ps->bursts.clear();
    ps->Play();
    // 100 per second for 0.1 s makes about 10, and none is old enough to die yet.
    Frames(10, 0.01);
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    // With true, the live particles are removed at once instead of living out their time.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderTest, ParticlesOfAMaterialWithoutAPictureDrawSoftDotsAndOthersTheirOwn) {
    auto plain = eng::Material::Make("Plain", eng::Material::Kind::Sprite, eng::Color(1, 0, 0, 1));
    auto pictured = eng::Material::Make("Pictured", eng::Material::Kind::Sprite);
    pictured->set_mainTexture(eng::Texture::Make(plat::Image(4, 4, {255, 255, 255, 255})));
    for (const auto& m : {plain, pictured}) {
        auto* ps = eng::GameObject::Create(m->name())->AddComponent<eng::ParticleSystem>();
        // The two systems differ in their material alone, so the textures compared below come from
        // it.
        ps->set_sharedMaterial(m);
        ps->bursts = {{0.0f, 3}};
    }
    Frames(1, 0.05);
    const auto& dyn = log.passes.at(0).dynamic;
    ASSERT_EQ(dyn.size(), 2u);
    // A texture id of 0 would mean no texture, so the engine has supplied one for the plain
    // material.
    EXPECT_NE(dyn[0].material.mainTexture, 0u) << "not a plain square";
    EXPECT_EQ(dyn[0].material.color, eng::Color(1, 0, 0, 1)) << "in the material's colour";
    EXPECT_NE(dyn[1].material.mainTexture, 0u);
    EXPECT_NE(dyn[1].material.mainTexture, dyn[0].material.mainTexture) << "a picture of its own stays";
}

TEST_F(RenderTest, SpritesSharingATextureShareABatch) {
    auto sheet = eng::Texture::Make(plat::Image(32, 32, {255, 255, 255, 255}));
    auto other = eng::Texture::Make(plat::Image(8, 8, {255, 0, 0, 255}));
    auto add = [](std::shared_ptr<eng::Sprite> s, glm::vec3 at) {
        auto* r = eng::GameObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
        r->sprite = std::move(s);
        r->transform()->set_position(at);
        return r;
    };
    // The rectangles are x, y, width and height in pixels: the left and right half of the sheet's
    // upper or lower 16 rows.
    add(std::make_shared<eng::Sprite>(sheet, glm::vec4(0, 0, 16, 16)), {0, 0, 0});
    add(std::make_shared<eng::Sprite>(sheet, glm::vec4(16, 0, 16, 16)), {1, 0, 0});
    add(eng::Sprite::Make(other), {2, 0, 0})->color = {1, 1, 1, 0.5f};
    Frames(1);
    const auto& dyn = log.passes.at(0).dynamic;
    ASSERT_EQ(dyn.size(), 2u);
    // Two sprites of four vertices each, so vertex 4 below is the first of the second sprite, with
    // u = 16 / 32 = 0.5.
    EXPECT_EQ(dyn[0].vertices.size(), 8u);
    EXPECT_EQ(dyn[0].material.kind, plat::ShaderKind::Sprite);
    EXPECT_NE(dyn[0].material.mainTexture, dyn[1].material.mainTexture);
    // The second sprite samples the right half of the sheet.
    EXPECT_FLOAT_EQ(dyn[0].vertices[4].uv.x, 0.5f);
    // Colours are stored as bytes: 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(dyn[1].vertices[0].color.a, 128);
}
