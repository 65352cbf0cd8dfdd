#pragma once

// The daily reward calendar popup.
class IPopupDailyReward {
  public:
    virtual ~IPopupDailyReward() = default;
    virtual void SetInfoDailyReward() = 0;
};
