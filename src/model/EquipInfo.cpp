/*
 * Resets by assigning a fresh record: nothing worn, three blank pieces per slot.
 */
#include "model/EquipInfo.h"

void EquipInfo::InitDefault() { *this = EquipInfo{}; }
