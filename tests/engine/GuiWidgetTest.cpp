/*
 * Drives the interactive widgets with simulated fingers, keys and direct calls, and checks their
 * values, their reported changes and the rectangles they move. Helpers build each widget from
 * plain boxes and connect its parts by hand, the way a template would. Pointer positions are
 * worked out from the widgets' centres in screen pixels, which equal canvas units at the reference
 * size. Changes made by setters and pointer events are mostly checked at once, whereas keys,
 * layout and scroll bounds take effect in a frame, so those checks call Frames first. Listeners
 * write to local lists, which must not be called after their test has ended.
 */
#include "GuiFixture.h"

#include "engine/Joystick.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask2D.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"

#include <glm/gtc/epsilon.hpp>

#include <cmath>

namespace {

using eng::RectTransform;
using State = eng::Selectable::SelectionState;

using GuiWidgetTest = GuiTest;

TEST_F(GuiWidgetTest, ToggleFlipsOnClickAndShowsItsMark) {
    eng::Image* box = ImageBox("Toggle", root(canvas), {0, 0}, {200, 200});
    auto* toggle = box->gameObject()->AddComponent<eng::Toggle>();
    eng::Image* mark = ImageBox("Mark", box->transform(), {0, 0}, {100, 100});
    toggle->graphic = mark;
    std::vector<bool> reported;
    toggle->onValueChanged.AddListener([&reported](bool on) { reported.push_back(on); });
    // Puts the toggle in a known off state. The mark follows at once, but reported stays empty, so
    // the two taps below give exactly true and false.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark->enabled());
    Tap(Center(toggle));
    Tap(Center(toggle));
    toggle->set_isOn(false);  // unchanged: not reported
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    // Blocks the user but not the code: the tap changes nothing, while set_isOn still switches the
    // toggle and reports it.
    toggle->set_interactable(false);
    Tap(Center(toggle));
    EXPECT_FALSE(toggle->isOn());
    toggle->set_isOn(true);
    EXPECT_TRUE(mark->enabled());
    EXPECT_EQ(reported.back(), true);
}

// A horizontal slider 600 wide: fill area and handle area as wide as it.
struct SliderParts {
    eng::Slider* slider;
    RectTransform* fill;
    RectTransform* handle;
};
SliderParts MakeSlider(eng::Transform* parent) {
    eng::Image* track = GuiTest::ImageBox("Slider", parent, {0, 0}, {600, 60});
    auto* slider = track->gameObject()->AddComponent<eng::Slider>();
    // Anchors at the parent's corners with no extra size make the child exactly as large as its
    // parent. Returning the transform lets the calls nest.
    auto stretch = [](RectTransform* rt) {
        rt->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        rt->set_sizeDelta(glm::vec2(0.0f));
        return rt;
    };
    RectTransform* fillArea = stretch(RectTransform::Create("Fill Area", track->transform()));
    RectTransform* fill = stretch(RectTransform::Create("Fill", fillArea));
    RectTransform* handleArea = stretch(RectTransform::Create("Handle Area", track->transform()));
    // Keeps a fixed size of 40 by 80, and the slider places it along the handle area by moving its
    // anchors.
    RectTransform* handle = GuiTest::ImageBox("Handle", handleArea, {0, 0}, {40, 80})->rectTransform();
    slider->fillRect = fill;
    slider->handleRect = handle;
    return {slider, fill, handle};
}

TEST_F(GuiWidgetTest, SliderValueClampsRoundsAndDrivesFillAndHandle) {
    SliderParts s = MakeSlider(root(canvas));
    std::vector<float> reported;
    s.slider->onValueChanged.AddListener([&reported](float v) { reported.push_back(v); });
    // The maximum goes up first, so the new minimum of 10 already has a range up to 20 above it.
    // Raising the minimum then pushes the value to 10, which is the first report.
    s.slider->set_maxValue(20);
    s.slider->set_minValue(10);
    struct Case {
        float set;
        bool whole;
        float value;
    };
    // Covers a plain value, both ends of the clamp, rounding down and up, and NaN, which would
    // slip through an ordinary comparison.
    const Case cases[] = {{15, false, 15}, {25, false, 20}, {-3, false, 10}, {12.4f, true, 12}, {12.6f, true, 13}, {std::nanf(""), false, 10}};
    for (const Case& c : cases) {
        // Set before the value, so the rounding applies to the value that follows.
        s.slider->set_wholeNumbers(c.whole);
        s.slider->set_value(c.set);
        EXPECT_FLOAT_EQ(s.slider->value(), c.value) << c.set;
        // The value's share of the range: 15 gives (15 - 10) / 10 = 0.5, so the fill is 300 of 600
        // wide, and 13 gives 0.3 and 180.
        const float t = (c.value - 10) / 10;
        EXPECT_FLOAT_EQ(s.fill->anchorMax().x, t);
        EXPECT_FLOAT_EQ(s.handle->anchorMin().x, t);
        EXPECT_NEAR(s.fill->rect().width, 600 * t, 1e-3f);
    }
    EXPECT_EQ(reported.front(), 10.0f) << "raising the minimum moved the value";
    EXPECT_EQ(reported.back(), 10.0f) << "0 / 0 reads as the minimum";
}

TEST_F(GuiWidgetTest, SliderFollowsThePointerFromTheTrackOrTheHandle) {
    SliderParts s = MakeSlider(root(canvas));
    // The track is 600 wide, so its left end, where the value is 0, lies 300 left of the centre. A
    // press 450 from there reads 450 / 600 = 0.75.
    const glm::vec2 left = Center(s.slider) - glm::vec2(300, 0);
    // Pressing the track jumps there.
    Tap(left + glm::vec2(450, 0));
    EXPECT_NEAR(s.slider->value(), 0.75f, 1e-4f);
    // Taking the handle off its centre and dragging moves it by the drag, without a jump.
    const glm::vec2 grip = Center(s.handle) + glm::vec2(10, 0);
    Down(grip);
    EXPECT_NEAR(s.slider->value(), 0.75f, 1e-4f);
    // A drag of 150 is a quarter of the width: 0.75 - 0.25 = 0.5. The offset of the grip from the
    // handle's centre plays no part.
    MoveTo(grip - glm::vec2(150, 0));
    EXPECT_NEAR(s.slider->value(), 0.5f, 1e-4f);
    // Far past the left end, where the value stops at the minimum.
    MoveTo(grip - glm::vec2(2000, 0));
    EXPECT_EQ(s.slider->value(), 0.0f);
    Up(grip);
}

struct Stick {
    eng::Joystick* joystick;
    RectTransform* ring;
    RectTransform* knob;
};
// The area, 1000 units square, takes the presses, the ring lies in it and the knob in the ring.
// The knob's position is therefore measured from the ring's centre, and the ring's width of 400
// gives the radius of 200 that means full deflection.
Stick MakeStick(eng::Transform* parent, eng::Joystick::Mode mode) {
    eng::Image* area = GuiTest::ImageBox("Area", parent, {0, -500}, {1000, 1000}, eng::Color(0));
    auto* stick = area->gameObject()->AddComponent<eng::Joystick>();
    stick->mode = mode;
    RectTransform* ring = GuiTest::ImageBox("Ring", area->transform(), {0, 0}, {400, 400})->rectTransform();
    RectTransform* knob = GuiTest::ImageBox("Knob", ring, {0, 0}, {120, 120})->rectTransform();
    stick->background = ring;
    stick->handle = knob;
    return {stick, ring, knob};
}

TEST_F(GuiWidgetTest, JoystickReportsTheStickVectorWithItsLengthAndZeroOnRelease) {
    // In Fixed mode the ring stays put, so offsets from its centre translate directly into the
    // value.
    Stick s = MakeStick(root(canvas), eng::Joystick::Mode::Fixed);
    std::vector<glm::vec2> reported;
    s.joystick->onValueChanged.AddListener([&reported](glm::vec2 v) { reported.push_back(v); });
    const glm::vec2 centre = Center(s.ring);
    Down(centre + glm::vec2(100, 0));  // half the ring's radius of 200
    EXPECT_TRUE(glm::all(glm::epsilonEqual(s.joystick->value(), glm::vec2(0.5f, 0.0f), 1e-4f)));
    EXPECT_NEAR(s.knob->anchoredPosition().x, 100.0f, 1e-3f);
    MoveTo(centre + glm::vec2(0, -1000));  // far past the rim
    EXPECT_TRUE(glm::all(glm::epsilonEqual(s.joystick->value(), glm::vec2(0.0f, -1.0f), 1e-4f)));
    // An offset of (1.5, 1.5) radii is longer than 1, so it is shortened to length 1 with its
    // direction kept, about 0.707 on each axis.
    MoveTo(centre + glm::vec2(300, 300));
    EXPECT_NEAR(glm::length(s.joystick->value()), 1.0f, 1e-4f);
    EXPECT_NEAR(s.joystick->value().x, s.joystick->value().y, 1e-4f);
    Up(centre);
    EXPECT_EQ(s.joystick->value(), glm::vec2(0.0f));
    EXPECT_EQ(reported.back(), glm::vec2(0.0f));
    EXPECT_EQ(s.knob->anchoredPosition(), glm::vec2(0.0f));
    // Remembers the count so that the reports caused by the script below can be told from those of
    // the finger.
    const std::size_t touches = reported.size();

    // Scripts drive it as a finger would.
    s.joystick->SetValue({0.3f, -0.4f});
    EXPECT_EQ(s.joystick->value(), glm::vec2(0.3f, -0.4f));
    s.joystick->SetValue({1.0f, 1.0f});
    EXPECT_NEAR(glm::length(s.joystick->value()), 1.0f, 1e-5f);
    Frames(2);  // no finger, no keys: the script's value holds
    EXPECT_NEAR(glm::length(s.joystick->value()), 1.0f, 1e-5f);
    s.joystick->Release();
    EXPECT_EQ(s.joystick->value(), glm::vec2(0.0f));
    // Three more reports: one for each SetValue and one for Release. The two idle frames add none.
    EXPECT_EQ(reported.size(), touches + 3);
}

TEST_F(GuiWidgetTest, JoystickTakesTheKeysAndIsSilentWhileHidden) {
    Stick s = MakeStick(root(canvas), eng::Joystick::Mode::Floating);
    std::vector<glm::vec2> reported;
    // The handle is kept because the listener refers to a local list and has to be removed before
    // the test ends.
    const auto listener = s.joystick->onValueChanged.AddListener([&reported](glm::vec2 v) { reported.push_back(v); });
    // Up and right together make (1, 1), which is shortened to length 1, so each axis reads the
    // square root of 0.5.
    engine->input().KeyDown("w");
    engine->input().KeyDown("right");
    Frames(1);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(s.joystick->value(), glm::vec2(std::sqrt(0.5f)), 1e-5f)));
    Frames(2);
    EXPECT_EQ(reported.size(), 1u) << "a held key is one change";
    engine->input().KeyUp("w");
    engine->input().KeyUp("right");
    Frames(1);
    EXPECT_EQ(s.joystick->value(), glm::vec2(0.0f));

    // A floating ring comes to the finger and goes back after.
    const glm::vec2 rest = s.ring->anchoredPosition();
    // Off the ring's resting place but inside the area, which reaches 500 from its centre each
    // way.
    const glm::vec2 press = Center(s.joystick) + glm::vec2(-250, 100);
    Down(press);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(Center(s.ring), press, 1e-3f)));
    // The ring has come to lie under the finger, so the press itself has no offset. Moving up 200,
    // the ring's radius, then gives full deflection.
    EXPECT_EQ(s.joystick->value(), glm::vec2(0.0f));
    MoveTo(press + glm::vec2(0, 200));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(s.joystick->value(), glm::vec2(0, 1), 1e-4f)));
    // Hiding a held stick reports its release, and a hidden one reports nothing.
    s.joystick->Hide();
    EXPECT_EQ(reported.back(), glm::vec2(0.0f));
    EXPECT_EQ(s.ring->anchoredPosition(), rest);
    const std::size_t count = reported.size();
    // The finger's release arrives after the stick was hidden and its zero already reported, so it
    // must not be reported again. The key pressed next is ignored too.
    Up(press);
    engine->input().KeyDown("a");
    Frames(2);
    EXPECT_EQ(reported.size(), count);
    s.joystick->Show();
    // The key is still down, so the stick takes it up in the first frame after Show.
    Frames(1);
    EXPECT_EQ(s.joystick->value(), glm::vec2(-1, 0));
    // The stick is still held: the engine's teardown reports its release after this list is gone.
    s.joystick->onValueChanged.RemoveListener(listener);
}

TEST_F(GuiWidgetTest, ScrollRectDragsItsContentWithinBoundsAndCancelsClicksItDrags) {
    RectTransform* view = Box("Viewport", root(canvas), {0, 0}, {400, 600});
    view->gameObject()->AddComponent<eng::RectMask2D>();
    view->gameObject()->AddComponent<eng::Image>();  // so drags can start between the items
    RectTransform* content = RectTransform::Create("Content", view);
    // Pinned to the viewport's top edge and as wide as the viewport. With the pivot at the top as
    // well, anchoredPosition.y is the distance scrolled, from 0 up to 1500 - 600 = 900.
    content->SetAnchors({0, 1}, {1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, 1500});
    auto* scroll = view->gameObject()->AddComponent<eng::ScrollRect>();
    scroll->viewport = view;
    scroll->content = content;
    // Without inertia the content stays where the drag leaves it, so positions can be compared
    // exactly.
    scroll->inertia = false;
    int clicks = 0;
    eng::Button* item = CountingButton("Item", content, {0, -100}, {300, 150}, clicks);
    // Moves the anchor to the top centre of the content, so the button's centre lies 100 below the
    // content's top edge.
    static_cast<RectTransform*>(item->transform())->SetAnchors({0.5f, 1}, {0.5f, 1});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "starts at the top";

    // Dragging from the button scrolls instead of clicking; the drag counts from where it began,
    // past the threshold.
    const glm::vec2 start = Center(item);
    Down(start);
    // This step of 50 crosses the drag threshold and sets the point the drag counts from. The next
    // one, to 300, therefore scrolls by 300 - 50 = 250.
    MoveTo(start + glm::vec2(0, 50));
    MoveTo(start + glm::vec2(0, 300));
    Up(start + glm::vec2(0, 300));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 250.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 250.0f / 900.0f, 1e-4f);
    EXPECT_EQ(content->anchoredPosition().x, 0.0f) << "horizontal is off";

    // Past the end it stops with the content's bottom at the viewport's.
    const glm::vec2 from = Center(view);
    Down(from);
    MoveTo(from + glm::vec2(0, 20));
    // The drag asks for 1980 more, but the content stops at 900.
    MoveTo(from + glm::vec2(0, 2000));
    Up(from + glm::vec2(0, 2000));
    EXPECT_NEAR(content->anchoredPosition().y, 900.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    // The button is now scrolled out of the viewport: masked, it takes no tap.
    Tap(Center(item));
    EXPECT_EQ(clicks, 0);
    scroll->set_verticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
    Tap(Center(item));
    EXPECT_EQ(clicks, 1);

    // A list that shrinks while scrolled to its end is brought back: no gap at the bottom.
    std::vector<glm::vec2> reported;
    scroll->onValueChanged.AddListener([&reported](glm::vec2 n) { reported.push_back(n); });
    scroll->set_verticalNormalizedPosition(0.0f);
    // With 800 units of content just 200 can be scrolled, so the position of 900 has to come back
    // to 200 in the next frame, which still reads as the end.
    content->set_sizeDelta({0, 800});
    Frames(1);
    EXPECT_NEAR(content->anchoredPosition().y, 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    content->set_sizeDelta({0, 300});  // shorter than the viewport: back to the top
    Frames(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
    ASSERT_FALSE(reported.empty());
    // With nothing left to scroll the position reads as 1, the top, and listeners hear of it.
    EXPECT_FLOAT_EQ(reported.back().y, 1.0f);
}

TEST_F(GuiWidgetTest, LayoutGroupLinesUpChildrenAndLaysOutOnlyOnChanges) {
    RectTransform* list = Box("List", root(canvas), {0, 0}, {500, 100});
    // With the pivot at the top the list grows downwards, and its top edge stays at local y 0
    // whatever its height.
    list->set_pivot({0.5f, 1});
    auto* layout = list->gameObject()->AddComponent<eng::LayoutGroup>();
    layout->spacing = 10;
    layout->padding = {20, 30, 40, 50};  // left, right, top, bottom
    layout->childAlignment = eng::LayoutGroup::Alignment::Center;
    layout->fitContent = true;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(Box(fmt::format("Row{}", i), list, {0, 0}, {200, 100.0f + 20 * i}));
    Frames(1);
    EXPECT_FLOAT_EQ(list->rect().height, 40 + 100 + 10 + 120 + 10 + 140 + 50);
    // Row tops go down the list; rows are centred in the 450 wide room after the padding.
    const float tops[] = {-40, -150, -280};
    for (int i = 0; i < 3; ++i) {
        const auto corners = rows[static_cast<std::size_t>(i)]->GetWorldCorners();
        // Corner 1 is the top left one, brought into the list's own space so that it can be
        // compared with the padding.
        const glm::vec3 topLeft = list->InverseTransformPoint(corners[1]);
        EXPECT_NEAR(topLeft.y, tops[i], 1e-3f) << i;
        // The list's left edge is at -250. Adding 20 of padding and half the spare 250 units puts
        // the rows at -105.
        EXPECT_NEAR(topLeft.x, -250 + 20 + (450 - 200) / 2.0f, 1e-3f) << i;
    }
    // Taken as a base after the first layout, so the checks below count just the rebuilds that
    // come later.
    const int laidOut = layout->rebuildCount();
    Frames(5);
    EXPECT_EQ(layout->rebuildCount(), laidOut) << "nothing changed";
    // A hidden row gives up its space and its spacing, so the second row moves to the top, at the
    // cost of one rebuild.
    rows[0]->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(layout->rebuildCount(), laidOut + 1);
    EXPECT_NEAR(list->InverseTransformPoint(rows[1]->GetWorldCorners()[1]).y, -40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(list->rect().height, 40 + 120 + 10 + 140 + 50);

    // A list refilled within one frame: the rows being destroyed leave no gap.
    for (RectTransform* row : rows) eng::GameObject::Destroy(row->gameObject());
    // Added before a frame has run, while the old rows are still waiting to be destroyed. The
    // height of 150 holds this row and the padding alone.
    RectTransform* fresh = Box("Fresh", list, {0, 0}, {200, 60});
    Frames(1);
    EXPECT_FLOAT_EQ(list->rect().height, 40 + 60 + 50);
    EXPECT_NEAR(list->InverseTransformPoint(fresh->GetWorldCorners()[1]).y, -40.0f, 1e-3f);
}

// A button that reports its states, like one that greys out its decorations when disabled.
class StateWatchingButton : public eng::Button {
public:
    std::vector<State>* states = nullptr;

protected:
    void DoStateTransition(State state) override {
        // The base call applies the tint, so a watcher that replaced it entirely would lose the
        // colours.
        eng::Button::DoStateTransition(state);
        // Stays null until the test assigns its list, so transitions during AddComponent are
        // passed over.
        if (states) states->push_back(state);
    }
};

TEST_F(GuiWidgetTest, SelectableTintsItsGraphicPerStateAndTellsDerivedWidgets) {
    eng::Image* image = ImageBox("Button", root(canvas), {0, 0}, {200, 200});
    std::vector<State> states;
    auto* button = image->gameObject()->AddComponent<StateWatchingButton>();
    button->states = &states;
    eng::Selectable::ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->set_colors(colors);
    // Drops whatever the setup reported, so the list begins with the pointer's first move.
    states.clear();
    const glm::vec2 at = Center(button);
    MoveTo(at);
    Down(at);
    EXPECT_EQ(image->tint(), colors.pressedColor);
    Up(at);
    // The pointer still rests on the button after the release, so the state goes back to
    // Highlighted and not to Normal.
    EXPECT_EQ(image->tint(), colors.highlightedColor);
    // The button spans 440 to 640 across the screen, so this point near the corner leaves it and
    // ends the highlight before the button is disabled.
    MoveTo({5, 5});
    button->set_interactable(false);
    EXPECT_EQ(image->tint(), colors.disabledColor);
    button->set_interactable(true);
    EXPECT_EQ(states, (std::vector<State>{State::Highlighted, State::Pressed, State::Highlighted, State::Normal, State::Disabled, State::Normal}));
    EXPECT_EQ(image->color(), eng::Color(1)) << "the tint leaves the colour to the code that set it";
}

}  // namespace
