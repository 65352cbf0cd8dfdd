/*
 * Finds the main camera and converts between screen pixels and world points in canvas units. Both
 * conversions measure from the centre of the game's area, which lies at the camera's position, and
 * scale by UnitsPerPixel.
 */
#include "game/shell/screens/SceneCamera.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/shell/screens/Screen.h"

SceneCamera* SceneCamera::Main() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        return nullptr;
    }
    SceneCamera* found = nullptr;
    engine->ForEachRoot([&](engine::GameObject& root) {
        if (found) {
            return;
        }
        std::vector<SceneCamera*> cameras;
        root.GetComponentsInChildren<SceneCamera>(cameras);
        for (SceneCamera* camera : cameras) {
            if (camera->isMain && camera->IsActiveAndEnabled()) {
                found = camera;
                return;
            }
        }
    });
    return found;
}

float SceneCamera::UnitsPerPixel() const {
    const int height = Screen::Height();
    if (height <= 0) {
        return 0;
    }
    // With orthographicSize 9.6 and a height of 1920 pixels this is 9.6 * 2 * 100 / 1920, or 1
    // unit per pixel.
    return orthographicSize * 2 * kCanvasUnitsPerWorldUnit / static_cast<float>(height);
}

engine::Vec2 SceneCamera::ScreenToWorldPoint(engine::Vec2 pixel) const {
    const float k = UnitsPerPixel();
    const engine::Vec2 centre = Transform().Position();
    const engine::Vec2 mid = Screen::Area().Center();
    // Pixel y grows downwards and world y upwards, so the y difference is taken the other way
    // round.
    return {centre.x + (pixel.x - mid.x) * k, centre.y + (mid.y - pixel.y) * k};
}

engine::Vec2 SceneCamera::WorldToScreenPoint(engine::Vec2 world) const {
    const float k = UnitsPerPixel();
    // Without a screen the scale is 0, and the divisions below need it above 0.
    if (k <= 0) {
        return {0, 0};
    }
    const engine::Vec2 centre = Transform().Position();
    const engine::Vec2 mid = Screen::Area().Center();
    return {mid.x + (world.x - centre.x) / k, mid.y - (world.y - centre.y) / k};
}
