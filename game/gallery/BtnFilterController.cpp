/*
 * Applies this button's colour to the filter panel on a click and moves the tick here; without a
 * panel a click just plays the sound.
 */
#include "game/gallery/BtnFilterController.h"

#include "engine/core/GameObject.h"
#include "game/gallery/FilterPanel.h"
#include "game/shell/audio/SFXManager.h"

void BtnFilterController::OnClick() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
    FilterPanel* panel = _filterPanel.Get();
    if (!panel) {
        return;
    }
    panel->ChangeFilterColor(_filterColor);
    // This clears the panel's ticks first, so the button's own tick must be set afterwards.
    panel->TurnOffAllBtnFilterTick();
    ShowFilterTick(true);
}

void BtnFilterController::ShowFilterTick(bool show) {
    if (engine::GameObject* tick = _filterTick.Get()) {
        tick->SetActive(show);
    }
}

bool BtnFilterController::IsTickShown() const {
    engine::GameObject* tick = _filterTick.Get();
    return tick && tick->ActiveSelf();
}
