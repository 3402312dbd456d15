#include "model/TutorialLevelModel.h"

#include "model/DataContral.h"

void TutorialLevelModel::InitData() {
    UnitEXPList.clear();
    PlayerEXPList.clear();
    PlayerSizeList.clear();
    for (const MapData& row : DataContral::ExcleData().m_MapData) AppendCurves(row.Tutorial());
}
