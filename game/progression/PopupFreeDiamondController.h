#pragma once
#include "game/shell/popups/IPopupInit.h"
#include "game/shell/popups/Popup.h"

// The free-diamond offer: a rewarded video for FREE_DIAMOND_NUM diamonds, paid through the
// received popup.
class PopupFreeDiamondController : public Popup, public IPopupInit {
  public:
    void Init() override;
    void OnClickBtnWatch();

  private:
    bool _isWaitingVideo = false;
};
