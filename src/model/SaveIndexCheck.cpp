/*
 * Repairs a loaded player record in place against the design tables, world by world, and counts
 * the repairs. Single indices go through Fix, which changes and logs a value only when it differs.
 * Lists that must agree with each other are emptied or reset together, and such a group counts as
 * one repair.
 */
#include "model/SaveIndexCheck.h"

#include "engine/Log.h"

#include <algorithm>

namespace {

template <class Rows, class Pred>
bool Any(const Rows& rows, Pred pred) {
    return std::any_of(rows.begin(), rows.end(), pred);
}

// Sets value to fixed and logs it, when they differ.
int Fix(int& value, int fixed, std::string_view what) {
    // The 0 or 1 returned lets callers add up the repairs.
    if (value == fixed) return 0;
    eng::Log::Warning("save: {} was {}, outside its table; now {}", what, value, fixed);
    value = fixed;
    return 1;
}

int PiecesInSlot(const GameConfigurations& tables, EquipType slot) {
    // The slot is taken from the hundreds of the piece id: 203 / 100 - 1 = 1.
    return static_cast<int>(std::count_if(tables.m_EquipItemData.begin(), tables.m_EquipItemData.end(),
                                          [slot](const EquipItemData& r) { return r.ID / 100 - 1 == static_cast<int>(slot); }));
}

}  // namespace

int SaveIndexCheck::Run(PlayerInfo& player, const GameConfigurations& tables) {
    int fixes = 0;
    for (WorldInfo& world : player.WorldInfos) fixes += Run(world, tables);
    return fixes;
}

int SaveIndexCheck::Run(WorldInfo& world, const GameConfigurations& tables) {
    int fixes = 0;
    // A level needs both a table row and a save slot, so the smaller count is the limit.
    const int levels = std::min(static_cast<int>(tables.m_LevelData.size()), WorldInfo::kLevelSlots);
    // The inner max keeps the upper bound at 0 when there are no levels; std::clamp requires low
    // <= high.
    fixes += Fix(world.CurrentLevel, std::clamp(world.CurrentLevel, 0, std::max(levels - 1, 0)), "CurrentLevel");

    const auto& skins = tables.m_SkinData;
    const auto isSkin = [&skins](int id) { return Any(skins, [id](const SkinData& s) { return s.ID == id; }); };
    SkinInfo& skin = world.SkinInfo;
    if (!isSkin(skin.CurrentSelectSkinID)) {
        // Id 1 is preferred, also when the skin table is empty; the first row's id is used only
        // when the table lacks 1.
        fixes += Fix(skin.CurrentSelectSkinID, skins.empty() || isSkin(1) ? 1 : skins.front().ID, "CurrentSelectSkinID");
    }
    // 0 is accepted without a table row.
    if (skin.LastUnlockSkin != 0 && !isSkin(skin.LastUnlockSkin)) fixes += Fix(skin.LastUnlockSkin, 0, "LastUnlockSkin");
    const int wings = static_cast<int>(tables.m_WingData.size());
    // -1 is a valid value here, and the only one left when the wing table is empty.
    fixes += Fix(skin.WingIndex, std::clamp(skin.WingIndex, -1, wings - 1), "WingIndex");

    EquipInfo& equip = world.EquipInfo;
    for (auto& [slot, index] : equip.CurrentEquipIndex) {
        // The index counts within the pieces of its own slot, not within the whole table; -1 is
        // accepted too.
        if (index < -1 || index >= PiecesInSlot(tables, slot)) {
            fixes += Fix(index, -1, "CurrentEquipIndex of slot " + std::to_string(static_cast<int>(slot)));
        }
    }
    const auto isPiece = [&tables](int id) {
        return id == -1 || Any(tables.m_EquipItemData, [id](const EquipItemData& r) { return r.ID == id; });
    };
    // The two lists are matched by position, so one unknown id or a difference in length clears
    // both.
    if (!std::all_of(equip.CurrentSelectEquip.begin(), equip.CurrentSelectEquip.end(), isPiece) ||
        equip.CurrentSelectEquip.size() != equip.CurrentCardNum.size()) {
        eng::Log::Warning("save: the card set holds pieces outside EquipItemData or counts that do not match; "
                          "it starts empty");
        equip.CurrentSelectEquip.clear();
        equip.CurrentCardNum.clear();
        ++fixes;
    }

    RunGameInfo& run = world.RunGame;
    const int runSkins = static_cast<int>(skins.size());
    // Corrected before CurrentSkinIndex, whose upper bound is computed from it.
    fixes += Fix(run.UnlockSkinIndex, std::clamp(run.UnlockSkinIndex, 1, std::max(runSkins, 1)), "RunGame.UnlockSkinIndex");
    // With 2 skins unlocked out of 3, the highest position allowed is min(2, 3) - 1 = 1.
    fixes += Fix(run.CurrentSkinIndex, std::clamp(run.CurrentSkinIndex, 0, std::max(std::min(run.UnlockSkinIndex, runSkins) - 1, 0)),
                 "RunGame.CurrentSkinIndex");

    DayTaskInfo& tasks = world.DayTaskInfo;
    const bool knownTasks = std::all_of(tasks.TaskID.begin(), tasks.TaskID.end(), [&tables](int id) {
        return Any(tables.m_DayTaskData, [id](const DayTaskData& d) { return d.Id == id; });
    });
    // An empty TaskID list passes without a look at the other two.
    const bool matched = tasks.TaskID.empty() ||
                         (tasks.TaskID.size() == tasks.TaskProgress.size() && tasks.TaskID.size() == tasks.TaskState.size());
    if (!knownTasks || !matched) {
        eng::Log::Warning("save: the daily tasks name ids outside DayTaskData or their lists disagree; they are drawn again");
        tasks = DayTaskInfo{};
        ++fixes;
    }
    return fixes;
}
