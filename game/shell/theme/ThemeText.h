#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "game/shell/theme/ThemeComponent.h"
#include "game/shell/ui/TextMaterial.h"

// Swaps a text's font material for its seasonal one. Without a text element it takes the text
// on its own object; without a default material, the text's current one.
class ThemeText : public ThemeComponent {
  public:
    engine::Ref<engine::Text> _text;
    std::optional<TextMaterial> _defaultMaterial;
    TextMaterial _themeMaterial;

  protected:
    void ApplyTheme(bool christmas) override;
};
