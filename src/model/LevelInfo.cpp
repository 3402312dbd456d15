/*
 * Assigning a fresh record also resets whatever the base holds.
 */
#include "model/LevelInfo.h"

void LevelInfo::InitDefault() { *this = LevelInfo{}; }
