/*
 * Plays the five daily tasks from both ends: events reported through UIManager::CheckDoTask, and
 * the task popup in which finished tasks are claimed. Both work on the table stored in UserData,
 * one slot per task with its id, progress and claimed mark, and the popup's rows follow the order
 * of the slots. Most tests start at home, store a table they know with StoreFiveTasks, report
 * events or tap rows, and then compare rows, badge, diamonds and stored slots. A row goes from Go
 * to Claim when its target is reached and to Done when it is claimed. Tests about a new day move
 * the calendar or copy the save into a second game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ItemTaskController.h"
#include "game/progression/PopupTaskController.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

using progression_tests::ProgressionWorld;
// The stored table keeps task types as plain integers, so these constants let a test write its
// rows directly.
constexpr int kTap = static_cast<int>(TaskType::TAP_DOLL);
constexpr int kWin = static_cast<int>(TaskType::WIN_BATTLE_MODE);
constexpr int kPhoto = static_cast<int>(TaskType::TAKE_PHOTO);
constexpr int kVideo = static_cast<int>(TaskType::WATCH_VIDEO_ADS);
constexpr int kSave = static_cast<int>(TaskType::SAVE_PHOTO);
constexpr int kPlay = static_cast<int>(TaskType::PLAY_BATTLE_MODE);

PopupTaskController* Tasks(ProgressionWorld& game) {
    return game.LoadedPopup<PopupTaskController>("PopupTask");
}

// The position is the slot in today's list, not the task type. A popup that isn't loaded and a
// position past the end both give null; a negative position does too, because the cast turns it
// into a huge number.
ItemTaskController* Row(ProgressionWorld& game, int position) {
    PopupTaskController* popup = Tasks(game);
    if (!popup || static_cast<size_t>(position) >= popup->_taskList.size()) return nullptr;
    return popup->_taskList[static_cast<size_t>(position)].Get();
}

void OpenTasks(ProgressionWorld& game) {
    ASSERT_TRUE(game.Tap("OnClickTask"));
    game.Advance(0.5);
    ASSERT_TRUE(game.IsShown("PopupTask"));
}

// Stored table in which every task but the given ones stays at 0.
void StoreFiveTasks(std::vector<std::pair<int, int>> tasks,
                    std::vector<int> done = {0, 0, 0, 0, 0}) {
    // Each pair is a task id and its progress, and done holds 1 for a slot that has been claimed.
    // Both lists go by position, so they need the same order.
    ProgressionWorld::StoreTasks(tasks, done);
}

TEST(DailyTasks, ANewDayDrawsFiveDifferentTasksAtZeroOnTheFirstOpening) {
    // Yesterday's table, partly claimed.
    ProgressionWorld first;
    first.StartAtHome();
    StoreFiveTasks({{kTap, 10}, {kWin, 2}, {kPhoto, 1}, {kVideo, 0}, {kSave, 1}}, {1, 1, 0, 0, 1});
    // A count of 1 is stored so that the 0 read after the restart can only come from the change of
    // day.
    UserData::Instance()->SetUnClaimTaskLeft(1);
    ProgressionWorld next;
    first.CopyDataTo(next.run.world->DataDir());
    next.run.Engine().SetCalendar(engine::CalendarClock({2026, 12, 25, 9, 0, 0}));
    next.StartAtHome();
    // The count is already reset when home is reached, before the list is opened and the new tasks
    // are drawn.
    EXPECT_EQ(UserData::Instance()->UnClaimTaskLeft(), 0);
    OpenTasks(next);
    PopupTaskController* popup = Tasks(next);
    ASSERT_EQ(popup->TaskListValue().size(), 5u);
    std::set<TaskType> types;
    for (const auto& [type, progress] : popup->TaskListValue()) {
        types.insert(type);
        EXPECT_EQ(progress, 0);
    }
    // The set drops repeats, so five entries in it mean five different tasks.
    EXPECT_EQ(types.size(), 5u);
    EXPECT_EQ(popup->TaskDone(), (std::vector<int>{0, 0, 0, 0, 0}));
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(Row(next, i), nullptr);
        EXPECT_EQ(Row(next, i)->State(), ItemTaskState::Go) << i;
        EXPECT_FALSE(Row(next, i)->_taskProgress->Object().ActiveSelf()) << "no bar at 0";
    }
    EXPECT_TRUE(UserData::Instance()->FirstInitTaskPerDay());
    // The draw is stored: the table read back is the one shown.
    const auto stored = UserData::Instance()->LoadItemTaskProgress();
    ASSERT_EQ(stored.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(stored[i].first, static_cast<int>(popup->TaskListValue()[i].first));
    }
}

TEST(DailyTasks, EventsBeforeTheListWasEverOpenedCount) {
    ProgressionWorld game;
    game.StartAtHome();
    StoreFiveTasks({{kTap, 0}, {kWin, 0}, {kPhoto, 0}, {kVideo, 0}, {kSave, 0}});
    UIManager* ui = UIManager::Instance();
    for (int i = 0; i < 3; ++i) ui->CheckDoTask(TaskType::TAP_DOLL);
    ui->CheckDoTask(TaskType::SAVE_PHOTO);
    // Reporting a task that isn't in the table must neither add a slot nor change another one, as
    // the full comparison below shows.
    ui->CheckDoTask(TaskType::UNLOCK_NEW_ITEM);  // not among today's tasks
    EXPECT_EQ(UserData::Instance()->LoadItemTaskProgress(),
              (UserData::TaskProgress{{kTap, 3}, {kWin, 0}, {kPhoto, 0}, {kVideo, 0}, {kSave, 1}}))
        << "counted and stored before the first opening";
    EXPECT_EQ(UserData::Instance()->UnClaimTaskLeft(), 1) << "the photo task reached its target";
    EXPECT_TRUE(game.GetHome()->_taskNoti->ActiveSelf()) << "home's task badge shows";
    OpenTasks(game);
    EXPECT_EQ(Row(game, 0)->_taskProgressText->GetText(), "3/10");
    // The full bar is 397 wide, so 3 of 10 taps give 397 * 0.3 = 119.1.
    EXPECT_FLOAT_EQ(Row(game, 0)->_taskProgress->Object().Transform().sizeDelta.x, 397 * 0.3f);
    EXPECT_EQ(Row(game, 4)->State(), ItemTaskState::Claim);
}

TEST(DailyTasks, EventsOfADayWhoseTasksWereNotDrawnYetDrawThemAndCount) {
    ProgressionWorld game;
    game.StartAtHome();
    // The test is only meaningful while no tasks are drawn, so this is asserted before the first
    // event.
    ASSERT_FALSE(UserData::Instance()->FirstInitTaskPerDay());
    // Every type is reported once: whichever five are drawn, each counts once.
    for (int type = 0; type < 7; ++type)
        UIManager::Instance()->CheckDoTask(static_cast<TaskType>(type));
    EXPECT_TRUE(UserData::Instance()->FirstInitTaskPerDay());
    const auto stored = UserData::Instance()->LoadItemTaskProgress();
    ASSERT_EQ(stored.size(), 5u);
    // The report that triggers the draw has to count as well. If it only drew the tasks, a drawn
    // task of type 0 would be left at 0.
    for (const auto& [id, progress] : stored) EXPECT_EQ(progress, 1) << id;
}

TEST(DailyTasks, AClaimedTaskIsPaidInTwentyCoinsAndStaysDoneAfterARestart) {
    ProgressionWorld game;
    game.StartAtHome();
    StoreFiveTasks({{kTap, 0}, {kWin, 0}, {kPhoto, 0}, {kVideo, 0}, {kSave, 0}});
    UserData::Instance()->SetGem(10);
    UIManager::Instance()->CheckDoTask(TaskType::SAVE_PHOTO);
    OpenTasks(game);
    ASSERT_EQ(Row(game, 4)->State(), ItemTaskState::Claim);
    // Recording has to begin before the claim, or the first of the small payments would be missed.
    game.RecordGem();
    ASSERT_TRUE(game.Tap("ItemTask4/OnClickClaim"));
    EXPECT_EQ(Row(game, 4)->State(), ItemTaskState::Done);
    // The number in the event belongs to the task type and not to the row: the row is 4, the event
    // says 7. The second event counts the claims made today.
    EXPECT_EQ(game.CountEvent("ev_complete_task_7"), 1);
    EXPECT_EQ(game.CountEvent("ev_complete_1_task"), 1);
    EXPECT_EQ(UserData::Instance()->UnClaimTaskLeft(), 0);
    EXPECT_FALSE(game.GetHome()->_taskNoti->ActiveSelf());
    EXPECT_EQ(Tasks(game)->_completeProgressText->GetText(), "1/5");
    // The full bar is 605 wide, as the test of the fifth claim shows, so one claim of five gives
    // 121.
    EXPECT_FLOAT_EQ(Tasks(game)->_completeProgress->Object().Transform().sizeDelta.x, 121);
    game.Advance(2);
    ASSERT_EQ(game.gemWrites.size(), 20u);
    // The reward of 50 is paid in 20 equal steps of 2.5: the first write is 10 + 2.5 = 12.5 and
    // the last one reaches 60.
    EXPECT_FLOAT_EQ(game.gemWrites.front(), 12.5f);
    EXPECT_FLOAT_EQ(UserData::Instance()->Gem(), 60);
    EXPECT_EQ(Tasks(game)->DiamondText()->GetText(), "60");
    // A second tap on the claimed row does nothing.
    EXPECT_FALSE(game.Tap("ItemTask4/OnClickClaim"));

    ProgressionWorld again;
    game.CopyDataTo(again.run.world->DataDir());
    again.StartAtHome();
    OpenTasks(again);
    // The claimed mark comes from the copied save, and the diamonds are still 60, so loading a
    // claimed task doesn't pay it again.
    EXPECT_EQ(Row(again, 4)->State(), ItemTaskState::Done);
    EXPECT_EQ(Row(again, 0)->State(), ItemTaskState::Go);
    EXPECT_FLOAT_EQ(UserData::Instance()->Gem(), 60);
}

TEST(DailyTasks, TheFifthClaimFillsTheBarAndOpensTheClaimGiftAfterTheShake) {
    ProgressionWorld game;
    game.StartAtHome();
    // Four tasks are claimed and the fifth has reached its target, so a single tap completes the
    // day.
    StoreFiveTasks({{kTap, 10}, {kWin, 2}, {kPhoto, 2}, {kVideo, 2}, {kSave, 1}}, {1, 1, 1, 1, 0});
    OpenTasks(game);
    EXPECT_EQ(Tasks(game)->_completeProgressText->GetText(), "4/5");
    EXPECT_FALSE(game.IsShown("PopupClaimGift")) << "four claims open no gift";
    ASSERT_TRUE(game.Tap("ItemTask4/OnClickClaim"));
    EXPECT_EQ(game.CountEvent("ev_complete_task_7"), 1);
    EXPECT_EQ(game.CountEvent("ev_complete_5_task"), 1);
    EXPECT_EQ(Tasks(game)->_completeProgressText->GetText(), "5/5");
    EXPECT_FLOAT_EQ(Tasks(game)->_completeProgress->Object().Transform().sizeDelta.x, 605);
    // Time since the claim: 0.5 s here, 1.0 s at the next check, then 2.1 s with the gift still
    // closed and 2.4 s with it open. That brackets the expected 2.3 s from both sides.
    game.Advance(0.5);
    EXPECT_FALSE(game.Tap("PopupTask/Panel/OnClickClose")) << "the blocker is over it";
    game.Advance(0.5);
    EXPECT_TRUE(game.IsShown("PopupTask")) << "input is blocked while the gift waits and shakes";
    game.Advance(1.1);
    EXPECT_FALSE(game.IsShown("PopupClaimGift"));
    game.Advance(0.3);
    EXPECT_TRUE(game.IsShown("PopupClaimGift")) << "1 s wait, then 1.3 s of shaking";
    // Showing the gift doesn't use it up; the flag is set only by the claim below.
    EXPECT_FALSE(UserData::Instance()->IsClaimedTaskFull());
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("OnClickClaim"));
    EXPECT_TRUE(UserData::Instance()->IsClaimedTaskFull()) << "claimed with the list open";
    game.Advance(1);
    ASSERT_TRUE(game.Tap("PopupGiftReceived/Panel/OnClickClose"));
    game.Advance(0.5);
    // Reopening the full list does not pay again.
    ASSERT_TRUE(game.Tap("PopupTask/Panel/OnClickClose"));
    game.Advance(0.5);
    OpenTasks(game);
    game.Advance(2);
    EXPECT_FALSE(game.IsShown("PopupClaimGift"));
}

TEST(DailyTasks, AnEventBeyondTheTargetChangesNothing) {
    ProgressionWorld game;
    game.StartAtHome();
    // The battle task needs two wins and has one, so the first event finishes it and the second
    // goes beyond the target.
    StoreFiveTasks({{kWin, 1}, {kTap, 0}, {kPhoto, 0}, {kVideo, 0}, {kPlay, 0}});
    UIManager::Instance()->CheckDoTask(TaskType::WIN_BATTLE_MODE);
    EXPECT_EQ(UserData::Instance()->UnClaimTaskLeft(), 1);
    const auto before = UserData::Instance()->LoadItemTaskProgress();
    UIManager::Instance()->CheckDoTask(TaskType::WIN_BATTLE_MODE);
    EXPECT_EQ(UserData::Instance()->LoadItemTaskProgress(), before);
    EXPECT_EQ(before[0].second, 2);
    // The count of unclaimed tasks must not rise again, or the badge would promise more claims
    // than there are.
    EXPECT_EQ(UserData::Instance()->UnClaimTaskLeft(), 1);
}

TEST(DailyTasks, ABadSlotInTheMiddleKeepsEveryClaimedMarkWithItsTask) {
    ProgressionWorld game;
    game.StartAtHome();
    // Slot 2 holds an unknown task; slot 3 is claimed and must stay claimed.
    StoreFiveTasks({{kTap, 4}, {kWin, 2}, {42, 1}, {kPhoto, 2}, {kSave, 0}}, {0, 0, 1, 1, 0});
    OpenTasks(game);
    PopupTaskController* popup = Tasks(game);
    ASSERT_EQ(popup->TaskListValue().size(), 5u) << "the day is filled up to five tasks";
    EXPECT_EQ(popup->TaskListValue()[2].first, TaskType::TAKE_PHOTO);
    // The unknown slot 2 is dropped together with its mark, and the slots behind it move up. The
    // photo task takes its claimed mark from slot 3 to slot 2, the save task follows in slot 3
    // unclaimed, and a newly drawn task fills slot 4.
    EXPECT_EQ(popup->TaskDone(), (std::vector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(Row(game, 2)->State(), ItemTaskState::Done) << "the claimed photo task";
    EXPECT_EQ(Row(game, 1)->State(), ItemTaskState::Claim) << "the won battles, unclaimed";
    EXPECT_EQ(Row(game, 3)->State(), ItemTaskState::Go);
    std::set<TaskType> types;
    for (const auto& task : popup->TaskListValue()) types.insert(task.first);
    EXPECT_EQ(types.size(), 5u);
    // The mended table is what is stored now.
    const auto slots = UserData::Instance()->LoadItemTaskSlots();
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[2].id, kPhoto);
    EXPECT_EQ(slots[2].done, 1);
    // Slot 3 held a claimed mark before the repair. A 0 here shows that the marks moved with their
    // tasks and did not stay at their old positions.
    EXPECT_EQ(slots[3].done, 0);
}

TEST(DailyTasks, GoButtonsCloseTheListAndStartTheirTask) {
    ProgressionWorld game;
    game.StartAtHome();
    StoreFiveTasks({{kTap, 0}, {kPhoto, 0}, {kWin, 0}, {kVideo, 0}, {kSave, 0}});
    OpenTasks(game);
    ASSERT_TRUE(game.Tap("ItemTask0/OnClickGo"));
    game.Advance(0.5);
    EXPECT_FALSE(game.IsShown("PopupTask"));
    EXPECT_TRUE(game.GetHome()->HandTutTouch()->ActiveSelf()) << "the tap hint hand shows";
    // One tap of ten is enough to hide the hand, even though the task is far from done.
    UIManager::Instance()->CheckDoTask(TaskType::TAP_DOLL);
    EXPECT_FALSE(game.GetHome()->HandTutTouch()->ActiveSelf())
        << "a tap short of the target hides it";

    OpenTasks(game);
    ASSERT_TRUE(game.Tap("ItemTask1/OnClickGo"));
    game.Advance(3);
    EXPECT_EQ(game.CountEvent("ev_open_avatar_mode"), 1);
    EXPECT_TRUE(MainView::IsShowGameplay()) << "the free dress-up opens";
}

TEST(DailyTasks, AMidnightPassedWhileTheGameRunsBringsTheNewDaysTasks) {
    ProgressionWorld game;
    game.run.Engine().SetCalendar(engine::CalendarClock({2026, 12, 24, 23, 59, 0}));
    game.StartAtHome();
    // Four tasks are claimed and the tap task is one short, so the event below leaves a finished
    // but unclaimed task when the day ends.
    StoreFiveTasks({{kTap, 9}, {kWin, 2}, {kPhoto, 2}, {kVideo, 2}, {kSave, 1}}, {0, 1, 1, 1, 1});
    UserData::Instance()->SetUnClaimTaskLeft(0);
    UIManager::Instance()->CheckDoTask(TaskType::TAP_DOLL);
    EXPECT_EQ(UserData::Instance()->UnClaimTaskLeft(), 1) << "yesterday's task reached its target";
    game.Advance(90);
    // Makes sure the 90 s really crossed midnight; otherwise the checks below would look at the
    // old day's table.
    ASSERT_EQ(game.run.Engine().Calendar().Now().day, 25);
    OpenTasks(game);
    PopupTaskController* popup = Tasks(game);
    EXPECT_EQ(popup->TaskDone(), (std::vector<int>{0, 0, 0, 0, 0}));
    for (const auto& [type, progress] : popup->TaskListValue()) EXPECT_EQ(progress, 0);
    // Yesterday's finished task is lost with its table, so its unclaimed count and the badge have
    // to go too.
    EXPECT_EQ(UserData::Instance()->UnClaimTaskLeft(), 0);
    EXPECT_FALSE(game.GetHome()->_taskNoti->ActiveSelf());
    EXPECT_EQ(UserData::Instance()->Today(), 25);
}

TEST(DailyTasks, TheSaveTaskSaysItCountsACoupleSavedToTheGalleryNotAnExport) {
    ProgressionWorld game;
    game.StartAtHome();
    UserData::Instance()->SetIsDoneRating(true);
    StoreFiveTasks({{kTap, 0}, {kWin, 0}, {kPhoto, 0}, {kVideo, 0}, {kSave, 0}});
    OpenTasks(game);
    EXPECT_EQ(Row(game, 4)->_taskName->GetText(), "Save a couple to your gallery");
    ASSERT_TRUE(game.Tap("ItemTask4/OnClickGo"));
    game.Advance(3);
    ASSERT_TRUE(game.Tap("OnClickCapture"));
    game.Advance(1);
    // Exporting puts the picture into the album but saves no couple.
    ASSERT_TRUE(game.Tap("OnClickButtonCapture"));
    game.Advance(3);
    EXPECT_EQ(game.run.platform.album->saved.size(), 1u);
    // Slot 4 is the save task. The album has one picture by now, yet the progress stays at 0 until
    // a couple is saved.
    EXPECT_EQ(UserData::Instance()->LoadItemTaskProgress()[4].second, 0);
    ASSERT_TRUE(game.Tap("OnClickButtonSaveAvatar"));
    game.Advance(2.5);
    // Saving the couple adds one gallery entry and raises the task to its target of 1, so the row
    // offers the claim once the list is opened again from home.
    EXPECT_EQ(UserData::Instance()->GalleryData.GetDataCount(), 1);
    EXPECT_EQ(UserData::Instance()->LoadItemTaskProgress()[4].second, 1);
    ASSERT_TRUE(game.TapThroughTransition("OnClickClose"));
    game.Advance(1);
    OpenTasks(game);
    EXPECT_EQ(Row(game, 4)->State(), ItemTaskState::Claim);
}

}  // namespace
