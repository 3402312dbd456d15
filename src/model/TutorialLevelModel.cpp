/*
 * Rebuilds the level's curves from the tutorial part of each map row, in table order, after
 * clearing the old ones.
 */
#include "model/TutorialLevelModel.h"

#include "model/DataContral.h"

void TutorialLevelModel::InitData() {
    ClearCurves();
    for (const MapData& row : DataContral::ExcleData().m_MapData) AppendCurves(row.Tutorial());
}
