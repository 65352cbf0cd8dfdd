/*
 * Applies the theme switch on activation, waiting for the remote values through at most one
 * routine, whose id is in _waiting.
 */
#include "game/shell/theme/ThemeComponent.h"

#include "game/services/CloudServiceManager.h"
#include "game/services/QM_Data.h"

void ThemeComponent::Start() {
    Activate();
}

void ThemeComponent::OnEnable() {
    // Before Start the layout may not have set the fields, so the first enabling is left to Start.
    if (HasStarted()) {
        Activate();
    }
}

void ThemeComponent::Activate() {
    StopRoutine(_waiting);
    if (QuillmereSDK::CloudServiceManager::IsDoneRemote()) {
        ReadAndApply();
        return;
    }
    _waiting = StartRoutine(WaitForRemote());
}

void ThemeComponent::OnDisable() {
    StopRoutine(_waiting);
    _waiting = 0;
}

engine::Routine ThemeComponent::WaitForRemote() {
    co_await engine::WaitUntil([] { return QuillmereSDK::CloudServiceManager::IsDoneRemote(); });
    _waiting = 0;
    ReadAndApply();
}

void ThemeComponent::ReadAndApply() {
    ApplyTheme(QuillmereSDK::QM_Data::GetBoolData(kRemoteThemeChristmas));
}
