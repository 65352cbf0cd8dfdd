/*
 * Compares the engine calendar's date with the dates kept in the preferences, and from the result
 * resets the daily tasks or reopens the daily reward. Each stored day of the month is paired with
 * a full date, which is believed only while its last two digits agree with that day. The results
 * are written through UserData, and claims pass through NoteClaim so that the stored claim day
 * does not move backwards.
 */
#include "game/data/DayChange.h"

#include "engine/core/Engine.h"
#include "game/data/UserData.h"
#include "game/data/UserPrefs.h"

namespace DayChange {
namespace {

using UserPrefs::ReadInt;
using UserPrefs::WriteInt;

// Without a current engine this is a default DateTime, not the system clock.
engine::DateTime Now() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Calendar().Now() : engine::DateTime{};
}

// Packs the date so that integer order is date order and % 100 gives back the day: 5 March 2024
// becomes 20240305.
int DateKey(const engine::DateTime& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

// The full date of the last claim while it agrees with the stored day of the month, else 0.
int LastClaimDate(const UserData& userData) {
    const int last = userData.LastDayClaimDaily();
    const int lastDate = ReadInt(kLastDateClaimDaily, 0);
    return last != 0 && lastDate > 0 && lastDate % 100 == last ? lastDate : 0;
}

}  // namespace

void NoteDay(const char* dateKey, int day) {
    const engine::DateTime now = Now();
    if (day == now.day) {
        WriteInt(dateKey, DateKey(now));
    } else {
        UserPrefs::DeleteKey(dateKey);
    }
}

void CheckNewDay(UserData& userData) {
    const engine::DateTime now = Now();
    const int today = userData.Today();
    const int storedDate = ReadInt(kTodayDate, 0);
    // The full date counts only while it agrees with the day kept under the old key.
    const bool dateKnown = storedDate > 0 && storedDate % 100 == today;
    // With 20240305 stored and today 5, a start on 5 April 2024 is a new day although the day
    // numbers match. Any difference counts here, an earlier date too.
    const bool newDay = dateKnown ? storedDate != DateKey(now) : today != now.day;
    if (!newDay) {
        // Same day number but no usable full date: it is written now, so the next check can
        // compare whole dates.
        if (!dateKnown) {
            WriteInt(kTodayDate, DateKey(now));
        }
        return;
    }
    userData.SetToday(now.day);
    userData.SetFirstInitTaskPerDay(false);
    userData.SetUnClaimTaskLeft(0);
    userData.SetIsClaimedTaskFull(false);
    userData.SaveItemTaskProgress({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {0, 0, 0, 0, 0});
}

int NoteClaim(UserData& userData) {
    const engine::DateTime now = Now();
    // Without a usable full date LastClaimDate gives 0, so the claim is recorded.
    if (DateKey(now) >= LastClaimDate(userData)) {
        userData.SetLastDayClaimDaily(now.day);
    }
    return userData.LastDayClaimDaily();
}

void CheckCanReceiveDailyReward(UserData& userData) {
    const engine::DateTime now = Now();
    const int last = userData.LastDayClaimDaily();
    const int lastDate = LastClaimDate(userData);
    const bool dateKnown = lastDate > 0;
    // A clock set back must not open another claim: only a day after the last claim's does.
    const bool newClaimDay = last == 0 || (dateKnown ? DateKey(now) > lastDate : last != now.day);
    if (newClaimDay) {
        userData.SetIsClaimedDailyRewardNormal(false);
        userData.SetIsClaimedDailyRewardAds(false);
    } else if (!dateKnown) {
        WriteInt(kLastDateClaimDaily, DateKey(now));
    }
    // Runs after the reopening above and overrides it, so a count past the limit ends with both
    // claims closed.
    if (userData.DailyRewardCount() > Configs::MAX_DAILY_REWARD_GIFT) {
        userData.SetIsClaimedDailyRewardNormal(true);
        userData.SetIsClaimedDailyRewardAds(true);
    }
}

void RecordDailyRewardClaim(UserData& userData, bool byVideo) {
    userData.SetDailyRewardCount(userData.DailyRewardCount() + 1);
    NoteClaim(userData);
    if (byVideo) {
        userData.SetIsClaimedDailyRewardAds(true);
    } else {
        userData.SetIsClaimedDailyRewardNormal(true);
    }
}

}  // namespace DayChange
