/*
 * Checks which object a pointer event reaches when graphics overlap, nest, are masked or are
 * switched off. Each test builds its widgets with the fixture's helpers, sends presses, moves and
 * releases at screen pixels, and reads click counters, selection states or a list of recorded
 * events. Each input call also runs a frame, so the results can be read straight after it. The
 * counters run on through a test, so a later expected value includes the clicks before it.
 */
#include "GuiFixture.h"

#include "engine/EventTrigger.h"
#include "engine/RectMask2D.h"

namespace {

using eng::PointerEventType;

using GuiEventTest = GuiTest;

// Front to back is settled first by the canvas's sorting order, then by sibling order within a
// canvas.
TEST_F(GuiEventTest, TheFrontOfTwoOverlappingButtonsGetsTheClick) {
    eng::Canvas* front = MakeCanvas("Front", 5);
    int back = 0, top = 0;
    CountingButton("Back", root(canvas), {0, 0}, {300, 300}, back);
    eng::Button* topButton = CountingButton("Top", root(front), {50, 0}, {300, 300}, top);
    // Top is centred 50 right of the middle and spans x -100 to 200, while Back spans -150 to 150.
    // Stepping 50 left gives the middle of the screen, which lies in both.
    const glm::vec2 overlap = Center(topButton) - glm::vec2(50, 0);
    Tap(overlap);
    EXPECT_EQ(top, 1) << "the higher sorting order is in front";
    EXPECT_EQ(back, 0);

    // Below the root canvas's order of 0, so Top drops behind Back and stays out of the sibling
    // checks that follow.
    front->set_sortingOrder(-1);
    Tap(overlap);
    EXPECT_EQ(back, 1) << "now the other canvas is in front";
    EXPECT_EQ(top, 1);

    // Within one canvas the later sibling is drawn over, and hit before, the earlier.
    int later = 0;
    eng::Button* laterButton = CountingButton("Later", root(canvas), {0, 0}, {300, 300}, later);
    Tap(overlap);
    EXPECT_EQ(later, 1);
    // As first sibling it comes before Back, which has the same rectangle and now takes the tap.
    laterButton->transform()->SetAsFirstSibling();
    Tap(overlap);
    EXPECT_EQ(back, 2);
    EXPECT_EQ(later, 1);
}

TEST_F(GuiEventTest, ABlockingImageStopsClicksBehindIt) {
    int clicks = 0;
    eng::Button* button = CountingButton("Button", root(canvas), {0, 0}, {300, 300}, clicks);
    // Alpha is 0, yet it is a later sibling than the button and larger, so it covers the button
    // completely.
    eng::Image* cover = ImageBox("Cover", root(canvas), {0, 0}, {400, 400}, eng::Color(0, 0, 0, 0));
    Tap(Center(button));
    EXPECT_EQ(clicks, 0) << "an invisible raycast target still blocks";
    EXPECT_EQ(eng::EventSystem::current()->hoveredObject(), cover->gameObject());
    // Only this flag takes the image out of hit testing; it stays active and in place.
    cover->raycastTarget = false;
    Tap(Center(button));
    EXPECT_EQ(clicks, 1);
    // A text label on the button passes the click on to the button above it.
    ImageBox("Label", button->transform(), {0, 0}, {100, 100});
    // The label is hit first but has no click handler of its own, so the click goes up to its
    // parent, the button.
    Tap(Center(button));
    EXPECT_EQ(clicks, 2);
}

// A disabled button still takes the hit, so the tap is swallowed and does not fall through to the
// button behind.
TEST_F(GuiEventTest, ANonInteractableButtonGetsNoClickAndShieldsWhatIsBehind) {
    int behind = 0, clicks = 0;
    CountingButton("Behind", root(canvas), {0, 0}, {400, 400}, behind);
    eng::Button* button = CountingButton("Button", root(canvas), {0, 0}, {300, 300}, clicks);
    button->set_interactable(false);
    Tap(Center(button));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(button->currentSelectionState(), eng::Selectable::SelectionState::Disabled);
    EXPECT_EQ(button->targetGraphic->tint(), button->colors().disabledColor);
    // It still knows it is held (a hold-to-repeat button counts on that), and stays Disabled.
    Down(Center(button));
    EXPECT_TRUE(button->isPointerDown());
    EXPECT_EQ(button->currentSelectionState(), eng::Selectable::SelectionState::Disabled);
    // The press is tracked but does not select: a disabled button never becomes the selected
    // object.
    EXPECT_EQ(eng::EventSystem::current()->currentSelectedGameObject(), nullptr);
    Up(Center(button));
    EXPECT_FALSE(button->isPointerDown());
    EXPECT_EQ(clicks + behind, 0);
    button->set_interactable(true);
    Tap(Center(button));
    EXPECT_EQ(clicks, 1);
}

// The buttons span x -300 to -100 and 100 to 300, so the drag from one centre to the other ends on
// a different object.
TEST_F(GuiEventTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    int a = 0, b = 0;
    eng::Button* left = CountingButton("A", root(canvas), {-200, 0}, {200, 200}, a);
    eng::Button* right = CountingButton("B", root(canvas), {200, 0}, {200, 200}, b);
    Down(Center(left));
    EXPECT_EQ(left->currentSelectionState(), eng::Selectable::SelectionState::Pressed);
    EXPECT_EQ(eng::EventSystem::current()->currentSelectedGameObject(), left->gameObject());
    MoveTo(Center(right));
    Up(Center(right));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_NE(left->currentSelectionState(), eng::Selectable::SelectionState::Pressed) << "the release reaches the pressed button";
    // Over several frames, on one button.
    Down(Center(right));
    Frames(3);
    // 30 units off centre is still inside the half width of 100: the release must be on the same
    // object, not at the same point.
    Up(Center(right) + glm::vec2(30, 0));
    EXPECT_EQ(b, 1);
    // A press on nothing deselects.
    Tap({5, 5});
    EXPECT_EQ(eng::EventSystem::current()->currentSelectedGameObject(), nullptr);
}

// The pointer counts as over an object's ancestors too, so entering the item also enters the panel
// that holds it, the item first.
TEST_F(GuiEventTest, EnterAndExitReachEveryObjectThePointerComesOverOrLeaves) {
    eng::Image* panel = ImageBox("Panel", root(canvas), {0, 0}, {600, 600});
    eng::Image* item = ImageBox("Item", panel->transform(), {0, 0}, {200, 200});
    std::vector<std::string> seen;
    for (eng::Image* g : {panel, item}) {
        auto* trigger = g->gameObject()->AddComponent<eng::EventTrigger>();
        const std::string name = g->gameObject()->name();
        // The name is captured by value because it ends with this pass of the loop, while the list
        // outlives the triggers' use of it.
        trigger->on(PointerEventType::Enter).AddListener([&seen, name](eng::PointerEventData&) { seen.push_back("enter " + name); });
        trigger->on(PointerEventType::Exit).AddListener([&seen, name](eng::PointerEventData&) { seen.push_back("exit " + name); });
    }
    auto* es = eng::EventSystem::current();
    MoveTo(Center(item));
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Item", "enter Panel"}));
    EXPECT_TRUE(es->IsPointerOverGameObject());
    // 200 to the right is past the item's half width of 100 but within the panel's 300.
    MoveTo(Center(item) + glm::vec2(200, 0));
    EXPECT_EQ(seen.back(), "exit Item") << "still over the panel";
    MoveTo({5, 5});
    EXPECT_EQ(seen.back(), "exit Panel");
    // Two enters and two exits in all: moving from the item onto the panel gives the panel no
    // second enter.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FALSE(es->IsPointerOverGameObject());
}

TEST_F(GuiEventTest, AMaskedOutButtonAndOneOnAnIgnoredLayerAreNotHit) {
    eng::RectTransform* view = Box("View", root(canvas), {0, 0}, {400, 400});
    view->gameObject()->AddComponent<eng::RectMask2D>();
    int hidden = 0, shown = 0;
    // Its centre is 400 up and its lower edge 300 up, while the mask ends at 200, so the whole
    // button is clipped away.
    eng::Button* outside = CountingButton("Outside", view, {0, 400}, {200, 200}, hidden);
    eng::Button* inside = CountingButton("Inside", view, {0, 0}, {200, 200}, shown);
    Tap(Center(outside));
    Tap(Center(inside));
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);

    // A raycaster that leaves out a layer lets the pointer through its graphics to the canvas behind.
    eng::Canvas* front = MakeCanvas("Front", 3);
    int frontClicks = 0;
    eng::Button* cover = CountingButton("Cover", root(front), {0, 0}, {300, 300}, frontClicks);
    cover->gameObject()->set_layer(eng::Canvas::kUILayer);
    Tap(Center(inside));
    EXPECT_EQ(frontClicks, 1);
    // All layers except the UI one. The cover is on that layer, so the same tap now reaches
    // Inside, taking shown from 1 to 2.
    front->gameObject()->GetComponent<eng::GraphicRaycaster>()->blockingMask = ~eng::LayerBit(eng::Canvas::kUILayer);
    Tap(Center(inside));
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(shown, 2);
}

TEST_F(GuiEventTest, APanelCanvasDrawsAndTakesThePointerWithItsOwnOrder) {
    int under = 0, over = 0;
    eng::Canvas* panel = MakeCanvas("Panel", 10, root(canvas));
    eng::Button* panelButton = CountingButton("PanelButton", root(panel), {0, 0}, {300, 300}, over);
    // Added after the panel, so it comes later in the root canvas's own drawing.
    CountingButton("RootButton", root(canvas), {0, 0}, {300, 300}, under);
    Tap(Center(panelButton));
    EXPECT_EQ(over, 1) << "order 10 is in front of the root canvas's 0";
    EXPECT_EQ(under, 0);
    // Without its own raycaster a canvas's graphics take no pointer.
    panel->gameObject()->GetComponent<eng::GraphicRaycaster>()->set_enabled(false);
    Tap(Center(panelButton));
    EXPECT_EQ(under, 1);
    // A disabled canvas hides its tree.
    panel->gameObject()->GetComponent<eng::GraphicRaycaster>()->set_enabled(true);
    // The raycaster was switched back on just before, so it is the disabled canvas alone that lets
    // this tap through to the root button.
    panel->set_enabled(false);
    Tap(Center(panelButton));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 2);
}

}  // namespace
