/*
 * Each reader checks the position first, then asks std::get_if whether the argument holds the
 * wanted type, so a mismatch yields nothing instead of an exception.
 */
#include "model/EvtArgRead.h"

std::optional<float> EvtArgRead::Float(EvtArgs args, std::size_t index) {
    if (index >= args.size()) return std::nullopt;
    if (const float* f = std::get_if<float>(&args[index])) return *f;
    if (const int* i = std::get_if<int>(&args[index])) return static_cast<float>(*i);
    return std::nullopt;
}

// A float argument is refused, not truncated; only Float converts between the two.
std::optional<int> EvtArgRead::Int(EvtArgs args, std::size_t index) {
    if (index >= args.size()) return std::nullopt;
    if (const int* i = std::get_if<int>(&args[index])) return *i;
    return std::nullopt;
}

std::optional<CurrencyType> EvtArgRead::Currency(EvtArgs args, std::size_t index) {
    if (index >= args.size()) return std::nullopt;
    if (const CurrencyType* c = std::get_if<CurrencyType>(&args[index])) return *c;
    return std::nullopt;
}
