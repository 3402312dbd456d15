/*
 * Restores the defaults by assigning a fresh record built from the member initializers.
 */
#include "model/PlayerInfo.h"

void PlayerInfo::InitDefault() { *this = PlayerInfo{}; }
