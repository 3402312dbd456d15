/*
 * Checks how UITool reacts to presses and touches over the canvas. Pointer steps from the GUI
 * fixture select an object, and when that object carries a ButtonHelper, UITool starts its punch
 * animation and logs the press. The tests read the selected object, the running tweens and the
 * log. Selection and feedback are separate results: a plain button gives the first without the
 * second.
 */
#include "engine/GuiFixture.h"

#include "engine/Tweens.h"
#include "present/ButtonHelper.h"
#include "ui/UITool.h"

namespace {

class UIToolTest : public GuiTest {
public:
    void SetUp() override {
        GuiTest::SetUp();
        eng::GameObject::Create("UITool")->AddComponent<UITool>();
        tool = eng::GameObject::Find("UITool")->GetComponent<UITool>();
    }
    // Makes a 200 x 100 button that counts its clicks in the shared counter. Sound is turned off
    // before the first press, since the feedback would otherwise need a sound service.
    ButtonHelper* Helped(const char* name, glm::vec2 pos, bool interactable = true) {
        eng::Button* b = CountingButton(name, root(canvas), pos, {200.0f, 100.0f}, clicks);
        b->set_interactable(interactable);
        auto* h = b->gameObject()->AddComponent<ButtonHelper>();
        h->IsShowSFX = false;  // no sound service here
        return h;
    }
    // Any tween on the button's transform counts as the punch, so a test must let earlier ones end
    // first.
    static bool Punching(const ButtonHelper* h) { return eng::Tweens::CountOf(h->transform()) > 0; }
    UITool* tool = nullptr;
    int clicks = 0;
};

TEST_F(UIToolTest, APressOnAHelpedButtonPlaysItsFeedback) {
    ButtonHelper* start = Helped("Start", {0.0f, 0.0f});
    ButtonHelper* locked = Helped("Locked", {0.0f, 300.0f}, false);
    eng::Button* bare = CountingButton("Bare", root(canvas), {0.0f, -300.0f}, {200.0f, 100.0f}, clicks);
    struct Case {
        const char* name;
        glm::vec2 at;
        eng::GameObject* selected;
        ButtonHelper* feedback;
    };
    // A button that is not interactable is not even selected, so its helper stays quiet; the one
    // without a helper is selected but has nothing to play.
    const Case cases[] = {
        {"helped", Center(start), start->gameObject(), start},
        {"not interactable", Center(locked), nullptr, nullptr},
        {"without helper", Center(bare), bare->gameObject(), nullptr},
        {"nothing", {50.0f, 2200.0f}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        Down(c.at);
        EXPECT_EQ(tool->OBJ.get(), c.selected) << c.name;
        EXPECT_EQ(UITool::HasSelectObj(), c.selected != nullptr) << c.name;
        // Both helpers are checked at every press, so feedback on the wrong button fails too.
        for (ButtonHelper* h : {start, locked}) EXPECT_EQ(Punching(h), h == c.feedback) << c.name << " " << h->gameObject()->name();
        EXPECT_EQ(LogContains("UITool: pressed " + std::string(c.feedback ? c.feedback->gameObject()->name() : "?")),
                  c.feedback != nullptr)
            << c.name;
        Up(c.at);
        Frames(30);  // the punch is over
        // Without this, the next case would still find this press in the log.
        logged.clear();
    }
}

TEST_F(UIToolTest, HoldingStillOnAButtonPlaysTheFeedbackOnce) {
    ButtonHelper* start = Helped("Start", {0.0f, 0.0f});
    Down(Center(start));
    // Held for 30 frames, long enough for one punch to end. If the feedback started again while
    // the finger stayed down, a tween would still be running.
    Frames(30);
    EXPECT_FALSE(Punching(start));
    Up(Center(start));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIToolTest, FocusIsATouchOverTheUi) {
    ButtonHelper* start = Helped("Start", {0.0f, 0.0f});
    EXPECT_FALSE(UITool::HasFocusedObj()) << "no touch";
    MoveTo(Center(start));
    EXPECT_FALSE(UITool::HasFocusedObj()) << "a pointer over it is no touch";
    Down(Center(start));
    EXPECT_TRUE(UITool::HasFocusedObj());
    // The finger stays down but leaves the button for a screen corner with no widget under it, so
    // focus follows the position, not the original press.
    MoveTo({1079.0f, 1.0f});
    EXPECT_FALSE(UITool::HasFocusedObj()) << "held over nothing";
    Up({1079.0f, 1.0f});
    EXPECT_FALSE(UITool::HasFocusedObj());
}

}  // namespace
