/*
 * Shows one daily task and sends its button taps to the task popup. Refresh copies the task's
 * definition from the popup, draws the progress and derives the state, which then decides both the
 * visible button and which tap is accepted. _popup and _position must be set before Init, because
 * Refresh reads them.
 */
#include "game/progression/ItemTaskController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/PopupTaskController.h"

void ItemTaskController::Init(int taskId, int progress) {
    Refresh(taskId, progress);
}

void ItemTaskController::Refresh(int taskId, int progress) {
    _taskId = taskId;
    _progress = progress;
    PopupTaskController* popup = _popup.Get();
    const ItemTaskData* data = popup ? popup->Definition(taskId) : nullptr;
    // An unknown task gets an empty name and a maximum of 0, which the checks below treat as not
    // claimable.
    _data = data ? *data : ItemTaskData{taskId, "", 0};
    _progressMax = _data.taskMaxProgress;
    if (engine::Text* name = _taskName.Get()) name->SetText(_data.taskName);
    ShowProgress();
    // The claimed check comes first: a claimed task usually still has full progress and would
    // otherwise offer its reward again.
    if (popup && popup->IsClaimed(_position)) {
        _state = ItemTaskState::Done;
    } else if (_progressMax > 0 && _progress >= _progressMax) {
        _state = ItemTaskState::Claim;
    } else {
        _state = ItemTaskState::Go;
    }
    ShowState();
}

void ItemTaskController::ShowProgress() {
    if (engine::Image* bar = _taskProgress.Get()) {
        bar->Object().SetActive(_progress > 0);
        // The bar is resized, not scaled: 2 of 5 gives 397 * 0.4, about 159 wide. The zero check
        // avoids a division by zero.
        const float fraction =
            _progressMax > 0 ? static_cast<float>(_progress) / static_cast<float>(_progressMax) : 0;
        bar->Object().Transform().sizeDelta = {kProgressWidth * fraction, kProgressHeight};
    }
    if (engine::Text* text = _taskProgressText.Get()) {
        text->SetText(std::to_string(_progress) + "/" + std::to_string(_progressMax));
    }
}

void ItemTaskController::ShowState() {
    for (size_t i = 0; i < _stateButton.size(); ++i) {
        if (engine::GameObject* button = _stateButton[i].Get()) {
            // The order of _stateButton must match ItemTaskState: go at 0, claim at 1, the claimed
            // mark at 2.
            button->SetActive(static_cast<int>(i) == static_cast<int>(_state));
        }
    }
}

void ItemTaskController::OnClickGo() {
    if (PopupTaskController* popup = _popup.Get(); popup && _state == ItemTaskState::Go) {
        popup->GoTask(*this);
    }
}

void ItemTaskController::OnClickClaim() {
    if (PopupTaskController* popup = _popup.Get(); popup && _state == ItemTaskState::Claim) {
        popup->ClaimTask(*this);
    }
}
