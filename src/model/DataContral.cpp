/*
 * Brings up the game's static data in dependency order and moves the two root records between
 * memory and the save store. A record travels as JSON text under a key chosen by its type: loading
 * parses and fills, saving dumps and hands the text to the store. When LoadData fails it returns
 * false, with the message both logged and passed out, before any record is read.
 */
#include "model/DataContral.h"

#include "config/GameConfigurationsLoader.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "model/SaveIndexCheck.h"
#include "model/SaveJson.h"
#include "model/SaveStore.h"

#include <string_view>

namespace {

// Left undefined on purpose: a record type without its own key fails to compile. The returned text
// is the key in the store, so changing it makes existing entries unfindable.
template <class T>
constexpr std::string_view KeyOf();
template <>
constexpr std::string_view KeyOf<GameInfo>() { return "GameInfo"; }
template <>
constexpr std::string_view KeyOf<PlayerInfo>() { return "PlayerInfo"; }

SaveStore::Entry EntryOf(std::string_view key, const auto& record) {
    return {std::string(key), SaveJson::ToJson(record).dump()};
}

bool Fail(std::string* error, std::string message) {
    eng::Log::Error("{}", message);
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

bool DataContral::LoadData(const std::function<void()>& InitFinishCB, std::string* error) {
    // The art references are fixed paths until an art kit supplies "Config/ResourcesConfig".
    Config = ResourcesConfig{};
    if (!Store) return Fail(error, "LoadData: no save store to load from");

    const auto bytes = eng::Resources::Get().LoadBytes(GameConfigurationsLoader::kResourcePath);
    if (!bytes) {
        return Fail(error, "the configuration resource \"" + std::string(GameConfigurationsLoader::kResourcePath) +
                               "\" is missing");
    }
    std::string problems;
    auto tables = GameConfigurationsLoader::Load(*bytes, &problems);
    if (!tables) return Fail(error, "the configuration tables cannot be used:\n" + problems);
    m_data = std::move(*tables);

    // The calendar comes before the player side because DayTaskModel::Init reads Game->isNewDay
    // and takes a null Game as "no new day".
    gameData = Load<GameInfo>();
    Game = std::make_shared<GameModel>(gameData);

    playerData = Load<PlayerInfo>();
    // Runs on the raw record, before a model is built over it, and needs the tables already in
    // m_data.
    SaveIndexCheck::Run(*playerData, m_data);
    Player = std::make_shared<PlayerModel>(playerData);
    Player->LaterInit();

    if (InitFinishCB) InitFinishCB();
    return true;
}

// A root that is still null is skipped, so its stored entry is not overwritten.
bool DataContral::SaveData() {
    if (!Store) return false;
    std::vector<SaveStore::Entry> entries;
    if (playerData) entries.push_back(EntryOf(KeyOf<PlayerInfo>(), *playerData));
    if (gameData) entries.push_back(EntryOf(KeyOf<GameInfo>(), *gameData));
    std::string error;
    if (Store->Set(entries, &error)) return true;
    eng::Log::Error("SaveData: {}", error);
    return false;
}

template <SaveRecord T>
std::shared_ptr<T> DataContral::Load() {
    constexpr std::string_view key = KeyOf<T>();
    auto record = std::make_shared<T>();
    if (const auto stored = Store ? Store->Get(key) : std::nullopt) {
        // With exceptions off, broken text gives a discarded value instead of throwing; it fails
        // is_object() just as valid JSON like "[1]" does.
        const auto json = SaveJson::Json::parse(*stored, nullptr, false);
        if (json.is_object()) {
            SaveJson::Fill(*record, json, key);
            return record;
        }
        // Kept, not lost: someone may still recover it.
        std::string error;
        // Must precede the Save below, which writes defaults under the same key.
        const std::string where = Store->SetAside(key, *stored, &error);
        if (where.empty()) {
            eng::Log::Error("save entry {} cannot be read and cannot be kept aside ({}); it is replaced by defaults",
                            key, error);
        } else {
            eng::Log::Error("save entry {} cannot be read; kept it in {} and replaced it by defaults", key, where);
        }
    } else {
        eng::Log::Info("save entry {} not found: starting from defaults", key);
    }
    record->InitDefault();
    Save(*record);
    return record;
}

template <SaveRecord T>
bool DataContral::Save(const T& data) {
    if (!Store) return false;
    const SaveStore::Entry entry = EntryOf(KeyOf<T>(), data);
    std::string error;
    if (Store->Set(std::span(&entry, 1), &error)) return true;
    eng::Log::Error("Save {}: {}", entry.first, error);
    return false;
}

// The template bodies live in this source file, so other sources can link only to these
// instantiations; a new root type needs its own here and a KeyOf.
template std::shared_ptr<GameInfo> DataContral::Load<GameInfo>();
template std::shared_ptr<PlayerInfo> DataContral::Load<PlayerInfo>();
template bool DataContral::Save<GameInfo>(const GameInfo&);
template bool DataContral::Save<PlayerInfo>(const PlayerInfo&);

void DataContral::CleanData() {
    gameData = std::make_shared<GameInfo>();
    playerData = std::make_shared<PlayerInfo>();
    SaveData();
}
