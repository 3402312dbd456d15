/*
 * Checks taps on stacked panels that share one camera canvas, including panels that close or hide
 * in the middle of a press. OpenPanel gives each panel its own canvas, sorting order and
 * raycaster, so the highest panel with a graphic under the pointer takes the tap. The tests then
 * remove panels and check that input goes to what is left.
 */
#include "GuiFixture.h"

#include "engine/Camera.h"

namespace {

using eng::RectTransform;

// Screens as a panel stack opens them: a camera canvas root, and panels parented under it that
// then get their own canvas in front of the ones before and a raycaster that hits the UI layer.
class GuiPanelTest : public GuiTest {
public:
    void SetUp() override {
        GuiTest::SetUp();
        camera = eng::GameObject::Create("UICamera")->AddComponent<eng::Camera>();
        camera->transform()->set_position({0, 0, -500});
        canvas->renderMode = eng::Canvas::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
    }

    RectTransform* OpenPanel(std::string name, int order) {
        // Created without a parent, then attached with false so that its anchored values, not its
        // world position, are kept.
        RectTransform* panel = RectTransform::Create(std::move(name));
        panel->gameObject()->set_layer(eng::Canvas::kUILayer);
        panel->SetParent(root(canvas), false);
        panel->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        panel->set_sizeDelta(glm::vec2(0.0f));
        auto* c = panel->gameObject()->AddComponent<eng::Canvas>();
        // Without its own sorting, the order set next would not place the panel against its
        // siblings.
        c->set_overrideSorting(true);
        c->set_sortingOrder(order);
        panel->gameObject()->AddComponent<eng::GraphicRaycaster>()->blockingMask = eng::LayerBit(eng::Canvas::kUILayer);
        return panel;
    }

    eng::Camera* camera = nullptr;
};

TEST_F(GuiPanelTest, APopupsDimmerClosesItAndThePanelBelowTakesTheNextTap) {
    int mainClicks = 0, otherClicks = 0, okClicks = 0;
    RectTransform* main = OpenPanel("MainPanel", 3);
    // Widgets made in code join their panel's layer, so its raycaster hits them.
    eng::Button* start = CountingButton("Start", main, {0, 0}, {300, 300}, mainClicks);
    eng::Button* side = CountingButton("Side", OpenPanel("Other", 6), {0, -600}, {200, 200}, otherClicks);
    RectTransform* popup = OpenPanel("Popup", 9);
    // A Ref tests false once its object is destroyed, so it can be checked after the raw panel
    // pointer is no longer usable.
    const eng::Ref<eng::GameObject> popupObject = popup->gameObject();
    eng::Image* dim = ImageBox("BackGround", popup, {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0.5f));
    // The image was made with size 0 x 0; stretched anchors turn that into the panel's full size.
    dim->rectTransform()->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    // It closes its own panel from its own click.
    dim->gameObject()->AddComponent<eng::Button>()->onClick.AddListener([popup] { eng::GameObject::Destroy(popup->gameObject()); });
    // Added after the dimmer, so it is in front of it and its tap does not close the popup.
    eng::Button* ok = CountingButton("Ok", popup, {0, 600}, {200, 100}, okClicks);
    Frames(1);
    Tap(Center(ok));
    EXPECT_EQ(okClicks, 1);
    Tap(Center(start));
    EXPECT_EQ(mainClicks, 0) << "the dimmer covers the screen";
    EXPECT_FALSE(popupObject);
    // The popup is gone, and the panel with order 6 has no graphic at this spot, so the tap
    // reaches order 3.
    Tap(Center(start));
    Tap(Center(side));
    EXPECT_EQ(mainClicks, 1);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(GuiPanelTest, APanelClosedOrHiddenWhilePressedGivesNoClick) {
    for (const bool destroy : {true, false}) {
        int clicks = 0, under = 0;
        RectTransform* panel = OpenPanel("Panel", 3);
        const eng::Ref<RectTransform> panelLeft(panel);  // null once a destroyed panel is gone
        eng::Button* button = CountingButton("Button", panel, {0, 0}, {300, 300}, clicks);
        eng::Button* below = CountingButton("Below", root(canvas), {0, 0}, {300, 300}, under);
        Frames(1);
        // Taken while the button still exists, because the release and the later tap come after it
        // may be destroyed.
        const glm::vec2 at = Center(button);
        Down(at);
        if (destroy) {
            eng::GameObject::Destroy(panel->gameObject());
        } else {
            panel->gameObject()->SetActive(false);
        }
        Frames(1);
        // Shown again before the release, so the pointer comes up over the very button that was
        // pressed; hiding it must already have dropped the press.
        if (!destroy) panel->gameObject()->SetActive(true);
        Up(at);
        EXPECT_EQ(clicks, 0) << destroy;
        // With the panel destroyed, the release falls on Below, which never got the press and so
        // must not click.
        EXPECT_EQ(under, 0) << destroy;
        if (!destroy) {
            EXPECT_FALSE(button->isPointerDown());
        }
        Tap(at);
        // A fresh tap works again: it goes to Below if the panel was destroyed, or to the panel's
        // button if it was only hidden.
        EXPECT_EQ(destroy ? under : clicks, 1) << destroy;
        if (panelLeft) eng::GameObject::Destroy(panelLeft->gameObject());
        // Both listeners refer to counters that end with this pass, so the widgets are removed
        // before the next one.
        eng::GameObject::Destroy(below->gameObject());
        Frames(1);
    }
}

}  // namespace
