#include "engine/EngineFixture.h"

#include "config/ConfigEnums.h"
#include "config/GameConfigurationsImporter.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "model/BoxReward.h"
#include "model/EquipItemModel.h"
#include "model/ResourcesConfig.h"
#include "model/SkinItemModel.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Every icon path the game names: the art lists, the attribute names, the slot-box rewards, one
// per skin, wing and equipment row of the shipped tables, and the bosses of the five maps.
std::vector<std::string> NamedIconPaths() {
    const ResourcesConfig config;
    std::vector<std::string> paths;
    for (const auto* list : {&config.CurrencyIcons, &config.EquipTypeIcons, &config.SkinGradeIcons}) {
        paths.insert(paths.end(), list->begin(), list->end());
    }
    for (const auto& m : EnumMembers<AttributeType>()) paths.push_back("Icon/Attribute/" + std::string(m.name));
    for (auto type : {BoxRewardType::Speed, BoxRewardType::EXP, BoxRewardType::GameTime, BoxRewardType::Coin}) {
        paths.push_back(BoxReward(type).Icon());
    }
    const GameConfigurations tables = GameConfigurationsImporter::ImportDirectory(SLIME_TABLE_DIR);
    for (const SkinData& row : tables.m_SkinData) {
        SkinItemModel skin;
        skin.Init(row);
        paths.push_back(skin.Icon());
    }
    for (const WingData& row : tables.m_WingData) paths.push_back("Icon/Wing/" + row.ImageName);
    for (const EquipItemData& row : tables.m_EquipItemData) {
        EquipItemModel piece;
        piece.Data = row;
        paths.push_back(piece.Icon());
    }
    for (int map = 1; map <= 5; ++map) paths.push_back("Icon/Boss/Boss_Icon_0" + std::to_string(map));
    return paths;
}

class IconResourcesTest : public EngineTest {};

TEST_F(IconResourcesTest, EveryNamedIconLoadsAsAPictureWithShapeAndRoomAroundIt) {
    engine->resources().SetRoot(SLIME_RESOURCE_DIR);
    const std::vector<std::string> paths = NamedIconPaths();
    std::set<std::vector<std::uint8_t>> distinct;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto sprite = eng::Resources::Load<eng::Sprite>(path);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->texture(), nullptr);
        const plat::Image& image = sprite->texture()->image();
        EXPECT_EQ(image.width(), 256);
        EXPECT_EQ(image.height(), 256);
        EXPECT_EQ(sprite->rect(), glm::vec4(0, 0, 256, 256));
        int opaque = 0, clear = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                opaque += image.At(x, y).a == 255;
                clear += image.At(x, y).a == 0;
            }
        }
        // A real picture covers a good part of the square and leaves its corners free.
        EXPECT_GT(opaque, 256 * 256 / 20);
        EXPECT_GT(clear, 256 * 256 / 10);
        EXPECT_EQ(image.At(0, 0).a, 0);
        distinct.emplace(image.data(), image.data() + image.byteSize());
    }
    // The boxes' rewards reuse attribute icons; every other path has a picture of its own.
    std::set<std::string> unique(paths.begin(), paths.end());
    EXPECT_EQ(distinct.size(), unique.size());
    EXPECT_FALSE(LogContains("Sprite"));
}

}  // namespace
