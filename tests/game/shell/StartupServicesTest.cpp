/*
 * Starts the game with its services available but offline and follows one consent form from its
 * appearance to the end of loading. The settings have to be written before Start(); the test then
 * runs frames until the time scale drops to 0 and counts its later times from that moment.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/services/ServiceSettings.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/startup/LoadingUI.h"
#include "tests/game/shell/StartupWorld.h"

using startup_tests::StartupWorld;

namespace {

// The whole start as the executable runs it, with the services up: a consent form pauses the
// loading bar and the game's time, its answer resumes both, and the run reaches home.
TEST(StartupServices, AConsentFormPausesTheLoadingBarAndItsAnswerResumesIt) {
    StartupWorld run;
    auto* settings = QuillmereSDK::ServiceSettings::Get();
    // Replaces the Missing that StartupWorld's constructor has just set, so it must come after the
    // construction.
    settings->dependencies = QuillmereSDK::DependencyStatus::Available;
    settings->offline = true;
    settings->consent = QuillmereSDK::ConsentAnswer::FormAccepted;
    settings->consentFormSeconds = 2.0;
    run.Start();
    // The form has no fixed frame, so the loop watches for the pause itself. Now() reads unscaled
    // time, which keeps running, and the limit of 5 s stops the loop if no form appears.
    while (run.Engine().TimeScale() != 0 && run.Now() < 5) {
        run.world->Frames(1);
    }
    ASSERT_EQ(run.Engine().TimeScale(), 0.0f) << "the form pauses the game";
    LoadingUI* loading = LoadingUI::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->IsStart());
    EXPECT_TRUE(QuillmereSDK::CloudServiceManager::IsDoneRemote());
    EXPECT_FALSE(QuillmereSDK::ConsentManager::IsDoneConsent());
    const float fill = loading->_loadingProgress->fillAmount;
    // The form stays for 2 s. After 1.5 s it is still open, and the further 1.0 s below makes 2.5
    // s, past its answer.
    run.AdvanceTo(run.Now() + 1.5);
    EXPECT_FLOAT_EQ(loading->_loadingProgress->fillAmount, fill) << "the bar waits for the form";

    run.AdvanceTo(run.Now() + 1.0);
    EXPECT_EQ(run.Engine().TimeScale(), 1.0f);
    EXPECT_TRUE(QuillmereSDK::ConsentManager::IsDoneConsent());
    EXPECT_TRUE(loading->IsStart());
    // Longer than the 1 s of cover and 10 s of bar together, so the loading must be over however
    // little had run before the pause.
    run.AdvanceTo(run.Now() + 12);
    EXPECT_EQ(LoadingUI::Instance(), nullptr) << "the loading screen has finished";
    EXPECT_NE(UIManager::Instance(), nullptr);
}

}  // namespace
