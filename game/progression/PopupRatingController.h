#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class Image;
}

// Five stars, ask later and don't ask again. Five stars end the asking for good and request the
// store's review dialog; fewer only close, so the popup comes back after five more wins or
// saved couples.
class PopupRatingController : public Popup {
  public:
    std::vector<engine::Ref<engine::Image>> lstStar;
    int _numStarChoose = 0;

    // Every opening starts with no star chosen.
    void OnFadeIn() override;
    void OnClickChooseStar(int indexStar);
    void OnClickAskLater();
    void OnClickDontAsk();
    void OnClickClose() override;

  private:
    void ShowStars();
    bool _reviewPrepared = false;
};
