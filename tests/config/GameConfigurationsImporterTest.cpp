/*
 * Feeds tab-separated text to the importer and checks the records, or the ConfigError, that come
 * back. A helper turns a failed import into its message, so one list of cases can cover the
 * wording. Separate tests look at importing a directory and at the list of table names.
 */
#include "config/ConfigError.h"
#include "config/GameConfigurationsImporter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testing::HasSubstr;

// Ends in a newline so that rows can follow directly. The case with columns out of order cuts it
// off again to search for the header text alone.
const std::string kLevelHeader = "//ID\tName\tMapID\tTargetSize\tRewardCoin\tMaxLV1\tMaxLV2\tMaxLV3\n";

std::string ImportError(std::string_view table, const std::string& text) {
    GameConfigurations data;
    try {
        GameConfigurationsImporter::ImportTable(table, text, data);
    } catch (const ConfigError& e) {
        return e.what();
    }
    // Reached when nothing was thrown. The word stands in for the message, so the substring check
    // fails and prints it.
    return "accepted";
}

TEST(GameConfigurationsImporterTest, ReadsRowsInTextOrder) {
    GameConfigurations data;
    // Five rows put in beforehand make the size telling: appending the two imported rows would
    // give 7.
    data.m_LevelData.resize(5);
    GameConfigurationsImporter::ImportTable(
        "LevelData", kLevelHeader + "1\t第1关\t0\t5\t600\t3\t6\t6\n// later\n2\t第2关\t1\t7\t900\t4\t9\t9\n",
        data);
    ASSERT_EQ(data.m_LevelData.size(), 2u);  // replaced, not appended
    EXPECT_EQ(data.m_LevelData[0], (LevelData{1, "第1关", 0, 5, 600, 3, 6, 6}));
    EXPECT_EQ(data.m_LevelData[1].MapID, 1);
}

TEST(GameConfigurationsImporterTest, ErrorsNameTableRowAndColumn) {
    struct Case {
        const char* name;
        std::string table;
        std::string text;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"a bad cell",
         "LevelData",
         kLevelHeader + "1\ta\t0\t5\t600\t3\t6\t6\n2\tb\t0\tbig\t900\t4\t9\t9\n",
         {"LevelData row 2 (line 3), column 4 TargetSize", "\"big\" is not a decimal number"}},
        {"a short row",
         "LevelData",
         kLevelHeader + "1\ta\t0\t5\t600\t3\t6\n",
         {"LevelData row 1 (line 2), column 8 MaxLV3 is missing"}},
        {"a long row",
         "LevelData",
         kLevelHeader + "1\ta\t0\t5\t600\t3\t6\t6\t7\n",
         {"LevelData row 1 (line 2): 9 cells, but the table has 8 columns"}},
        {"a bad list element",
         "WingData",
         "//ID\tName\tImageName\tAttributeTypeList\tAttributeValueList\n1\tw\tW\tGameTime,Speed\t1,2\n",
         {"WingData row 1 (line 2), column 4 AttributeTypeList", "name or value of AttributeType"}},
        {"columns out of order",
         "LevelData",
         "//ID\tMapID\tName\tTargetSize\tRewardCoin\tMaxLV1\tMaxLV2\tMaxLV3\n",
         {"LevelData line 1: the header must name the columns in order",
          kLevelHeader.substr(0, kLevelHeader.size() - 1)}},
        {"no header", "RunMapData", "1\t1\t10\t2\n", {"RunMapData line 1: the header"}},
        {"an unknown table", "Levels", kLevelHeader, {"no table named \"Levels\""}},
    };
    for (const auto& c : cases) {
        const std::string error = ImportError(c.table, c.text);
        for (const auto& part : c.parts) EXPECT_THAT(error, HasSubstr(part)) << c.name;
    }
}

TEST(GameConfigurationsImporterTest, AMissingTableFileIsAnError) {
    const auto dir = std::filesystem::path(testing::TempDir()) / "no_tables_here";
    try {
        GameConfigurationsImporter::ImportDirectory(dir);
        // Without this line the test would pass when nothing is thrown, since the other check sits
        // in the catch block.
        ADD_FAILURE() << "an empty directory was accepted";
    } catch (const ConfigError& e) {
        EXPECT_THAT(e.what(), HasSubstr("AttributeTypeData.tsv"));
    }
}

TEST(GameConfigurationsImporterTest, TableNamesAreTheSixteenRecordTypes) {
    const auto names = GameConfigurationsImporter::TableNames();
    // The count alone would miss a renamed or moved table, so three positions are checked too.
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names.front(), "AttributeTypeData");
    EXPECT_EQ(names[9], "MapData");
    EXPECT_EQ(names.back(), "WingData");
}

}  // namespace
