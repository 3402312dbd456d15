/*
 * Checks the way from table text to filled records. DataTable splits the text into rows, DataRow
 * hands out its cells through Pull, which converts each by the type of the field, and the
 * GameConfigurationsHelper functions pull a whole record. Pull takes the next cell at each call,
 * so the calls must follow the order of the columns; the name passed along serves the error
 * message. A cell that is missing or does not convert throws ConfigError.
 */
#include "config/ConfigError.h"
#include "config/DataTable.h"
#include "config/GameConfigurationsHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cells = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<Cells> rows;
};

TEST(DataTableTest, CommentEmptyLineAndTrimmingRules) {
    // A line is tested for being empty or a comment as it stands and is trimmed afterwards. That
    // is why three spaces make a row with one empty cell while an empty line makes none. Trimming
    // takes tabs too, so a leading tab moves the later cells one column to the left.
    const SplitCase cases[] = {
        {"a comment line is no row", "//ID\tName\n1\ta\n", {{"1", "a"}}},
        {"an empty line is no row", "1\ta\n\n2\tb", {{"1", "a"}, {"2", "b"}}},
        {"the comment test comes before trimming", "  // not a comment", {{"// not a comment"}}},
        {"a line of spaces is a row of one empty cell", "   ", {{""}}},
        {"a carriage return alone is trimmed to one empty cell", "\r", {{""}}},
        {"a leading tab loses the first empty column", "\t1\ta", {{"1", "a"}}},
        {"trailing tabs and the carriage return are trimmed", "1\ta\t\t\r", {{"1", "a"}}},
        {"empty cells inside a line count", "1\t\t\ta", {{"1", "", "", "a"}}},
        {"spaces inside a cell stay", "1\t a b \tc", {{"1", " a b ", "c"}}},
        {"a byte-order mark does not hide a comment", "\xEF\xBB\xBF//ID\n7", {{"7"}}},
        {"only line feeds split lines", "1\ta\r\n2\tb\r\n", {{"1", "a"}, {"2", "b"}}},
    };
    for (const auto& c : cases) {
        DataTable table(c.text);
        std::vector<Cells> rows;
        for (const DataRow& r : table.rows()) rows.push_back(r.cells());
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST(DataTableTest, RowsKnowTheirLine) {
    DataTable table("//header\n\n1\n// note\n2\n");
    ASSERT_EQ(table.rows().size(), 2u);
    EXPECT_EQ(table.rows()[0].lineNumber(), 3);
    EXPECT_EQ(table.rows()[1].lineNumber(), 5);
}

TEST(DataRowTest, EnumerationsByNameOrByValue) {
    struct Case {
        std::string cell;
        std::optional<int> value;  // nothing: refused
    };
    // The type of field picks the conversion, and its value is overwritten. A refusal comes back
    // as nullopt so that it can stand in the tables below.
    const auto pull = [](auto field, const std::string& cell) -> std::optional<int> {
        DataRow row(cell);
        try {
            row.Pull(field, "Column");
        } catch (const ConfigError&) {
            return std::nullopt;
        }
        return static_cast<int>(field);
    };
    // Names must match in case, though spaces around them are ignored. A number is accepted when
    // it is the value of a member: 2 is one, 3 is not.
    const Case currency[] = {{"Coin", 0}, {"Diamond", 1}, {"2", 2}, {" RunCoin ", 2},
                             {"3", {}},   {"coin", {}},   {"", {}}};
    for (const auto& c : currency) EXPECT_EQ(pull(CurrencyType{}, c.cell), c.value) << c.cell;
    // The values have gaps, so a range check would not do: 101 and 204 are accepted, 105 between
    // them is refused.
    const Case attribute[] = {{"AddEXPScale", 202}, {"101", 101}, {"204", 204}, {"105", {}}, {"0", {}}};
    for (const auto& c : attribute) EXPECT_EQ(pull(AttributeType{}, c.cell), c.value) << c.cell;
    const Case equip[] = {{"武器", 0}, {"衣服", 3}, {"1", 1}, {"4", {}}, {"weapon", {}}};
    for (const auto& c : equip) EXPECT_EQ(pull(EquipType{}, c.cell), c.value) << c.cell;
    const Case grade[] = {{"稀有", 0}, {"传说", 2}, {"1", 1}, {"-1", {}}, {"史诗 ", 1}};
    for (const auto& c : grade) EXPECT_EQ(pull(EquipGradeType{}, c.cell), c.value) << c.cell;
}

TEST(DataRowTest, CellsConvertByTheFieldType) {
    // Eleven cells, the last of them two spaces. A DataRow built directly keeps the empty cells at
    // the end, which DataTable would trim away.
    DataRow row("-12\t2.5\t0\t-3\t1, 2,3\t\t0.1,5\tAddEXPScale,102\ttext\t\t  ");
    int i = 0;
    float f = 0;
    // Several fields start with something other than the expected result, so a Pull that left its
    // field alone or appended to a list would show.
    bool off = true;
    bool on = false;
    std::vector<int> ints{9};
    std::vector<int> none{9};
    std::vector<float> floats;
    std::vector<AttributeType> types;
    std::string s;
    std::string empty = "x";
    std::vector<float> spaces{1.0f};
    row.Pull(i, "I");
    row.Pull(f, "F");
    row.Pull(off, "Off");
    row.Pull(on, "On");
    row.Pull(ints, "Ints");
    row.Pull(none, "None");
    row.Pull(floats, "Floats");
    row.Pull(types, "Types");
    row.Pull(s, "S");
    row.Pull(empty, "Empty");
    row.Pull(spaces, "Spaces");
    EXPECT_EQ(i, -12);
    EXPECT_EQ(f, 2.5f);
    EXPECT_FALSE(off);
    EXPECT_TRUE(on);  // any value but 0
    EXPECT_EQ(ints, (std::vector{1, 2, 3}));
    EXPECT_TRUE(none.empty());  // an empty array cell is an empty array
    EXPECT_EQ(floats, (std::vector{0.1f, 5.0f}));
    EXPECT_EQ(types, (std::vector{AttributeType::AddEXPScale, AttributeType::GameTime}));
    EXPECT_EQ(s, "text");
    EXPECT_EQ(empty, "");
    EXPECT_TRUE(spaces.empty());
    EXPECT_EQ(row.pullIndex(), 11);
}

TEST(DataRowTest, ABadCellOrAMissingCellNamesTheColumn) {
    struct Case {
        const char* line;
        std::vector<std::string> parts;
    };
    // Columns are counted from 1 in the messages. 99999999999 does not fit a 32-bit int and is
    // refused rather than cut down, and inf is refused although common float parsers take it.
    const Case cases[] = {
        {"1\tx", {"column 2 TargetSize", "\"x\" is not a decimal number"}},
        {"1", {"column 2 TargetSize is missing", "the row ends after column 1"}},
        {"1.5\t2", {"column 1 ID", "\"1.5\" is not a decimal integer"}},
        {"99999999999\t2", {"column 1 ID", "decimal integer"}},
        {"1\tinf", {"column 2 TargetSize", "\"inf\""}},
    };
    for (const auto& c : cases) {
        DataRow row(c.line);
        int id = 0;
        float target = 0;
        try {
            row.Pull(id, "ID");
            row.Pull(target, "TargetSize");
            ADD_FAILURE() << c.line << " was accepted";
        } catch (const ConfigError& e) {
            for (const auto& part : c.parts) EXPECT_THAT(e.what(), testing::HasSubstr(part)) << c.line;
        }
    }
}

TEST(GameConfigurationsHelperTest, RecordsFillTheirFieldsInColumnOrder) {
    DataRow skin("3\t薄荷\tSkin_03\t史诗\tAddEXPScale,GameTime\t0.1,5\t6\t2");
    const SkinData s = GameConfigurationsHelper::GetSkinData(skin);
    EXPECT_EQ(s, (SkinData{3,
                           "薄荷",
                           "Skin_03",
                           EquipGradeType::史诗,
                           {AttributeType::AddEXPScale, AttributeType::GameTime},
                           {0.1f, 5.0f},
                           6,
                           2}));

    // The second cell sets IsSpecial, here 1 and below 0. The empty sixth cell must keep its
    // place, or the cells after it would land in the wrong fields.
    DataRow special("8\t1\t观看*次视频\t6\t3\t\tDiamond\t100");
    DataRow ordinary("1\t0\t升级体型*次\t1\t2\t\tCoin\t300");
    EXPECT_TRUE(GameConfigurationsHelper::GetDayTaskData(special).IsSpecial);
    EXPECT_FALSE(GameConfigurationsHelper::GetDayTaskData(ordinary).IsSpecial);

    DataRow piece("203\t0\t王冠\tEquip_203\t2\t1,3,5,7\t9,10,11,12");
    const EquipItemData p = GameConfigurationsHelper::GetEquipItemData(piece);
    EXPECT_EQ(p.Rank, 2);
    EXPECT_EQ(p.EffectID, (std::vector{9, 10, 11, 12}));

    // The grade of a piece is a plain integer column, so a name is refused there.
    DataRow named("203\t0\t王冠\tEquip_203\t传说\t1\t9");
    EXPECT_THROW(GameConfigurationsHelper::GetEquipItemData(named), ConfigError);
}

}  // namespace
