#include "game/shell/popups/PopupAskQuit.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/GameModes.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/ShellLinks.h"

void PopupAskQuit::OnClickYes() {
    // A tap while the popup animates is ignored like every other close request, so a double
    // tap cannot go home twice or leave the popup open over the home screen.
    if (!_isAllowClick) {
        return;
    }
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    }
    OnHide(nullptr);
    ShellLinks* links = ShellLinks::Get();
    if (links && links->sessionMode) {
        const std::string_view event = GameModes::Of(links->sessionMode()).quitHomeEvent;
        if (!event.empty()) {
            QuillmereSDK::SDKManager::AddTrackingEvent(std::string(event));
        }
    }
    auto showHome = [] {
        ShellLinks* current = ShellLinks::Get();
        if (current && current->showHomeFromDressUp) {
            current->showHomeFromDressUp();
        } else {
            engine::Log::Warning("PopupAskQuit: no home screen is installed to go back to.");
        }
    };
    if (links && links->moveIn) {
        links->moveIn(showHome);
    } else {
        engine::Log::Warning(
            "PopupAskQuit: no screen transition is installed; home is shown at once.");
        showHome();
    }
}
