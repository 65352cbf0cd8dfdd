#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/shell/theme/ThemeComponent.h"

namespace engine {
class ParticleSystem;
struct Sprite;
}  // namespace engine

// Swaps what a particle system throws for its seasonal pictures (snow instead of petals):
// _themeSprites in season, _defaultSprites otherwise. Without a system it takes the one on its
// own object, and without default pictures that system's current ones. Empty seasonal
// pictures leave the everyday ones.
class ThemeParticles : public ThemeComponent {
  public:
    engine::Ref<engine::ParticleSystem> _particles;
    std::vector<std::shared_ptr<engine::Sprite>> _defaultSprites;
    std::vector<std::shared_ptr<engine::Sprite>> _themeSprites;

  protected:
    void ApplyTheme(bool christmas) override;
};
