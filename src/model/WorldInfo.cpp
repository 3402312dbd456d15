/*
 * Assigning a fresh record restores starting balances, level slots and rewards together.
 */
#include "model/WorldInfo.h"

void WorldInfo::InitDefault() { *this = WorldInfo{}; }
