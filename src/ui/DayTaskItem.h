#pragma once
#include "core/EvtDispatcher.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <string_view>
#include <vector>

namespace eng {
class Button;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace eng
class ADButton;
class DayTaskItemModel;
class DayTaskModel;

// One row of the daily task screen: the task's text with its target highlighted, its progress and
// reward, and what the task's state allows: a video that completes it at once (the special task
// needs kSpecialVideos of them in a player's life), the reward, or the reward doubled for a video.
// A paid task is veiled.
//
// The row keeps its task's position, not the task: a new day replaces the tasks, and the row then
// shows the new one at its position. While a video is out the row takes no other choice, and each
// video pays at most once.
class DayTaskItem : public eng::Component {
public:
    static constexpr int kSpecialVideos = 3;
    static constexpr std::string_view kSpecialEvent{"SpecialTask"};
    static constexpr std::string_view kFinishPlacement{"mission"};
    static constexpr std::string_view kDoublePlacement{"missiondouble"};

    eng::Ref<ADButton> ADButtonBtn;          // "ADButton"
    eng::Ref<eng::Transform> RedPointTra;    // "RedPoint"
    eng::Ref<eng::Text> InfoTmp;             // "Info"
    eng::Ref<eng::Image> ProgressImg;        // "Progress"
    eng::Ref<eng::Image> IconImg;            // "Icon"
    eng::Ref<eng::Text> RewardNumTmp;        // "RewardNum"
    eng::Ref<eng::Button> DoubleBtn;         // "Get/Double"
    eng::Ref<eng::Button> GetBtn;            // "Get"
    eng::Ref<eng::Image> HideImg;            // "Hide"
    eng::Ref<eng::Slider> ProgressValueSld;  // "Progress/ProgressValue"
    eng::Ref<eng::Image> ProgressFullImg;    // "Progress/ProgressFull"
    eng::Ref<eng::Text> ProgressScaleTmp;    // "Progress/ProgressScale"
    eng::Ref<eng::Text> ADScaleTmp;          // "ADButton/ADScale"

    DayTaskItem() = default;
    // A copy is bound again by its screen.
    DayTaskItem(const DayTaskItem& other) : eng::Component(other) {}

    // Binds the row to the task and draws it.
    void Init(const DayTaskItemModel& model);
    // Redraws the row from its task.
    void RefreshUI();
    // The plain reward, when the task is finished and unpaid.
    void TryGetReward();
    void ADButtonBtnCB();
    void DoubleBtnCB();

    // The task shown: the one now at the row's position; null when there is none.
    DayTaskItemModel* Model() const;
    // The task at a position of the day's selection; null when there is none.
    static DayTaskItemModel* FindTask(const DayTaskModel* tasks, int index);
    bool IsVideoPending() const { return videoPending_; }

protected:
    void OnDestroy() override;

private:
    void FindParts();
    void Unbind();
    void OnRefreshDayTaskUI(EvtArgs args);
    // The task the video was asked for is still the one at the row's position.
    bool SameTask(int taskId) const;
    void OnFinishVideo(int taskId, bool watched);
    void OnDoubleVideo(int taskId, bool watched);

    struct Binding {
        eng::Ref<eng::Button> button;
        eng::Signal<>::Id id;
    };
    std::vector<Binding> bindings_;
    DayTaskModel* tasks_ = nullptr;
    int index_ = -1;
    bool listening_ = false;
    bool videoPending_ = false;
};
