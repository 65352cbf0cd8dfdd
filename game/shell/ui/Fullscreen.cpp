/*
 * Reads and changes the mode through the platform's display; a run without one counts as windowed.
 * Set goes in order through the display, the stored choice and the settings popup, so a change the
 * display refuses is neither stored nor shown.
 */
#include "game/shell/ui/Fullscreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/data/UserData.h"
#include "game/shell/popups/IPopupInit.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/UIManager.h"

namespace Fullscreen {

bool IsOn() {
    engine::Platform* platform = engine::Platform::Get();
    return platform && platform->display && platform->display->IsFullscreen();
}

void Set(bool on) {
    engine::Platform* platform = engine::Platform::Get();
    if (!platform || !platform->display) {
        engine::Log::Warning("This run has no display to change.");
        return;
    }
    if (!platform->display->SetFullscreen(on)) {
        return;
    }
    if (UserData* userData = UserData::Instance()) {
        userData->SetIsFullscreen(on);
    }
    UIManager* ui = UIManager::Exists() ? UIManager::Instance() : nullptr;
    // A popup can be loaded and yet hidden, so only an active one is refreshed, by running its
    // Init again.
    if (Popup* settings = ui ? ui->LoadedPopup(PopupId::Setting) : nullptr;
        settings && settings->Object().ActiveSelf()) {
        if (auto* init = dynamic_cast<IPopupInit*>(settings)) {
            init->Init();
        }
    }
}

void Toggle() {
    Set(!IsOn());
}

}  // namespace Fullscreen
