/*
 * Drives panels and the UI root through simulated pointer input and timed frames, checking fades,
 * taps, focus, scaling and coordinate mapping. The fixture registers a main screen with a Play
 * button and a popup made of a dimmer and a plate; taps at chosen pixels then show which of them
 * received the input. Fades are stepped with kFrame, so a frame count divided by 60 gives the
 * seconds.
 */
#include "PanelStandIns.h"
#include "UiFixture.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Time.h"
#include "engine/UITemplate.h"
#include "ui/ADPanel.h"
#include "ui/UIState.h"

#include <memory>

using namespace panel_test;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class PanelWidgetTest : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        RegisterPanel<FakeMain>([](eng::GameObject& root) {
            auto* image = AddImage(root, "Play", glm::vec2(0.0f), glm::vec2(400.0f));
            image->gameObject()->AddComponent<eng::Button>();
            image->gameObject()->AddComponent<UIState>();
        });
        // A popup: a full-screen dimmer and a plate in the middle.
        RegisterPanel<Popup>([](eng::GameObject& root) {
            // The zero size with anchors from corner to corner stretches the dimmer over the whole
            // panel. Its alpha of 0.6 is the value the fade ends on.
            auto* dimmer = AddImage(root, "BackGround", glm::vec2(0.0f), glm::vec2(0.0f), eng::Color(0, 0, 0, 0.6f));
            dimmer->rectTransform()->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
            dimmer->gameObject()->AddComponent<eng::Button>();
            AddImage(root, "Root", glm::vec2(0.0f), glm::vec2(600.0f));
        });
    }
    // The main screen with its button counting clicks (listeners are bound on the open copy).
    FakeMain* OpenMain() {
        FakeMain* main = ui->Add<FakeMain>();
        main->transform()->Find("Play")->gameObject()->GetComponent<eng::Button>()->onClick.AddListener([this] { ++playClicks; });
        return main;
    }
    int playClicks = 0;
};

// The AudioControl has to exist before the popup opens, since the sound is asked for while
// opening. Fifteen frames are 0.25 s, where the dimmer has half of its 0.6 alpha; after 45 frames,
// 0.75 s, both fade and punch are over.
TEST_F(PanelWidgetTest, APopupFadesInItsDimmerPunchesItsPlateAndPlaysItsSound) {
    DataContral::playerData = std::make_shared<PlayerInfo>();
    auto* audio = eng::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
    ASSERT_EQ(AudioControl::Inst(), audio);
    Popup* popup = ui->Add<Popup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(audio->AudioClips.contains(PopupPanel::kOpenSound)) << "the open sound was asked for";

    auto* dimmer = popup->transform()->Find("BackGround")->gameObject()->GetComponent<eng::Image>();
    eng::Transform* plate = popup->transform()->Find("Root");
    EXPECT_FLOAT_EQ(dimmer->color().a, 0.0f);
    Frames(15, kFrame);
    EXPECT_NEAR(dimmer->color().a, 0.3f, 0.03f);
    EXPECT_NE(plate->localScale().x, 1.0f) << "the plate is punched";
    Frames(30, kFrame);
    EXPECT_FLOAT_EQ(dimmer->color().a, 0.6f);
    EXPECT_NEAR(plate->localScale().x, 1.0f, 1e-5f) << "the punch settles on the start scale";
}

// Play and the plate are both centred, so the first tap lands right over the button and would
// click it if the popup let input through.
TEST_F(PanelWidgetTest, TappingTheDimmerClosesThePopupButNotThePlate) {
    OpenMain();
    Popup* popup = ui->Add<Popup>();
    // The counter is static and keeps its total from earlier popups, so the difference is what
    // counts. It can also be read when the popup itself is gone.
    const int closesBefore = Popup::closesOfKind;
    Frames(2, kFrame);
    Tap(Center(popup->transform()->Find("Root")));
    EXPECT_EQ(ui->Get<Popup>(), popup) << "a tap on the plate keeps it open";
    Tap(glm::vec2(540.0f, 2200.0f));  // on the dimmer, above the plate
    EXPECT_EQ(ui->Get<Popup>(), nullptr);
    EXPECT_EQ(Popup::closesOfKind - closesBefore, 1);
    EXPECT_EQ(playClicks, 0) << "the dimmer took the tap";
    EXPECT_TRUE(LogContains("Back!"));
}

// Uses the overlay's real layout from the resource folder. The points are the Play button and
// spots five pixels inside two opposite corners of the 1080 x 2340 screen.
TEST_F(PanelWidgetTest, TheShippedAdOverlayCoversTheScreenAndTakesEveryTap) {
    engine->resources().SetRoot(SLIME_RESOURCE_DIR);
    UIRoot::RegisterPanel<ADPanel>(engine->resources());
    FakeMain* main = OpenMain();
    const glm::vec2 play = Center(main->transform()->Find("Play"));
    ADPanel* ad = ui->Add<ADPanel>();
    ASSERT_NE(ad, nullptr);
    EXPECT_NE(ad->RootTra, nullptr);
    for (glm::vec2 at : {play, glm::vec2(5.0f, 5.0f), glm::vec2(1075.0f, 2335.0f)}) {
        Tap(at);
        EXPECT_EQ(input->FocusedObj(), ad->gameObject()) << at.x << ", " << at.y;
    }
    EXPECT_EQ(playClicks, 0);
    ad->CloseBtnCB();
    EXPECT_EQ(ui->Get<ADPanel>(), nullptr);
    Frames(1);
    Tap(play);
    EXPECT_EQ(playClicks, 1);
}

// The input side drops its focused object at once, while UIState keeps IsFocuse for one more
// frame. Coming back within that frame cancels the pending exit, which the three frames at the end
// would otherwise let through.
TEST_F(PanelWidgetTest, FocusLeavesOneFrameLateAndAReturnKeepsIt) {
    FakeMain* main = ui->Add<FakeMain>();
    auto* state = main->transform()->Find("Play")->gameObject()->GetComponent<UIState>();
    const glm::vec2 over = Center(state);
    const glm::vec2 away(100.0f, 100.0f);
    auto move = [this](glm::vec2 at) {
        engine->input().PointerMove(at);
        Frames(1);
    };
    move(over);
    EXPECT_TRUE(state->IsFocuse);
    EXPECT_TRUE(input->HasFocusedObj());
    move(away);
    EXPECT_TRUE(state->IsFocuse) << "leaving counts one frame later";
    EXPECT_FALSE(input->HasFocusedObj());
    Frames(1);
    EXPECT_FALSE(state->IsFocuse);

    move(over);
    move(away);
    move(over);  // back before the exit applied
    Frames(3);
    EXPECT_TRUE(state->IsFocuse);
}

// At 15 frames, 0.25 s, the half-second fade is half way; at 35 frames, about 0.58 s, it is over.
TEST_F(PanelWidgetTest, TheMaskReachesItsValueAndCallsBackOnce) {
    EXPECT_FLOAT_EQ(ui->MaskImg->color().a, 0.0f);
    int done = 0;
    ui->SetMask(1.0f, 0.5f, [&done] { ++done; });
    Frames(15, kFrame);
    EXPECT_NEAR(ui->MaskImg->color().a, 0.5f, 0.04f);
    EXPECT_EQ(done, 0);
    Frames(20, kFrame);
    EXPECT_FLOAT_EQ(ui->MaskImg->color().a, 1.0f);
    EXPECT_EQ(done, 1);
    Frames(20, kFrame);
    EXPECT_EQ(done, 1);

    // A new fade stops the running one: its callback never comes.
    int first = 0, second = 0;
    ui->SetMask(0.0f, 0.5f, [&first] { ++first; });
    Frames(6, kFrame);
    // Three calls in one frame: each replaces the one before, so only the last callback runs and
    // second ends at 1, not 2. A null callback is accepted.
    ui->SetMask(0.5f, 0.2f, [&second] { ++second; });
    ui->SetMask(0.5f, 0.2f, nullptr);
    ui->SetMask(0.25f, 0.2f, [&second] { ++second; });
    Frames(60, kFrame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(ui->MaskImg->color().a, 0.25f);
}

// The scale is height / 2340, and WidthScale is width / 1080 divided by that scale. For 1440 x
// 2560 this gives about 1.094 and 1.219: the screen is wider than the reference shape.
TEST_F(PanelWidgetTest, TheUIScaleFollowsTheHeight) {
    struct Case {
        int w, h;
        float scale, widthScale;
    };
    const Case cases[] = {
        {1080, 2340, 1.0f, 1.0f},
        {1440, 2560, 2560.0f / 2340.0f, (1440.0f / 1080.0f) / (2560.0f / 2340.0f)},
        {540, 1170, 0.5f, 1.0f},
        {1080, 1920, 1920.0f / 2340.0f, 1.0f / (1920.0f / 2340.0f)},
    };
    auto* canvas = ui->gameObject()->GetComponent<eng::Canvas>();
    for (const Case& c : cases) {
        engine->SetScreenSize(c.w, c.h);
        ui->AdjustUIScale();
        // These are exact float comparisons, so the order of the divisions in AdjustUIScale
        // matters as well as the formula.
        EXPECT_EQ(canvas->scaleFactor(), c.scale) << c.w << " x " << c.h;
        EXPECT_EQ(ui->WidthScale, c.widthScale) << c.w << " x " << c.h;
    }
}

// Panels reach the root through the static Inst, so it must be null once the object is destroyed.
// The mask takes no raycasts and so lets taps through to what lies under it.
TEST_F(PanelWidgetTest, TheRootIsBuiltWithItsPartsAndClearedWhenDestroyed) {
    EXPECT_EQ(UIRoot::Inst, ui);
    ASSERT_TRUE(ui->UICamera && ui->Root && ui->Effect && ui->MaskImg && ui->canvasScaler);
    EXPECT_EQ(ui->Root->parent(), ui->transform());
    EXPECT_FALSE(ui->MaskImg->raycastTarget);
    EXPECT_EQ(ui->gameObject()->scene(), &engine->persistentScene());
    eng::GameObject::Destroy(ui->gameObject());
    Frames(1);
    EXPECT_EQ(UIRoot::Inst, nullptr);
}

TEST_F(PanelWidgetTest, ScreenPointsMapOntoTheUI) {
    Frames(1);
    // The root's rectangle is the reference screen, centred on its pivot.
    struct Case {
        glm::vec2 screen, local;
    };
    // The local point is the pixel minus half the reference screen: (0, 0) becomes (-540, -1170).
    const Case cases[] = {{{540, 1170}, {0, 0}}, {{0, 0}, {-540, -1170}}, {{1080, 2340}, {540, 1170}}};
    for (const Case& c : cases) {
        const glm::vec2 local = ui->ScreenToUIPos(c.screen);
        EXPECT_NEAR(local.x, c.local.x, 0.05f);
        EXPECT_NEAR(local.y, c.local.y, 0.05f);
        // ScreenToUI lands on Root's plane: back through the UI camera it is the same pixel.
        const glm::vec3 onRoot = ui->ScreenToUI(c.screen);
        EXPECT_EQ(onRoot.z, 0.0f);
        glm::vec3 world(0.0f);
        ASSERT_TRUE(eng::RectTransformUtility::ScreenPointToWorldPointInRectangle(*ui->Root, c.screen, ui->UICamera, world));
        EXPECT_NEAR(onRoot.x, world.x, 1e-3f);
        EXPECT_NEAR(onRoot.y, world.y, 1e-3f);
    }

    // A world object seen by the world camera: its tip goes where the UI camera shows that pixel.
    auto* world = eng::GameObject::Create("World")->AddComponent<eng::Camera>();
    // GetUIPos takes no camera, so the tag is what marks this one as the world camera.
    world->gameObject()->set_tag("MainCamera");
    world->transform()->set_position(glm::vec3(0, 10, -20));
    const glm::vec3 target(2, 1, 5);
    const glm::vec3 tip = ui->GetUIPos(target);
    const glm::vec2 seen(world->WorldToScreenPoint(target));
    const glm::vec2 shown = eng::RectTransformUtility::WorldToScreenPoint(ui->UICamera, tip);
    EXPECT_NEAR(shown.x, seen.x, 0.05f);
    EXPECT_NEAR(shown.y, seen.y, 0.05f);
}

}  // namespace
