/*
 * Restores the defaults by overwriting the record with a newly constructed one.
 */
#include "model/BaseMiniGameInfo.h"

void BaseMiniGameInfo::InitDefault() { *this = BaseMiniGameInfo{}; }
