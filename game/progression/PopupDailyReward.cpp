/*
 * Runs the daily calendar: shows which claim is open, records it, unlocks its items and counts
 * down to the next day. A free tap and a finished video both end in TakeReward, which records the
 * claim first because the unlocking and the card refresh read the updated DailyRewardCount.
 * SetInfoDailyReward refreshes the popup and starts Countdown, and Countdown calls it again at
 * midnight, which starts the next round. _countdown holds the id of the running routine, or 0 when
 * there is none.
 */
#include "game/progression/PopupDailyReward.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/DayChange.h"
#include "game/data/UserData.h"
#include "game/progression/ItemDailyReward.h"
#include "game/progression/PopupGiftController.h"
#include "game/services/MediationManager.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/links/HomeLinks.h"
#include "game/shell/popups/IPopupGift.h"
#include "game/shell/popups/UIManager.h"

namespace {
// Falls back to a default DateTime when no engine is running, so callers need no check of their
// own.
engine::DateTime Now() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Calendar().Now() : engine::DateTime{};
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void PlayButton() {
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
}
}  // namespace

void PopupDailyReward::Awake() {
    // The layout reads this table while it builds the cards, so it has to be loaded before then.
    _table = DailyRewardTable::Load();
}

// At 22:30:00 this gives 5400; at exactly midnight it gives a full day, 86400, not 0.
int64_t PopupDailyReward::SecondsToMidnight() {
    const engine::DateTime now = Now();
    return now.Date().AddDays(1).ToSeconds() - now.ToSeconds();
}

std::string PopupDailyReward::FormatTimeRemain(int64_t totalSeconds) {
    // The countdown can wake after midnight has passed, which makes the remainder negative; it is
    // shown as zero.
    if (totalSeconds < 0) totalSeconds = 0;
    // For 5025 seconds: 1 hour, then 1425 / 60 = 23 minutes, then 45 seconds, printed as 01:23:45.
    const int64_t hours = totalSeconds / 3600;
    const int64_t minutes = (totalSeconds - 3600 * hours) / 60;
    const int64_t seconds = totalSeconds - 3600 * hours - 60 * minutes;
    char text[96];
    std::snprintf(text, sizeof text, "Next reward in: %02lld:%02lld:%02lld",
                  static_cast<long long>(hours), static_cast<long long>(minutes),
                  static_cast<long long>(seconds));
    return text;
}

void PopupDailyReward::SetInfoDailyReward() {
    UserData* userData = UserData::Instance();
    // A midnight passed while the popup was closed opens the new day's claims too, by the rule
    // of the start.
    if (userData) {
        userData->CheckCanReceiveDailyReward();
        HomeLinks::Call(&HomeLinks::showHideNotiDaily);
    }
    if (userData && userData->IsTestDaily) {
        // In test mode both claims are opened again on each refresh, before CheckAllItem reads the
        // flags.
        userData->SetIsClaimedDailyRewardNormal(false);
        userData->SetIsClaimedDailyRewardAds(false);
    }
    CheckAllItem();
    const engine::DateTime now = Now();
    // The target is fixed here as an absolute moment, and Countdown measures against it on each
    // tick.
    _midnight = now.Date().AddDays(1).ToSeconds();
    _totalTime = _midnight - now.ToSeconds();
    ShowTimeRemain();
    // Reopening the popup before midnight would otherwise leave two countdown loops running at
    // once.
    if (_countdown) StopRoutine(_countdown);
    _countdown = StartRoutine(Countdown());
}

void PopupDailyReward::ShowTimeRemain() {
    if (engine::Text* text = _timeRemainText.Get()) text->SetText(FormatTimeRemain(_totalTime));
}

engine::Routine PopupDailyReward::Countdown() {
    while (true) {
        co_await engine::WaitRealSeconds(1);
        // Read from the calendar rather than counted down, so a stalled or backgrounded run
        // still reaches midnight when the clock does.
        _totalTime = _midnight - Now().ToSeconds();
        ShowTimeRemain();
        if (_totalTime <= 0) {
            break;
        }
    }
    // Must be cleared before SetInfoDailyReward below, which would otherwise ask to stop the very
    // routine that is calling it.
    _countdown = 0;
    if (UserData* userData = UserData::Instance()) {
        // A new claim day, by the same rule as at start: a complete calendar stays closed.
        userData->CheckCanReceiveDailyReward();
    }
    HomeLinks::Call(&HomeLinks::showHideNotiDaily);
    SetInfoDailyReward();
}

// Shows one thing at the bottom of the panel: the free button while the free claim is open, then
// the video button, then the countdown once both are used. Without user data everything is left as
// it was.
void PopupDailyReward::CheckAllItem() {
    UserData* userData = UserData::Instance();
    if (!userData) return;
    const bool freeUsed = userData->IsClaimedDailyRewardNormal();
    const bool videoUsed = userData->IsClaimedDailyRewardAds();
    Show(_btnClaim, !freeUsed);
    Show(_btnClaimX2, freeUsed && !videoUsed);
    if (engine::Text* text = _timeRemainText.Get()) text->Object().SetActive(freeUsed && videoUsed);
    Show(_txtOutOfStock, false);
    const int count = userData->DailyRewardCount();
    for (auto& ref : _listItem) {
        if (ItemDailyReward* card = ref.Get()) card->ShowState(count);
    }
    // Comes last because it overrides the choice made above: past the limit both buttons and the
    // countdown are hidden, whatever the day's flags say.
    if (count > Configs::MAX_DAILY_REWARD_GIFT) {
        Show(_btnClaim, false);
        Show(_btnClaimX2, false);
        if (engine::Text* text = _timeRemainText.Get()) text->Object().SetActive(false);
        Show(_txtOutOfStock, true);
    }
}

void PopupDailyReward::OnClickClaim() {
    UserData* userData = UserData::Instance();
    if (!userData || userData->IsClaimedDailyRewardNormal() ||
        userData->DailyRewardCount() > Configs::MAX_DAILY_REWARD_GIFT) {
        return;
    }
    PlayButton();
    TakeReward(false);
}

void PopupDailyReward::OnClickClaimAds() {
    UserData* userData = UserData::Instance();
    // One video at a time: a second tap while it plays would pay twice.
    if (!userData || userData->IsClaimedDailyRewardAds() || _isWaitingVideo ||
        userData->DailyRewardCount() > Configs::MAX_DAILY_REWARD_GIFT) {
        return;
    }
    PlayButton();
    // Set before the video is requested, so a callback that ran immediately would still leave the
    // flag cleared.
    _isWaitingVideo = true;
    engine::Ref<PopupDailyReward> self = this;
    QuillmereSDK::MediationManager::ShowRewarded([self](bool isSuccess) {
        PopupDailyReward* popup = self.Get();
        if (!popup) return;
        popup->_isWaitingVideo = false;
        UserData* data = UserData::Instance();
        // The claim is checked again because the user data may have changed while the video
        // played.
        if (!isSuccess || !data || data->IsClaimedDailyRewardAds()) return;
        QuillmereSDK::SDKManager::AddTrackingEvent("ev_ads_claim_next_daily");
        popup->TakeReward(true);
    });
}

void PopupDailyReward::TakeReward(bool byVideo) {
    UserData* userData = UserData::Instance();
    if (!userData) return;
    // Read before the claim is recorded, hence the + 1: with two rewards already taken, this logs
    // day 3.
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_claim_daily_day_" +
                                               std::to_string(userData->DailyRewardCount() + 1));
    DayChange::RecordDailyRewardClaim(*userData, byVideo);
    engine::Log::Debug("LastDayClaimDaily  " + std::to_string(userData->LastDayClaimDaily()));
    UnlockDailyRewardItem();
    CheckAllItem();
    HomeLinks::Call(&HomeLinks::showHideNotiDaily);
}

void PopupDailyReward::UnlockDailyRewardItem() {
    UserData* userData = UserData::Instance();
    if (!userData) return;
    // This count already includes the claim just recorded, so the reward being given is card n -
    // 1.
    const int n = userData->DailyRewardCount();
    auto unlock = [userData](Configs::ITEM_TYPE type, int number) {
        // The table stores an item's name number, while HandleItemData and the home buttons work
        // with its position in the item list, so it is converted first.
        const int position =
            userData->ConvertItemNameIndexToItemIndex(type, number, DollType::GIRL);
        userData->HandleItemData(type, position, DollType::GIRL);
        HomeLinks::RefreshItemButton({type, position, DollType::GIRL});
    };
    UIManager* ui = UIManager::Instance();
    if (n < kDays) {
        // Unlocks every card up to today's, not just the newest. With n = 3, cards 0, 1 and 2 are
        // unlocked but only card 2 is shown as received, so HandleItemData is called again for
        // items from earlier claims.
        for (int k = 0; k < n; ++k) {
            if (const DailyRewardTable::Card* card = _table.CardOf(k)) {
                unlock(card->itemType, card->itemIndex);
            }
        }
        std::vector<ItemData> received;
        if (const DailyRewardTable::Card* card = _table.CardOf(n - 1)) {
            received.emplace_back(card->itemType,
                                  userData->ConvertItemNameIndexToItemIndex(
                                      card->itemType, card->itemIndex, DollType::GIRL),
                                  DollType::GIRL);
        }
        if (ui) ui->Open(PopupId::GiftReceived, PopupGiftArgs{received, 0});
    } else {
        // From the seventh claim on, only the final set is unlocked; the earlier cards are not
        // repeated.
        for (const DailyRewardTable::SetItem& item : _table.finalSet) {
            unlock(item.itemType, item.itemIndex);
        }
        if (ui) {
            // Opened with no items, since the set is shown as one picture. Opening must come
            // first, because the picture is then set on the loaded popup.
            ui->Open(PopupId::GiftReceived, PopupGiftArgs{{}, 0});
            if (auto* received =
                    dynamic_cast<PopupGiftController*>(ui->LoadedPopup("PopupGiftReceived"))) {
                received->ShowSetPicture();
            }
        }
    }
    if (ui) ui->CheckDoTask(TaskType::UNLOCK_NEW_ITEM);
    if (EventManager* events = EventManager::Instance()) events->UpdateItem();
}
