#pragma once
#include "engine/Ref.h"
#include "tutorial/BaseTutorial.h"
#include "ui/BasePanel.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class RectTransform;
class Transform;
}  // namespace eng
class EventPermeate;

// The tutorial overlay: plays a sequence of steps, one after another, and ends with finishCb.
// It sits at the fixed order 998, above every ordinary panel. A spotlight step darkens the screen
// but for a round hole on the target ("_Center", "_Silder": FocusCenter and FocusSilder, in UI
// units from the screen centre), points the hand at it and takes every tap, letting only a tap on
// the target through.
//
// From the start of a sequence until its spotlight is up the overlay takes taps without passing
// them on, so nothing moves the target away in between.
class TutorialPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"TutorialPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr int kSortLayer = 998;
    static constexpr int kWideSilder = 1000;   // the spotlight's radius as it starts closing in
    static constexpr int kFocusSilder = 130;   // and where it stops
    static constexpr float kFocusSeconds = 0.5f;

    eng::Ref<eng::RectTransform> ClickRoot;   // "ClickRoot"
    eng::Ref<eng::RectTransform> Focus;       // "ClickRoot/Focus": the hole, darkness around it
    eng::Ref<eng::Transform> FocusHand;       // "ClickRoot/Hand"
    eng::Ref<eng::GameObject> ClickInfo;      // "InfoRoot/Info"
    eng::Ref<eng::GameObject> MoveRoot;       // "MoveRoot"
    eng::Ref<eng::Transform> MoveHand;        // "MoveRoot/MoveHand"
    eng::Ref<eng::GameObject> ImageRoot;      // "ImageRoot"
    eng::Ref<eng::GameObject> Mask;           // "Mask"
    eng::Ref<EventPermeate> Permeate;         // on "ClickRoot/Permeate"

    TutorialPanel() = default;
    // A copy of the template: parts are found and steps given after it opens.
    TutorialPanel(const TutorialPanel& other) : BasePanel(other) {}
    TutorialPanel& operator=(const TutorialPanel&) = delete;

    glm::vec2 FocusCenter{0.0f};
    float FocusSilder = static_cast<float>(kWideSilder);

    void Init() override;
    void Close() override;
    // The overlay keeps its fixed order whatever it is given.
    void SetCurrentSortLayer(int layer) override;

    // Appends the steps, keeps cb for the end and starts the current step.
    void StartTutorial(std::vector<std::unique_ptr<BaseTutorial>> steps, std::function<void()> cb);
    // Runs every frame after the sequencing, until cleared.
    void SetUpdataCB(std::function<void()> action) { OnUpdate = std::move(action); }

    // The spotlight closes in on the world point from kWideSilder to kFocusSilder.
    void FocusTo(const glm::vec3& point);
    // The hole and the hand to the world point.
    void MoveFocus(const glm::vec3& point);
    // The spotlight up; only a tap on target passes, and then runs action.
    void SetTarget(bool isUI, bool isRotate, eng::GameObject* target, std::function<void()> action);
    void RevokeTarget(bool isUI);
    void HideInfoScrollBanner();

    // Whether a spotlight waits for a tap on its target.
    bool HasTarget() const;
    // What a finger on the target does (the bot's tap).
    void TapTarget();
    bool IsPlaying() const { return isPlaying; }
    BaseTutorial* Current() const { return currentTutorial; }

protected:
    void Update() override;

private:
    void StartCurrent();
    void EndCurrent();
    void OnFinish();
    void SetSilder(float radius);
    void SetCenter(glm::vec2 center);

    std::vector<std::unique_ptr<BaseTutorial>> tutorials;
    std::size_t index = 0;
    bool isPlaying = false;
    bool currentEnded_ = false;
    BaseTutorial* currentTutorial = nullptr;
    std::function<void()> finishCb;
    std::function<void()> OnUpdate;
    glm::vec3 handGoal_{0.0f};
    bool handMoving_ = false;
};
