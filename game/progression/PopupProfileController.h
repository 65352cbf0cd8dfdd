#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/shell/popups/IPopupInit.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

// The player's name (editable), avatar and statistics: matches, items unlocked, win rate and
// leaderboard rank. The statistics follow unlocks made elsewhere (the updateItem event).
class PopupProfileController : public Popup, public IPopupInit {
  public:
    engine::Ref<engine::InputField> _inputFieldPlayerName;
    engine::Ref<engine::Image> _imgAvatar;
    engine::Ref<engine::Text> _txtTotalMatch;
    engine::Ref<engine::Text> _txtTotalItemUnlocked;
    engine::Ref<engine::Text> _txtWinRate;
    engine::Ref<engine::Text> _txtRanking;

    void Init() override;
    void UpdatePlayerInfo();
    void RefreshUI();
    void OnClickBtnAvatar();
    void OnEndEditName(const std::string& name);

    // NumWin × 100 / matches in whole percent, 0 without a win.
    static int WinRate(int numWin, int numLose);
    // Items of both dolls in the unlocked or free state.
    static int CountItemsUnlocked();

  private:
    engine::Connection _itemConnection;  // ends the subscription with this component
    bool _isSubscribed = false;
};
