#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// The screen-change cover. MoveIn swings a panel with a couple preview in over the screen,
// performs the change behind it 0.3 s later and swings it out again; input is blocked for the
// 2.3 s it takes. The panel is as large as the screen (its layout stretches it over the canvas)
// and closes before the change, so the new screen never shows at its edge.
class Transition : public engine::Component {
  public:
    // Times of the sequence, in milliseconds of real time from the call.
    static constexpr int kCallbackAt = 300;
    // The panel is centred, opaque and at its own size (hiding the screen) after this long.
    static constexpr float kCloseSeconds = 0.25f;
    static constexpr int kExitAt = 1800;
    static constexpr int kFrontFadeOutAt = 2000;
    static constexpr int kEndAt = 2300;

    engine::Ref<engine::GameObject> _slider;
    std::array<engine::Vec2, 3> _setUpPos{};
    std::vector<engine::Ref<engine::Image>> listBg;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::CanvasGroup> dollHolder;
    // Dresses the preview couple from a home item set at every cover; set by the layout,
    // since the couple is a doll of the dressing layer above the shell.
    std::function<void()> dressCoupleForHome;
    engine::Vec3 _closedRect{0.75f, 0.75f, 0.75f};
    // The cover grows past the screen to this scale once closed.
    static constexpr float kFullScale = 1.25f;
    engine::Vec3 _fullRect{kFullScale, kFullScale, kFullScale};

    // Plays the whole cover sequence; callBack (when given) runs once the cover is closed.
    void MoveIn(std::function<void()> callBack);
    // After timeDelay milliseconds fades every image of listBg to alpha ratioFade over
    // timeFade seconds (at once when timeFade is 0).
    void FadeBg(float ratioFade, float timeFade, int timeDelay);

  private:
    engine::Routine MoveInSteps(std::function<void()> callBack);
    engine::Routine FadeBgSteps(float ratioFade, float timeFade, int timeDelay);
    static void BlockUI(bool isBlock);
};
