/*
 * Puts the cosplay screens' requests to shell services in one place, so callers need no null
 * checks: sounds and toasts are dropped when their manager is absent, while a screen change is
 * still carried out.
 */
#include "game/modes/cosplay/CosplayShell.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/ShellLinks.h"
#include "game/shell/popups/UIManager.h"

void CosplayShell::PlaySound(Configs::SOUND_INDEX sound) {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(sound, 1);
    }
}

void CosplayShell::ShowToast(const std::string& message) {
    if (UIManager* ui = UIManager::Instance()) {
        ui->ShowToast(message);
    }
}

void CosplayShell::MoveIn(std::function<void()> change) {
    ShellLinks* links = ShellLinks::Get();
    // Both the links and their moveIn hook must be set.
    if (links && links->moveIn) {
        links->moveIn(std::move(change));
        return;
    }
    engine::Log::Warning("Cosplay: there is no screen transition; the screen changes at once.");
    if (change) {
        change();
    }
}
