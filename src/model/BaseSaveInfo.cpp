/*
 * Makes resetting a record whose type lacks its own InitDefault fail with an exception.
 */
#include "model/BaseSaveInfo.h"

#include <stdexcept>

void BaseSaveInfo::InitDefault() { throw std::logic_error("BaseSaveInfo.InitDefault Not impl!"); }
