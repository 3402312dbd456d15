/*
 * Converts player and game records to JSON and back, and pins what survives the trip. One
 * hand-filled record goes through ToJson, dump, parse and Fill and must come back equal, and its
 * stored form is checked key by key. After that, a table of small JSON texts is filled into fresh
 * records. Each row brings its own check, and some rows also name part of a warning that has to be
 * in the log. Together the rows settle what missing, null, empty, short, long and mistyped data do
 * to the defaults.
 */
#include "ModelFixture.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "model/SaveJson.h"

#include <functional>

namespace {

using Json = nlohmann::json;

// Every field away from its default, lists longer and shorter than theirs.
PlayerInfo Populated() {
    PlayerInfo p;
    p.CurrentWorldId = 2;
    p.ShowNewTutorial = false;
    p.ShowEquipTutorial = false;
    // Too large for 32 bits, so a field or a JSON number narrowed on the way would show up as a
    // difference.
    p.OfflineTime = 1710000000123;
    // The second key is not ASCII, so the text form has to carry UTF-8 through dump and parse
    // unchanged.
    p.EventNum = {{"SpecialTask", 3}, {"钻石", 1}};
    p.CustomInfo = {{"Coin", 7}};
    p.EventTime = {{"Box", 45}};
    p.HasVibrations = false;
    p.MusicScale = 0.25f;
    // 0.1 has no exact binary form, while the 0.25 above has one. The record is later compared
    // with ==, so the text must hold enough digits to give back the very same float.
    p.SFXScale = 0.1f;
    p.taskInfo.currentTasks = {{4, "12.5", "30", true, false, true}, {9, "0", "1", false, true, false}};
    p.taskInfo.IsTaskAllFinish = true;
    p.IsAgreePrivacy = true;
    // A reference into the list, so it is last used before the resize near the end; growing the
    // list may move its elements.
    WorldInfo& w = p.WorldInfos[0];
    w.Currency = {1234.5f, 3, 99, 0, 0, 0, 0, 0, 0, 7};
    w.CurrentLevel = 4;
    w.EvolveInfo.Attribute = {{AttributeType::AddEXPScale, 0.15f}, {AttributeType::InitLevel, 2}};
    w.EvolveInfo.Size = {};
    w.EvolveInfo.Size.Rank = 1;
    w.EvolveInfo.EXP.Lv = 5;
    w.EquipInfo.GainTime = 6;
    w.EquipInfo.SleepTime = 41;
    w.EquipInfo.CurrentEquipIndex[EquipType::帽子] = 2;
    w.EquipInfo.EquipItems[EquipType::衣服][1].Rank = 3;
    w.EquipInfo.NewEquip[EquipType::武器] = {101, 103};
    w.EquipInfo.CurrentSelectEquip = {101, 202, 303};
    w.EquipInfo.CurrentCardNum = {1, 2, 3};
    w.EquipInfo.FreeUseNum = 2;
    w.SkinInfo.CurrentSelectSkinID = 3;
    w.SkinInfo.SkinADNum = {{2, 1}, {4, 2}};
    w.SkinInfo.LastUnlockSkin = 4;
    w.SkinInfo.WingProgress = 0.75f;
    w.SkinInfo.WingIndex = 1;
    w.SkinInfo.SkinState = {{1, true}, {3, true}, {4, false}};
    w.DayTaskInfo.TaskProgress = {1, 0, 2};
    w.DayTaskInfo.TaskState = {true, false, false};
    w.DayTaskInfo.TaskID = {3, 5, 101};
    // A default world has nine levels, so eleven tests a list longer than its default.
    w.LevelInfos.resize(11);
    w.BuildDungeon.Level = 2;
    w.MaxSizeProgress = 0.5f;
    w.PlayNum = 17;
    w.RewardNum = {{CurrencyType::Coin, 880}, {CurrencyType::Diamond, 20}};
    w.ZoomState = true;
    w.RunGame.ADNum = 3;
    w.RunGame.Level = 6;
    w.RunGame.InitLV.Lv = 2;
    w.RunGame.Income.Rank = 1;
    w.RunGame.CurrentSkinIndex = 2;
    w.RunGame.UnlockSkinIndex = 3;
    w.RunGame.WingProgress = 0.5f;
    w.RunGame.BossIndex = 2;
    p.WorldInfos.resize(2);
    p.WorldInfos[1].PlayNum = 1;
    return p;
}

class SaveJsonTest : public ModelTest {
public:
    // Starts from a default record, so whatever a check finds unchanged is a default that Fill
    // left alone. The last argument is the root of the paths in warnings, as in
    // PlayerInfo.WorldInfos.0.Currency. Malformed text makes parse throw, which fails the case
    // before its check runs.
    PlayerInfo FillFrom(const std::string& text) {
        PlayerInfo p;
        SaveJson::Fill(p, Json::parse(text), "PlayerInfo");
        return p;
    }
};

TEST_F(SaveJsonTest, APopulatedTreeSurvivesTheRoundTrip) {
    const PlayerInfo before = Populated();
    // Goes through text rather than handing the JSON value over directly, so number formatting and
    // escaping are tested as well.
    const std::string text = SaveJson::ToJson(before).dump();
    PlayerInfo after;
    after.WorldInfos.clear();  // Fill starts from the defaults, not from what was there
    SaveJson::Fill(after, Json::parse(text), "PlayerInfo");
    EXPECT_EQ(after.WorldInfos.size(), 2u);
    EXPECT_EQ(after, before) << text << "\n" << SaveJson::ToJson(after).dump();
    // Whatever ToJson writes must be accepted by Fill without a single warning.
    EXPECT_TRUE(logged.empty());

    GameInfo g;
    g.GameDays = 3;
    g.LastDayData = 1710072000;
    g.OfflineTime = -5;
    g.Day = 70;
    GameInfo g2;
    SaveJson::Fill(g2, Json::parse(SaveJson::ToJson(g).dump()), "GameInfo");
    EXPECT_EQ(g2, g);
}

TEST_F(SaveJsonTest, TheStoredFormKeepsNamesNumbersAndDecimalKeys) {
    const Json j = SaveJson::ToJson(Populated());
    const Json& w = j.at("WorldInfos").at(0);
    EXPECT_EQ(j.at("OfflineTime"), 1710000000123);
    EXPECT_EQ(w.at("Currency").size(), 10u);
    EXPECT_EQ(w.at("Currency").at(0), 1234.5);
    // Maps keyed by an enumeration are stored under the decimal number of the key: "1" is Diamond
    // here, and "202", "1" and "3" below are AddEXPScale, 帽子 and 衣服. Renumbering an enumerator
    // would make existing saves point at another entry.
    EXPECT_EQ(w.at("RewardNum").at("1"), 20.0);
    // Read back as float before comparing, because 0.15f differs from the double 0.15. The 1234.5
    // above is exact in both types and needs no such step.
    EXPECT_EQ(w.at("EvolveInfo").at("Attribute").at("202").get<float>(), 0.15f);
    EXPECT_EQ(w.at("EquipInfo").at("CurrentEquipIndex").at("1"), 2);
    EXPECT_EQ(w.at("EquipInfo").at("EquipItems").at("3").at(1).at("Rank"), 3);
    EXPECT_EQ(w.at("SkinInfo").at("SkinState").at("3"), true);
    EXPECT_EQ(w.at("DayTaskInfo").at("TaskState").at(0), true);
    EXPECT_EQ(w.at("LevelInfos").size(), 11u);
    // A level record has to be written as an object and not as null; Fill drops null entries from
    // WorldInfos and currentTasks, as a case below shows.
    EXPECT_TRUE(w.at("LevelInfos").at(0).is_object());
    EXPECT_EQ(w.at("RunGame").at("ADNum"), 3);
    EXPECT_EQ(j.at("taskInfo").at("currentTasks").at(0).at("progress"), "12.5");
    EXPECT_EQ(j.at("EventNum").at("钻石"), 1);
}

// One row of the merge table: the JSON text, a check on the record filled from it, and optionally
// a warning. A null logged pointer means the log is not looked at, not that it has to be empty.
struct FillCase {
    const char* name;
    const char* json;
    std::function<void(const PlayerInfo&)> check;
    const char* logged = nullptr;  // part of a warning the case must log
};

// Joins the fixture with the parameter interface, so each FillCase runs as a test of its own with
// a fresh fixture.
class FillRule : public SaveJsonTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillRule, MergesStoredDataIntoDefaults) {
    const FillCase& c = GetParam();
    const PlayerInfo p = FillFrom(c.json);
    c.check(p);
    if (c.logged) {
        EXPECT_TRUE(LogContains(c.logged)) << c.logged;
    }
}

// Uses at(), so a fill that left no world throws and fails the test instead of reading outside the
// list.
const WorldInfo& W(const PlayerInfo& p) { return p.WorldInfos.at(0); }

// The expected map when no slot is filled. Cases copy it and overwrite the one slot their JSON
// sets.
const std::map<EquipType, int> kNoneWorn{{EquipType::武器, -1}, {EquipType::帽子, -1}, {EquipType::项链, -1}, {EquipType::衣服, -1}};

INSTANTIATE_TEST_SUITE_P(
    Cases, FillRule,
    ::testing::Values(
        FillCase{"MissingFieldsKeepDefaults", R"({"IsAgreePrivacy": true, "WorldInfos": [{"PlayNum": 4}]})",
                 [](const PlayerInfo& p) {
                     EXPECT_TRUE(p.IsAgreePrivacy);
                     EXPECT_TRUE(p.ShowNewTutorial);
                     EXPECT_EQ(p.MusicScale, 1.0f);
                     // The stored world holds nothing but PlayNum. Its other fields must come from
                     // a default WorldInfo and not from zeros: 80 in currency slot 1, nine levels
                     // and a reward of 1000 Coin.
                     EXPECT_EQ(W(p).PlayNum, 4);
                     EXPECT_EQ(W(p).Currency[1], 80.0f);
                     EXPECT_EQ(W(p).LevelInfos.size(), 9u);
                     EXPECT_EQ(W(p).RewardNum.at(CurrencyType::Coin), 1000.0f);
                 }},
        FillCase{"NullKeepsTheDefault", R"({"MusicScale": null, "taskInfo": null, "EventNum": null})",
                 [](const PlayerInfo& p) {
                     EXPECT_EQ(p.MusicScale, 1.0f);
                     // Comparing the whole record also covers the null taskInfo and EventNum.
                     EXPECT_EQ(p, PlayerInfo{});
                 }},
        FillCase{"EmptyListKeepsTheDefault", R"({"WorldInfos": [], "taskInfo": {"currentTasks": []}})",
                 [](const PlayerInfo& p) {
                     // An empty stored list does not empty WorldInfos; the one default world
                     // stays, so code that reads world 0 still finds it.
                     ASSERT_EQ(p.WorldInfos.size(), 1u);
                     EXPECT_EQ(W(p), WorldInfo{});
                 }},
        FillCase{"ShortLevelListKeepsTheRest", R"({"WorldInfos": [{"LevelInfos": [{}, {}, {}]}]})",
                 [](const PlayerInfo& p) { EXPECT_EQ(W(p).LevelInfos.size(), 9u); }},
        FillCase{"LongLevelListIsAppended", R"({"WorldInfos": [{"LevelInfos": [{},{},{},{},{},{},{},{},{},{},{},{}]}]})",
                 [](const PlayerInfo& p) { EXPECT_EQ(W(p).LevelInfos.size(), 12u); }},
        FillCase{"PlainListIsReplacedWhole", R"({"WorldInfos": [{"EquipInfo": {"CurrentSelectEquip": [303]}}],
                   "taskInfo": {"currentTasks": [{"id": 3, "isFinish": true}]}})",
                 [](const PlayerInfo& p) {
                     // Lists of plain values and of tasks take the stored content whole. The level
                     // list in the two cases before is merged by position instead: three stored
                     // levels still leave nine, and twelve give twelve.
                     EXPECT_EQ(W(p).EquipInfo.CurrentSelectEquip, std::vector<int>{303});
                     ASSERT_EQ(p.taskInfo.currentTasks.size(), 1u);
                     // A task entry that names only id and isFinish gets empty texts and false
                     // flags for the rest.
                     EXPECT_EQ(p.taskInfo.currentTasks[0], (TaskProgress{3, "", "", true, false, false}));
                 }},
        FillCase{"NullEntriesAreDropped", R"({"WorldInfos": [null, {"PlayNum": 3}, null],
                   "taskInfo": {"currentTasks": [null]}})",
                 [](const PlayerInfo& p) {
                     // Two of the three entries are null. They are removed and the remaining world
                     // moves from index 1 to index 0, so positions in the stored list are not
                     // kept.
                     ASSERT_EQ(p.WorldInfos.size(), 1u);
                     EXPECT_EQ(W(p).PlayNum, 3);
                     EXPECT_TRUE(p.taskInfo.currentTasks.empty());
                 },
                 "PlayerInfo.WorldInfos held empty entries"},
        FillCase{"ShortCurrencyIsPadded", R"({"WorldInfos": [{"Currency": [5, null, 7]}]})",
                 [](const PlayerInfo& p) {
                     // The ten slots are matched by position: 5 and 7 are taken, the null leaves
                     // the default 80 in slot 1, and slots 3 to 9 stay 0.
                     EXPECT_EQ(W(p).Currency, (std::array<float, 10>{5, 80, 7}));
                 }},
        FillCase{"LongCurrencyIsCut", R"({"WorldInfos": [{"Currency": [1,2,3,4,5,6,7,8,9,10,11,12]}]})",
                 [](const PlayerInfo& p) { EXPECT_EQ(W(p).Currency, (std::array<float, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})); },
                 "PlayerInfo.WorldInfos.0.Currency has more entries than slots"},
        FillCase{"EmptyMapReplacesThenSlotsComeBack", R"({"WorldInfos": [{"EquipInfo": {"CurrentEquipIndex": {}}, "RewardNum": {}}],
                   "EventTime": {}})",
                 [](const PlayerInfo& p) {
                     // With both stored maps empty, the result still has all four slots at -1 and
                     // the reward back at 1000 Coin, so later code can look these keys up.
                     EXPECT_EQ(W(p).EquipInfo.CurrentEquipIndex, kNoneWorn);
                     EXPECT_EQ(W(p).RewardNum, (std::map<CurrencyType, float>{{CurrencyType::Coin, 1000}}));
                 }},
        FillCase{"StoredMapReplacesTheDefault", R"({"WorldInfos": [{"SkinInfo": {"SkinState": {"3": true}},
                   "EquipInfo": {"CurrentEquipIndex": {"1": 2}}, "RewardNum": {"1": 50}}]})",
                 [](const PlayerInfo& p) {
                     // The skin states are replaced outright: one stored entry leaves exactly one,
                     // and no default entry is mixed in.
                     EXPECT_EQ(W(p).SkinInfo.SkinState, (std::map<int, bool>{{3, true}}));
                     auto worn = kNoneWorn;
                     // The stored slot wins and the three slots absent from the JSON are put back
                     // at -1.
                     worn[EquipType::帽子] = 2;
                     EXPECT_EQ(W(p).EquipInfo.CurrentEquipIndex, worn);
                     // Diamond comes from the JSON, while Coin is missing there and is added with
                     // its default of 1000.
                     EXPECT_EQ(W(p).RewardNum,
                               (std::map<CurrencyType, float>{{CurrencyType::Coin, 1000}, {CurrencyType::Diamond, 50}}));
                 }},
        FillCase{"MapValuesMergeIntoTheirDefault", R"({"WorldInfos": [{"EquipInfo": {"EquipItems": {"2": [{"Rank": 2}]}}}]})",
                 [](const PlayerInfo& p) {
                     const auto& items = W(p).EquipInfo.EquipItems;
                     // The JSON names one slot with one item, yet four slots are expected. The
                     // stored Rank lands in the first of three items, and the other items keep
                     // their defaults.
                     ASSERT_EQ(items.size(), 4u);
                     ASSERT_EQ(items.at(EquipType::项链).size(), 3u);
                     EXPECT_EQ(items.at(EquipType::项链)[0].Rank, 2);
                     EXPECT_EQ(items.at(EquipType::项链)[1].Rank, 0);
                     EXPECT_EQ(items.at(EquipType::武器).size(), 3u);
                 }},
        FillCase{"KeysOutsideTheEnumerationAreDropped", R"({"WorldInfos": [{"EquipInfo": {"CurrentEquipIndex": {"7": 1, "x": 2, "0": 1}}}]})",
                 [](const PlayerInfo& p) {
                     // 7 is no EquipType and x is no number, so both are dropped, while the valid
                     // key 0 beside them is still read. One bad key does not cost the whole map.
                     auto worn = kNoneWorn;
                     worn[EquipType::武器] = 1;
                     EXPECT_EQ(W(p).EquipInfo.CurrentEquipIndex, worn);
                 },
                 "CurrentEquipIndex.7 is no valid key"},
        FillCase{"WrongTypesKeepDefaults", R"({"ShowNewTutorial": "no", "CurrentWorldId": 2.5, "taskInfo": 5,
                   "WorldInfos": [{"DayTaskInfo": {"TaskID": [1, "x"]}, "PlayNum": 99999999999, "Currency": "lots",
                   "MaxSizeProgress": 1e300}]})",
                 [](const PlayerInfo& p) {
                     EXPECT_TRUE(p.ShowNewTutorial);
                     // 2.5 is not rounded to fit a whole number. In the same way 99999999999 is
                     // beyond 32 bits and 1e300 beyond the range of float, and both fields below
                     // keep their defaults instead of a cut-off value.
                     EXPECT_EQ(p.CurrentWorldId, 1);
                     EXPECT_EQ(W(p).PlayNum, 0);
                     // One wrong element rejects the whole list; the valid 1 before it is not kept
                     // on its own.
                     EXPECT_TRUE(W(p).DayTaskInfo.TaskID.empty());
                     EXPECT_EQ(W(p).Currency[1], 80.0f);
                     EXPECT_EQ(W(p).MaxSizeProgress, 0.0f);
                 },
                 "PlayerInfo.ShowNewTutorial has a value of the wrong type"},
        FillCase{"ANonObjectIsAllDefaults", R"([1, 2, 3])",
                 [](const PlayerInfo& p) { EXPECT_EQ(p, PlayerInfo{}); }, "PlayerInfo is not an object"},
        FillCase{"RunnerRecordReadsItsBaseFields", R"({"WorldInfos": [{"RunGame": {"ADNum": 2, "Level": 4, "UnlockSkinIndex": 3}}]})",
                 [](const PlayerInfo& p) {
                     EXPECT_EQ(W(p).RunGame.ADNum, 2);
                     EXPECT_EQ(W(p).RunGame.Level, 4);
                     EXPECT_EQ(W(p).RunGame.UnlockSkinIndex, 3);
                     // Not in the JSON, so it keeps 0 although its neighbours in the same object
                     // were read.
                     EXPECT_EQ(W(p).RunGame.CurrentSkinIndex, 0);
                 }}),
    [](const ::testing::TestParamInfo<FillCase>& c) { return std::string(c.param.name); });

}  // namespace
