#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/shell/popups/IPopupInit.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The sound effects, music, vibration and fullscreen switches. Each tap clicks first, by the
// sound setting as it was, then flips its setting.
class PopupSettingController : public Popup, public IPopupInit {
  public:
    // In the order sound effects, music, vibration, fullscreen.
    std::array<engine::Ref<engine::GameObject>, 4> _btnOnList;
    std::array<engine::Ref<engine::GameObject>, 4> _btnOffList;
    // The vibration row, shown only where the device can vibrate, and the fullscreen row, which
    // takes its place when it is hidden.
    engine::Ref<engine::GameObject> _rowVibrate;
    engine::Ref<engine::GameObject> _rowFullscreen;
    // The text size row, which moves up with the fullscreen row, and its value ("125%").
    engine::Ref<engine::GameObject> _rowTextSize;
    engine::Ref<engine::Text> _txtTextSize;
    static constexpr float kVibrateRowY = -100;
    static constexpr float kFullscreenRowY = -300;
    static constexpr float kTextSizeRowY = -500;

    void Init() override;
    void OnClickSFX();
    void OnClickMusic();
    void OnClickVibrate();
    // The display's mode, as F11 switches it.
    void OnClickFullscreen();
    // Steps the text size 100, 125, 150 percent and round again.
    void OnClickTextSize();

  private:
    void ShowSwitches();
};
