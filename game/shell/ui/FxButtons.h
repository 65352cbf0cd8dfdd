#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shell/ui/SlideIn.h"

// The slide-in of the dress-up screen's buttons: each starts off-screen and moves back to the
// place its layout gave it (recorded on the first slide) over half a second.
class FxButtons : public engine::Component {
  public:
    static constexpr float kMoveTime = 0.5f;

    engine::Ref<engine::GameObject> btnHome;
    engine::Ref<engine::GameObject> barDiamond;
    engine::Ref<engine::GameObject> btnReset;
    engine::Ref<engine::GameObject> btnMix;
    engine::Ref<engine::GameObject> btnTakePhoto;
    engine::Ref<engine::GameObject> btnPK;
    engine::Ref<engine::GameObject> btnSwapDoll;
    engine::Ref<engine::GameObject> imgBarProgress;
    engine::Ref<engine::GameObject> btnCosplay;
    engine::Ref<engine::GameObject> imgDollPreview;

    // Every button to its off-screen start, keeping its other coordinate.
    void ResetButtons();
    // ResetButtons, a wait of TIME_MOVE_BUTTON milliseconds, then the moves (an async step).
    void RunFxButtons();
    const SlideIn& Slide() const { return _slide; }

  private:
    void RecordLayout();

    SlideIn _slide;
};
