/*
 * Chooses which mode button the first-run highlight points at and shows it. Init clears the old
 * highlight and, while the tutorial is pending, starts StartTut, which may wait for the remote
 * values before choosing. EndTut stores the end and cancels a choice that is still waiting.
 */
#include "game/modes/TutorialController.h"

#include "engine/platform/Platform.h"
#include "game/data/UserData.h"
#include "game/modes/AttentionPulse.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/QM_Data.h"
#include "game/shell/ui/LayoutHelpers.h"

namespace {

using LayoutHelpers::SetActive;

void EnableAnimator(const engine::Ref<AttentionPulse>& animator, bool enabled) {
    if (AttentionPulse* a = animator.Get()) {
        a->SetEnabled(enabled);
    }
}

// A missing platform or network object counts as reachable, so StartTut then waits for the remote
// values.
bool NetworkNotReachable() {
    const engine::Platform* platform = engine::Platform::Get();
    return platform && platform->network &&
           platform->network->Reachability() == engine::NetworkReachability::NotReachable;
}

}  // namespace

void TutorialController::Init() {
    ResetData();
    UserData* userData = UserData::Instance();
    if (userData && userData->IsShowTut()) {
        // A choice left waiting by an earlier Init is stopped first, so two cannot run together
        // and light both buttons.
        StopStartTut();
        _startTutRoutine = StartRoutine(StartTut());
    }
}

void TutorialController::ResetData() {
    SetActive(_pkModeTutorial, false);
    SetActive(_avatarModeTutorial, false);
    SetActive(_pkModeHandTutorial, false);
    SetActive(_avatarModeHandTutorial, false);
    EnableAnimator(_pkModeButtonAnimator, false);
    EnableAnimator(_avatarModeButtonAnimator, false);
}

engine::Routine TutorialController::StartTut() {
    // Offline the choice skips the wait, since the remote values may not arrive.
    if (NetworkNotReachable()) {
        ShowPkMode();
        co_return;
    }
    co_await engine::WaitUntil([] { return QuillmereSDK::CloudServiceManager::IsDoneRemote(); });
    if (QuillmereSDK::QM_Data::GetIntData(kRemoteTutorialMode) != 0) {
        ShowAvatarMode();
    } else {
        ShowPkMode();
    }
}

void TutorialController::EndTut() {
    if (UserData* userData = UserData::Instance()) {
        userData->SetIsShowTut(false);
    }
    // A choice still waiting for the remote values must not bring the highlight back.
    StopStartTut();
    ResetData();
}

void TutorialController::ShowPkMode() {
    SetActive(_pkModeTutorial, true);
    SetActive(_pkModeHandTutorial, true);
    EnableAnimator(_pkModeButtonAnimator, true);
}

void TutorialController::ShowAvatarMode() {
    SetActive(_avatarModeTutorial, true);
    SetActive(_avatarModeHandTutorial, true);
    EnableAnimator(_avatarModeButtonAnimator, true);
}

// An id of 0 means no choice was started, and clearing it makes a second call harmless.
void TutorialController::StopStartTut() {
    if (_startTutRoutine != 0) {
        StopRoutine(_startTutRoutine);
        _startTutRoutine = 0;
    }
}
