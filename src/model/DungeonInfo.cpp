/*
 * Resets by assigning a fresh record, returning all three numbers to zero.
 */
#include "model/DungeonInfo.h"

void DungeonInfo::InitDefault() { *this = DungeonInfo{}; }
