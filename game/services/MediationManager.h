#pragma once
#include <functional>

#include "game/shell/Singleton.h"

namespace QuillmereSDK {

// The advertising facade. Only the two start-up flags the loading screen shares with it live
// here with the rewarded video's entry point; InitializeMediation and the impression reporting
// come with the ad services.
class MediationManager : public QM_Singleton<MediationManager> {
  public:
    static constexpr const char* IS_NEW_USER_AOA = "isNewUserAOA";

    // Set when the first loading screen of the run has run out, and by the first unforced
    // shortening of the loading bar; false at the start of every run.
    static bool IsLoadingComplete();
    static void SetIsLoadingComplete(bool complete);
    // The first-session flag: the preference int "isNewUserAOA", read with default 1 and true
    // when it is exactly 1. Without a preference store it reads true and writes nothing.
    static bool IsNewUserAOA();
    static void SetIsNewUserAOA(bool value);

    // Plays a rewarded video through the installed back end (RewardedLink); the callback gets
    // true when the reward was earned. Without a back end it logs and answers false at once.
    static void ShowRewarded(std::function<void(bool isSuccess)> callback);

    // Keeps the facade alive across scene loads, as every service of the first scene is.
    void Awake() override;
};

}  // namespace QuillmereSDK
