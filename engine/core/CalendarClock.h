#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time (no time zone attached: it is whatever the clock calls local).
struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // Seconds since 1970-01-01 00:00:00 of this calendar (proleptic Gregorian).
    int64_t ToSeconds() const;
    static DateTime FromSeconds(int64_t seconds);
    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
    DateTime AddDays(int days) const { return AddSeconds(int64_t{days} * 86400); }
    DateTime Date() const { return {year, month, day, 0, 0, 0}; }
    int DayOfWeek() const;  // 0 = Sunday
    // "yyyy-MM-ddTHH:mm:ss" (also accepts a space or nothing after the date).
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=> as a 0 literal.
    auto operator<=>(const DateTime&) const = default;
};

// Where the game reads the date and time of day from. The system clock in normal runs; a
// virtual calendar in tests and with --now, which starts at a chosen moment and moves with the
// engine's unscaled time, so day changes and midnight countdowns can be driven.
class CalendarClock {
  public:
    // Follows the machine's local time.
    CalendarClock() = default;
    // Starts at `start` and advances with Advance (the engine calls it every frame).
    explicit CalendarClock(DateTime start) : _virtual(true), _start(start.ToSeconds()) {}

    DateTime Now() const;
    bool IsVirtual() const { return _virtual; }
    void Advance(double seconds) { _elapsed += seconds; }
    // Jumps a virtual calendar to a moment (tests: "come back tomorrow").
    void Set(DateTime now);

  private:
    bool _virtual = false;
    int64_t _start = 0;
    double _elapsed = 0;
};

}  // namespace engine
