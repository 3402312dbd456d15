/*
 * Keeps the day's task selection in step with the save record. Info holds the lasting state, while
 * Items are live objects rebuilt over it, each tied to its slot by index. Both Init and OnNewDay
 * follow the same order: drop the old items, size the slots, then create new items, because an
 * item reads its slot as soon as it is initialised. Progress comes back from the items through
 * AddValue and SetReward, which write straight into the record.
 */
#include "model/DayTaskModel.h"

#include "core/RedPointTree.h"
#include "core/ToolManager.h"
#include "engine/Log.h"
#include "model/DataContral.h"

#include <algorithm>
#include <climits>

// Items are destroyed after this body, and each removes its own listener then.
DayTaskModel::~DayTaskModel() {
    EvtDispatcher::RemoveListener(Events::OnNewDay, EvtListener(this, &DayTaskModel::OnNewDay));
}

void DayTaskModel::Init(DayTaskInfo& info) {
    Info = &info;
    Datas = DataContral::ExcleData().m_DayTaskData;
    // Also covers a repeated Init: the old items stop listening before their slots are reset or
    // reused.
    DropTasks();
    const bool newDay = DataContral::Game && DataContral::Game->isNewDay;
    // Clearing the ids here sends the code below to DrawSelection. A default record has no counts,
    // so a first start takes this path too.
    if (newDay || info.TaskProgress.empty()) ResetSlots();
    // A save cut short keeps what it has; the slots it lacks start empty.
    const auto slots = static_cast<std::size_t>(std::max(DayTaskNum, 0));
    if (info.TaskProgress.size() < slots || info.TaskState.size() < slots) {
        eng::Log::Warning("DayTaskModel: the save holds {} counts and {} reward states for {} tasks",
                          info.TaskProgress.size(), info.TaskState.size(), slots);
        // Only ever grows: 2 saved counts for 3 slots become 3, the last one 0, and longer lists
        // keep their length.
        info.TaskProgress.resize(std::max(info.TaskProgress.size(), slots), 0);
        info.TaskState.resize(std::max(info.TaskState.size(), slots), false);
    }

    if (info.TaskID.size() > slots) {
        eng::Log::Warning("DayTaskModel: the save names {} tasks for {} slots; the rest are dropped", info.TaskID.size(),
                          slots);
        // An id's position is its slot index, so ids beyond the slots would point past the counts.
        info.TaskID.resize(slots);
    }
    if (!info.TaskID.empty()) {
        for (std::size_t i = 0; i < info.TaskID.size(); ++i) {
            const auto row = std::ranges::find(Datas, info.TaskID[i], &DayTaskData::Id);
            if (row == Datas.end()) {
                eng::Log::Error("DayTaskModel: saved task {} names DayTaskData id {}, which does not exist", i,
                                info.TaskID[i]);
                // Later tasks keep their own slot index, so after a skip a position in Items no
                // longer equals Index; use item->Index.
                continue;
            }
            AddTask(static_cast<int>(i), *row);
        }
    } else {
        DrawSelection();
    }
    // Removing first keeps a second Init from registering the handler twice.
    EvtDispatcher::RemoveListener(Events::OnNewDay, EvtListener(this, &DayTaskModel::OnNewDay));
    EvtDispatcher::AddListener(Events::OnNewDay, EvtListener(this, &DayTaskModel::OnNewDay));
}

void DayTaskModel::ResetSlots() {
    const auto slots = static_cast<std::size_t>(std::max(DayTaskNum, 0));
    Info->TaskProgress.assign(slots, 0);
    Info->TaskState.assign(slots, false);
    Info->TaskID.clear();
}

// Expects empty ids and sized slots, as ResetSlots leaves them, because tasks take slots in the
// order they are added.
void DayTaskModel::DrawSelection() {
    SimpleDatas.clear();
    SpecialDatas.clear();
    for (const DayTaskData& row : Datas) (row.IsSpecial ? SpecialDatas : SimpleDatas).push_back(row);

    // Every slot but the last gets a distinct ordinary task, the last a special one. A table too
    // short for that gives what it has (the draw logs the shortage).
    const int simpleWanted = std::max(DayTaskNum - 1, 0);
    const int simpleCount = static_cast<int>(SimpleDatas.size());
    std::vector<int> picks;
    // With 3 slots and one ordinary row, the draw of two fails and the second asks for one; the
    // special task then takes slot 1 and slot 2 stays without a task.
    if (auto drawn = ToolManager::getRandoms(simpleWanted, 0, simpleCount)) {
        picks = std::move(*drawn);
    } else if (auto some = ToolManager::getRandoms(simpleCount, 0, simpleCount)) {
        picks = std::move(*some);
    }
    for (int pos : picks) AddNewTask(SimpleDatas[static_cast<std::size_t>(pos)]);
    if (DayTaskNum > 0 && !SpecialDatas.empty()) {
        AddNewTask(SpecialDatas[static_cast<std::size_t>(ToolManager::getRandoms(0, static_cast<int>(SpecialDatas.size())))]);
    } else if (DayTaskNum > 0) {
        eng::Log::Error("DayTaskModel: DayTaskData has no special task");
    }
}

void DayTaskModel::AddNewTask(const DayTaskData& data) {
    Info->TaskID.push_back(data.Id);
    AddTask(static_cast<int>(Info->TaskID.size()) - 1, data);
}

// The item joins Items before Init, since Init may trigger OnFinishDayTask and a listener should
// find it there. The raw pointer stays valid when the vector grows.
void DayTaskModel::AddTask(int index, const DayTaskData& data) {
    auto item = std::make_unique<DayTaskItemModel>();
    DayTaskItemModel* raw = item.get();
    Items.push_back(std::move(item));
    raw->Init(index, data, this);
}

// Badges are cleared while the items still exist to give their index; destroying an item ends its
// subscription but leaves its badge.
void DayTaskModel::DropTasks() {
    for (const auto& item : Items) RedPointTree::Inst().SetRedPointCnt(DayTaskItemModel::NodeName(item->Index), 0);
    Items.clear();
}

void DayTaskModel::OnNewDay(EvtArgs) {
    DropTasks();
    ResetSlots();
    DrawSelection();
    // Sent only once the whole selection stands, so a listener never sees half of it.
    for (const auto& item : Items) EvtDispatcher::Trigger(Events::OnRefreshDayTaskUI, item->Index);
}

// The caller passes the size because the counts and the reward states are separate lists. The sign
// is tested before the cast, which would turn -1 into a huge index.
bool DayTaskModel::InSlots(int index, std::size_t size, const char* what) const {
    if (index >= 0 && static_cast<std::size_t>(index) < size) return true;
    eng::Log::Error("DayTaskModel.{}: no task slot {} of {}", what, index, size);
    return false;
}

int DayTaskModel::GetValue(int index) const {
    return InSlots(index, Info->TaskProgress.size(), "GetValue") ? Info->TaskProgress[static_cast<std::size_t>(index)] : 0;
}

// The sum is formed in long long because int addition would overflow before the limit applied:
// INT_MAX plus 5 stays INT_MAX.
void DayTaskModel::AddValue(int index, int value) {
    if (!InSlots(index, Info->TaskProgress.size(), "AddValue")) return;
    int& count = Info->TaskProgress[static_cast<std::size_t>(index)];
    // Coins earned over a day can be large; the count stops at the top of int.
    count = static_cast<int>(std::min<long long>(static_cast<long long>(count) + value, INT_MAX));
}

bool DayTaskModel::GetRewardState(int index) const {
    return InSlots(index, Info->TaskState.size(), "GetRewardState") && Info->TaskState[static_cast<std::size_t>(index)];
}

void DayTaskModel::SetReward(int index) {
    if (InSlots(index, Info->TaskState.size(), "SetReward")) Info->TaskState[static_cast<std::size_t>(index)] = true;
}
