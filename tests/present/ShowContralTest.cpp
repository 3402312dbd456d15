/*
 * Checks the showcase rig that ShowContral builds from the skin and wing tables: which parts are
 * active after a call, whether its camera is on, and what that camera draws. SetUp fills the
 * tables before Create, since the rig's children are made from them. Tests then call Show,
 * ShowWing, ShowClock or HideAll and read the active flags back by child name. The drawing test
 * swaps in a recording renderer and counts meshes by camera pass, which takes a frame after the
 * call.
 */
#include "core/CoreFixture.h"
#include "core/GameExtension.h"

#include "engine/Camera.h"
#include "engine/RecordingRenderer.h"
#include "engine/RenderSystem.h"
#include "engine/LayerMask.h"
#include "model/DataContral.h"
#include "present/ShowContral.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Counts how often its object became live, to see that an active part is not switched again.
class EnableCount : public eng::Component {
public:
    // Adding this to an object that is already active counts 1 at once; switching the object off
    // and on again would make it 2.
    void OnEnable() override { ++count; }
    int count = 0;
};

class ShowContralTest : public CoreTest {
public:
    void SetUp() override {
        CoreTest::SetUp();
        DataContral::Reset();
        GameConfigurations tables;
        // The ids have a gap so that an id cannot pass for an index: id 2 sits at index 1 and id 5
        // at index 2.
        for (auto [id, name] : {std::pair{1, "Slm_Green"}, {2, "Slm_Pink"}, {5, "Slm_King"}}) {
            SkinData s;
            s.ID = id;
            s.ImageName = name;
            tables.m_SkinData.push_back(s);
        }
        for (const char* name : {"Wing_Angel", "Wing_Bat"}) {
            WingData w;
            w.ImageName = name;
            tables.m_WingData.push_back(w);
        }
        DataContral::SetExcleData(std::move(tables));
        show = ShowContral::Create();
    }
    void TearDown() override {
        CoreTest::TearDown();
        DataContral::Reset();
        // The static pointer is cleared by hand so the next test cannot reach this rig through it.
        ShowContral::Inst = nullptr;
    }
    RecordingRenderer::Log log;  // outlives the engine, whose renderer writes to it until the end
    // Names of the active children of parent, leaving out the fixed parts.
    static std::vector<std::string> Active(const eng::Transform* parent) {
        std::vector<std::string> out;
        for (const eng::Transform* c : parent->children()) {
            const std::string& n = c->gameObject()->name();
            // The bones and the worn wings' parent stay active whatever is shown, so they would
            // appear in every list. activeSelf is the child's own flag, so a part under a hidden
            // parent is still listed.
            if (n != "Bone" && n != "Slm_Wings" && n != "Wing_Bone" && c->gameObject()->activeSelf()) out.push_back(n);
        }
        return out;
    }
    struct Visible {
        bool model, wings, clock;
        bool operator==(const Visible&) const = default;
    };
    // Reads the three stands' own flags; the worn wings belong to the model stand and have no flag
    // here.
    Visible Parts() const {
        return {show->ShowModelTra->gameObject()->activeSelf(), show->ShowWingTra->gameObject()->activeSelf(),
                show->ShowClockTra->gameObject()->activeSelf()};
    }
    ShowContral* show = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(ShowContralTest, IsBuiltFromTheTablesOnItsOwnLayerWithNothingShown) {
    ASSERT_EQ(ShowContral::Inst, show);
    // In the persistent scene the rig survives a scene change.
    EXPECT_EQ(show->gameObject()->scene(), &engine->persistentScene());
    EXPECT_EQ(show->ShowModelWingTra.get(), show->transform()->Find("Model/Slm_Wings"));
    // Worn wings hang under the model and lone wings on their own stand, so each wing has two
    // copies that are switched separately.
    EXPECT_NE(show->ShowModelWingTra.get(), show->ShowWingTra.get());
    EXPECT_EQ(show->ShowModelTra->childCount(), 5);  // Bone, three skins, Slm_Wings
    EXPECT_EQ(show->ShowWingTra->childCount(), 3);   // Wing_Bone, two wings
    EXPECT_EQ(Parts(), (Visible{false, false, false}));

    int off = 0;
    // Counts the objects that are off the rig's layer. One stray would be missed by the rig's
    // camera and could turn up in the main view.
    GameExtension::ForEachDescendant(show->gameObject(), [&](eng::GameObject* go) { off += go->layer() != ShowContral::ShowLayer; });
    EXPECT_EQ(off, 0);
    eng::Camera* cam = show->ShowCamera.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->cullingMask, eng::LayerBit(ShowContral::ShowLayer));
    ASSERT_NE(show->ShowTexture(), nullptr);
    EXPECT_EQ(show->ShowTexture(), cam->targetTexture);
    EXPECT_FALSE(cam->enabled()) << "nothing on the stand, nothing drawn";
}

// The cases run in order on one rig, so a row also states what earlier calls left behind. After
// skin 5 with wing 0, showing the wing stand or the clock hides the model as a whole but leaves
// Slm_King and its Wing_Angel active beneath it. An unknown id or index clears that choice and
// still shows the bare model.
TEST_F(ShowContralTest, EachCallShowsExactlyItsParts) {
    struct Case {
        const char* name;
        std::function<void(ShowContral&)> call;
        Visible parts;
        Names skins, wornWings, wings;
    };
    const Case cases[] = {
        {"bare model", [](ShowContral& s) { s.Show(0, -1); }, {true, false, false}, {}, {}, {}},
        {"skin 2 with wing 1", [](ShowContral& s) { s.Show(2, 1); }, {true, false, false}, {"Slm_Pink"}, {"Wing_Bat"}, {}},
        {"skin 5 with wing 0", [](ShowContral& s) { s.Show(5, 0); }, {true, false, false}, {"Slm_King"}, {"Wing_Angel"}, {}},
        {"wing 0 alone", [](ShowContral& s) { s.ShowWing(0); }, {false, true, false}, {"Slm_King"}, {"Wing_Angel"}, {"Wing_Angel"}},
        {"empty wing stand", [](ShowContral& s) { s.ShowWing(-1); }, {false, true, false}, {"Slm_King"}, {"Wing_Angel"}, {}},
        {"clock", [](ShowContral& s) { s.ShowClock(); }, {false, false, true}, {"Slm_King"}, {"Wing_Angel"}, {}},
        {"back to skin 1 bare", [](ShowContral& s) { s.Show(1, -1); }, {true, false, false}, {"Slm_Green"}, {}, {}},
        {"unknown skin and wing", [](ShowContral& s) { s.Show(9, 7); }, {true, false, false}, {}, {}, {}},
        {"hidden", [](ShowContral& s) { s.HideAll(); }, {false, false, false}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        c.call(*show);
        EXPECT_EQ(Parts(), c.parts) << c.name;
        EXPECT_EQ(Active(show->ShowModelTra.get()), c.skins) << c.name;
        EXPECT_EQ(Active(show->ShowModelWingTra.get()), c.wornWings) << c.name;
        EXPECT_EQ(Active(show->ShowWingTra.get()), c.wings) << c.name;
        // The camera runs exactly when one of the three stands is shown, so an empty rig costs no
        // pass.
        EXPECT_EQ(show->ShowCamera->enabled(), c.parts.model || c.parts.wings || c.parts.clock) << c.name;
        // The fixed parts stay.
        EXPECT_TRUE(show->transform()->Find("Model/Bone")->gameObject()->activeSelf()) << c.name;
        EXPECT_TRUE(show->ShowModelWingTra->gameObject()->activeSelf()) << c.name;
    }
    EXPECT_TRUE(LogContains("no skin with id 9"));
    EXPECT_TRUE(LogContains("no wing at index 7 of 2"));
}

TEST_F(ShowContralTest, APartAlreadyShownIsNotSwitchedAgain) {
    show->Show(2, 1);
    auto* pink = show->ShowModelTra->Find("Slm_Pink")->gameObject()->AddComponent<EnableCount>();
    auto* bat = show->ShowModelWingTra->Find("Wing_Bat")->gameObject()->AddComponent<EnableCount>();
    // The skin was already live when its counter was added, so 1 is the baseline for the repeated
    // calls below.
    ASSERT_EQ(pink->count, 1);
    show->Show(2, 1);
    show->Show(2, 1);
    EXPECT_EQ(pink->count, 1);
    EXPECT_EQ(bat->count, 1);
}

TEST_F(ShowContralTest, ASkinWithoutItsModelIsReportedAndShowsNone) {
    eng::GameObject::Destroy(show->ShowModelTra->Find("Slm_Pink")->gameObject());
    // The destroyed model is gone from the rig after this frame; Show then has a table entry
    // without a child to match.
    Frames(1);
    show->Show(2, -1);
    EXPECT_TRUE(Active(show->ShowModelTra.get()).empty());
    EXPECT_TRUE(LogContains("no model \"Slm_Pink\" under Model"));
}

TEST_F(ShowContralTest, ItsCameraDrawsWhatIsShownIntoItsTextureAndTheMainCameraLeavesItOut) {
    // The recorder goes in before the frames run, so the passes land in log instead of on a
    // screen.
    engine->Service<eng::RenderSystem>().UseRenderer(std::make_unique<RecordingRenderer>(log));
    // A main camera that looks straight at the rig, leaving its layer out as the camera rig does.
    eng::GameObject* mainObj = eng::GameObject::Create("Main Camera");
    mainObj->set_tag("MainCamera");
    mainObj->transform()->set_position(ShowContral::RigPosition + glm::vec3(0.0f, 1.0f, -4.0f));
    mainObj->AddComponent<eng::Camera>()->cullingMask = ~eng::LayerBit(ShowContral::ShowLayer);

    auto meshes = [](const plat::CameraPass& p) {
        std::size_t n = 0;
        // A batch can hold several models, so the models are summed rather than the batches.
        for (const auto& b : p.opaque) n += b.models.size();
        return n;
    };
    struct Case {
        const char* name;
        std::function<void(ShowContral&)> call;
        std::size_t drawn;  // meshes in the rig's pass; 0: no pass
    };
    const Case cases[] = {
        {"bare model", [](ShowContral& s) { s.Show(0, -1); }, 1},
        {"skin and wings", [](ShowContral& s) { s.Show(2, 1); }, 3},
        {"wing", [](ShowContral& s) { s.ShowWing(0); }, 1},
        {"clock", [](ShowContral& s) { s.ShowClock(); }, 1},
        {"hidden", [](ShowContral& s) { s.HideAll(); }, 0},
    };
    // The bare model is one mesh; a skin and a pair of wings add one each, which makes 3.
    // Expecting a single rig pass also relies on log.passes holding just the latest frame.
    for (const Case& c : cases) {
        c.call(*show);
        Frames(1);
        std::size_t rigPasses = 0;
        for (const plat::CameraPass& p : log.passes) {
            // A target other than 0 is a pass into a texture, here the rig's; target 0 is the main
            // camera's view.
            if (p.target != 0) {
                ++rigPasses;
                EXPECT_EQ(meshes(p), c.drawn) << c.name;
                // Clearing to alpha 0 leaves the texture see-through around the figure, so a
                // screen can show its own background there.
                EXPECT_EQ(p.clearColor.a, 0.0f) << c.name;
            } else {
                EXPECT_EQ(meshes(p), 0u) << c.name << ": the main camera drew the rig";
            }
        }
        EXPECT_EQ(rigPasses, c.drawn ? 1u : 0u) << c.name;
    }
}

TEST_F(ShowContralTest, ItsInstanceIsForgottenWhenItIsDestroyed) {
    eng::GameObject::Destroy(show->gameObject());
    Frames(1);
    EXPECT_EQ(ShowContral::Inst, nullptr);
}

}  // namespace
