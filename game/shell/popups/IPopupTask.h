#pragma once
#include "game/data/Configs.h"

// The daily task popup, to which the popup hub forwards every task event.
class IPopupTask {
  public:
    virtual ~IPopupTask() = default;
    virtual void CheckDoTask(TaskType taskType) = 0;
};
