#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "ui/BasePanel.h"

#include <string>
#include <string_view>

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class ProgressUI;

// The in-game HUD: the game timer, the size-progress bar toward the level's target size, the
// player's level and experience bar, and the level-up and finish banners. The timer lives here:
// it counts down once a second and at zero hands over to the game controller (TryEndGame).
//
// Prompts over the HUD pause the timer and stop the steering through it, and they are counted:
// the timer counts again, and steering comes back, only once every prompt that took them has let
// go, and steering only while the timed phase still runs.
class GamePanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"GamePanel"};
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr float kTimeBuffValue = 10.0f;    // the main screen's time buff
    static constexpr float kExtraTimeValue = 15.0f;   // a watched "addtime" video
    static constexpr float kClockRewardValue = 10.0f; // a watched "clock" video
    static constexpr float kWarnSeconds = 10.0f;      // red and pulsing at or below

    eng::Ref<eng::RectTransform> RootTra;             // "Root"
    eng::Ref<eng::Image> TimeImg;                     // "Root/Time"
    eng::Ref<eng::Text> TimeValueTmp;                 // "Root/Time/TimeValue"
    eng::Ref<eng::Image> ProgressImg;                 // "Root/Progress"
    eng::Ref<eng::Image> ProgressValueImg;            // "Root/Progress/ProgressValue"
    eng::Ref<eng::Text> LevelTmp;                     // "Root/Progress/Level"
    eng::Ref<eng::Image> BossImg;                     // "Root/Progress/Boss"
    eng::Ref<eng::RectTransform> LengthTra;           // "Root/Progress/Length"
    eng::Ref<eng::RectTransform> CurrentImg;          // "Root/Progress/Length/Current"
    eng::Ref<eng::Text> CurrentProgressTmp;           // ".../Current/CurrentProgress"
    eng::Ref<eng::RectTransform> MaxImg;              // "Root/Progress/Length/Max"
    eng::Ref<eng::Text> MaxProgressTmp;               // ".../Max/MaxProgress"
    eng::Ref<eng::RectTransform> PlayerInfoTra;       // "Root/PlayerInfo"
    eng::Ref<eng::Text> LVTmp;                        // "Root/PlayerInfo/LV"
    eng::Ref<eng::Image> EXPProgressImg;              // "Root/PlayerInfo/EXPProgress"
    eng::Ref<eng::Image> BigImg;                      // "Root/Big": the level-up banner
    eng::Ref<eng::RectTransform> FinishTra;           // "Root/Finish": the finish banner
    eng::Ref<eng::Image> TutorialImg;                 // "Root/Tutorial": the start hint

    float ProgressWidth = 0;
    eng::Ref<ProgressUI> EXPProgress;
    float GameTime = 0;      // seconds left
    float ExpProgress = 0;   // the last size progress 0..1, read by the boss HUD
    bool IsPause = false;    // the timer ticks but does not count
    bool IsStart = false;    // the first tap has happened
    bool IsEnd = false;      // the time shown is 10 s or less

    void Init() override;
    void Close() override;

    // Adds delta seconds; at zero the time-out flow runs (once per time the clock reaches zero).
    void SetTime(float delta);
    // Counted: the timer counts again once every Pause has had its Restore.
    void Pause();
    void Restore();
    // Counted steering stops for the prompts: the slime steers again once every stop has been
    // released and the timed phase still runs.
    void StopSteering();
    void ReleaseSteering();

    void RefreshProgress(float lv, float currentExp, float maxExp);
    void LevelUp();
    void ShowFinish();
    void SetFinishText(const std::string& text);

    // The timed phase is on: the timer runs with time left, the game neither ended nor in its
    // boss stage.
    bool TimedPhaseRuns() const;

protected:
    void Update() override;

private:
    void StartTimer();
    eng::Routine ITimer();
    eng::Routine ILevelUp();
    void RefreshTime();
    void TimeOut();
    void ResumeAfterExtraTime();
    void ResumeSteeringIfFree();

    int pauses_ = 0;
    int steeringStops_ = 0;
    bool waitingForEnd_ = false;   // TryEndGame asked, its answer not in yet
    eng::RoutineId timer_ = 0;
    eng::RoutineId levelUpRoutine_ = 0;
    eng::Tween pulse_;
};
