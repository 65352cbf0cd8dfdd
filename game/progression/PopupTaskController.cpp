/*
 * Keeps the day's tasks in two parallel lists, type with progress and claimed flags, both indexed
 * by row position and saved together. Task events enter through CheckDoTask, which can load or
 * draw the table before the popup was ever opened; Init reloads it, builds the rows on the first
 * opening and shows the totals. A row's claim goes through ClaimTask, which marks and saves it and
 * pays the diamonds, while ShowCompleteProgress starts the gift routine once enough claims are
 * counted. CheckDayChange has to run before the table is used, since it notices a new day.
 */
#include "game/progression/PopupTaskController.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserData.h"
#include "game/progression/DiamondFly.h"
#include "game/progression/ItemTaskController.h"
#include "game/progression/SplashCoin.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/HomeLinks.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/timing/Kurumi.h"

namespace {
constexpr int kTaskTypes = 7;

}  // namespace

void PopupTaskController::Awake() {
    taskData = TaskSO::Load();
}

const ItemTaskData* PopupTaskController::Definition(int taskId) const {
    for (const ItemTaskData& data : taskData.itemTaskList) {
        if (data.taskId == taskId) return &data;
    }
    return nullptr;
}

bool PopupTaskController::IsClaimed(int position) const {
    // The sign is tested before the cast, because -1 as size_t would become a huge index. A
    // position outside the table counts as not claimed.
    return position >= 0 && static_cast<size_t>(position) < _taskDone.size() &&
           _taskDone[static_cast<size_t>(position)] == 1;
}

void PopupTaskController::LoadOrDrawTasks() {
    UserData* userData = UserData::Instance();
    // Returning here leaves _isLoaded false, so the next task event or opening tries again.
    if (!userData) return;
    _taskListValue.clear();
    _taskDone.clear();
    if (!userData->FirstInitTaskPerDay()) {
        DrawTasks();
        _isLoaded = true;
        return;
    }
    for (const UserData::TaskSlot& slot : userData->LoadItemTaskSlots()) {
        if (static_cast<int>(_taskListValue.size()) >= _maxTaskShow) break;
        _taskListValue.emplace_back(static_cast<TaskType>(slot.id), slot.progress);
        _taskDone.push_back(slot.done);
    }
    // Saved at once, so that the types picked to fill the gap are the same on the next load.
    if (static_cast<int>(_taskListValue.size()) < _maxTaskShow) {
        TopUpTasks();
        SaveTable();
    }
    _isLoaded = true;
}

// Draws without repeats by removing each pick from the ids still left: from 0 to 6 a pick of 2
// takes id 2, and a second pick of 2 takes id 3. Both lists must be empty on entry, since this
// only appends. Without an engine the pick is 0, which gives the lowest ids in order.
void PopupTaskController::DrawTasks() {
    if (UserData* userData = UserData::Instance()) userData->SetFirstInitTaskPerDay(true);
    std::vector<int> left(kTaskTypes);
    std::iota(left.begin(), left.end(), 0);
    engine::Engine* engine = engine::Engine::Current();
    for (int i = 0; i < _maxTaskShow && !left.empty(); ++i) {
        const int pick = engine ? engine->Rng().Range(0, static_cast<int>(left.size())) : 0;
        _taskListValue.emplace_back(static_cast<TaskType>(left[static_cast<size_t>(pick)]), 0);
        _taskDone.push_back(0);
        left.erase(left.begin() + pick);
    }
    SaveTable();
}

// Saved ids 1, 4 and 6 leave 0, 2, 3 and 5 to pick from, and with five places two of them are
// appended with no progress. Tasks already there keep their positions and claimed flags.
void PopupTaskController::TopUpTasks() {
    std::vector<int> left;
    for (int id = 0; id < kTaskTypes; ++id) {
        const bool used =
            std::any_of(_taskListValue.begin(), _taskListValue.end(),
                        [id](const auto& t) { return static_cast<int>(t.first) == id; });
        if (!used) left.push_back(id);
    }
    engine::Engine* engine = engine::Engine::Current();
    while (static_cast<int>(_taskListValue.size()) < _maxTaskShow && !left.empty()) {
        const int pick = engine ? engine->Rng().Range(0, static_cast<int>(left.size())) : 0;
        _taskListValue.emplace_back(static_cast<TaskType>(left[static_cast<size_t>(pick)]), 0);
        _taskDone.push_back(0);
        left.erase(left.begin() + pick);
    }
    engine::Log::Warning("The day's task table had unreadable slots; it was filled up to " +
                         std::to_string(_taskListValue.size()) + " tasks.");
}

void PopupTaskController::SaveTable() {
    UserData* userData = UserData::Instance();
    if (!userData) return;
    UserData::TaskProgress table;
    table.reserve(_taskListValue.size());
    for (const auto& [type, progress] : _taskListValue) {
        table.emplace_back(static_cast<int>(type), progress);
    }
    userData->SaveItemTaskProgress(table, _taskDone);
}

void PopupTaskController::CheckDayChange() {
    UserData* userData = UserData::Instance();
    if (!userData) return;
    // The game may run past midnight: the new day gets its own tasks, as at a start.
    userData->CheckNewDay();
    // Only the loaded mark is dropped here; the old lists stay until LoadOrDrawTasks clears them,
    // so callers must test _isLoaded or load right after.
    if (_isLoaded && !userData->FirstInitTaskPerDay()) {
        _isLoaded = false;
        HomeLinks::Call(&HomeLinks::showHideNotiTask);
    }
}

bool PopupTaskController::IsTallScreen() {
    // The width test prevents a division by zero. 1080 by 1920 gives about 1.78 and counts as
    // tall, 1080 by 1800 gives about 1.67 and does not.
    return Screen::Width() > 0 &&
           static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()) > 1.7f;
}

void PopupTaskController::OnScreenResized() {
    if (engine::GameObject* decor = diamondTask.Get()) {
        decor->SetActive(IsTallScreen());
    }
}

void PopupTaskController::Init() {
    CheckDayChange();
    LoadOrDrawTasks();
    if (_taskList.empty() && makeRow) {
        for (int i = 0; i < _maxTaskShow; ++i) {
            ItemTaskController* row = makeRow(i);
            _taskList.emplace_back(row);
        }
    }
    RefreshRows();
    ShowDiamond();
    if (engine::GameObject* layer = _claimLayer.Get()) layer->SetActive(false);
    // An opening sends no tracking event, but the gift still starts here if all tasks were claimed
    // earlier and the gift was not.
    ShowCompleteProgress(false);
}

void PopupTaskController::RefreshRows() {
    // Before the first opening there are no rows, so a call from CheckDoTask changes nothing here.
    // Rows past the end of the table are hidden.
    for (size_t i = 0; i < _taskList.size(); ++i) {
        ItemTaskController* row = _taskList[i].Get();
        if (!row) continue;
        const bool has = i < _taskListValue.size();
        row->Object().SetActive(has);
        if (has) {
            row->Refresh(static_cast<int>(_taskListValue[i].first), _taskListValue[i].second);
        }
    }
}

void PopupTaskController::ShowDiamond() {
    UserData* userData = UserData::Instance();
    if (engine::Text* text = _diamondText.Get(); text && userData) {
        // Each coin adds 2.5, so the shown number is rounded: 100 goes to 102.5, shown as 103, and
        // then to 105.
        text->SetText(std::to_string(static_cast<long long>(std::lround(userData->Gem()))));
    }
}

void PopupTaskController::CheckDoTask(TaskType taskType) {
    CheckDayChange();
    if (!_isLoaded) LoadOrDrawTasks();
    auto it = std::find_if(_taskListValue.begin(), _taskListValue.end(),
                           [taskType](const auto& t) { return t.first == taskType; });
    if (it == _taskListValue.end()) return;
    const ItemTaskData* data = Definition(static_cast<int>(taskType));
    // Without a definition the target is 0, so the next test returns and the task never advances.
    const int target = data ? data->taskMaxProgress : 0;
    if (it->second >= target) return;
    ++it->second;
    UserData* userData = UserData::Instance();
    // Later events return at the test above, so a finished task raises the unclaimed count just
    // once.
    if (it->second == target) {
        if (userData) userData->SetUnClaimTaskLeft(userData->UnClaimTaskLeft() + 1);
        HomeLinks::Call(&HomeLinks::showHideNotiTask);
    } else if (taskType == TaskType::TAP_DOLL) {
        if (HomeLinks* links = HomeLinks::Get(); links && links->showTapHand) {
            links->showTapHand(false);
        }
    }
    SaveTable();
    RefreshRows();
}

void PopupTaskController::ClaimTask(ItemTaskController& row) {
    const int position = row._position;
    if (position < 0 || static_cast<size_t>(position) >= _taskDone.size() || IsClaimed(position)) {
        return;
    }
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_complete_task_" +
                                               std::to_string(row._taskId + 1));
    // The flag is set before the row refreshes, so IsClaimed already answers true for it, and it
    // is saved before the coins are paid.
    _taskDone[static_cast<size_t>(position)] = 1;
    row.Refresh(row._taskId, row._progress);
    UserData* userData = UserData::Instance();
    if (userData) userData->SetUnClaimTaskLeft(std::max(0, userData->UnClaimTaskLeft() - 1));
    HomeLinks::Call(&HomeLinks::showHideNotiTask);
    SaveTable();
    ShowCompleteProgress(true);

    // 20 coins of 2.5 diamonds each; the popup's own counter follows them.
    engine::Ref<PopupTaskController> self = this;
    auto perCoin = [self] {
        UserData* data = UserData::Instance();
        if (!data) return;
        // The cast makes this 50 / 20 = 2.5; whole-number division would give 2 and pay only 40 in
        // all. The diamonds are added even if the popup is gone by then, and only its counter is
        // skipped.
        data->SetGem(data->Gem() + static_cast<float>(kDiamondPerTask) / Configs::MAX_COIN_FLY);
        if (PopupTaskController* popup = self.Get()) popup->ShowDiamond();
    };
    auto first = [] {
        if (SFXManager* sfx = SFXManager::Instance()) {
            sfx->PlaySound(Configs::SOUND_INDEX::DIAMOND, 1);
        }
    };
    if (SplashCoin* coins = SplashCoin::inst()) {
        coins->SplashCoinEffect(_diamondIcon.Get(), row._diamondPos.Get(), perCoin, first);
    } else {
        // With no coin effect the same 20 shares are paid at once, so the total stays 50.
        for (int i = 0; i < Configs::MAX_COIN_FLY; ++i) perCoin();
    }
}

void PopupTaskController::ShowCompleteProgress(bool isLogEvent) {
    int count = 0;
    // Counting stops at _maxTaskShow, so the bar cannot pass its full width; 3 of 5 gives 605 * 3
    // / 5 = 363.
    for (size_t i = 0; i < _taskDone.size() && static_cast<int>(i) < _maxTaskShow; ++i) {
        count += _taskDone[i] == 1 ? 1 : 0;
    }
    _completeCount = count;
    if (isLogEvent) {
        QuillmereSDK::SDKManager::AddTrackingEvent("ev_complete_" + std::to_string(count) +
                                                   "_task");
    }
    if (engine::Image* bar = _completeProgress.Get()) {
        bar->Object().SetActive(count > 0);
        bar->Object().Transform().sizeDelta = {
            _progressMaxWidth * static_cast<float>(count) / static_cast<float>(_maxTaskShow),
            _progressMaxHeight};
    }
    if (engine::Text* text = _completeProgressText.Get()) {
        text->SetText(std::to_string(count) + "/" + std::to_string(_maxTaskShow));
    }
    UserData* userData = UserData::Instance();
    // AllTasksGift does not mark the gift as claimed itself, so _giftRunning is what keeps a
    // second routine from starting while one waits.
    if (count >= _maxTaskShow && userData && !userData->IsClaimedTaskFull() && !_giftRunning) {
        StartRoutine(AllTasksGift());
    }
}

engine::Routine PopupTaskController::AllTasksGift() {
    _giftRunning = true;
    Kurumi* kurumi = Kurumi::Instance();
    if (kurumi) kurumi->BlockUI(true);
    if (engine::GameObject* layer = _claimLayer.Get()) layer->SetActive(true);
    co_await engine::WaitRealSeconds(kGiftWaitSeconds);
    if (engine::GameObject* gift = _itemGiftClaim.Get()) {
        engine::tweens::DOShakePosition(gift, kGiftShakeSeconds, {30, 30}, 7, 30, true)
            .SetUpdate(true);
    }
    // The shake is not awaited, so this wait covers its 1 second plus 0.3 more; with the first
    // wait the UI stays blocked for about 2.3 seconds.
    co_await engine::WaitRealSeconds(kGiftShakeSeconds + kGiftAfterShakeSeconds);
    if (engine::GameObject* layer = _claimLayer.Get()) layer->SetActive(false);
    // Fetched again, because the instance seen before the waits may be gone by now.
    if (Kurumi* again = Kurumi::Instance()) again->BlockUI(false);
    _giftRunning = false;
    if (UIManager* ui = UIManager::Instance()) ui->Open(PopupId::ClaimGift);
}

void PopupTaskController::GoTask(ItemTaskController& row) {
    if (!_isAllowClick) return;
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    const auto type = static_cast<TaskType>(row._taskId);
    // Copies only the task type, so the callback does not depend on the row still being there.
    OnHide([type] {
        HomeLinks* links = HomeLinks::Get();
        if (!links) return;
        switch (type) {
            case TaskType::PLAY_BATTLE_MODE:
            case TaskType::WIN_BATTLE_MODE:
                QuillmereSDK::SDKManager::AddTrackingEvent("ev_open_battle_mode");
                HomeLinks::Call(&HomeLinks::handleShowBattle);
                HomeLinks::Call(&HomeLinks::endTutorial);
                break;
            case TaskType::TAP_DOLL:
                if (links->showTapHand) links->showTapHand(true);
                break;
            case TaskType::WATCH_VIDEO_ADS:
                HomeLinks::Call(&HomeLinks::showRewardHand);
                break;
            case TaskType::TAKE_PHOTO:
            case TaskType::UNLOCK_NEW_ITEM:
            case TaskType::SAVE_PHOTO:
                QuillmereSDK::SDKManager::AddTrackingEvent("ev_open_avatar_mode");
                HomeLinks::Call(&HomeLinks::endTutorial);
                HomeLinks::Call(&HomeLinks::openAvatarMode);
                break;
        }
    });
}
