/*
 * Turns game events into progress for one daily task. The item holds no count itself: it reads and
 * writes its slot in DayTaskModel through Index, so Model must outlive its use. Init subscribes to
 * the one event its type needs, OnValueChange adds to the slot, and reaching the target ends the
 * subscription. GetReward then marks the slot paid, and changes along the way refresh the badge
 * and the task UI.
 */
#include "model/DayTaskItemModel.h"

#include "core/GameExtension.h"
#include "core/RedPointNames.h"
#include "core/RedPointTree.h"
#include "engine/Log.h"
#include "model/DayTaskModel.h"
#include "model/EvtArgRead.h"
#include "model/ModelHooks.h"

#include <charconv>
#include <cmath>

DayTaskItemModel::~DayTaskItemModel() { Unsubscribe(); }

Events DayTaskItemModel::EventOf(int taskType) {
    switch (taskType) {
        case 1:
        case 2:
        case 3:
        case 4: return Events::OnMainItemUp;
        case 5: return Events::OnFinishGame;
        case 6: return Events::OnFinishRewardVideo;
        case 7: return Events::OnEatUnit;
        case 8: return Events::OnCurrencyChange;
        default: return Events::None;
    }
}

std::string DayTaskItemModel::NodeName(int index) { return GameExtension::NewNodeName(RedPointNames::DayTask, index); }

// The fields are set before anything else because IsFinish and the badge go through Model and
// Index. The slot's counts must already exist.
void DayTaskItemModel::Init(int index, const DayTaskData& data, DayTaskModel* model) {
    Index = index;
    Data = data;
    Model = model;
    TarGetEvt = EventOf(data.TaskType);
    if (TarGetEvt == Events::None) {
        eng::Log::Error("DayTaskItemModel: task {} has type {}, which counts nothing", data.Id, data.TaskType);
    } else {
        EvtDispatcher::AddListener(TarGetEvt, EvtListener(this, &DayTaskItemModel::OnValueChange));
        listening_ = true;
    }
    // A task restored at its target lands here too, so OnFinishDayTask is also triggered for it on
    // loading.
    if (IsFinish()) OnFinish();
    RefreshRedPointState();
}

// The flag makes this callable from both OnFinish and the destructor; only the first call removes
// the listener.
void DayTaskItemModel::Unsubscribe() {
    if (!listening_) return;
    EvtDispatcher::RemoveListener(TarGetEvt, EvtListener(this, &DayTaskItemModel::OnValueChange));
    listening_ = false;
}

int DayTaskItemModel::GetCurrentValue() const { return Model->GetValue(Index); }

bool DayTaskItemModel::IsGetReward() const { return Model->GetRewardState(Index); }

// 3 of 4 gives 0.75 and 6 of 4 gives 1.5; a target of zero or less counts as complete and avoids
// the division.
float DayTaskItemModel::GetProgress() const {
    const int target = GetTargetValue();
    return target > 0 ? static_cast<float>(GetCurrentValue()) / static_cast<float>(target) : 1.0f;
}

std::string DayTaskItemModel::GetPercentage() const {
    return std::to_string(GetCurrentValue()) + " / " + std::to_string(GetTargetValue());
}

std::string DayTaskItemModel::GetInfoTxt() const {
    const std::string target = "<color=#ffbe0f>" + std::to_string(GetTargetValue()) + "</color>";
    std::string out;
    for (char c : Data.Info) {
        if (c == '*') {
            out += target;
        } else {
            out += c;
        }
    }
    return out;
}

// Outer blanks are ignored, but the rest must be consumed whole: " 50 " gives 50, while "50x", an
// empty text or a number too large for int gives 0.
int DayTaskItemModel::RewardAmount() const {
    const std::string& text = Data.RewardNum;
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    int amount = 0;
    if (first != std::string::npos) {
        const char* begin = text.data() + first;
        const char* end = text.data() + last + 1;
        const auto [ptr, ec] = std::from_chars(begin, end, amount);
        if (ec == std::errc() && ptr == end) return amount;
    }
    eng::Log::Error("DayTaskItemModel: task {} has reward '{}', which is no whole number", Data.Id, text);
    return 0;
}

void DayTaskItemModel::OnValueChange(EvtArgs args) {
    int add = 0;
    switch (Data.TaskType) {
        case 1:
        case 2:
        case 3: {
            // Types 1 to 3 each follow one item: type 2 counts only events whose first argument is
            // 102. Type 4 takes the default branch and counts every level-up.
            const int wanted = 100 + Data.TaskType;
            if (EvtArgRead::Int(args, 0) == wanted) add = 1;
            break;
        }
        case 8: {
            // Returns rather than breaks, since another currency changes nothing that needs a
            // refresh.
            if (EvtArgRead::Currency(args, 0) != CurrencyType::Coin) return;
            const float amount = EvtArgRead::Float(args, 1).value_or(0.0f);
            // Whole coins only: 2.9 adds 2, while 0.5 or a negative amount adds nothing, so
            // spending never lowers the count. The cap keeps the conversion within int.
            if (amount >= 1.0f) add = static_cast<int>(std::min(std::trunc(amount), 1.0e9f));
            break;
        }
        default: add = 1; break;
    }
    if (add > 0) Model->AddValue(Index, add);
    if (IsFinish()) OnFinish();
    RefreshRedPointState();
    EvtDispatcher::Trigger(Events::OnRefreshDayTaskUI, Index);
}

void DayTaskItemModel::OnFinish() {
    Unsubscribe();
    EvtDispatcher::Trigger(Events::OnFinishDayTask);
}

// Adds exactly the missing part, 7 for a task at 3 of 10, without waiting for the task's own
// event.
void DayTaskItemModel::FinishFast() {
    if (IsFinish()) return;
    Model->AddValue(Index, GetTargetValue() - GetCurrentValue());
    if (IsFinish()) OnFinish();
    RefreshRedPointState();
    EvtDispatcher::Trigger(Events::OnRefreshDayTaskUI, Index);
}

void DayTaskItemModel::GetReward(const glm::vec3& pos, bool isDouble) {
    if (!IsFinish() || IsGetReward()) {
        eng::Log::Warning("DayTaskItemModel: task {} has no reward waiting", Index);
        return;
    }
    ModelHooks::PlaySound(kRewardSound);
    // Marked paid before the credit goes out, so a repeated call stops at the check above. A
    // reward of "50" pays 100 when doubled.
    Model->SetReward(Index);
    const float amount = static_cast<float>(RewardAmount()) * (isDouble ? 2.0f : 1.0f);
    ModelHooks::CreditCurrency(RewardType(), amount, kRewardIcons, pos);
    RefreshRedPointState();
    EvtDispatcher::Trigger(Events::OnRefreshDayTaskUI, Index);
}

void DayTaskItemModel::RefreshRedPointState() const {
    RedPointTree::Inst().SetRedPointCnt(NodeName(Index), IsFinish() && !IsGetReward());
}
