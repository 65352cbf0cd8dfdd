/*
 * Answers yes to leaving the game: a tap during an animation is ignored, otherwise the popup
 * starts to hide and the current engine, if there is one, is asked to quit.
 */
#include "game/shell/popups/PopupQuitGame.h"

#include "engine/core/Engine.h"
#include "game/shell/audio/SFXManager.h"

void PopupQuitGame::OnClickYes() {
    if (!_isAllowClick) {
        return;
    }
    if (SFXManager* sound = SFXManager::Instance()) {
        sound->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    }
    OnHide(nullptr);
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->RequestQuit();
    }
}
