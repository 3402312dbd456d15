#pragma once
#include <cstdint>

// The wall clock that calendar days and time away are measured by: the system clock, or a
// pinned moment in tests, plus an offset that tests and scripts move. Moments are seconds since
// the Unix epoch, so durations between them do not depend on the time zone or daylight saving.
class WallClock {
public:
    static std::int64_t Now();

    // Moves the clock by seconds (negative: back); moves add up.
    static void Move(std::int64_t seconds);
    static std::int64_t Offset() { return offset_; }
    // From now on the clock stands at epochSeconds (plus the offset) until Reset.
    static void Pin(std::int64_t epochSeconds);
    // Back to the system clock with no offset.
    static void Reset();

    struct Date {
        int year = 0;
        int dayOfYear = 0;  // 1 to 366

        auto operator<=>(const Date&) const = default;
    };
    // The calendar date of a moment in the local time zone.
    static Date LocalDate(std::int64_t epochSeconds);

private:
    inline static std::int64_t offset_ = 0;
    inline static std::int64_t pinned_ = 0;
    inline static bool isPinned_ = false;
};
