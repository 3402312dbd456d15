/*
 * Turns an event number into its name through a table indexed by the enumeration's value, for uses
 * such as the bus's error log.
 */
#include "core/Events.h"

#include <array>

std::string_view EventName(Events evt) {
    // The order must match the enumeration. A missing name would still compile and leave an empty
    // entry at the end, with later names shifted.
    static constexpr std::array<std::string_view, kEventCount> names{
        "None", "OnTouchStart", "OnTouch", "OnTouchEnd", "OnTutorial", "OnTutorialFinish",
        "OnCoinAnim", "OnNewPanelAdd", "OnBackMainPanel", "OnBoxChange", "OnReleaseSkill",
        "OnFinshSkill", "OnNodeRefresh", "OnLaterInit", "OnCamDistanceChange", "OnTimeChange",
        "OnCurrencyChange", "OnNewDay", "OnOfflineBack", "OnShareGameFinish", "OnMainItemUp",
        "OnMainItemAdvanced", "OnRunItemUp", "OnRunItemAdvanced", "OnFinishTask", "OnTaskGetReward",
        "OnRefreshTaskUI", "OnAttributeRefresh", "OnEquipValueChange", "OnCurrentEquipChange",
        "OnGetOneEquip", "OnExtractCard", "OnFinishDayTask", "OnRefreshDayTaskUI",
        "OnFinishExtractCard", "OnEquipSleepOver", "OnCardItemsRefresh", "OnSkinChange",
        "OnFinishGame", "OnEatUnit", "OnPlayerLevelUp", "OnFinishRewardVideo", "OnRewardADStateChange",
    };
    // Checked as a signed int, so a negative value cast to Events is rejected too.
    const int i = static_cast<int>(evt);
    return i >= 0 && i < kEventCount ? names[static_cast<std::size_t>(i)] : std::string_view{};
}
