#pragma once
#include <string_view>

// Every event of the game bus, numbered in this order. Many are declared for the designers and
// never raised; the ones raised carry the arguments listed beside them.
enum class Events : int {
    None,
    OnTouchStart,
    OnTouch,
    OnTouchEnd,
    OnTutorial,
    OnTutorialFinish,
    OnCoinAnim,
    OnNewPanelAdd,          // ()
    OnBackMainPanel,        // ()
    OnBoxChange,
    OnReleaseSkill,
    OnFinshSkill,
    OnNodeRefresh,
    OnLaterInit,            // ()
    OnCamDistanceChange,
    OnTimeChange,           // ()
    OnCurrencyChange,       // (CurrencyType currency, float requested change)
    OnNewDay,               // ()
    OnOfflineBack,          // (float seconds away)
    OnShareGameFinish,
    OnMainItemUp,           // (int item id, int item model identity)
    OnMainItemAdvanced,     // as OnMainItemUp
    OnRunItemUp,            // as OnMainItemUp
    OnRunItemAdvanced,      // as OnMainItemUp
    OnFinishTask,
    OnTaskGetReward,
    OnRefreshTaskUI,
    OnAttributeRefresh,     // (AttributeType)
    OnEquipValueChange,     // (int equipment id)
    OnCurrentEquipChange,   // (EquipType slot)
    OnGetOneEquip,
    OnExtractCard,
    OnFinishDayTask,        // ()
    OnRefreshDayTaskUI,     // (int daily task index)
    OnFinishExtractCard,
    OnEquipSleepOver,       // ()
    OnCardItemsRefresh,     // ()
    OnSkinChange,           // (int skin id)
    OnFinishGame,           // ()
    OnEatUnit,              // ()
    OnPlayerLevelUp,        // ()
    OnFinishRewardVideo,    // ()
    OnRewardADStateChange,  // ()
};

inline constexpr int kEventCount = 43;

// The member's name ("OnNewDay"), or "" for a value outside the enumeration.
std::string_view EventName(Events evt);
