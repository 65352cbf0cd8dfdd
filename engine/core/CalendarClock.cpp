/*
 * Turns calendar fields into a count of seconds since 1970 and back, and reads the current moment
 * from the machine or from a virtual calendar. Date arithmetic and the virtual clock both work on
 * that count, with whole days converted by the two civil-date helpers.
 */
#include "engine/core/CalendarClock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days from civil date, after Howard Hinnant's well-known algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last:
    // 2000-02-29 becomes day 365, counted from 0, of a year 1999 that began in March.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing; otherwise the last day of a 400-year cycle, 146096,
    // would give year 400 instead of 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

bool ReadInt(std::string_view text, size_t pos, size_t len, int& out) {
    if (pos + len > text.size()) return false;
    auto [ptr, ec] = std::from_chars(text.data() + pos, text.data() + pos + len, out);
    // The number must fill its whole field: "1x" fails, although from_chars itself accepts the 1.
    return ec == std::errc() && ptr == text.data() + pos + len;
}

int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
    return kDays[m - 1];
}

}  // namespace

int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // Division truncates toward zero, so moments before 1970 borrow a day: -1 becomes day -1 with
    // 86399 seconds left, which is 1969-12-31T23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int DateTime::DayOfWeek() const {
    const int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Of the 11, 4 stands for Thursday and 7 keeps a negative remainder above zero: day -1 gives
    // 10 % 7 = 3, Wednesday.
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime t;
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!ReadInt(text, 0, 4, t.year) || !ReadInt(text, 5, 2, t.month) ||
        !ReadInt(text, 8, 2, t.day)) {
        return std::nullopt;
    }
    if (text.size() > 10) {
        if (text.size() != 19 || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' ||
            text[16] != ':') {
            return std::nullopt;
        }
        if (!ReadInt(text, 11, 2, t.hour) || !ReadInt(text, 14, 2, t.minute) ||
            !ReadInt(text, 17, 2, t.second)) {
            return std::nullopt;
        }
    }
    // The month is checked before DaysInMonth runs, because that function uses it as an array
    // index.
    if (t.year < 1970 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

DateTime CalendarClock::Now() const {
    // The fraction stays in _elapsed, so short frames still add up to whole seconds.
    if (_virtual) return DateTime::FromSeconds(_start + static_cast<int64_t>(std::floor(_elapsed)));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

// Also turns a clock that followed the machine into a virtual one, dropping time already elapsed.
void CalendarClock::Set(DateTime now) {
    _virtual = true;
    _start = now.ToSeconds();
    _elapsed = 0;
}

}  // namespace engine
