#pragma once
#include <functional>
#include <string>

#include "game/data/Configs.h"

// What the cosplay screens ask of the shell: sounds, toasts and the screen-change cover.
struct CosplayShell {
    static void PlaySound(Configs::SOUND_INDEX sound);
    static void ShowToast(const std::string& message);
    // Runs the change behind the screen-change cover; at once (logged) without one.
    static void MoveIn(std::function<void()> change);
};
