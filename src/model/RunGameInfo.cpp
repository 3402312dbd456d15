/*
 * Restores the runner record, base part included, from its member initializers.
 */
#include "model/RunGameInfo.h"

void RunGameInfo::InitDefault() { *this = RunGameInfo{}; }
