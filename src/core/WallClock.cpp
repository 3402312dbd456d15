/*
 * Computes the present moment from a base, the system clock or the pinned value, plus the offset.
 * Pin leaves the offset alone: after Move(60), Pin(1000) makes Now() return 1060.
 */
#include "core/WallClock.h"

#include <chrono>
#include <ctime>

std::int64_t WallClock::Now() {
    const std::int64_t base = isPinned_ ? pinned_
                                        : std::chrono::duration_cast<std::chrono::seconds>(
                                              std::chrono::system_clock::now().time_since_epoch())
                                              .count();
    return base + offset_;
}

void WallClock::Move(std::int64_t seconds) { offset_ += seconds; }

void WallClock::Pin(std::int64_t epochSeconds) {
    pinned_ = epochSeconds;
    isPinned_ = true;
}

void WallClock::Reset() {
    offset_ = 0;
    pinned_ = 0;
    isPinned_ = false;
}

WallClock::Date WallClock::LocalDate(std::int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_yday from 0, so both are shifted to calendar numbering.
    return {local.tm_year + 1900, local.tm_yday + 1};
}
