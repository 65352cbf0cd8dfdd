/*
 * Handles the developer panel's buttons, each acting on something held elsewhere: the panel
 * object, the preferences, the user data or the installed gift callback. A missing target makes
 * the click do nothing, except for the gift button, which logs a warning.
 */
#include "game/shell/dev/DEVTOOL.h"

#include "engine/core/Log.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"

void DEVTOOL::OnClickShowHide() {
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(!panel->ActiveSelf());
    }
}

void DEVTOOL::OnClickDeleteData() {
    if (GameContext* context = GameContext::Current()) {
        context->Prefs().DeleteAll();
        engine::Log::Info("Every preference was deleted.");
    }
}

void DEVTOOL::OnClickTestDaily() {
    if (UserData* userData = UserData::Instance()) {
        // Flipped before logging, so the message tells the new state.
        userData->IsTestDaily = !userData->IsTestDaily;
        engine::Log::Info(userData->IsTestDaily ? "Daily reward test mode is on."
                                                : "Daily reward test mode is off.");
    }
}

void DEVTOOL::OnClickTestGift() {
    if (spawnGift) {
        spawnGift();
    } else {
        engine::Log::Warning("There is no gift controller to spawn a gift yet.");
    }
}
