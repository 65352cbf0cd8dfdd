#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

class AttentionPulse;

// The first-run guidance of the home screen: a highlight and a hand on one of the two mode
// buttons (battle or dress-up), shown every time home is shown until the player has entered
// either mode once. The remote value "tutorial_mode" picks the button (0 battle, otherwise
// dress-up); without a network it is always the battle button.
class TutorialController : public Singleton<TutorialController> {
  public:
    static constexpr const char* kRemoteTutorialMode = "tutorial_mode";

    engine::Ref<engine::GameObject> _pkModeTutorial;
    engine::Ref<engine::GameObject> _avatarModeTutorial;
    engine::Ref<engine::GameObject> _pkModeHandTutorial;
    engine::Ref<engine::GameObject> _avatarModeHandTutorial;
    engine::Ref<AttentionPulse> _pkModeButtonAnimator;
    engine::Ref<AttentionPulse> _avatarModeButtonAnimator;

    // Hides the highlight, then chooses and shows it anew while the tutorial is pending.
    void Init();
    // Hides the four objects and stops both animations.
    void ResetData();
    // Chooses the highlight: at once when offline, else once the remote values are stored.
    engine::Routine StartTut();
    // The tutorial is done for good (stored), and its highlight hidden.
    void EndTut();

  private:
    void ShowPkMode();
    void ShowAvatarMode();
    void StopStartTut();

    engine::RoutineId _startTutRoutine = 0;
};
