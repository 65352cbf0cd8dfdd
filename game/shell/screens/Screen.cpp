/*
 * Reads the game's area from the current UI renderer and rounds its width and height to whole
 * pixels.
 */
#include "game/shell/screens/Screen.h"

#include <cmath>

#include "engine/ui/UiRenderSystem.h"

engine::Rect Screen::Area() {
    engine::UiRenderSystem* ui = engine::UiRenderSystem::Current();
    return ui ? ui->GameArea() : engine::Rect{};
}

int Screen::Width() {
    return static_cast<int>(std::lround(Area().width));
}

int Screen::Height() {
    return static_cast<int>(std::lround(Area().height));
}
