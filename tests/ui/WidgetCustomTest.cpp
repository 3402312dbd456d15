/*
 * Checks when CustomButton and CustomSelectable report their interactable state to listeners. Make
 * spawns a widget and writes each pair of on and off reports as one log line, Drive plays a fixed
 * series of pointer moves and switches, and the tests compare the log with the expected lines. The
 * order within the log is part of what is tested.
 */
#include "WidgetFixture.h"

#include "ui/CustomButton.h"
#include "ui/CustomSelectable.h"

#include <string>
#include <vector>

namespace {

using State = eng::Selectable::SelectionState;

// The log belongs to the test and is captured by reference, so it must outlive the widget's
// reports.
class WidgetCustomTest : public WidgetTest {
public:
    // Records each report as "on:<state> off:<state>" with the look it was made in.
    template <class T>
    T* Make(std::vector<std::string>& log) {
        T* w = Spawn("Custom", R"({"rect": {"anchor": "center", "size": [300, 120]}, "image": {}})",
                     [](eng::GameObject& root) { root.AddComponent<T>(); })->template GetComponent<T>();
        // Starts a new line and includes the selection state, which shows that the state has
        // already changed when the report is made.
        w->onInteractableOn.AddListener([w, &log](bool on) {
            log.push_back(std::string(Name(w->currentSelectionState())) + " on:" + (on ? "1" : "0"));
        });
        // Appends to the line the on report has just begun, so on must fire before off; with an
        // empty log, back() would be undefined.
        w->onInteractableOff.AddListener([&log](bool off) { log.back() += std::string(" off:") + (off ? "1" : "0"); });
        return w;
    }
    static const char* Name(State s) {
        switch (s) {
        case State::Normal: return "Normal";
        case State::Highlighted: return "Highlighted";
        case State::Pressed: return "Pressed";
        case State::Disabled: return "Disabled";
        }
        return "?";
    }
    // Press, release over it, move away, switch off and on: the reports that come.
    template <class T>
    std::vector<std::string> Drive(T* w, std::vector<std::string>& log) {
        // The returned log also holds what was written before this call, such as the reports of
        // the first frame.
        const glm::vec2 c = Center(w);
        Down(c);
        Up(c);
        MoveTo({5.0f, 5.0f});
        w->set_interactable(false);
        w->set_interactable(true);
        return log;
    }
    // A press and release over it give no report; leaving it (back to Normal) and each switch do.
    const std::vector<std::string> kAfterStart{"Normal on:1 off:0", "Normal on:1 off:0", "Disabled on:0 off:1",
                                               "Normal on:1 off:0"};
};

TEST_F(WidgetCustomTest, AButtonReportsOnItsFirstFrameAndOnNormalAndDisabledOnly) {
    std::vector<std::string> log;
    auto* b = Make<CustomButton>(log);
    int clicks = 0;
    b->onClick.AddListener([&clicks] { ++clicks; });
    Frames(1);
    EXPECT_EQ(Drive(b, log), kAfterStart);
    EXPECT_EQ(clicks, 1) << "still a button";
}

TEST_F(WidgetCustomTest, AToggleFirstReportsItsValueThenAsTheButtonDoes) {
    std::vector<std::string> log;
    auto* t = Make<CustomSelectable>(log);
    // Set silently and before the first frame, so the "value:1" in the log is the widget's own
    // first report and not an echo of this call.
    t->SetIsOnWithoutNotify(true);
    t->onValueChanged.AddListener([&log](bool on) { log.push_back(std::string("value:") + (on ? "1" : "0")); });
    Frames(1);
    std::vector<std::string> expected{"value:1", "Normal on:1 off:0", "value:0"};
    // The toggle's value change falls between the first-frame report and the rest, so the first
    // entry of kAfterStart is written out above and the copy starts from the second.
    expected.insert(expected.end(), kAfterStart.begin() + 1, kAfterStart.end());
    EXPECT_EQ(Drive(t, log), expected) << "the tap flipped it off";
}

TEST_F(WidgetCustomTest, AnOffButtonStartsGreyedOut) {
    std::vector<std::string> log;
    auto* b = Make<CustomButton>(log);
    // Switching off reports at once, and the first frame reports the same state again, hence two
    // equal lines.
    b->set_interactable(false);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Disabled on:0 off:1", "Disabled on:0 off:1"}))
        << "the switch, then the first frame";
}

}  // namespace
