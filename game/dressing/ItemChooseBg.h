#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

class ChooseBgController;

// One theme card of the battle background chooser.
class ItemChooseBg : public engine::Component {
  public:
    static constexpr float kFxTopDelay = 0.5f;

    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgBorderChoose;
    engine::Ref<engine::Image> imgBorderHL;
    // Shown on the chosen card whichever of the two borders it wears.
    engine::Ref<engine::Image> imgTickChoose;
    engine::Ref<engine::Image> imgNameBg;
    engine::Ref<engine::GameObject> fxAppear;
    engine::Ref<engine::GameObject> fxTop;
    engine::Ref<engine::ParticleSystem> starExplosion;

    void Init(int index, ChooseBgController* controller);
    void OnClickChooseItem();
    void ShowHideBorderChoose(bool show);
    void ShowHideTickChoose(bool show);
    void ShowHideFx(bool show);
    int GetIndex() const { return _index; }

  private:
    engine::Ref<ChooseBgController> _chooseBgController;
    int _index = 0;
    // The delayed show of the top effect and highlight; a later call replaces it, so a card
    // left before its delay has run does not light up again.
    engine::Sequence _delayedFx;
};
