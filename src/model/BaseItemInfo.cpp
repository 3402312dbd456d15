/*
 * Resets a record by assigning a fresh one, so the defaults live only in the member initialisers.
 */
#include "model/BaseItemInfo.h"

void BaseItemInfo::InitDefault() { *this = BaseItemInfo{}; }
