/*
 * Asks the current UI renderer for its output size on each call and keeps no copy of its own.
 */
#include "game/shell/screens/Screen.h"

#include "engine/ui/UiRenderSystem.h"

int Screen::Width() {
    engine::UiRenderSystem* ui = engine::UiRenderSystem::Current();
    return ui ? ui->GetRenderer().OutputWidth() : 0;
}

int Screen::Height() {
    engine::UiRenderSystem* ui = engine::UiRenderSystem::Current();
    return ui ? ui->GetRenderer().OutputHeight() : 0;
}
