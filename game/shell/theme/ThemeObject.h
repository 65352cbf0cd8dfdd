#pragma once
#include "engine/core/Ref.h"
#include "game/shell/theme/ThemeComponent.h"

namespace engine {
class GameObject;
}

// Shows a decoration exactly when the seasonal switch equals _enableOnChristmas: true for a
// seasonal decoration, false for an everyday one hidden in season. Without a decoration it
// takes its object's first child.
class ThemeObject : public ThemeComponent {
  public:
    engine::Ref<engine::GameObject> _themeObject;
    bool _enableOnChristmas = true;

  protected:
    void ApplyTheme(bool christmas) override;
};
