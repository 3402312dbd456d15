/*
 * Decides whether a side game is open; enough videos suffice by themselves, even when there is no
 * current main level.
 */
#include "model/BaseMiniGameModel.h"

#include "model/DataContral.h"
#include "model/LevelModel.h"

bool BaseMiniGameModel::IsUnlock() const {
    if (BaseInfo->ADNum >= kNeedADNum) return true;
    const LevelModel* level = DataContral::CurrentLevel();
    return level && level->ID() > kUnlockLevelID;
}
