/*
 * Follows floating text tips from the pool to the screen and back. Spawning places a tip under a
 * parent, Init gives it text and starts its rise and fade, and after Tip::LifeTime it returns to
 * the pool that handed it out. TipTest uses a plain rect as the parent, WorldCanvasTest puts
 * numbers on the ground, and UiTipTest uses the real panel root with two cameras. The pools must
 * exist before a spawn, and the animation advances through Frames in steps of kFrame.
 */
#include "PresentFixture.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/LayerMask.h"
#include "engine/ObjectPool.h"
#include "engine/RectTransformUtility.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "present/Tip.h"
#include "present/VFX.h"
#include "present/WorldCanvas.h"
#include "ui/UIRoot.h"

#include <cmath>

namespace {

class TipTest : public PresentTest {
public:
    void SetUp() override {
        PresentTest::SetUp();
        // Spawn takes its tips from Pool_OBJ, so the pools come before anything else here.
        MakePools();
        ui = eng::RectTransform::Create("UI");
        ui->set_sizeDelta({1080.0f, 2340.0f});
    }
    Tip* Spawn() {
        eng::Transform* t = Pool_OBJ::GetResources("UITip", ui);
        return t ? t->gameObject()->GetComponent<Tip>() : nullptr;
    }
    // The animation moves this inner part, so the tip's own transform keeps the place its caller
    // gave it.
    static eng::Transform* Moving(const Tip* tip) { return tip->TipTra.get(); }
    static eng::Text* Label(const Tip* tip) {
        return Moving(tip)->GetChild(0)->gameObject()->GetComponent<eng::Text>();
    }
    eng::RectTransform* ui = nullptr;
};

TEST_F(TipTest, ASecondSpawnRestartsTheAnimationFromTheResetState) {
    Tip* first = Spawn();
    ASSERT_NE(first, nullptr);
    first->Init("+5");
    // 18 frames of 0.02 s are 0.36 s: the tip is rising and partly faded, so it goes back to the
    // pool in the middle of its animation.
    Frames(18, kFrame);  // past the start of the fade
    EXPECT_GT(Moving(first)->localPosition().y, 0.0f);
    EXPECT_LT(Label(first)->color().a, 1.0f);

    Pool_OBJ::RemoveResources(first->transform());
    Tip* again = Spawn();
    ASSERT_EQ(again, first) << "the pool hands the same tip out again";
    // Checked before Init, so the spawn itself has to bring back the position, scale and alpha
    // that the broken-off run changed.
    EXPECT_EQ(Moving(again)->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(Moving(again)->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(Label(again)->color().a, 1.0f);

    // Running from its own start: on its way up, not yet fading.
    Frames(10, kFrame);
    const float mid = Moving(again)->localPosition().y;
    EXPECT_GT(mid, 0.0f);
    EXPECT_EQ(Label(again)->color().a, 1.0f);

    // With these 15 frames the run reaches 0.5 s and is over. The final height varies from 0.8 to
    // 1.2 times LocalH and the sideways drift is at most 50, so ranges are checked, with a little
    // room for rounding.
    Frames(15, kFrame);
    const glm::vec3 end = Moving(again)->localPosition();
    EXPECT_GT(end.y, mid);
    EXPECT_GE(end.y, 0.8f * again->LocalH - 1e-3f);
    EXPECT_LE(end.y, 1.2f * again->LocalH + 1e-3f);
    EXPECT_LE(std::abs(end.x), 50.0f);
    EXPECT_NEAR(Label(again)->color().a, 0.0f, 1e-6f);
}

TEST_F(TipTest, EndsWhereItsSettingsSay) {
    struct Case {
        const char* name;
        bool hide;
        float height;  // 0: Init without a height
        float endAlpha;
    };
    const Case cases[] = {
        {"fading", true, 0.0f, 0.0f},
        {"staying", false, 0.0f, 1.0f},
        {"higher, in red", true, 1000.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // The fade is part of the look: set on the tip before the pool hands it out.
        Tip* tip = Spawn();
        ASSERT_NE(tip, nullptr) << c.name;
        // Set on the instance itself, which the pool keeps, so the value is still there when the
        // same tip is spawned again two lines down.
        tip->IsHide = c.hide;
        Pool_OBJ::RemoveResources(tip->transform());
        ASSERT_EQ(Spawn(), tip);
        const eng::Color red(1.0f, 0.0f, 0.0f, 1.0f);
        if (c.height > 0) {
            tip->Init("-3", c.height, red);
        } else {
            tip->Init("+3");
        }
        Frames(25, kFrame);
        // A height passed to Init replaces LocalH: with 1000 the tip must end between 800 and
        // 1200.
        const float h = c.height > 0 ? c.height : tip->LocalH;
        EXPECT_GE(Moving(tip)->localPosition().y, 0.8f * h - 1e-3f) << c.name;
        EXPECT_LE(Moving(tip)->localPosition().y, 1.2f * h + 1e-3f) << c.name;
        EXPECT_NEAR(Label(tip)->color().a, c.endAlpha, 1e-6f) << c.name;
        if (c.height > 0) {
            // Colour is compared without alpha, which the fade has taken to 0 by now.
            EXPECT_EQ(glm::vec3(Label(tip)->color()), glm::vec3(red)) << c.name;
        }
        EXPECT_EQ(Label(tip)->text(), c.height > 0 ? "-3" : "+3") << c.name;
        Pool_OBJ::RemoveResources(tip->transform());
        // The next case gets this same tip from the pool, and so do later spawns, so the default
        // is put back.
        tip->IsHide = true;
    }
}

TEST_F(TipTest, GoesBackToThePoolWhenItsTimeIsUp) {
    eng::ObjectPool* pool = Pool_OBJ::pool.get();
    ASSERT_NE(Spawn(), nullptr);
    EXPECT_EQ(pool->spawnedCount("UITip"), 1);
    // The cast drops a part of a frame; two more frames carry the clock past the end of the
    // lifetime.
    Frames(static_cast<int>(Tip::LifeTime / kFrame) + 2, kFrame);
    EXPECT_EQ(pool->spawnedCount("UITip"), 0);
}

class WorldCanvasTest : public TipTest {
public:
    void SetUp() override {
        TipTest::SetUp();
        eng::GameObject* go = eng::GameObject::Create("WorldCanvas");
        // The child is made before the component, as the test reads the component's Tip link
        // without setting it.
        eng::GameObject::Create("Tip", go->transform());
        canvas = go->AddComponent<WorldCanvas>();
    }
    WorldCanvas* canvas = nullptr;
};

TEST_F(WorldCanvasTest, ShowsTheNumberOnTheGroundBelowThePoint) {
    ASSERT_EQ(WorldCanvas::Inst, canvas);
    ASSERT_NE(canvas->Tip.get(), nullptr);
    struct Case {
        int lv;
        const char* text;  // null: nothing shown
    };
    // Zero comes first because it expects no tip out of the pool at all; the later cases leave
    // theirs standing. 1234 is shortened to 1.23K, while a negative number keeps its sign.
    const Case cases[] = {{0, nullptr}, {12, "12"}, {1234, "1.23K"}, {-40, "-40"}};
    for (const Case& c : cases) {
        const int before = static_cast<int>(canvas->transform()->childCount());
        canvas->ShowTip({3.0f, 7.5f, -2.0f}, c.lv);
        // New children are added at the end, so the tip of this call sits at the index that was
        // the count before it.
        eng::Transform* tip = canvas->transform()->childCount() > before ? canvas->transform()->GetChild(before) : nullptr;
        if (!c.text) {
            EXPECT_EQ(tip, nullptr) << c.lv;
            EXPECT_EQ(Pool_OBJ::pool->spawnedCount("WorldTip"), 0);
            continue;
        }
        ASSERT_NE(tip, nullptr) << c.lv;
        EXPECT_TRUE(tip->gameObject()->activeInHierarchy());
        const glm::vec3 p = tip->position();
        EXPECT_NEAR(p.x, 3.0f, 1e-5f);
        // The point's height of 7.5 is replaced by 0.1, just above the ground, while x and z are
        // kept.
        EXPECT_NEAR(p.y, 0.1f, 1e-5f);
        EXPECT_NEAR(p.z, -2.0f, 1e-5f);
        EXPECT_EQ(tip->Find("Tip/Text")->gameObject()->GetComponent<eng::Text>()->text(), c.text);
    }
}

TEST_F(WorldCanvasTest, ShowsNothingOnceThePoolIsGone) {
    eng::GameObject::Destroy(Pool_OBJ::Tra->gameObject());
    // The pool is gone after this frame; ShowTip must then leave the canvas as it was.
    Frames(1);
    const int before = canvas->transform()->childCount();
    canvas->ShowTip({0, 0, 0}, 5);
    EXPECT_EQ(canvas->transform()->childCount(), before);
}

}  // namespace

namespace {

// Tips over world points: the panel root over a main camera looking down at the map.
class UiTipTest : public TipTest {
public:
    void SetUp() override {
        UIRoot::Inst = nullptr;
        // The screen size has to be set before the base SetUp starts the engine with these
        // settings.
        settings.screenWidth = 1080;
        settings.screenHeight = 2340;
        TipTest::SetUp();
        ui = UIRoot::Create();
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->set_tag("MainCamera");
        cam->transform()->set_position({0.0f, 12.0f, -10.0f});
        cam->transform()->set_localEulerAngles({45.0f, 0.0f, 0.0f});
        mainCamera = cam->AddComponent<eng::Camera>();
        // The main camera leaves the interface layer to the panel root's own camera, so tips are
        // seen through that one alone.
        mainCamera->cullingMask = ~eng::LayerBit(eng::Canvas::kUILayer);
        // VFX has a pool of its own, which MakePools does not make.
        engine->resources().Instantiate("Pool/VFX");
    }
    void TearDown() override {
        TipTest::TearDown();
        UIRoot::Inst = nullptr;
    }
    // Where on the screen the tip is drawn, against where the world point is seen.
    void ExpectOver(const eng::Transform* tip, const glm::vec3& world, const char* what) const {
        // Two cameras are involved: the interface camera projects the tip and the main camera
        // projects the world point. Both must land on the same pixel, within half a pixel.
        const glm::vec2 drawn = eng::RectTransformUtility::WorldToScreenPoint(ui->UICamera, tip->position());
        const glm::vec3 seen = mainCamera->WorldToScreenPoint(world);
        EXPECT_NEAR(drawn.x, seen.x, 0.5f) << what;
        EXPECT_NEAR(drawn.y, seen.y, 0.5f) << what;
    }
    static const std::string& TextOf(const eng::Transform* tip) {
        return tip->Find("Tip/Text")->gameObject()->GetComponent<eng::Text>()->text();
    }
    // Hides the plain rect of the same name in TipTest. Spawn still uses that one, so the tests
    // below go through ShowTip and GetUITip.
    UIRoot* ui = nullptr;
    eng::Camera* mainCamera = nullptr;
};

TEST_F(UiTipTest, TheObjectPoolsTipShowsItsTextOverTheWorldPointOnThePanelRoot) {
    const glm::vec3 where(2.0f, 0.5f, 3.0f);
    Pool_OBJ::ShowTip("+ 12", where, 1.5f);
    eng::Transform* tip = nullptr;
    // The root may hold other children, so the tip is found by its component.
    for (eng::Transform* c : ui->Root->children()) {
        if (c->gameObject()->GetComponent<Tip>()) tip = c;
    }
    ASSERT_NE(tip, nullptr) << "under the panel root";
    EXPECT_EQ(Pool_OBJ::pool->spawnedCount("UITip"), 1);
    EXPECT_EQ(TextOf(tip), "+ 12");
    EXPECT_EQ(tip->localScale(), glm::vec3(1.5f));
    ExpectOver(tip, where, "object pool tip");

    Tip* other = Pool_OBJ::GetUITip();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->transform()->parent(), ui->Root);
    // The first tip is still out, so a second request must hand over another instance.
    EXPECT_NE(other->transform(), tip);
}

TEST_F(UiTipTest, TheVfxTipShowsItsTextAndGoesBackToItsOwnPool) {
    const glm::vec3 where(-1.0f, 0.0f, 1.0f);
    VFX::ShowTip("Miss", where);
    ASSERT_EQ(VFX::pool->spawnedCount("UITip"), 1);
    EXPECT_EQ(Pool_OBJ::pool->spawnedCount("UITip"), 0);
    // The tip was added last, so it is the root's last child.
    eng::Transform* tip = ui->Root->GetChild(ui->Root->childCount() - 1);
    EXPECT_EQ(TextOf(tip), "Miss");
    EXPECT_EQ(tip->localScale(), glm::vec3(1.0f));
    ExpectOver(tip, where, "vfx tip");
    Frames(static_cast<int>(Tip::LifeTime / kFrame) + 2, kFrame);
    EXPECT_EQ(VFX::pool->spawnedCount("UITip"), 0);
    // Two free tips show that this one went back to the VFX pool and was not destroyed.
    EXPECT_EQ(VFX::pool->availableCount("UITip"), 2);
}

// Tips live on the persistent panel root; the next scene brings its own VFX pool, which did not
// hand this tip out and would leave it there.
TEST_F(UiTipTest, TipsOutWhenTheSceneChangesAreAllGoneAfterTheirTime) {
    Pool_OBJ::ShowTip("+1", {0, 0, 0}, 1.0f);
    VFX::ShowTip("Miss", {0, 0, 0});
    engine->RegisterScene("Next", [] {});
    engine->LoadScene("Next");
    Frames(2, kFrame);
    // The new scene's VFX pool is made while both tips are still out, so the old Miss tip ends its
    // time with a different pool in place.
    ASSERT_NE(engine->resources().Instantiate("Pool/VFX"), nullptr);
    Frames(static_cast<int>(Tip::LifeTime / kFrame) + 2, kFrame);
    int tips = 0;
    // Counts tips by component, whichever pool they came from.
    for (eng::Transform* c : ui->Root->children()) tips += c->gameObject()->GetComponent<Tip>() != nullptr;
    EXPECT_EQ(tips, 0);
    EXPECT_EQ(Pool_OBJ::pool->spawnedCount("UITip"), 0);
    EXPECT_FALSE(LogContains("was not spawned by this pool"));
}

TEST_F(UiTipTest, WithoutThePanelRootNoTipIsShown) {
    eng::GameObject::Destroy(ui->gameObject());
    // The root's static instance is cleared within this frame, which the next line makes sure of.
    Frames(1);
    ASSERT_EQ(UIRoot::Inst, nullptr);
    Pool_OBJ::ShowTip("+1", {0, 0, 0}, 1.0f);
    VFX::ShowTip("+1", {0, 0, 0});
    EXPECT_EQ(Pool_OBJ::GetUITip(), nullptr);
    // Nothing may be taken from either pool, as a tip without a root to stand on would stay out.
    EXPECT_EQ(Pool_OBJ::pool->spawnedCount("UITip"), 0);
    EXPECT_EQ(VFX::pool->spawnedCount("UITip"), 0);
    EXPECT_TRUE(LogContains("no panel root to show a tip on"));
}

}  // namespace
