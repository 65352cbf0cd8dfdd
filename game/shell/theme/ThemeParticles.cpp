/*
 * Swaps a particle system's sprite list by the seasonal switch, remembering the everyday list on
 * first use.
 */
#include "game/shell/theme/ThemeParticles.h"

#include "engine/core/GameObject.h"
#include "engine/ui/particles/ParticleSystem.h"

void ThemeParticles::ApplyTheme(bool christmas) {
    if (!_particles) {
        _particles = Object().GetComponent<engine::ParticleSystem>();
    }
    engine::ParticleSystem* particles = _particles.Get();
    if (!particles) {
        return;
    }
    // Copied before the first swap; afterwards the system's own list may already be the seasonal
    // one.
    if (_defaultSprites.empty()) {
        _defaultSprites = particles->sprites;
    }
    const auto& sprites = christmas && !_themeSprites.empty() ? _themeSprites : _defaultSprites;
    if (!sprites.empty()) {
        particles->sprites = sprites;
    }
}
