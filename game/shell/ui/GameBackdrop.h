#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/ScreenResizeHandler.h"
#include "game/shell/theme/ThemeComponent.h"

namespace engine {
class Image;
}

// What shows beside the portrait game in a window wider than the game (a landscape monitor) or
// above and below it in one taller: the studio's star pattern on the theme's colour, over the
// whole window, under every canvas. It takes no taps, and it is switched off while the game
// covers the whole window.
class GameBackdrop : public ThemeComponent, public engine::IScreenResizeHandler {
  public:
    static constexpr int kSortingOrder = -100;
    static constexpr const char* kPattern = "Background/Pattern/Pattern03";

    // The backdrop's root canvas, kept across scene loads.
    static GameBackdrop* Build();

    engine::Ref<engine::Image> plain;
    engine::Ref<engine::Image> pattern;

    void OnScreenResized() override { ShowWhereNeeded(); }
    // Shown exactly when the game area leaves part of the output uncovered.
    void ShowWhereNeeded();

  protected:
    void ApplyTheme(bool christmas) override;
};
