/*
 * Assigning a fresh record empties Attribute and resets the three items.
 */
#include "model/EvolveInfo.h"

void EvolveInfo::InitDefault() { *this = EvolveInfo{}; }
