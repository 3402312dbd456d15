/*
 * Draws one daily task row and turns its buttons into video requests and reward claims. Init
 * stores the task list and the position, binds the buttons and the refresh event and draws the
 * row; later actions look the task up again through Model. A video request sets videoPending_ and
 * carries the task's id, and its callback clears the flag and checks the id and the state again
 * before acting. Unbind takes back the listeners of Init, both on destruction and before a new
 * Init.
 */
#include "ui/DayTaskItem.h"

#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/DayTaskItemModel.h"
#include "model/DayTaskModel.h"
#include "model/EvtArgRead.h"
#include "ui/ADButton.h"
#include "ui/screens/ScreenTemplates.h"

#include <algorithm>
#include <string>

namespace {

void ShowTaskPart(const eng::Component* part, bool shown) {
    if (part) GameExtension::SetActiveBetter(part->gameObject(), shown);
}

// Without a player the count is zero, so videos cannot complete the special task.
int SpecialVideos(bool add) {
    PlayerModel* player = DataContral::Player.get();
    return player ? player->GetEventNum(std::string(DayTaskItem::kSpecialEvent), add) : 0;
}

}  // namespace

void DayTaskItem::FindParts() {
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    if (eng::Transform* node = WidgetLookup::Find(t, "ADButton")) ADButtonBtn = ScreenTemplates::Widget<ADButton>(*node->gameObject());
    RedPointTra = WidgetLookup::Find(t, "RedPoint");
    InfoTmp = WidgetLookup::Find<eng::Text>(t, "Info");
    ProgressImg = WidgetLookup::Find<eng::Image>(t, "Progress");
    IconImg = WidgetLookup::Find<eng::Image>(t, "Icon");
    RewardNumTmp = WidgetLookup::Find<eng::Text>(t, "RewardNum");
    DoubleBtn = WidgetLookup::Find<eng::Button>(t, "Get/Double");
    GetBtn = WidgetLookup::Find<eng::Button>(t, "Get");
    HideImg = WidgetLookup::Find<eng::Image>(t, "Hide");
    ProgressValueSld = WidgetLookup::Find<eng::Slider>(t, "Progress/ProgressValue");
    ProgressFullImg = WidgetLookup::Find<eng::Image>(t, "Progress/ProgressFull");
    ProgressScaleTmp = WidgetLookup::Find<eng::Text>(t, "Progress/ProgressScale");
    ADScaleTmp = WidgetLookup::Find<eng::Text>(t, "ADButton/ADScale");
}

void DayTaskItem::Init(const DayTaskItemModel& model) {
    // A second Init would otherwise leave two listeners on each button, and one click would run
    // its handler twice.
    Unbind();
    FindParts();
    tasks_ = model.Model;
    index_ = model.Index;
    auto bind = [this](const eng::Ref<eng::Button>& button, void (DayTaskItem::*cb)()) {
        // The listener id is kept beside its button because Unbind needs both. A missing button is
        // simply not bound.
        if (button) bindings_.push_back({button, button->onClick.AddListener([this, cb] { (this->*cb)(); })});
    };
    if (ADButtonBtn) bind(ADButtonBtn->Btn, &DayTaskItem::ADButtonBtnCB);
    bind(GetBtn, &DayTaskItem::TryGetReward);
    bind(DoubleBtn, &DayTaskItem::DoubleBtnCB);
    EvtDispatcher::AddListener(Events::OnRefreshDayTaskUI, EvtListener(this, &DayTaskItem::OnRefreshDayTaskUI));
    listening_ = true;
    RefreshUI();
}

DayTaskItemModel* DayTaskItem::FindTask(const DayTaskModel* tasks, int index) {
    if (!tasks) return nullptr;
    for (const auto& item : tasks->Items) {
        // Matches the Index field, not the place in the vector, and skips null entries.
        if (item && item->Index == index) return item.get();
    }
    return nullptr;
}

DayTaskItemModel* DayTaskItem::Model() const { return FindTask(tasks_, index_); }

void DayTaskItem::RefreshUI() {
    const DayTaskItemModel* model = Model();
    // The row is hidden but stays bound, so a later refresh event for its position can bring it
    // back.
    if (!model) {
        GameExtension::SetActiveBetter(gameObject(), false);
        return;
    }
    GameExtension::SetActiveBetter(gameObject(), true);
    // The texts too: after a new day the position holds another task.
    if (InfoTmp) InfoTmp->set_text(model->GetInfoTxt());
    const std::vector<std::string>& icons = DataContral::Config.CurrencyIcons;
    const auto type = static_cast<std::size_t>(model->RewardType());
    if (IconImg && type < icons.size()) IconImg->set_sprite(eng::Resources::Load<eng::Sprite>(icons[type]));
    if (RewardNumTmp) RewardNumTmp->set_text("+" + model->GetRewardTxt());
    const bool special = model->IsSpecialTask();
    ShowTaskPart(DoubleBtn.get(), special);
    ShowTaskPart(ADScaleTmp.get(), special);

    const bool finished = model->IsFinish();
    const bool paid = model->IsGetReward();
    // Progress beyond the target, such as 1.2, fills the bar as 1.
    if (ProgressValueSld) ProgressValueSld->set_value(std::clamp(model->GetProgress(), 0.0f, 1.0f));
    if (ProgressScaleTmp) ProgressScaleTmp->set_text(model->GetPercentage());
    ShowTaskPart(ProgressFullImg.get(), finished);
    ShowTaskPart(HideImg.get(), paid);
    // An unfinished task offers the video button, a finished one the Get button, and a paid one
    // neither. Double sits under Get, so it appears only for a special task that is finished and
    // unpaid.
    ShowTaskPart(GetBtn.get(), finished && !paid);
    ShowTaskPart(ADButtonBtn.get(), !finished);
    if (special && ADScaleTmp) ADScaleTmp->set_text(std::to_string(SpecialVideos(false)) + "/" + std::to_string(kSpecialVideos));
}

void DayTaskItem::OnRefreshDayTaskUI(EvtArgs args) {
    // The event's first argument is a task position, and rows at other positions ignore it.
    if (EvtArgRead::Int(args, 0) == index_) RefreshUI();
}

bool DayTaskItem::SameTask(int taskId) const {
    const DayTaskItemModel* model = Model();
    return model && model->Data.Id == taskId;
}

void DayTaskItem::ADButtonBtnCB() {
    const DayTaskItemModel* model = Model();
    if (!model || !ADButtonBtn || videoPending_ || model->IsFinish()) return;
    videoPending_ = true;
    // The row may be destroyed while the video plays, hence the counted reference test in the
    // callback. The id is copied now because another task may hold the position by then.
    ADButtonBtn->ShowRewardAD(std::string(kFinishPlacement), [self = eng::Ref<DayTaskItem>(this), id = model->Data.Id](bool watched) {
        if (self) self->OnFinishVideo(id, watched);
    });
}

void DayTaskItem::OnFinishVideo(int taskId, bool watched) {
    // Cleared before any return below; a flag left set would make the row refuse every later
    // click.
    videoPending_ = false;
    // This may be null. SameTask is false in that case, so testing it before IsFinish keeps the
    // null from being used.
    DayTaskItemModel* model = Model();
    // A video for a task that a new day has replaced completes nothing.
    if (!watched || !SameTask(taskId) || model->IsFinish()) {
        RefreshUI();
        return;
    }
    // The order of the two tests matters: a video is counted only for a special task. A returned
    // count of 1 or 2 just redraws the row, and 3 goes on to FinishFast.
    if (model->IsSpecialTask() && SpecialVideos(true) < kSpecialVideos) {
        RefreshUI();
        return;
    }
    model->FinishFast();
    RefreshUI();
}

void DayTaskItem::TryGetReward() {
    DayTaskItemModel* model = Model();
    // The state is tested here and not left to the button's visibility, since this method is
    // public. A pending video blocks the claim too.
    if (!model || videoPending_ || !model->IsFinish() || model->IsGetReward()) return;
    model->GetReward(GetBtn ? GetBtn->transform()->position() : transform()->position(), false);
}

void DayTaskItem::DoubleBtnCB() {
    const DayTaskItemModel* model = Model();
    if (!model || !ADButtonBtn || videoPending_ || !model->IsFinish() || model->IsGetReward()) return;
    // From here TryGetReward refuses, so the plain reward cannot be taken while the doubled one is
    // still being decided.
    videoPending_ = true;
    ADButtonBtn->ShowRewardAD(std::string(kDoublePlacement), [self = eng::Ref<DayTaskItem>(this), id = model->Data.Id](bool watched) {
        if (self) self->OnDoubleVideo(id, watched);
    });
}

void DayTaskItem::OnDoubleVideo(int taskId, bool watched) {
    videoPending_ = false;
    // Looked up again because the task may have been replaced or paid while the video ran. Either
    // case only redraws the row.
    DayTaskItemModel* model = Model();
    if (!watched || !SameTask(taskId) || !model->IsFinish() || model->IsGetReward()) {
        RefreshUI();
        return;
    }
    // The flight starts where the video button sits.
    model->GetReward(ADButtonBtn ? ADButtonBtn->transform()->position() : transform()->position(), true);
}

void DayTaskItem::Unbind() {
    for (Binding& b : bindings_) {
        // A button destroyed before the row leaves a null reference, and there is nothing to
        // remove from it.
        if (b.button) b.button->onClick.RemoveListener(b.id);
    }
    bindings_.clear();
    // The flag limits this to a listener that Init really added. The object and method named here
    // must match those in Init.
    if (listening_) EvtDispatcher::RemoveListener(Events::OnRefreshDayTaskUI, EvtListener(this, &DayTaskItem::OnRefreshDayTaskUI));
    listening_ = false;
}

// The dispatcher's listener points at this row and must not outlive it.
void DayTaskItem::OnDestroy() { Unbind(); }
