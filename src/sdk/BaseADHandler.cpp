/*
 * Keeps the static instance pointer on the handler that woke last.
 */
#include "sdk/BaseADHandler.h"

void BaseADHandler::Awake() { inst = this; }

void BaseADHandler::OnDestroy() {
    if (inst == this) inst = nullptr;
}
