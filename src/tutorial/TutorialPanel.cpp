/*
 * Plays a list of tutorial steps and draws the spotlight they ask for. StartTutorial starts the
 * step at index, Update polls its IsFinish, ends it and moves on, and OnFinish hands control back
 * through finishCb. For the spotlight, SetTarget shows it and arms the EventPermeate catcher,
 * FocusTo and MoveFocus place the hole and the hand, and RevokeTarget hides and disarms it all.
 * Init must have found the parts first; a part that is absent is skipped.
 */
#include "tutorial/TutorialPanel.h"

#include "core/GameExtension.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/PointerEventData.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "tutorial/EventPermeate.h"
#include "ui/UIRoot.h"
#include "ui/screens/ScreenTemplates.h"

#include <utility>

namespace {

eng::GameObject* TutorialPart(const eng::Transform& self, const char* path) {
    eng::Transform* t = eng::WidgetLookup::Find(self, path);
    return t ? t->gameObject() : nullptr;
}

void ShowPart(eng::GameObject* go, bool shown) {
    if (go) GameExtension::SetActiveBetter(go, shown);
}

}  // namespace

// The argument is ignored, so a caller that assigns orders to panels cannot move the overlay from
// 998.
void TutorialPanel::SetCurrentSortLayer(int /*layer*/) { BasePanel::SetCurrentSortLayer(kSortLayer); }

void TutorialPanel::Init() {
    BasePanel::Init();
    SetCurrentSortLayer(kSortLayer);
    const eng::Transform& self = *transform();
    ClickRoot = eng::WidgetLookup::Find<eng::RectTransform>(self, "ClickRoot");
    Focus = eng::WidgetLookup::Find<eng::RectTransform>(self, "ClickRoot/Focus");
    FocusHand = eng::WidgetLookup::Find(self, "ClickRoot/Hand");
    ClickInfo = TutorialPart(self, "InfoRoot/Info");
    MoveRoot = TutorialPart(self, "MoveRoot");
    MoveHand = eng::WidgetLookup::Find(self, "MoveRoot/MoveHand");
    ImageRoot = TutorialPart(self, "ImageRoot");
    Mask = TutorialPart(self, "Mask");
    if (eng::GameObject* catcher = TutorialPart(self, "ClickRoot/Permeate")) Permeate = ScreenTemplates::Widget<EventPermeate>(*catcher);
    // Every part starts hidden; Mask comes up with StartTutorial and ClickRoot with SetTarget.
    if (ClickRoot) ShowPart(ClickRoot->gameObject(), false);
    ShowPart(ClickInfo.get(), false);
    ShowPart(MoveRoot.get(), false);
    ShowPart(ImageRoot.get(), false);
    ShowPart(Mask.get(), false);
    SetSilder(static_cast<float>(kWideSilder));
}

void TutorialPanel::Close() {
    // Closed before its end (a scene change): the sequence still ends, once, so nothing waits on it.
    if (isPlaying) OnFinish();
    // Both callbacks are dropped so that nothing stored for a step runs after the panel has
    // closed.
    if (Permeate) Permeate->ClickCB = nullptr;
    OnUpdate = nullptr;
    BasePanel::Close();
}

void TutorialPanel::StartTutorial(std::vector<std::unique_ptr<BaseTutorial>> steps, std::function<void()> cb) {
    // Steps are appended and index is kept, so after a finished sequence of two steps a new one
    // begins at index 2.
    for (auto& step : steps) tutorials.push_back(std::move(step));
    finishCb = std::move(cb);
    ShowPart(Mask.get(), true);
    if (index < tutorials.size()) {
        StartCurrent();
    } else {
        // With nothing left to play the callback still runs, at once, so the caller is not left
        // waiting.
        OnFinish();
    }
}

void TutorialPanel::StartCurrent() {
    isPlaying = true;
    // Reset for each step, or EndCurrent would take the new step for one already ended and skip
    // its End.
    currentEnded_ = false;
    currentTutorial = tutorials[index].get();
    currentTutorial->Start();
}

void TutorialPanel::EndCurrent() {
    // A step ends once, also when the sequence's end follows its own.
    if (!currentTutorial || currentEnded_) return;
    currentEnded_ = true;
    currentTutorial->End();
}

void TutorialPanel::Update() {
    if (isPlaying && currentTutorial && currentTutorial->IsFinish()) {
        // End runs before the next step's Start, so what the old step clears cannot undo what the
        // new one sets up.
        EndCurrent();
        ++index;
        if (index < tutorials.size()) {
            StartCurrent();
        } else {
            OnFinish();
        }
    }
    if (OnUpdate) OnUpdate();
}

void TutorialPanel::OnFinish() {
    EndCurrent();
    // Cleared before the callback, which may close this panel: Close then finds nothing playing
    // and does not come back here. Taking finishCb out first likewise keeps it to a single run.
    isPlaying = false;
    if (std::function<void()> cb = std::exchange(finishCb, nullptr)) cb();
}

void TutorialPanel::SetSilder(float radius) {
    FocusSilder = radius;
    // The hole is sized by its diameter: a radius of 130 makes it 260 by 260.
    if (Focus) Focus->set_sizeDelta(glm::vec2(2.0f * radius));
}

void TutorialPanel::SetCenter(glm::vec2 center) {
    FocusCenter = center;
    if (Focus) Focus->set_anchoredPosition(center);
}

void TutorialPanel::FocusTo(const glm::vec3& point) {
    SetSilder(static_cast<float>(kWideSilder));
    if (Focus) {
        // A tween still running from an earlier focus would fight the new one over the radius.
        eng::Tweens::Kill(Focus.get());
        eng::DOInt(
            Focus.get(), [this] { return static_cast<int>(FocusSilder); },
            [this](int r) { SetSilder(static_cast<float>(r)); }, kFocusSilder, kFocusSeconds);
    }
    // Forgets the last goal, so MoveFocus starts a fresh glide even when the point is the same as
    // before.
    handMoving_ = false;
    MoveFocus(point);
}

void TutorialPanel::MoveFocus(const glm::vec3& point) {
    const UIRoot* ui = UIRoot::Inst;
    const auto* uiRect = ui ? dynamic_cast<const eng::RectTransform*>(ui->transform()) : nullptr;
    const float W = static_cast<float>(eng::Screen::width());
    const float H = static_cast<float>(eng::Screen::height());
    if (ui && ui->UICamera && uiRect && W > 0.0f && H > 0.0f) {
        const glm::vec3 s = ui->UICamera->WorldToScreenPoint(point);
        const glm::vec2 size = uiRect->rect().size();
        // Turns pixels counted from the screen's corner into UI units from its centre. On a screen
        // 1080 wide with a UI rect 720 wide, x = 810 gives (810 - 540) * 720 / 1080 = 180. The
        // check above keeps a zero screen size out of the division.
        SetCenter(glm::vec2((s.x - W * 0.5f) * size.x / W, (s.y - H * 0.5f) * size.y / H));
    }
    // The hand glides anew only when the point moves; a target standing still is not chased.
    if (!FocusHand || (handMoving_ && handGoal_ == point)) return;
    handGoal_ = point;
    handMoving_ = true;
    // The hole jumps to the point on each call, but the hand takes kFocusSeconds, so its old glide
    // must go before a new one starts.
    eng::Tweens::Kill(FocusHand.get());
    eng::DOMove(FocusHand.get(), point, kFocusSeconds);
}

void TutorialPanel::SetTarget(bool /*isUI*/, bool /*isRotate*/, eng::GameObject* target, std::function<void()> action) {
    if (ClickRoot) ShowPart(ClickRoot->gameObject(), true);
    if (Focus) ShowPart(Focus->gameObject(), true);
    if (!Permeate) return;
    Permeate->target = target;
    Permeate->ClickCB = std::move(action);
}

void TutorialPanel::RevokeTarget(bool /*isUI*/) {
    ShowPart(Mask.get(), false);
    if (ClickRoot) ShowPart(ClickRoot->gameObject(), false);
    if (!Permeate) return;
    Permeate->target = nullptr;
    Permeate->ClickCB = nullptr;
}

void TutorialPanel::HideInfoScrollBanner() { ShowPart(ClickInfo.get(), false); }

bool TutorialPanel::HasTarget() const {
    // A target alone is not enough: ClickRoot must be active too, so a hidden spotlight does not
    // count as waiting.
    return Permeate && Permeate->target && ClickRoot && ClickRoot->gameObject()->activeInHierarchy();
}

void TutorialPanel::TapTarget() {
    if (!HasTarget()) return;
    eng::PointerEventData data;
    // Gives the handlers a position on the target, as a real tap would; without a camera the
    // default position stays.
    if (const UIRoot* ui = UIRoot::Inst; ui && ui->UICamera) data.position = glm::vec2(ui->UICamera->WorldToScreenPoint(Permeate->target->transform()->position()));
    Permeate->ClickTarget(data);
}
