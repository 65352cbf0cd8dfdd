#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The vertical progress bar the cosplay panel and the result share: a track, the fill growing
// from the bottom, the percentage riding on the fill's top and the star above the bar.
struct CosplayProgressBar {
    engine::GameObject* root = nullptr;
    engine::Image* imgProgress = nullptr;
    engine::Text* txtPercent = nullptr;
    engine::Image* imgStarLight = nullptr;
    engine::GameObject* starEff = nullptr;

    // The bar's root has its pivot at the bottom centre, at position.
    static CosplayProgressBar Build(engine::GameObject* parent, const char* name,
                                    engine::Vec2 position);
};
