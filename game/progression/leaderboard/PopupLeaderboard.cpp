/*
 * Runs the leaderboard popup: it turns the table and the player's hearts into pooled rows, scrolls
 * to the player and animates the climb after a battle. InitListLeaderboard is the entry for both
 * views. The home view rebuilds the window from the current hearts, while the battle view only
 * extends the last home window, so the player's row starts at its old place and a home view has to
 * come first. The climb then moves that row, stores the new rank and refreshes the podium and the
 * gift bar. Until it ends, _isRunFxUpRank holds back both buttons.
 */
#include "game/progression/leaderboard/PopupLeaderboard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/Configs.h"
#include "game/data/UserData.h"
#include "game/progression/leaderboard/ItemLeaderboard.h"
#include "game/progression/leaderboard/LeaderboardLinks.h"
#include "game/progression/leaderboard/ListUserLeaderBoardData.h"
#include "game/progression/leaderboard/ProgressGift.h"
#include "game/progression/leaderboard/TopLeaderboard.h"
#include "game/services/QM_Data.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"

void PopupLeaderboard::Awake() {
    _listUserLeaderboard = ListUserLeaderBoardData::Load().ListData;
}

void PopupLeaderboard::PlayButtonSound() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    }
}

// Without user data the player's row gets an empty name and avatar 0, and the rank is not stored.
void PopupLeaderboard::GetListLeaderboard(int numShow, int heart) {
    UserData* data = UserData::Instance();
    _window = LeaderboardWindow::Build(_listUserLeaderboard, numShow, heart,
                                       data ? data->UserName() : std::string(),
                                       data ? data->CurrentAvatarIndex() : 0);
    if (data) {
        data->SetIndexCurLeaderboard(_window.playerRank);
    }
}

void PopupLeaderboard::UpdateRank(int numShow) {
    // The window was built at the last home view; a rename since must not show the old name.
    if (UserData* data = UserData::Instance()) {
        _window.SetPlayer(data->UserName(), data->CurrentAvatarIndex());
    }
    _window.Extend(_listUserLeaderboard, numShow);
}

// After a battle Home is shown, and Battle joins it only when the remote flag is on; then the two
// stand side by side at -235 and 150. Home alone is centred. In the home view only Battle is
// shown, also centred.
void PopupLeaderboard::PlaceButtons() {
    const bool remoteBattle = QuillmereSDK::QM_Data::GetBoolData("show_button_battle_leaderboard");
    if (engine::GameObject* home = btnHome.Get()) {
        home->SetActive(_isShowLbInWinBattle);
        home->Transform().anchoredPosition.x = remoteBattle ? -235.0f : 0.0f;
    }
    if (engine::GameObject* battle = btnBattle.Get()) {
        battle->SetActive(!_isShowLbInWinBattle || remoteBattle);
        battle->Transform().anchoredPosition.x = _isShowLbInWinBattle ? 150.0f : 0.0f;
    }
}

void PopupLeaderboard::RemoveRows() {
    // The climb is stopped before the list is cleared, because it looks rows up in _listItem by
    // index after each wait.
    StopRoutine(_climb);
    _climb = 0;
    _scroll.Kill();
    for (auto& ref : _listItem) {
        if (ItemLeaderboard* item = ref.Get()) {
            // Rows go back to the pool, and a tween left running would move the object in its next
            // use.
            engine::tweens::Kill(&item->Object());
            engine::ObjectPool::Get().Recycle(&item->Object());
        }
    }
    _listItem.clear();
    _playerItem.Reset();
}

void PopupLeaderboard::SpawnRows() {
    engine::ScrollRect* scroll = scrLeaderboard.Get();
    engine::GameObject* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) {
        engine::Log::Warning("PopupLeaderboard: the list has no content; no rows are shown.");
        return;
    }
    const int count = static_cast<int>(_window.rows.size());
    // The rows are placed by hand, so the content height must match their number: 9 rows make
    // 1350.
    content->Transform().sizeDelta.y = kRowHeight * static_cast<float>(count);
    _curIndexPlayer = 0;
    for (int p = 0; p < count; ++p) {
        // The window runs from worst to best, the screen from best to worst, so p counts from the
        // top.
        const UserLeaderBoardData& row = _window.rows[static_cast<size_t>(count - 1 - p)];
        engine::GameObject* object = engine::ObjectPool::Get().Spawn(itemLeaderboard, content);
        ItemLeaderboard* item = object ? object->GetComponent<ItemLeaderboard>() : nullptr;
        if (!item) {
            continue;
        }
        engine::RectTransform& rt = object->Transform();
        rt.SetAnchors({0, 1}, {1, 1});
        rt.pivot = {0.5f, 0.5f};
        rt.sizeDelta = {0, kRowHeight};
        // Anchored to the top edge and centred in its slot: p 0 lies at -75, p 1 at -225.
        rt.anchoredPosition = {0, -kRowHeight * (static_cast<float>(p) + 0.5f)};
        // A pooled row may come back from an interrupted climb still scaled to 1.1 or 0.95.
        rt.localScale = {1, 1, 1};
        item->Init(row);
        _listItem.push_back(item);
        if (row.isPlayer) {
            _playerItem = item;
            // This is an index into _listItem, not p, since a row that could not be made is not in
            // the list.
            _curIndexPlayer = static_cast<int>(_listItem.size()) - 1;
        }
    }
}

void PopupLeaderboard::InitListLeaderboard(int numShow) {
    _isShowLbInWinBattle = numShow == Configs::NUM_SHOW_LEADERBOARD_IN_BATTLE;
    if (_isShowLbInWinBattle) {
        _heartTemp = UserData::Heart();
        _isRunFxUpRank = true;
    } else {
        _isRunFxUpRank = false;
    }
    // This method runs for each view, but the gift bar is set up just once.
    if (!_progressBuilt) {
        _progressBuilt = true;
        if (ProgressGift* bar = progressGift.Get()) {
            bar->Init();
        }
    }
    PlaceButtons();
    // Old rows go first, then the window changes, then new rows are made from it; scrolling and
    // the climb target both need the new list.
    RemoveRows();
    if (_isShowLbInWinBattle) {
        UpdateRank(numShow);
    } else {
        GetListLeaderboard(numShow, UserData::Heart());
    }
    SpawnRows();
    ScrollToCurrentElement(_curIndexPlayer, 0);

    if (_isShowLbInWinBattle) {
        const int target = ClimbTarget();
        // A hidden popup does not run the climb, so the flag is cleared here; otherwise both
        // buttons would stay blocked.
        if (Object().ActiveInHierarchy()) {
            _climb = StartRoutine(RunAnimUpRank(target));
        } else {
            engine::Log::Warning("PopupLeaderboard: hidden after a battle; the climb is skipped.");
            _isRunFxUpRank = false;
        }
    }

    if (TopLeaderboard* top = topLeaderboard.Get()) {
        // The window already has the player among its rows, so it feeds the podium when it reaches
        // first place. Otherwise the whole table does, since the podium reads the best rows from
        // the end.
        const bool windowHasFirst = !_window.rows.empty() && _window.rows.back().userRank == 1;
        top->InitTop3(windowHasFirst ? _window.rows : _listUserLeaderboard);
    }
}

// Walks up from the player until a row has more hearts and returns the slot just below it. From
// slot 13, if rows 12 and 11 have no more hearts but row 10 does, the target is 11. Ties are
// passed, as in RankFor, and 0 means that no shown row stopped the climb.
int PopupLeaderboard::ClimbTarget() const {
    const int heart = UserData::Heart();
    for (int p = _curIndexPlayer - 1; p >= 0; --p) {
        const ItemLeaderboard* item = _listItem[static_cast<size_t>(p)].Get();
        if (item && item->GetHeart() > heart) {
            return p + 1;
        }
    }
    return 0;
}

void PopupLeaderboard::ScrollToCurrentElement(int position, float time) {
    engine::ScrollRect* scroll = scrLeaderboard.Get();
    const int rows = static_cast<int>(_listItem.size());
    if (!scroll || rows == 0) {
        return;
    }
    // 1 is the top of the list and 0 the bottom. Below 0.4 the target moves one more row down, so
    // that the last row reaches the end: row 8 of 9 gives 0.11 and then 0.
    float target = 1.0f - static_cast<float>(position) / static_cast<float>(rows);
    if (target < 0.4f) {
        target -= 1.0f / static_cast<float>(rows);
    }
    target = std::clamp(target, 0.0f, 1.0f);
    // An earlier scroll would otherwise keep pulling the list to its old target.
    _scroll.Kill();
    if (time <= 0) {
        scroll->SetVerticalNormalizedPosition(target);
        return;
    }
    // The tween may outlive the list, so it holds a Ref and checks it on each use.
    engine::Ref<engine::ScrollRect> ref = scroll;
    _scroll = engine::tweens::To([ref] { return ref ? ref->VerticalNormalizedPosition() : 0.0f; },
                                 [ref](float v) {
                                     if (ref) ref->SetVerticalNormalizedPosition(v);
                                 },
                                 target, time);
}

engine::Routine PopupLeaderboard::RunAnimUpRank(int target) {
    const int p0 = _curIndexPlayer;
    co_await engine::WaitSeconds(0.5);
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::RANKING, 1);
    }
    // Slot heights are noted before a row moves: slotY[0] is the player's old slot and
    // slotY.back() the target. Later, passed row k goes to slotY[k], one slot below its own.
    std::vector<float> slotY;
    for (int p = p0; p >= target; --p) {
        ItemLeaderboard* item = _listItem[static_cast<size_t>(p)].Get();
        slotY.push_back(item ? item->Transform().anchoredPosition.y : 0.0f);
    }
    ItemLeaderboard* player = _playerItem.Get();
    const float time = std::min(static_cast<float>(p0 - target) * 0.1f, kMaxClimbSeconds);
    if (player) {
        engine::GameObject* object = &player->Object();
        object->Transform().localScale = {1.1f, 1.1f, 1};
        player->UpdateHeart(UserData::Heart(), time);
        // The window holds at most 18 rows, so a jump past more players than it shows still
        // counts to the rank the new hearts earn in the whole table.
        const int windowRank = player->GetRank() - (p0 - target);
        const int tableRank = LeaderboardWindow::RankFor(_listUserLeaderboard, UserData::Heart());
        // At target 0 the climb may go beyond the window. From rank 500 in slot 13 the window
        // gives 487, but if the new hearts earn 300 in the table, 300 is taken. With a row still
        // ahead in the window, the slots passed give the exact rank.
        const int newRank = target == 0 ? std::min(windowRank, tableRank) : windowRank;
        player->UpdateRank(newRank - player->GetRank(), time);
        engine::tweens::NewSequence()
            .Append(engine::tweens::DOAnchorPosY(object, slotY.back(), time))
            .Append(engine::tweens::DOScale(object, 1.0f, 0.3f));
        // Keeps the player's row drawn over those it passes. The order of siblings does not affect
        // the slots, which are set by position.
        object->SetAsLastSibling();
        ScrollToCurrentElement(target, time);
    }
    co_await engine::WaitSeconds(0.1);
    // Starts with the row nearest the player and goes up, one every 0.1 s. For three places the
    // moves last 0.3, 0.2 and 0.1 s, so all end 0.4 s after the player's row set off.
    for (int k = 0; p0 - 1 - k >= target; ++k) {
        ItemLeaderboard* passed = _listItem[static_cast<size_t>(p0 - 1 - k)].Get();
        if (passed) {
            engine::GameObject* object = &passed->Object();
            object->Transform().localScale = {0.95f, 0.95f, 1};
            passed->UpdateRank(1, 0);
            // Every passed row lands together, just after the player's row.
            const float move =
                std::clamp(static_cast<float>(p0 - target - k) * 0.1f, 0.0f, kMaxClimbSeconds);
            const float back = std::max(0.0f, static_cast<float>(k) * 0.1f);
            engine::tweens::NewSequence()
                .Append(engine::tweens::DOAnchorPosY(object, slotY[static_cast<size_t>(k)], move))
                .Append(engine::tweens::DOScale(object, 1.0f, back));
        }
        co_await engine::WaitSeconds(0.1);
    }
    // The rank counter may still be running after the last row has started. A player's row that is
    // gone ends the wait too.
    co_await engine::WaitUntil([this] {
        ItemLeaderboard* p = _playerItem.Get();
        return !p || p->IsFinishRunFxUpRank;
    });
    if (ItemLeaderboard* p = _playerItem.Get()) {
        if (UserData* data = UserData::Instance()) {
            data->SetIndexCurLeaderboard(p->GetRank());
        }
        LogEventUserReachTop(p->GetRank());
        if (TopLeaderboard* top = topLeaderboard.Get()) {
            // The row's data still has the rank it was spawned with, so the counted rank is put
            // into a copy.
            UserLeaderBoardData row = p->Data();
            row.userRank = p->GetRank();
            top->InitTop3(LeaderboardWindow::Podium(_listUserLeaderboard, row));
        }
    }
    if (ProgressGift* bar = progressGift.Get()) {
        bar->RunProgress(0.5f);
    }
    // The buttons stay blocked while the gift bar fills.
    co_await engine::WaitSeconds(0.5);
    _isRunFxUpRank = false;
}

// Sends at most one event per call, from the widest mark to the narrowest. A first call at rank 80
// sends the 950 event, the next one the 900 event, and so on, so a big jump is reported over
// several battles.
void PopupLeaderboard::LogEventUserReachTop(int rank) {
    UserData* data = UserData::Instance();
    if (!data) {
        return;
    }
    struct Mark {
        int rank;
        bool (UserData::*sent)() const;
        void (UserData::*set)(bool);
        const char* event;
    };
    static constexpr Mark kMarks[] = {
        {950, &UserData::IsLogEventTop950, &UserData::SetIsLogEventTop950,
         "ev_leaderboard_top_950"},
        {900, &UserData::IsLogEventTop900, &UserData::SetIsLogEventTop900,
         "ev_leaderboard_top_900"},
        {500, &UserData::IsLogEventTop500, &UserData::SetIsLogEventTop500,
         "ev_leaderboard_top_500"},
        {100, &UserData::IsLogEventTop100, &UserData::SetIsLogEventTop100,
         "ev_leaderboard_top_100"},
        {10, &UserData::IsLogEventTop10, &UserData::SetIsLogEventTop10, "ev_leaderboard_top_10"},
    };
    for (const Mark& mark : kMarks) {
        if (rank <= mark.rank && !(data->*mark.sent)()) {
            (data->*mark.set)(true);
            QuillmereSDK::SDKManager::AddTrackingEvent(mark.event);
            return;
        }
    }
}

void PopupLeaderboard::OnClickBattle() {
    PlayButtonSound();
    if (_isRunFxUpRank) {
        return;
    }
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_btn_battle_popup");
    // The popup may be gone when the hide callback runs, so the callback holds a Ref.
    engine::Ref<PopupLeaderboard> self = this;
    OnHide([self] {
        if (PopupLeaderboard* popup = self.Get()) {
            // Rebuilds the home window with the current hearts before the battle starts; the next
            // climb sets out from it.
            popup->InitListLeaderboard(Configs::NUM_SHOW_LEADERBOARD);
        }
        LeaderboardLinks* links = LeaderboardLinks::Get();
        if (links && links->startBattle) {
            links->startBattle();
        } else {
            engine::Log::Info("The battle is not available from the leaderboard yet.");
        }
    });
}

void PopupLeaderboard::OnClickClose() {
    PlayButtonSound();
    if (_isRunFxUpRank) {
        return;
    }
    // From home the popup just closes, as its window is already the home view.
    if (!_isShowLbInWinBattle) {
        OnHide(nullptr);
        return;
    }
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_btn_home_popup");
    engine::Ref<PopupLeaderboard> self = this;
    OnHide([self] {
        LeaderboardLinks* links = LeaderboardLinks::Get();
        if (links && links->showHomeFromBattle) {
            links->showHomeFromBattle();
        } else {
            engine::Log::Info("Home is not reachable from the leaderboard yet.");
        }
        // The rows return to the home view only after the link has been called, as the next battle
        // view extends that window.
        if (PopupLeaderboard* popup = self.Get()) {
            popup->InitListLeaderboard(Configs::NUM_SHOW_LEADERBOARD);
        }
    });
}
