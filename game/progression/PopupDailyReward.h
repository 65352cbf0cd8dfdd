#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progression/DailyRewardTable.h"
#include "game/shell/popups/IPopupDailyReward.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ItemDailyReward;

// The seven-day calendar: one girl item per claim, the seventh a two-piece set. Each calendar
// day has a free claim and a video claim that takes the next reward early; when both are used a
// countdown runs to local midnight on the game's calendar clock, where both open again.
class PopupDailyReward : public Popup, public IPopupDailyReward {
  public:
    static constexpr int kDays = 7;

    std::vector<engine::Ref<ItemDailyReward>> _listItem;
    engine::Ref<engine::GameObject> _btnClaim;
    engine::Ref<engine::GameObject> _btnClaimX2;
    engine::Ref<engine::Text> _timeRemainText;
    engine::Ref<engine::GameObject> _txtOutOfStock;
    int64_t _totalTime = 0;
    DailyRewardTable _table;

    void Awake() override;
    void SetInfoDailyReward() override;
    void CheckAllItem();
    void OnClickClaim();
    void OnClickClaimAds();

    // "Next reward in: hh:mm:ss".
    static std::string FormatTimeRemain(int64_t totalSeconds);
    // Whole seconds from now to the start of tomorrow on the calendar clock.
    static int64_t SecondsToMidnight();

  private:
    void TakeReward(bool byVideo);
    void UnlockDailyRewardItem();
    void ShowTimeRemain();
    engine::Routine Countdown();

    engine::RoutineId _countdown = 0;
    // The moment the countdown runs to (calendar seconds).
    int64_t _midnight = 0;
    bool _isWaitingVideo = false;
};
