/*
 * Goes through decoded tables and turns each broken rule into a line of text, carrying on after a
 * problem so that one run can show many. Validate passes one Report, which appends to the returned
 * list, through the checks in turn. An earlier finding stops none of the later checks, so each has
 * to test for itself what it indexes or dereferences, also in other tables: items use
 * ItemValueData, levels use MapData, ItemData, skins and wings, and equipment uses EffectInfo and
 * EquipValueData. CheckPresent reports empty tables, so the tests for required rows skip them.
 */
#include "config/GameConfigurationsValidator.h"

#include "config/NumberText.h"
#include "config/RecordSchema.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string_view>

namespace {

// Collects the problems; rows are shown 1-based, as in the table files.
class Report {
public:
    // Keeps a reference to the caller's list, which therefore has to outlive the report.
    explicit Report(std::vector<std::string>& out) : out_(out) {}

    template <class... A>
    void Table(std::string_view table, fmt::format_string<A...> f, A&&... a) {
        // The message is formatted first and then inserted as an argument, so braces inside a
        // table's text are not read as placeholders.
        out_.push_back(fmt::format("{}: {}", table, fmt::format(f, std::forward<A>(a)...)));
    }
    template <class... A>
    void Cell(std::string_view table, std::size_t row, std::string_view column, fmt::format_string<A...> f,
              A&&... a) {
        // Callers pass the 0-based index, so index 0 is shown as row 1. Rows count records, not
        // lines of the text.
        out_.push_back(fmt::format("{} row {}, column {}: {}", table, row + 1, column,
                                   fmt::format(f, std::forward<A>(a)...)));
    }

private:
    std::vector<std::string>& out_;
};

template <std::size_t N>
bool Contains(const std::array<int, N>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The first value the list gives to type, as the models read it.
float BonusOf(const std::vector<AttributeType>& types, const std::vector<float>& values, AttributeType type) {
    // The loop stops at the end of the shorter list. CheckLevels gets here before
    // CheckSkinsAndWings has compared the lengths, and even then a difference is only reported.
    for (std::size_t i = 0; i < types.size() && i < values.size(); ++i) {
        if (types[i] == type) return values[i];
    }
    // A type that is not in the list counts as a bonus of nothing.
    return 0.0f;
}

template <class R, class Key>
void CheckUnique(Report& report, const std::vector<R>& rows, std::string_view table, std::string_view column,
                 Key key) {
    std::map<int, std::size_t> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // emplace leaves an existing entry alone, so each repeat points at the first use: for keys
        // 5, 7, 5 the third row is reported as "5 is used again (first in row 1)".
        const auto [it, fresh] = seen.emplace(key(rows[i]), i);
        if (!fresh) {
            report.Cell(table, i, column, "{} is used again (first in row {})", it->first, it->second + 1);
        }
    }
}

template <class Data>
void CheckAttributeList(Report& report, const Data& row, std::size_t i, std::string_view table) {
    // Types and values belong together by position, so lists of different lengths leave an entry
    // without its partner.
    if (row.AttributeTypeList.size() != row.AttributeValueList.size()) {
        report.Cell(table, i, "AttributeValueList", "{} values for {} attribute types in AttributeTypeList",
                    row.AttributeValueList.size(), row.AttributeTypeList.size());
    }
    for (const AttributeType type : row.AttributeTypeList) {
        // Decoding casts any number to the enum, so membership has to be tested here.
        if (!IsEnumMember(type)) {
            report.Cell(table, i, "AttributeTypeList", "{} is not an AttributeType", static_cast<int>(type));
        }
    }
}

bool IsWholeNumber(std::string_view text) {
    // Text that ParseInt does not convert is refused, and so is a negative number such as "-5".
    const auto value = NumberText::ParseInt(text);
    return value && *value >= 0;
}

void CheckPresent(Report& report, const GameConfigurations& data) {
    ForEachTable([&](int, const auto& table) {
        using R = typename std::decay_t<decltype(table)>::Record;
        // A table absent from the decoded bytes is an empty vector as well, so the two cases share
        // one message.
        if ((data.*table.rows).empty()) {
            report.Table(RecordSchema<R>::kTable, "the table is missing or empty");
        }
    });
}

void CheckAttributeTypes(Report& report, const GameConfigurations& data) {
    constexpr std::string_view kTable = "AttributeTypeData";
    const auto& rows = data.m_AttributeTypeData;
    CheckUnique(report, rows, kTable, "ID", [](const AttributeTypeData& r) { return r.ID; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // ID is a plain int and is cast just for the membership test.
        if (!IsEnumMember(static_cast<AttributeType>(rows[i].ID))) {
            report.Cell(kTable, i, "ID", "{} is not an AttributeType", rows[i].ID);
        }
        // ID and Type state the same attribute twice, once as a number and once as an enum, and
        // must agree.
        if (static_cast<int>(rows[i].Type) != rows[i].ID) {
            report.Cell(kTable, i, "Type", "{} differs from the row's ID {}", static_cast<int>(rows[i].Type),
                        rows[i].ID);
        }
    }
    // The other direction: each member of the enum needs a row of its own. With an empty table
    // this would only repeat what CheckPresent reports.
    for (const auto& member : EnumMembers<AttributeType>()) {
        const bool found = std::any_of(rows.begin(), rows.end(), [&](const AttributeTypeData& r) {
            return r.ID == static_cast<int>(member.value);
        });
        if (!found && !rows.empty()) {
            report.Table(kTable, "no row for {} ({})", member.name, static_cast<int>(member.value));
        }
    }
}

// The ItemData row of id, if there is one.
const ItemData* FindItem(const GameConfigurations& data, int id) {
    for (const ItemData& item : data.m_ItemData) {
        // The first match wins, and the pointer refers into data, so it is valid only as long as
        // that vector is unchanged.
        if (item.ID == id) return &item;
    }
    return nullptr;
}

void CheckItems(Report& report, const GameConfigurations& data) {
    constexpr std::string_view kTable = "ItemData";
    const auto& rows = data.m_ItemData;
    CheckUnique(report, rows, kTable, "ID", [](const ItemData& r) { return r.ID; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ItemData& item = rows[i];
        if (!Contains(ItemValueData::kItemIds, item.ID)) {
            report.Cell(kTable, i, "ID", "{} is not an upgrade item (101 to 103, 201 to 203)", item.ID);
            // An unknown id has no columns in ItemValueData, so the ForItem result below could not
            // be dereferenced; the rest of the row is skipped.
            continue;
        }
        if (item.MaxLv.empty()) {
            report.Cell(kTable, i, "MaxLv", "item {} has no level caps", item.ID);
            // back() below needs at least one cap.
            continue;
        }
        for (std::size_t r = 0; r < item.MaxLv.size(); ++r) {
            // The caps must rise strictly: 10, 20, 20 is reported at rank 2, since ranks count
            // from 0 here. Rising caps also make the last one the largest, which is what the level
            // count below is taken from.
            if (item.MaxLv[r] < 1 || (r > 0 && item.MaxLv[r] <= item.MaxLv[r - 1])) {
                report.Cell(kTable, i, "MaxLv",
                            "the caps must be at least 1 and rise from rank to rank ({} at rank {})",
                            item.MaxLv[r], r);
            }
        }
        const int levels = item.MaxLv.back();
        if (levels > static_cast<int>(data.m_ItemValueData.size())) {
            report.Cell(kTable, i, "MaxLv", "item {} uses {} levels, ItemValueData has {} rows", item.ID,
                        levels, data.m_ItemValueData.size());
            // The loop below reads one ItemValueData row per level, so a cap beyond the table
            // would index past its end.
            continue;
        }
        // Level lv is read from row lv, so a last cap of 30 checks rows 0 to 29, shown as rows 1
        // to 30. Rows beyond the item's last cap are not looked at for this item.
        for (int lv = 0; lv < levels; ++lv) {
            const ItemValueData::Item v = *data.m_ItemValueData[lv].ForItem(item.ID);
            const std::string valueColumn = fmt::format("Value_{}", item.ID);
            // The negated comparison also catches NaN, which fails every ordered comparison;
            // isfinite adds infinity. The same form is used for the other float limits.
            if (!(v.Consume >= 0) || !std::isfinite(v.Consume)) {
                report.Cell("ItemValueData", lv, fmt::format("Consume_{}", item.ID),
                            "the price {} is not a price", v.Consume);
            }
            if (!std::isfinite(v.Value)) {
                report.Cell("ItemValueData", lv, valueColumn, "the value is not finite");
            }
            // Starting levels of the main mode and the runner, and the runner's speed.
            if (item.ID == 101 && !(v.Value >= 1)) {
                report.Cell("ItemValueData", lv, valueColumn, "the starting size level {} is below 1",
                            v.Value);
            }
            // The upper limit is one above the top level and excluded, so a fractional value is
            // accepted as long as its whole part does not exceed the top level.
            if (item.ID == 201 &&
                !(v.Value >= 1 && v.Value < GameConfigurationsValidator::kRunnerMaxLevel + 1)) {
                report.Cell("ItemValueData", lv, valueColumn,
                            "the runner's starting size level {} lies outside 1 to {}", v.Value,
                            GameConfigurationsValidator::kRunnerMaxLevel);
            }
            // Zero is refused as well as negative values and NaN.
            if (item.ID == 202 && !(v.Value > 0)) {
                report.Cell("ItemValueData", lv, valueColumn, "the runner's speed {} is not positive",
                            v.Value);
            }
        }
    }
    // Having checked that each row is a known item, this makes sure that each known item has a
    // row.
    for (const int id : ItemValueData::kItemIds) {
        if (!FindItem(data, id) && !rows.empty()) report.Table(kTable, "no row for item {}", id);
    }
}

// Checks one group of three columns. The set is the suffix of the column names: "_0" gives
// Scale_0, Exp_0 and UnitExp_0, and the empty set of RunMapData gives the bare names.
void CheckCurves(Report& report, std::string_view table, std::size_t row, std::string_view set, float scale,
                 int exp, int unitExp) {
    if (!(scale > 0) || !std::isfinite(scale)) {
        report.Cell(table, row, fmt::format("Scale{}", set), "the scale {} is not positive", scale);
    }
    // A level needs some experience, but a unit may give none, so the two limits differ.
    if (exp < 1) {
        report.Cell(table, row, fmt::format("Exp{}", set), "a size level needs at least 1 experience, not {}",
                    exp);
    }
    if (unitExp < 0) {
        report.Cell(table, row, fmt::format("UnitExp{}", set), "a unit cannot give {} experience", unitExp);
    }
}

void CheckMaps(Report& report, const GameConfigurations& data) {
    const auto& rows = data.m_MapData;
    // An empty table is left to CheckPresent, so this speaks up for exactly one row.
    if (!rows.empty() && rows.size() < 2) {
        report.Table("MapData", "at least 2 rows (size levels 1 and 2) are needed");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MapData::Curves t = rows[i].Tutorial();
        CheckCurves(report, "MapData", i, "_Tutorial", t.Scale, t.Exp, t.UnitExp);
        for (int k = 0; k < MapData::kMapCount; ++k) {
            // The dereference relies on ForMap having an answer for each k below
            // MapData::kMapCount.
            const MapData::Curves c = *rows[i].ForMap(k);
            CheckCurves(report, "MapData", i, fmt::format("_{}", k), c.Scale, c.Exp, c.UnitExp);
        }
    }
    const auto& run = data.m_RunMapData;
    // More rows than the runner's top level are accepted; only a shortage is reported.
    if (!run.empty() && run.size() < static_cast<std::size_t>(GameConfigurationsValidator::kRunnerMaxLevel)) {
        report.Table("RunMapData", "{} rows, the runner's top size level {} needs {}", run.size(),
                     GameConfigurationsValidator::kRunnerMaxLevel,
                     GameConfigurationsValidator::kRunnerMaxLevel);
    }
    for (std::size_t i = 0; i < run.size(); ++i) {
        // RunMapData has a single set of curves, so the suffix is empty and k has no counterpart
        // here.
        CheckCurves(report, "RunMapData", i, "", run[i].Scale, run[i].Exp, run[i].UnitExp);
    }
}

// The largest InitLevel bonus of any skin and of any wing, which add up on the slime.
float LargestInitLevelBonus(const GameConfigurations& data) {
    // Starting from 0 means that negative bonuses are ignored: the worst case then is a slime
    // without that skin or wing.
    float skin = 0;
    for (const SkinData& s : data.m_SkinData) {
        skin = std::max(skin, BonusOf(s.AttributeTypeList, s.AttributeValueList, AttributeType::InitLevel));
    }
    float wing = 0;
    for (const WingData& w : data.m_WingData) {
        wing = std::max(wing, BonusOf(w.AttributeTypeList, w.AttributeValueList, AttributeType::InitLevel));
    }
    // For example, a best skin bonus of 2 and a best wing bonus of 3 give 5, even if no player
    // could hold both yet.
    return skin + wing;
}

void CheckLevels(Report& report, const GameConfigurations& data) {
    constexpr std::string_view kTable = "LevelData";
    const auto& rows = data.m_LevelData;
    // Unlike the other row counts, this one must match exactly, so a surplus is reported too.
    if (!rows.empty() && rows.size() != GameConfigurationsValidator::kLevelCount) {
        report.Table(kTable, "{} rows, the game has exactly {} level slots", rows.size(),
                     GameConfigurationsValidator::kLevelCount);
    }
    CheckUnique(report, rows, kTable, "ID", [](const LevelData& r) { return r.ID; });
    // One less than the number of rows: 100 rows of MapData allow size levels up to 99. Without at
    // least two rows the value drops below 1 and the tests that use it are skipped.
    const int topSizeLevel = static_cast<int>(data.m_MapData.size()) - 1;
    // Computed once, since it is the same for each level.
    const float initBonus = LargestInitLevelBonus(data);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LevelData& level = rows[i];
        if (level.MapID < 0 || level.MapID >= GameConfigurationsValidator::kMapCount) {
            report.Cell(kTable, i, "MapID", "{} is not a map (0 to {})", level.MapID,
                        GameConfigurationsValidator::kMapCount - 1);
        }
        if (!(level.TargetSize >= 2)) report.Cell(kTable, i, "TargetSize", "{} is below 2", level.TargetSize);
        // The guard avoids a message for each level when MapData itself is too short, which is
        // reported elsewhere.
        if (topSizeLevel >= 1 && level.TargetSize > static_cast<float>(topSizeLevel)) {
            report.Cell(kTable, i, "TargetSize", "{} lies above the top size level {} (MapData has {} rows)",
                        level.TargetSize, topSizeLevel, data.m_MapData.size());
        }
        if (!(level.RewardCoin >= 0) || !std::isfinite(level.RewardCoin)) {
            report.Cell(kTable, i, "RewardCoin", "{} is not a reward", level.RewardCoin);
        }
        const int caps[] = {level.MaxLV1, level.MaxLV2, level.MaxLV3};
        for (int k = 0; k < 3; ++k) {
            // MaxLV1 to MaxLV3 belong to items 101 to 103 in that order.
            const int id = 101 + k;
            const std::string column = fmt::format("MaxLV{}", k + 1);
            const ItemData* item = FindItem(data, id);
            // The order of these branches matters: later ones rely on a cap of at least 1, and one
            // column gets at most one message.
            if (caps[k] < 1) {
                report.Cell(kTable, i, column, "{} leaves item {} no level (at least 1)", caps[k], id);
            } else if (item && !item->MaxLv.empty() && caps[k] > item->MaxLv.back()) {
                // The message shows the cap minus one. With a last MaxLv of 50 a column value of
                // 50 passes, while 51 is reported as "the cap 50".
                report.Cell(kTable, i, column, "the cap {} of item {} is not below its last MaxLv {}",
                            caps[k] - 1, id, item->MaxLv.back());
            } else if (id == 101 && topSizeLevel >= 1 &&
                       caps[k] <= static_cast<int>(data.m_ItemValueData.size())) {
                // This branch is entered only when ItemValueData has a row for each level below
                // the cap, so the index stays in range. The values need not rise with the level,
                // so the largest is searched for instead of taking the last.
                float largest = 0;
                for (int lv = 0; lv < caps[k]; ++lv) {
                    largest = std::max(largest, data.m_ItemValueData[lv].Value_101);
                }
                // The cast drops the fraction: a largest value of 3.5 and a bonus of 1.75 make
                // 5.25, so the slime starts at level 5.
                const int start = static_cast<int>(largest + initBonus);
                if (start > topSizeLevel) {
                    report.Cell(kTable, i, column,
                                "the size item and the largest skin and wing bonus start the slime at level "
                                "{}, above the top size level {}",
                                start, topSizeLevel);
                }
            }
        }
    }
}

void CheckSkinsAndWings(Report& report, const GameConfigurations& data) {
    const auto& skins = data.m_SkinData;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const SkinData& s = skins[i];
        // Row index 0 must hold ID 1, index 1 ID 2 and so on. This also rules out duplicates, so
        // skins need no CheckUnique.
        if (s.ID != static_cast<int>(i) + 1) {
            report.Cell("SkinData", i, "ID", "skins are numbered 1, 2, 3 ... in row order: {} here", s.ID);
        }
        if (!IsEnumMember(s.Grade)) {
            report.Cell("SkinData", i, "Grade", "{} is not an EquipGradeType", static_cast<int>(s.Grade));
        }
        CheckAttributeList(report, s, i, "SkinData");
        if (s.UnlockTime < 0) report.Cell("SkinData", i, "UnlockTime", "{} is negative", s.UnlockTime);
        if (s.ADTime < 0) report.Cell("SkinData", i, "ADTime", "{} is negative", s.ADTime);
        if (s.ImageName.empty()) report.Cell("SkinData", i, "ImageName", "the skin has no image name");
    }
    // Either value being nonzero is reported, but under the one column ADTime. The row exists here
    // because an empty table is excluded first.
    if (!skins.empty() && (skins[0].ADTime != 0 || skins[0].UnlockTime != 0)) {
        report.Cell("SkinData", 0, "ADTime", "skin 1 is the default skin: it needs neither games nor videos");
    }
    const auto& wings = data.m_WingData;
    CheckUnique(report, wings, "WingData", "ID", [](const WingData& r) { return r.ID; });
    for (std::size_t i = 0; i < wings.size(); ++i) {
        CheckAttributeList(report, wings[i], i, "WingData");
        // The new-wing screen shows position 0 as the game time and position 1 as the experience bonus.
        const auto& t = wings[i].AttributeTypeList;
        // The length is tested first, since positions 0 and 1 are read right after it. Further
        // types may follow in any order.
        if (t.size() < 2 || t[0] != AttributeType::GameTime || t[1] != AttributeType::AddEXPScale) {
            report.Cell("WingData", i, "AttributeTypeList", "must start with GameTime,AddEXPScale");
        }
        if (wings[i].ImageName.empty()) report.Cell("WingData", i, "ImageName", "the wing has no image name");
    }
}

void CheckEquipment(Report& report, const GameConfigurations& data) {
    constexpr std::string_view kTable = "EquipItemData";
    const auto& pieces = data.m_EquipItemData;
    // One row per advancement step, so the row count is also the highest rank a piece can reach.
    const int ranks = static_cast<int>(data.m_EquipValueData.size());
    CheckUnique(report, pieces, kTable, "ID", [](const EquipItemData& r) { return r.ID; });
    CheckUnique(report, data.m_EffectInfo, "EffectInfo", "ID", [](const EffectInfo& r) { return r.ID; });
    std::set<int> effects;
    // Collected once, so the effect ids of each piece can be looked up without searching the table
    // again.
    for (const EffectInfo& e : data.m_EffectInfo) effects.insert(e.ID);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const EquipItemData& p = pieces[i];
        // Checking goes on after an unknown id, because nothing below in this loop looks up the
        // piece's columns.
        if (!Contains(EquipValueData::kPieceIds, p.ID)) {
            report.Cell(kTable, i, "ID", "piece {} has no Value_/Card_/Consume_ columns in EquipValueData",
                        p.ID);
        }
        // Rank is stored as an int and is cast just for the membership test.
        if (!IsEnumMember(static_cast<EquipGradeType>(p.Rank))) {
            report.Cell(kTable, i, "Rank", "{} is not a grade (0 to 2)", p.Rank);
        }
        // Entry n of EffectLv is the unlocking rank of entry n of EffectID, so both lists need the
        // same length.
        if (p.EffectLv.size() != p.EffectID.size()) {
            report.Cell(kTable, i, "EffectID", "{} effect ids for {} entries of EffectLv", p.EffectID.size(),
                        p.EffectLv.size());
        }
        // The equipment screen adds effects 2 and 4 to the piece's value.
        if (p.EffectID.size() < 4) {
            report.Cell(kTable, i, "EffectID", "a piece needs at least 4 effects, not {}", p.EffectID.size());
        }
        for (const int id : p.EffectID) {
            if (!effects.contains(id)) report.Cell(kTable, i, "EffectID", "there is no EffectInfo {}", id);
        }
        for (const int lv : p.EffectLv) {
            // With 30 rows in EquipValueData a rank of 30 passes and 31 is reported, as that
            // effect could not be unlocked. If the table is empty, no rank passes.
            if (lv < 1 || lv > ranks) {
                report.Cell(kTable, i, "EffectLv", "{} is not a rank the piece reaches (1 to {})", lv, ranks);
            }
        }
    }
    for (const int id : EquipValueData::kPieceIds) {
        const bool found =
            std::any_of(pieces.begin(), pieces.end(), [&](const EquipItemData& p) { return p.ID == id; });
        if (!found && !pieces.empty()) report.Table(kTable, "no row for piece {}", id);
    }
    // The steps are checked for all known ids, whether or not EquipItemData has a row for the
    // piece.
    for (int rank = 0; rank < ranks; ++rank) {
        for (const int id : EquipValueData::kPieceIds) {
            // The dereference holds because ForPiece has a case for each id in kPieceIds; an id
            // added to the array needs one as well.
            const EquipValueData::Piece v = *data.m_EquipValueData[rank].ForPiece(id);
            if (v.Card < 1) {
                report.Cell("EquipValueData", rank, fmt::format("Card_{}", id),
                            "a step needs at least 1 card, not {}", v.Card);
            }
            if (!(v.Consume >= 0) || !std::isfinite(v.Consume)) {
                report.Cell("EquipValueData", rank, fmt::format("Consume_{}", id), "{} is not a price",
                            v.Consume);
            }
            if (!std::isfinite(v.Value)) {
                report.Cell("EquipValueData", rank, fmt::format("Value_{}", id), "the value is not finite");
            }
        }
    }
}

void CheckTasks(Report& report, const GameConfigurations& data) {
    constexpr std::string_view kTable = "DayTaskData";
    const auto& tasks = data.m_DayTaskData;
    CheckUnique(report, tasks, kTable, "Id", [](const DayTaskData& r) { return r.Id; });
    // Counting the special rows is enough, as the others are ordinary. The size is cast to the
    // signed type of count_if so that the subtraction stays in one type.
    const auto special =
        std::count_if(tasks.begin(), tasks.end(), [](const DayTaskData& t) { return t.IsSpecial; });
    const auto ordinary = static_cast<std::ptrdiff_t>(tasks.size()) - special;
    // Three rows can still be too few: three ordinary tasks leave the special draw without a
    // candidate.
    if (!tasks.empty() && (ordinary < 2 || special < 1)) {
        report.Table(kTable,
                     "a day draws two ordinary tasks and one special task: {} ordinary and {} special rows",
                     ordinary, special);
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const DayTaskData& t = tasks[i];
        if (t.TaskType < 1 || t.TaskType > 8) {
            report.Cell(kTable, i, "TaskType", "{} is not a task type (1 to 8)", t.TaskType);
        }
        if (t.TargetValue < 1) report.Cell(kTable, i, "TargetValue", "{} cannot be reached", t.TargetValue);
        // This is narrower than enum membership: other currencies are refused for daily tasks,
        // while TaskData below accepts any CurrencyType.
        if (t.RewardType != CurrencyType::Coin && t.RewardType != CurrencyType::Diamond) {
            report.Cell(kTable, i, "RewardType", "a daily task pays Coin or Diamond, not {}",
                        static_cast<int>(t.RewardType));
        }
        // The reward is kept as text, so its form has to be checked here; decoding accepts any
        // string.
        if (!IsWholeNumber(t.RewardNum)) {
            report.Cell(kTable, i, "RewardNum", "\"{}\" is not a whole number", t.RewardNum);
        }
    }
    CheckUnique(report, data.m_TaskData, "TaskData", "Id", [](const TaskData& r) { return r.Id; });
    for (std::size_t i = 0; i < data.m_TaskData.size(); ++i) {
        const TaskData& t = data.m_TaskData[i];
        if (!IsWholeNumber(t.RewardNum)) {
            report.Cell("TaskData", i, "RewardNum", "\"{}\" is not a whole number", t.RewardNum);
        }
        // In TaskData the type is a plain int, so it is cast for the membership test.
        if (!IsEnumMember(static_cast<CurrencyType>(t.RewardType))) {
            report.Cell("TaskData", i, "RewardType", "{} is not a CurrencyType", t.RewardType);
        }
    }
    CheckUnique(report, data.m_TaskTypeData, "TaskTypeData", "Id",
                [](const TaskTypeData& r) { return r.Id; });
    // For TaskTypeData and DungeonData, unique ids are the only rule beyond not being empty.
    CheckUnique(report, data.m_DungeonData, "DungeonData", "ID", [](const DungeonData& r) { return r.ID; });
}

void CheckRunner(Report& report, const GameConfigurations& data) {
    constexpr std::string_view kTable = "RunBossData";
    const auto& bosses = data.m_RunBossData;
    CheckUnique(report, bosses, kTable, "ID", [](const RunBossData& r) { return r.ID; });
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        const float target = bosses[i].TargetSize;
        // Both ends are allowed, and NaN is reported because it fails both comparisons.
        if (!(target >= 2 && target <= GameConfigurationsValidator::kRunnerMaxLevel)) {
            report.Cell(kTable, i, "TargetSize", "{} lies outside 2 to the runner's top size level {}",
                        target, GameConfigurationsValidator::kRunnerMaxLevel);
        }
        if (!(bosses[i].RewardCoin >= 0) || !std::isfinite(bosses[i].RewardCoin)) {
            report.Cell(kTable, i, "RewardCoin", "{} is not a reward", bosses[i].RewardCoin);
        }
    }
}

}  // namespace

std::vector<std::string> GameConfigurationsValidator::Validate(const GameConfigurations& data) {
    std::vector<std::string> problems;
    // The report writes straight into problems, so the list is complete when the last check
    // returns.
    Report report(problems);
    // The order of the calls sets the order of the messages; no check uses the result of another.
    CheckPresent(report, data);
    CheckAttributeTypes(report, data);
    CheckItems(report, data);
    CheckMaps(report, data);
    CheckLevels(report, data);
    CheckSkinsAndWings(report, data);
    CheckEquipment(report, data);
    CheckTasks(report, data);
    CheckRunner(report, data);
    return problems;
}
