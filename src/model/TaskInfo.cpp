/*
 * Assigning a fresh record empties the list and clears the flag.
 */
#include "model/TaskInfo.h"

void TaskInfo::InitDefault() { *this = TaskInfo{}; }
