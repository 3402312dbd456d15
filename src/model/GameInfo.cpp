/*
 * Assigning a fresh record sets Day and SignDay to -1.
 */
#include "model/GameInfo.h"

void GameInfo::InitDefault() { *this = GameInfo{}; }
