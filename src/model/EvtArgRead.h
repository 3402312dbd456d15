#pragma once
#include "core/EvtDispatcher.h"

#include <optional>

// Reads one argument of an event by position, accepting the numeric boxes that can carry it, so a
// listener never throws on an argument it did not expect.
class EvtArgRead {
public:
    // An int or float argument as float; nothing when absent or of another type.
    static std::optional<float> Float(EvtArgs args, std::size_t index);
    // An int argument; nothing when absent or of another type.
    static std::optional<int> Int(EvtArgs args, std::size_t index);
    static std::optional<CurrencyType> Currency(EvtArgs args, std::size_t index);
};
