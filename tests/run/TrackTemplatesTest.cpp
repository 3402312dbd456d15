/*
 * Checks the JSON track format from the file to the built object tree. The shipped files are
 * parsed and counted against what a playable track should contain, one is built and its layers
 * inspected, and small tracks made here are spoiled one way at a time to pin down the messages of
 * Validate. CheckNamed is tried on a temporary folder, since it has to tell missing, torn and
 * invalid files apart by name.
 */
#include "game/UnitFixture.h"

#include "core/GameLayers.h"
#include "engine/Collider.h"
#include "engine/Resources.h"
#include "game/BaseUnit.h"
#include "run/ConveyerBelt.h"
#include "run/Door.h"
#include "run/Item.h"
#include "run/RewardArea.h"
#include "run/TowerTrap.h"
#include "run/TrackTemplates.h"
#include "run/TriggerItem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using Json = nlohmann::json;

namespace {

// Parses without exceptions. A file that cannot be opened leaves the text empty, and empty or
// broken text both come back as a discarded value, which callers must test before indexing.
Json ReadShippedTrack(const std::string& name) {
    std::ifstream in(std::string(SLIME_RESOURCE_DIR) + "/Tracks/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// The smallest valid track: the end across it and the reward area behind.
Json SmallTrack() {
    // The order of Objects matters: the cases below erase or change the End at index 0 and the
    // RewardArea at index 1.
    return {{"Length", 150},
            {"Units", Json::array({{{"Name", "cookie"}, {"Model", "cookie"}, {"Position", {1, 0, 5}}}})},
            {"Objects",
             Json::array({{{"Type", "End"}, {"Name", "End"}, {"Position", {0, 0, 100}}},
                          {{"Type", "RewardArea"}, {"Name", "RewardArea"}, {"Position", {0, 0, 110}}}})}};
}

}  // namespace

using TrackTemplatesTest = UnitTest;

TEST_F(TrackTemplatesTest, ShippedTracksAreTheListedOnesAndHoldEveryKindOfObject) {
    const std::vector<std::string>& names = DataContral::Config.LVPrefabNameList;
    ASSERT_GE(names.size(), 4u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Json track = ReadShippedTrack(name);
        ASSERT_FALSE(track.is_discarded());
        // Validated before the typed reads below, which index const JSON and so need their keys to
        // exist.
        EXPECT_EQ(TrackTemplates::Validate(track), "");
        EXPECT_GE(track["Length"].get<float>(), 150.0f);
        EXPECT_LE(track["Length"].get<float>(), 300.0f);

        std::set<std::string> kinds;
        // Kinds are counted by distinct name, so many units of one food count once.
        for (const Json& u : track["Units"]) kinds.insert(u["Name"].get<std::string>());
        EXPECT_GE(kinds.size(), 3u);

        // Doors are grouped by exact z. Two at the same z form a pair; any other number at one z
        // is counted with the singles.
        std::map<float, int> doorsAtZ;
        int movingDoors = 0, singleHitTraps = 0, doubleHitTraps = 0, slowBelts = 0, fastBelts = 0, pads = 0, pickups = 0;
        for (const Json& o : track["Objects"]) {
            const std::string type = o["Type"];
            if (type == "Door") {
                ++doorsAtZ[o["Position"][2].get<float>()];
                movingDoors += o.value("IsMove", false);
            }
            // A trap without BackNum counts as a single hit, and any value other than 1 as a
            // double.
            if (type == "Trap") (o.value("BackNum", 1) == 1 ? singleHitTraps : doubleHitTraps)++;
            // A belt with a multiple of exactly 1 would be counted as fast.
            if (type == "ConveyerBelt") (o["SpeedMultiple"].get<float>() < 1 ? slowBelts : fastBelts)++;
            pads += type == "Trampoline";
            pickups += type == "Item" || type == "Bomb";
        }
        int pairs = 0, singles = 0;
        for (const auto& [z, n] : doorsAtZ) (n == 2 ? pairs : singles)++;
        EXPECT_GE(pairs, 2);
        EXPECT_GE(singles, 2);  // one fixed and one moving door at least
        EXPECT_GE(movingDoors, 1);
        EXPECT_GE(singleHitTraps, 1);
        EXPECT_GE(doubleHitTraps, 1);
        EXPECT_GE(slowBelts, 1);
        EXPECT_GE(fastBelts, 1);
        EXPECT_GE(pads, 1);
        EXPECT_GE(pickups, 1);
    }
}

TEST_F(TrackTemplatesTest, BuiltTrackPutsEveryTriggerOnTheRunnerLayerAndFoodOffIt) {
    engine->resources().SetRoot(SLIME_RESOURCE_DIR);
    // The resource root has to be set first, because the folder is registered through these
    // resources.
    ASSERT_GE(TrackTemplates::RegisterFolder(engine->resources()), 4);
    eng::GameObject* track = engine->resources().Instantiate(std::string(TrackTemplates::kPrefix) + "Track_1");
    ASSERT_NE(track, nullptr);
    // One frame lets the new components start before their fields are read.
    Frames(1);
    const auto items = track->GetComponentsInChildren<TriggerItem>(true);
    ASSERT_FALSE(items.empty());
    int ends = 0;
    for (TriggerItem* item : items) {
        SCOPED_TRACE(item->gameObject()->name());
        EXPECT_EQ(item->gameObject()->layer(), GameLayers::RunTrigger);
        // Stops the test here on a missing collider, as the next line dereferences it.
        ASSERT_TRUE(item->m_Collider);
        EXPECT_TRUE(item->m_Collider->isTrigger());
        ends += item->ItemType == TriggerType::End;
    }
    // A second End would give the boss stage two places to start.
    EXPECT_EQ(ends, 1);
    const auto units = track->GetComponentsInChildren<BaseUnit>(true);
    ASSERT_GE(units.size(), 60u);
    for (BaseUnit* unit : units) {
        EXPECT_NE(unit->gameObject()->layer(), GameLayers::RunTrigger);
        EXPECT_FALSE(unit->IsCollision);  // food never blocks the run
        EXPECT_LE(std::abs(unit->transform()->position().x), TrackTemplates::kMaxX);
    }
    EXPECT_NE(track->GetComponentInChildren<RewardArea>(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TrackTemplatesTest, ValidateNamesWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        const char* message;
    };
    // Messages are compared in full, so each change may trip just one rule. The objects pushed
    // here carry no Position, yet the message names the other fault. Units are numbered from 0 in
    // the messages.
    const Case cases[] = {
        {"too short", [](Json& t) { t["Length"] = 120; }, "Length is not a number from 150 to 300"},
        {"no end", [](Json& t) { t["Objects"].erase(0); }, "a track needs one End and one RewardArea"},
        {"end off centre", [](Json& t) { t["Objects"][0]["Position"] = {1, 0, 100}; }, "object End (End): does not span the track"},
        {"narrow end", [](Json& t) { t["Objects"][0]["Size"] = {3, 4, 1}; }, "object End (End): does not span the track"},
        {"reward first", [](Json& t) { t["Objects"][1]["Position"] = {0, 0, 90}; }, "the RewardArea stands before the End"},
        {"food off the track", [](Json& t) { t["Units"][0]["Position"] = {3, 0, 5}; }, "unit #0 cookie: stands off the track"},
        {"unknown object", [](Json& t) { t["Objects"].push_back({{"Type", "Cannon"}, {"Name", "C"}}); },
         "object C (Cannon): no such type of track object"},
        {"text value", [](Json& t) { t["Objects"].push_back({{"Type", "Door"}, {"Name", "D"}, {"Value", "3"}}); },
         "object D (Door): Value has the wrong type"},
        {"trap that never hits", [](Json& t) { t["Objects"].push_back({{"Type", "Trap"}, {"Name", "T"}, {"BackNum", 0}}); },
         "object T (Trap): BackNum is below 1"},
        {"belt that stops", [](Json& t) { t["Objects"].push_back({{"Type", "ConveyerBelt"}, {"Name", "B"}, {"SpeedMultiple", 0}}); },
         "object B (ConveyerBelt): SpeedMultiple is not above 0"},
    };
    // The unspoiled track has to pass, otherwise a message below could come from the base and not
    // from the change.
    EXPECT_EQ(TrackTemplates::Validate(SmallTrack()), "");
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one fault from leaking into the next.
        Json track = SmallTrack();
        c.spoil(track);
        EXPECT_EQ(TrackTemplates::Validate(track), c.message) << c.what;
    }
    // Register refuses a value that is not an object: it returns false and logs the reason under
    // the track's name.
    EXPECT_FALSE(TrackTemplates::Register(engine->resources(), "Broken", Json::array()));
    EXPECT_TRUE(ErrorContains("track Broken: a track is a JSON object; not registered"));
}

// What the command line's --track is told about a name: nothing for a playable file, else why not.
TEST_F(TrackTemplatesTest, CheckNamedSaysWhyATrackCannotBePlayed) {
    // The process id keeps test runs going on side by side out of each other's folder.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("trackcheck-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    // The Tracks folder does not exist yet, which reads as an empty list and not as a failure of
    // its own.
    EXPECT_EQ(TrackTemplates::CheckNamed(root, "Good"), "no track named 'Good' in " + (root / "Tracks").string() + " (the tracks: none)");
    std::filesystem::create_directories(root / "Tracks");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // CheckNamed reads it.
    std::ofstream(root / "Tracks" / "Good.json") << SmallTrack().dump();
    std::ofstream(root / "Tracks" / "Torn.json") << "{\"Length\": 150,";
    Json noEnd = SmallTrack();
    noEnd["Objects"].erase(0);
    std::ofstream(root / "Tracks" / "NoEnd.json") << noEnd.dump();
    std::ofstream(root / "Good.json") << SmallTrack().dump();  // beside the folder, not in it

    // The list is in alphabetical order and includes the broken files, as it goes by file name and
    // not by content.
    const std::string tracks = " in " + (root / "Tracks").string() + " (the tracks: Good, NoEnd, Torn)";
    const struct {
        const char* name;
        std::string problem;
    } cases[] = {
        {"Good", ""},
        {"Torn", "track file " + (root / "Tracks" / "Torn.json").string() + " is not valid JSON"},
        {"NoEnd", "track file " + (root / "Tracks" / "NoEnd.json").string() + ": a track needs one End and one RewardArea"},
        {"Missing", "no track named 'Missing'" + tracks},
        {"../Good", "no track named '../Good'" + tracks},
        {"", "no track named ''" + tracks},
    };
    for (const auto& c : cases) EXPECT_EQ(TrackTemplates::CheckNamed(root, c.name), c.problem) << c.name;
    std::filesystem::remove_all(root);
}

// The test track is shipped and registered like the others but never played on its own.
TEST_F(TrackTemplatesTest, TheTestTrackShipsOutsideThePlayedList) {
    // An empty answer means that the file exists, parses and passes Validate, so it can be asked
    // for by name although the list leaves it out.
    EXPECT_EQ(TrackTemplates::CheckNamed(SLIME_RESOURCE_DIR, "Track_Test"), "");
    const auto& names = DataContral::Config.LVPrefabNameList;
    EXPECT_EQ(std::find(names.begin(), names.end(), "Track_Test"), names.end());
}
