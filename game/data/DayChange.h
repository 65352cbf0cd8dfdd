#pragma once

class UserData;

// The rules that run when the calendar day changes: the daily tasks start afresh, and the
// daily reward can be claimed again. "today" and "lastDayClaimDaily" keep only the day of the
// month, so beside them the full date (yyyymmdd) is kept: with it a return exactly a month
// later is still a new day. Where the full date is absent the day of the month alone decides.
namespace DayChange {

inline constexpr const char* kTodayDate = "todayDate";
inline constexpr const char* kLastDateClaimDaily = "lastDateClaimDaily";

// Writes the full date under dateKey when day is today's day of the month; removes it
// otherwise (a day written by hand no longer matches a date).
void NoteDay(const char* dateKey, int day);
// A new day: today's tasks are drawn again from empty slots.
void CheckNewDay(UserData& userData);
// Records a claim made now and gives the day of the month stored for it. With the clock set
// back before the last claim, that later claim's date stays, so this one opens nothing sooner.
int NoteClaim(UserData& userData);
// A new claim day, a day later than the last claim's: both of today's claims are open again; a
// complete calendar stays closed.
void CheckCanReceiveDailyReward(UserData& userData);
// Today's claim of the calendar, by its free button or its video: one day further, claimed on
// today's day.
void RecordDailyRewardClaim(UserData& userData, bool byVideo);

}  // namespace DayChange
