/*
 * Assigning a freshly built record makes the member initialisers the one source of defaults.
 */
#include "model/SkinInfo.h"

void SkinInfo::InitDefault() { *this = SkinInfo{}; }
