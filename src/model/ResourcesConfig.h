#pragma once
#include <string>
#include <vector>

// Art references the game code names: resource paths of icons, materials and templates, loaded
// by whoever shows them. The art kit registers these paths.
struct ResourcesConfig {
    std::vector<std::string> CurrencyIcons{"Icon/Currency/Coin", "Icon/Currency/Diamond", "Icon/Currency/RunCoin"};
    std::vector<std::string> CurrencyNames{"金币", "钻石", "跑酷币"};
    std::vector<std::string> EquipTypeIcons{"Icon/EquipType/0", "Icon/EquipType/1", "Icon/EquipType/2",
                                            "Icon/EquipType/3"};
    std::vector<std::string> SkinGradeIcons{"Icon/Grade/0", "Icon/Grade/1", "Icon/Grade/2"};
    std::vector<std::string> LVPrefabNameList{"Track_1", "Track_2", "Track_3", "Track_4"};  // under "RunGame/Map/"
    std::string GrayUIMat = "Material/GrayUI";
    std::string DamageMat = "Material/Damage";
    std::string LightMat = "Material/Light";
    std::string TransparentMat = "Material/Transparent";
    std::string OutLineMat = "Material/OutLine";
    std::string TrailRendererMat = "Material/Trail";
    std::string Clock = "Prefab/Clock";
};
