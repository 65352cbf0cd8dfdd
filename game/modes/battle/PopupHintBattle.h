#pragma once
#include "engine/core/Ref.h"
#include "game/shell/popups/IPopupInitNumber.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The battle theme's hint, shown before dressing: the theme's picture and text and three of
// the items that earn the theme bonus.
class PopupHintBattle : public Popup, public IPopupInitNumber {
  public:
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgItem1;
    engine::Ref<engine::Image> imgItem2;
    engine::Ref<engine::Image> imgItem3;
    engine::Ref<engine::Text> txtHint;

    void Init(int indexHint) override;
};
