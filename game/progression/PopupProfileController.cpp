/*
 * Fills the profile popup from UserData and stores the name the player types. Init subscribes once
 * to updateItem and then draws everything through UpdatePlayerInfo and RefreshUI. A later event
 * runs UpdatePlayerInfo alone, so an unlock renews the numbers but leaves the name field and the
 * avatar as they are. Values are read from the singletons at each call and not cached here, and a
 * missing singleton or widget is skipped.
 */
#include "game/progression/PopupProfileController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/popups/UIManager.h"

int PopupProfileController::WinRate(int numWin, int numLose) {
    // Widened before the sum, and again before the multiplication by 100, so large counts cannot
    // overflow an int.
    const long long matches = static_cast<long long>(numWin) + numLose;
    // The second test keeps the divisor positive even if a negative loss count outweighs the wins.
    if (numWin <= 0 || matches <= 0) return 0;
    // Integer division rounds down: 2 wins and 1 loss give 200 / 3 = 66.
    return static_cast<int>(static_cast<long long>(numWin) * 100 / matches);
}

int PopupProfileController::CountItemsUnlocked() {
    UserData* userData = UserData::Instance();
    if (!userData) return 0;
    // The state string holds one digit character per item, so an enum value n is compared as '0' +
    // n. This works only while the values stay within 0 to 9.
    const char unlock = static_cast<char>('0' + static_cast<int>(Configs::STATE_ITEM::UNLOCK));
    const char free = static_cast<char>('0' + static_cast<int>(Configs::STATE_ITEM::FREE));
    int count = 0;
    for (DollType doll : {DollType::GIRL, DollType::BOY}) {
        // Walks the types by number, so a type placed after GRADIENT in the enum would not be
        // counted.
        for (int type = 0; type <= static_cast<int>(Configs::ITEM_TYPE::GRADIENT); ++type) {
            const std::string states =
                userData->GetDataByItemType(static_cast<Configs::ITEM_TYPE>(type), doll);
            for (char state : states) count += state == unlock || state == free ? 1 : 0;
        }
    }
    return count;
}

void PopupProfileController::Init() {
    // Init can run more than once on one component; the flag keeps it from connecting again each
    // time.
    if (!_isSubscribed) {
        _isSubscribed = true;
        if (EventManager* events = EventManager::Instance()) {
            engine::Ref<PopupProfileController> self = this;
            _itemConnection = events->updateItem.Connect([self] {
                if (PopupProfileController* popup = self.Get()) popup->UpdatePlayerInfo();
            });
        }
    }
    UpdatePlayerInfo();
    RefreshUI();
}

void PopupProfileController::UpdatePlayerInfo() {
    UserData* userData = UserData::Instance();
    if (!userData) return;
    const int wins = userData->NumWin();
    const int losses = userData->NumLose();
    if (engine::Text* text = _txtTotalMatch.Get()) text->SetText(std::to_string(wins + losses));
    if (engine::Text* text = _txtTotalItemUnlocked.Get()) {
        text->SetText(std::to_string(CountItemsUnlocked()));
    }
    if (engine::Text* text = _txtWinRate.Get()) {
        text->SetText(std::to_string(WinRate(wins, losses)) + "%");
    }
    if (engine::Text* text = _txtRanking.Get()) {
        std::string rank = "#";
        // The stored value is shown with nothing added, so 12 reads "#12".
        rank += std::to_string(userData->IndexCurLeaderboard());
        text->SetText(rank);
    }
}

void PopupProfileController::RefreshUI() {
    UserData* userData = UserData::Instance();
    if (!userData) return;
    if (engine::InputField* field = _inputFieldPlayerName.Get()) {
        // Showing the stored name is not an edit, so the field's change notification is not
        // raised.
        field->SetTextWithoutNotify(userData->UserName());
    }
    DataCenter* dataCenter = DataCenter::Instance();
    engine::Image* avatar = _imgAvatar.Get();
    const int index = userData->CurrentAvatarIndex();
    // An index outside the list, negative ones included, keeps the portrait that is already there.
    if (dataCenter && avatar && index >= 0 &&
        static_cast<size_t>(index) < dataCenter->_listAvatar.size()) {
        avatar->sprite = dataCenter->_listAvatar[static_cast<size_t>(index)];
    }
}

void PopupProfileController::OnClickBtnAvatar() {
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    if (UIManager* ui = UIManager::Instance()) ui->Open(PopupId::Avatar);
}

// The layout hooks this to the end of an edit. The name's length is already limited there, by the
// field's characterLimit.
void PopupProfileController::OnEndEditName(const std::string& name) {
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_change_name");
    if (UserData* userData = UserData::Instance()) userData->SetUserName(name);
}
