#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScreenResizeHandler.h"
#include "engine/ui/Text.h"
#include "game/data/Configs.h"
#include "game/data/TaskSO.h"
#include "game/shell/popups/IPopupInit.h"
#include "game/shell/popups/IPopupTask.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class ItemTaskController;

// The day's five tasks. Each reaches its target through the task events the game reports
// (UIManager.CheckDoTask) and is claimed for 50 diamonds; claiming all five opens a claim
// gift once a day. The day's table is loaded (or drawn) the first time it is needed, by an
// event or by the first opening, so that no event of the day is lost.
class PopupTaskController : public Popup,
                            public IPopupInit,
                            public IPopupTask,
                            public engine::IScreenResizeHandler {
  public:
    static constexpr int kDiamondPerTask = 50;
    static constexpr float kGiftWaitSeconds = 1;
    static constexpr float kGiftShakeSeconds = 1;
    static constexpr float kGiftAfterShakeSeconds = 0.3f;

    int _maxTaskShow = 5;
    // The day's tasks in draw order: type and progress.
    std::vector<std::pair<TaskType, int>> _taskListValue;
    // Per position: 1 once claimed.
    std::vector<int> _taskDone;
    std::vector<engine::Ref<ItemTaskController>> _taskList;
    int _completeCount = 0;
    float _progressMaxWidth = 605;
    float _progressMaxHeight = 46;
    engine::Ref<engine::Text> _diamondText;
    // Where the reward coins land.
    engine::Ref<engine::GameObject> _diamondIcon;
    engine::Ref<engine::Image> _completeProgress;
    engine::Ref<engine::Text> _completeProgressText;
    engine::Ref<engine::GameObject> _claimLayer;
    engine::Ref<engine::GameObject> _itemGiftClaim;
    engine::Ref<engine::GameObject> diamondTask;
    // Tall screens have room for the decoration under the list.
    static bool IsTallScreen();
    void OnScreenResized() override;
    // The layout's row factory, one per position.
    std::function<ItemTaskController*(int position)> makeRow;
    TaskSO taskData;

    void Awake() override;
    // Loads (or draws) the day's tasks and shows them.
    void Init() override;
    void CheckDoTask(TaskType taskType) override;
    void ShowCompleteProgress(bool isLogEvent);

    // From the rows.
    void ClaimTask(ItemTaskController& row);
    void GoTask(ItemTaskController& row);
    bool IsClaimed(int position) const;
    const ItemTaskData* Definition(int taskId) const;

    const std::vector<std::pair<TaskType, int>>& TaskListValue() const { return _taskListValue; }
    const std::vector<int>& TaskDone() const { return _taskDone; }
    int CompleteCount() const { return _completeCount; }
    engine::Text* DiamondText() const { return _diamondText.Get(); }
    bool IsLoaded() const { return _isLoaded; }

  private:
    void CheckDayChange();
    // Loads today's table from the preference store, or draws it when the day has none yet.
    void LoadOrDrawTasks();
    void DrawTasks();
    // Fills missing positions (slots skipped as unreadable) with task types the day lacks.
    void TopUpTasks();
    void SaveTable();
    void RefreshRows();
    void ShowDiamond();
    engine::Routine AllTasksGift();

    bool _isLoaded = false;
    bool _giftRunning = false;
};
