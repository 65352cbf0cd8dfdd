#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/shell/popups/IPopupInitNumber.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The diamonds a video earned ("x300"). They are paid as they arrive: closing the popup starts
// the coin fly to the counter of the screen that is showing.
class PopupFreeDiamondReceived : public Popup, public IPopupInitNumber {
  public:
    engine::Ref<engine::Text> _txtDiamond;
    // Where the coins start.
    engine::Ref<engine::GameObject> _diamondIcon;
    int _diamondNum = 0;

    // "x300".
    static std::string AmountText(int diamondNum);

    void Init(int diamondNum) override;
    // Closes, then flies the diamonds in. While the popup animates nothing happens, so a second
    // tap cannot pay twice.
    void OnClickClose() override;
};
