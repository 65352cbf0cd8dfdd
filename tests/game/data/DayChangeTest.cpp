/*
 * Sets the game clock to chosen dates and checks what a new day resets: the daily tasks and the
 * two daily reward buttons. StartOn makes each start, and the stored preferences carry the state
 * from one start to the next. Tasks are reset by any change of date, even backwards, while a
 * claimed reward opens again only on a later date. Both rules use the full date and fall back to
 * the day of the month when no matching full date is stored.
 */
#include <gtest/gtest.h>

#include "game/data/DayChange.h"
#include "tests/game/data/GameDataRun.h"

using engine::DateTime;
using testing_support::GameWorld;

namespace {

const UserData::TaskProgress kFreshTasks{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};

// The fixture shares its name with the game's DayChange, so calls to the latter need the leading
// :: to get past this class.
class DayChange : public ::testing::Test {
  protected:
    // A start as the game driver makes it: daily reward first, then the day change.
    UserData& StartOn(DateTime now) {
        // Preferences outlive a restart, so a test can call Start, plant stored keys and then let
        // StartOn restart on the wanted date.
        if (game.Started()) {
            game.Restart(now);
        } else {
            game.Start();
            game.SetNow(now);
        }
        UserData& userData = *UserData::Instance();
        userData.CheckCanReceiveDailyReward();
        userData.CheckNewDay();
        return userData;
    }
    // Today's tasks drawn and partly done, as the task popup leaves them.
    void PlayTasks(UserData& userData) {
        // Each of the four values TasksWereReset looks at is moved off its reset state here, so a
        // reset that misses one of them is noticed.
        userData.SetFirstInitTaskPerDay(true);
        userData.SaveItemTaskProgress({{5, 1}, {2, 3}, {0, 2}, {6, 0}, {1, 9}}, {0, 1, 1, 0, 0});
        userData.SetUnClaimTaskLeft(1);
        userData.SetIsClaimedTaskFull(true);
    }
    bool TasksWereReset(UserData& userData) {
        return !userData.FirstInitTaskPerDay() && userData.UnClaimTaskLeft() == 0 &&
               !userData.IsClaimedTaskFull() && userData.LoadItemTaskProgress() == kFreshTasks;
    }
    // Claims the day's free reward as the calendar's claim button does.
    void ClaimToday(UserData& userData) { ::DayChange::RecordDailyRewardClaim(userData, false); }
    GameWorld game;
};

TEST_F(DayChange, TheFirstStartWritesFiveTaskSlots) {
    UserData& userData = StartOn({2026, 12, 24, 9, 0, 0});
    EXPECT_EQ(userData.Today(), 24);
    EXPECT_EQ(game.Prefs().GetInt("item_task_count", -1), 5);
    // The fallback of -1 tells a key that was never written from a stored 0.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(game.Prefs().GetInt("item_task_id_" + std::to_string(i), -1), i);
        EXPECT_EQ(game.Prefs().GetInt("item_task_progress_" + std::to_string(i), -1), 0);
        EXPECT_EQ(game.Prefs().GetInt("item_task_done_" + std::to_string(i), -1), 0);
    }
    EXPECT_EQ(userData.LoadItemTaskProgress(), kFreshTasks);
    EXPECT_FALSE(userData.IsClaimedDailyRewardNormal());
}

TEST_F(DayChange, TasksLastTheDayAndAreResetByANewOne) {
    // Several cases fall on day 24 again in another month or year; comparing the day number alone
    // would take them for the same day and keep the old tasks.
    struct Case {
        const char* name;
        DateTime next;
        bool reset;
    } cases[] = {
        {"later the same day", {2026, 11, 24, 23, 59, 0}, false},
        {"the next day", {2026, 11, 25, 0, 0, 1}, true},
        {"a week later", {2026, 12, 1, 8, 0, 0}, true},
        {"exactly one month later", {2026, 12, 24, 10, 0, 0}, true},
        {"exactly one year later", {2027, 11, 24, 10, 0, 0}, true},
        {"the clock set back a month", {2026, 10, 24, 10, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Restart();
        game.Prefs().DeleteAll();
        UserData* userData = &StartOn({2026, 11, 24, 8, 0, 0});
        PlayTasks(*userData);
        userData = &StartOn(c.next);
        EXPECT_EQ(TasksWereReset(*userData), c.reset);
        EXPECT_EQ(userData->Today(), c.next.day);
        if (!c.reset) {
            // TasksWereReset is already false when a single value differs, so the kept progress is
            // compared in full here.
            EXPECT_EQ(userData->LoadItemTaskProgress(),
                      (UserData::TaskProgress{{5, 1}, {2, 3}, {0, 2}, {6, 0}, {1, 9}}));
        }
    }
}

TEST_F(DayChange, AClaimCountsADayAndClosesOnlyItsOwnButton) {
    struct Case {
        bool byVideo;
        bool normalClosed;
        bool videoClosed;
    };
    for (const Case c : {Case{false, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(c.byVideo ? "by video" : "free");
        game.Restart();
        game.Prefs().DeleteAll();
        UserData& userData = StartOn({2026, 11, 24, 8, 0, 0});
        userData.SetDailyRewardCount(2);
        ::DayChange::RecordDailyRewardClaim(userData, c.byVideo);
        EXPECT_EQ(userData.DailyRewardCount(), 3);
        EXPECT_EQ(game.Prefs().GetInt("lastDayClaimDaily", -1), 24);
        // The full date is packed as year * 10000 + month * 100 + day: 20260000 + 1100 + 24 =
        // 20261124. The day alone is still stored beside it.
        EXPECT_EQ(game.Prefs().GetInt("lastDateClaimDaily", -1), 20261124);
        EXPECT_EQ(userData.IsClaimedDailyRewardNormal(), c.normalClosed);
        EXPECT_EQ(userData.IsClaimedDailyRewardAds(), c.videoClosed);
    }
}

TEST_F(DayChange, AClaimOpensTheNextClaimOnAnyLaterDay) {
    // Packed dates compare in calendar order. 30 November 2025 has the higher day number, 30
    // against 24, but 20251130 is below 20261124, so the button stays closed. Setting the clock
    // back therefore never earns a second claim in these cases.
    struct Case {
        const char* name;
        DateTime next;
        bool open;
    } cases[] = {
        {"the same day", {2026, 11, 24, 22, 0, 0}, false},
        {"the next day", {2026, 11, 25, 7, 0, 0}, true},
        {"exactly one month later", {2026, 12, 24, 7, 0, 0}, true},
        {"exactly two months later", {2027, 1, 24, 7, 0, 0}, true},
        {"the clock set back a day", {2026, 11, 23, 7, 0, 0}, false},
        {"the clock set back a month", {2026, 10, 24, 7, 0, 0}, false},
        {"the clock set back a year, later in the month", {2025, 11, 30, 7, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Restart();
        game.Prefs().DeleteAll();
        UserData* userData = &StartOn({2026, 11, 24, 8, 0, 0});
        ClaimToday(*userData);
        userData = &StartOn(c.next);
        EXPECT_EQ(userData->IsClaimedDailyRewardNormal(), !c.open);
        EXPECT_FALSE(userData->IsClaimedDailyRewardAds());
        EXPECT_EQ(userData->LastDayClaimDaily(), 24) << "the stored day keeps its meaning";
    }
}

TEST_F(DayChange, ACompleteCalendarOffersNothing) {
    UserData* userData = &StartOn({2026, 11, 24, 8, 0, 0});
    // The claim raises the count from 6 to 7, which completes the calendar; the next day then
    // opens neither button.
    userData->SetDailyRewardCount(6);
    ClaimToday(*userData);
    userData = &StartOn({2026, 11, 25, 8, 0, 0});
    EXPECT_TRUE(userData->IsClaimedDailyRewardNormal());
    EXPECT_TRUE(userData->IsClaimedDailyRewardAds());
}

TEST_F(DayChange, KeysWrittenBeforeTheFullDateWasKeptFollowTheDayOfTheMonth) {
    game.Start();
    // Only day numbers are planted, without todayDate or lastDateClaimDaily, so the start has
    // nothing but 24 to compare with.
    game.Prefs().SetInt("today", 24);
    game.Prefs().SetInt("lastDayClaimDaily", 24);
    game.Prefs().SetInt("dailyRewardClaimNormal", 1);
    game.Prefs().SetInt("firstInitTaskPerDay", 1);
    // A month after those were written, on the same day of the month: seen as the same day.
    UserData* userData = &StartOn({2026, 12, 24, 8, 0, 0});
    EXPECT_TRUE(userData->FirstInitTaskPerDay());
    EXPECT_TRUE(userData->IsClaimedDailyRewardNormal());
    // From now on the full date is known, so the next month is told apart.
    userData = &StartOn({2027, 1, 24, 8, 0, 0});
    EXPECT_FALSE(userData->FirstInitTaskPerDay());
    EXPECT_FALSE(userData->IsClaimedDailyRewardNormal());
}

TEST_F(DayChange, AFullDateThatDisagreesWithTheStoredDayIsIgnored) {
    game.Start();
    game.Prefs().SetInt("today", 24);
    // This date ends in day 3 while today says 24, so it is not used. Day 24 then equals day 24
    // and the tasks stay; going by the full date, 20261103 against 20261224 would have reset them.
    game.Prefs().SetInt("todayDate", 20261103);  // written by something else than SetToday
    game.Prefs().SetInt("firstInitTaskPerDay", 1);
    UserData& userData = StartOn({2026, 12, 24, 8, 0, 0});
    EXPECT_TRUE(userData.FirstInitTaskPerDay()) << "the old rule decides";
    EXPECT_EQ(game.Prefs().GetInt("todayDate", 0), 20261224);
}

TEST_F(DayChange, StoredTaskSlotsAreCheckedBeforeUse) {
    UserData& userData = StartOn({2026, 11, 24, 8, 0, 0});
    // The huge count must not drive the loop. Slots 1 to 3 hold a repeated, an unknown and a
    // negative id and are skipped, leaving tasks 0 and 4.
    game.Prefs().SetInt("item_task_count", 2000000000);
    game.Prefs().SetInt("item_task_id_1", 0);   // repeats slot 0
    game.Prefs().SetInt("item_task_id_2", 17);  // no such task
    game.Prefs().SetInt("item_task_id_3", -1);
    EXPECT_EQ(userData.LoadItemTaskProgress(), (UserData::TaskProgress{{0, 0}, {4, 0}}));
    EXPECT_TRUE(game.Logs().Contains("The stored task count 2000000000"));
    EXPECT_TRUE(game.Logs().Contains("holds the repeated task 0"));
    EXPECT_TRUE(game.Logs().Contains("holds the unknown task 17"));
    // A negative count reads as no tasks at all, unlike a missing count, which means five slots.
    game.Prefs().SetInt("item_task_count", -4);
    EXPECT_TRUE(userData.LoadItemTaskProgress().empty());
    game.Prefs().DeleteKey("item_task_count");
    game.Prefs().SetInt("item_task_id_1", 1);
    game.Prefs().SetInt("item_task_id_2", 2);
    game.Prefs().SetInt("item_task_id_3", 3);
    EXPECT_EQ(userData.LoadItemTaskProgress(), kFreshTasks) << "five slots when no count is stored";
}

TEST_F(DayChange, SavingTaskSlotsWritesThemInOrder) {
    UserData& userData = StartOn({2026, 11, 24, 8, 0, 0});
    // The number in each key is the position in the list, not the task id, so slot 1 holds task 3.
    // The stored count of 3 also replaces the five slots written by the first start.
    userData.SaveItemTaskProgress({{6, 1}, {3, 7}, {1, 0}}, {1, 0});
    EXPECT_EQ(game.Prefs().GetInt("item_task_count", -1), 3);
    EXPECT_EQ(game.Prefs().GetInt("item_task_id_1", -1), 3);
    EXPECT_EQ(game.Prefs().GetInt("item_task_progress_1", -1), 7);
    EXPECT_EQ(game.Prefs().GetInt("item_task_done_0", -1), 1);
    EXPECT_EQ(game.Prefs().GetInt("item_task_done_2", -1), 0) << "a missing done mark is 0";
    EXPECT_EQ(userData.LoadItemTaskProgress(), (UserData::TaskProgress{{6, 1}, {3, 7}, {1, 0}}));
}

}  // namespace
