/*
 * Resets by assigning a fresh record, which leaves all three lists empty.
 */
#include "model/DayTaskInfo.h"

void DayTaskInfo::InitDefault() { *this = DayTaskInfo{}; }
