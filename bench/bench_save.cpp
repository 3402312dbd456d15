#include "config/GameConfigurationsCodec.h"
#include "core/EvtDispatcher.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "model/DataContral.h"
#include "model/SaveJson.h"
#include "model/SaveStoreOver.h"
#include "platform/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<std::uint8_t> ShippedResource() {
    std::ifstream in(SLIME_CONFIG_RESOURCE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

BaseItemInfo Item(int rank, int lv) {
    BaseItemInfo item;
    item.Rank = rank;
    item.Lv = lv;
    return item;
}

// A player deep into the game: every skin and wing touched, every slot worn and upgraded, a full
// card set, the daily tasks, the runner, and many named counters.
PlayerInfo PopulatedSave(const GameConfigurations& tables) {
    PlayerInfo p;
    p.ShowNewTutorial = p.ShowUPTutorial = p.ShowADTutorial = p.ShowEquipTutorial = false;
    p.IsAgreePrivacy = true;
    p.OfflineTime = 1710072000;
    for (int i = 0; i < 40; ++i) {
        p.EventNum["Event_" + std::to_string(i)] = i;
        p.CustomInfo["Custom_" + std::to_string(i)] = i;
        p.EventTime["Timer_" + std::to_string(i)] = 60 * i;
    }
    for (int i = 0; i < 20; ++i) p.taskInfo.currentTasks.push_back({i, "12.5", "30", i % 2 == 0, false, false});
    WorldInfo& w = p.WorldInfos[0];
    w.Currency = {123456.5f, 4321, 987, 0, 0, 0, 0, 0, 0, 0};
    w.CurrentLevel = 6;
    for (const auto& a : tables.m_AttributeTypeData) w.EvolveInfo.Attribute[a.Type] = 0.25f;
    w.EvolveInfo.Size = Item(2, 7);
    w.EvolveInfo.GameTime = Item(1, 4);
    w.EvolveInfo.EXP = Item(3, 9);
    for (auto& [slot, items] : w.EquipInfo.EquipItems) {
        for (auto& item : items) item = Item(3, 12);
        w.EquipInfo.CurrentEquipIndex[slot] = 1;
        w.EquipInfo.NewEquip[slot] = {101, 102};
    }
    w.EquipInfo.CurrentSelectEquip = {101, 202, 303};
    w.EquipInfo.CurrentCardNum = {7, 12, 18};
    w.EquipInfo.GainTime = 321;
    for (const auto& s : tables.m_SkinData) {
        w.SkinInfo.SkinState[s.ID] = true;
        w.SkinInfo.SkinADNum[s.ID] = 2;
    }
    w.SkinInfo.WingIndex = static_cast<int>(tables.m_WingData.size()) - 1;
    w.SkinInfo.WingProgress = 0.6f;
    w.DayTaskInfo.TaskID = {tables.m_DayTaskData[0].Id, tables.m_DayTaskData[1].Id, tables.m_DayTaskData.back().Id};
    w.DayTaskInfo.TaskProgress = {3, 1, 0};
    w.DayTaskInfo.TaskState = {true, false, false};
    w.PlayNum = 250;
    w.RewardNum = {{CurrencyType::Coin, 4000}, {CurrencyType::Diamond, 50}};
    w.RunGame = {};
    w.RunGame.ADNum = 3;
    w.RunGame.Level = 40;
    w.RunGame.UnlockSkinIndex = 4;
    w.RunGame.CurrentSkinIndex = 3;
    return p;
}

// An engine serving the shipped tables and a save database in a fresh directory under /tmp.
class SaveBench {
public:
    SaveBench() {
        eng::Log::SetStderrLevel(eng::LogLevel::Error);
        dir_ = std::filesystem::temp_directory_path() / ("bench-save-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        eng::Resources::Get().RegisterBytes("ExcleData/GameConfigurations", ShippedResource());
        tables_ = *GameConfigurationsCodec::Decode(ShippedResource());
        OpenStore();
        DataContral::gameData = std::make_shared<GameInfo>();
        DataContral::gameData->GameDays = 40;
        DataContral::gameData->LastDayData = 1710072000;
        DataContral::playerData = std::make_shared<PlayerInfo>(PopulatedSave(tables_));
        DataContral::SaveData();
    }
    ~SaveBench() {
        DataContral::Reset();
        EvtDispatcher::RemoveAllListener();
        std::filesystem::remove_all(dir_);
    }
    void OpenStore() {
        DataContral::Store =
            std::make_shared<SaveStoreOver<plat::KeyValueStore>>(plat::KeyValueStore::Open(dir_ / "save.db"));
    }

private:
    eng::Engine engine_;
    std::filesystem::path dir_;
    GameConfigurations tables_;
};

// One save of both roots in one transaction, as the autosave and every panel close do.
void BM_SaveData(benchmark::State& state) {
    SaveBench bench;
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (!DataContral::SaveData()) state.SkipWithError("the save failed");
    }
    bytes = SaveJson::ToJson(*DataContral::playerData).dump().size() + SaveJson::ToJson(*DataContral::gameData).dump().size();
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond);

// Only the records turned into JSON text, the part of a save that is not the database.
void BM_SaveJsonOnly(benchmark::State& state) {
    SaveBench bench;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveJson::ToJson(*DataContral::playerData).dump());
        benchmark::DoNotOptimize(SaveJson::ToJson(*DataContral::gameData).dump());
    }
}
BENCHMARK(BM_SaveJsonOnly)->Unit(benchmark::kMicrosecond);

// Start-up's data load: the shipped tables decoded and validated, both roots read and merged into
// defaults, the index checks, the calendar and the player and world models.
void BM_LoadData(benchmark::State& state) {
    SaveBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        DataContral::Reset();
        EvtDispatcher::RemoveAllListener();
        bench.OpenStore();
        state.ResumeTiming();
        if (!DataContral::LoadData()) state.SkipWithError("the load failed");
    }
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMillisecond);

}  // namespace
