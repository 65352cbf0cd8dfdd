#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ItemTaskData.h"
#include "game/progression/ItemTaskState.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class PopupTaskController;

// One row of the daily task list: the task's name, its progress bar and the button of its
// state (go, claim, or the claimed mark).
class ItemTaskController : public engine::Component {
  public:
    static constexpr float kProgressWidth = 397;
    static constexpr float kProgressHeight = 46;

    std::array<engine::Ref<engine::GameObject>, 3> _stateButton;
    engine::Ref<engine::Text> _taskName;
    engine::Ref<engine::Image> _taskProgress;
    engine::Ref<engine::Text> _taskProgressText;
    engine::Ref<engine::GameObject> _diamondPos;
    engine::Ref<PopupTaskController> _popup;
    ItemTaskState _state = ItemTaskState::Go;
    int _position = 0;
    int _taskId = 0;
    int _progress = 0;
    int _progressMax = 0;
    ItemTaskData _data;

    // Fills the row with the task at that position of the day's list.
    void Init(int taskId, int progress);
    void Refresh(int taskId, int progress);

    void OnClickGo();
    void OnClickClaim();

    ItemTaskState State() const { return _state; }

  private:
    void ShowProgress();
    void ShowState();
};
