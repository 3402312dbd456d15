#pragma once
#include "config/SkinData.h"

#include <string>

// One skin (a SkinData row) with the states the skin screens show, read from the world's skin
// model and play count.
class SkinItemModel {
public:
    SkinData Data;

    void Init(const SkinData& data) { Data = data; }

    int ID() const { return Data.ID; }
    const std::string& Name() const { return Data.Name; }
    const std::string& ImageName() const { return Data.ImageName; }
    // Resource paths the screens load.
    std::string Icon() const { return "Icon/Skin/" + Data.ImageName; }
    std::string GradeIcon() const;
    // Enough games played to unlock it (always in debug builds of the data).
    bool IsCanUnlock() const;
    // Games still to play; zero or negative once available.
    int RemainTime() const;
    bool IsUnlock() const;
    int NeedADNum() const { return Data.ADTime; }
    int UseADNum() const;
    int RemainADNum() const { return NeedADNum() - UseADNum(); }
    bool IsSelect() const;
};
