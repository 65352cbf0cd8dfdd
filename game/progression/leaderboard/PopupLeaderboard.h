#pragma once
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/progression/leaderboard/LeaderboardWindow.h"
#include "game/progression/leaderboard/UserLeaderBoardData.h"
#include "game/shell/popups/IPopupLeaderboard.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class ScrollRect;
}

class ItemLeaderboard;
class ProgressGift;
class TopLeaderboard;

// The simulated ranking: the player's hearts placed among 999 generated players. From home it
// shows 9 rows around the player; after a won battle 18, and the player's row climbs past the
// players the new hearts overtake. Keeps the player's rank and sends the one-time rank events.
class PopupLeaderboard : public Popup, public IPopupLeaderboard {
  public:
    static constexpr float kRowHeight = 150;
    // The player's row climbs 0.1 s per place passed, never longer than this.
    static constexpr float kMaxClimbSeconds = 2.0f;

    engine::Ref<engine::ScrollRect> scrLeaderboard;
    engine::ObjectTemplate itemLeaderboard;
    engine::Ref<TopLeaderboard> topLeaderboard;
    engine::Ref<ProgressGift> progressGift;
    engine::Ref<engine::GameObject> btnHome;
    engine::Ref<engine::GameObject> btnBattle;

    void Awake() override;

    void InitListLeaderboard(int numShow) override;
    void OnClickBattle();
    void OnClickClose() override;

    // The home window for that many rows and hearts; stores the player's rank.
    void GetListLeaderboard(int numShow, int heart);
    // The after-battle window: the last home window with more rows above it.
    void UpdateRank(int numShow);
    void ScrollToCurrentElement(int position, float time);
    // The one-time rank event that applies first, if any.
    static void LogEventUserReachTop(int rank);

    const std::vector<UserLeaderBoardData>& Table() const { return _listUserLeaderboard; }
    void SetTable(std::vector<UserLeaderBoardData> table) {
        _listUserLeaderboard = std::move(table);
    }
    const std::vector<UserLeaderBoardData>& WindowRows() const { return _window.rows; }
    const std::vector<engine::Ref<ItemLeaderboard>>& Items() const { return _listItem; }
    ItemLeaderboard* PlayerItem() const { return _playerItem.Get(); }
    int CurIndexPlayer() const { return _curIndexPlayer; }
    bool IsRunFxUpRank() const { return _isRunFxUpRank; }
    bool IsShowLbInWinBattle() const { return _isShowLbInWinBattle; }

  private:
    void RemoveRows();
    void SpawnRows();
    int ClimbTarget() const;
    engine::Routine RunAnimUpRank(int target);
    void PlaceButtons();
    static void PlayButtonSound();

    std::vector<UserLeaderBoardData> _listUserLeaderboard;
    LeaderboardWindow _window;
    std::vector<engine::Ref<ItemLeaderboard>> _listItem;
    engine::Ref<ItemLeaderboard> _playerItem;
    bool _isShowLbInWinBattle = false;
    int _curIndexPlayer = 0;
    bool _isRunFxUpRank = false;
    int _heartTemp = 0;
    bool _progressBuilt = false;
    engine::Tween _scroll;
    engine::RoutineId _climb{};
};
