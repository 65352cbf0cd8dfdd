#include "app/DesktopServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/data/GameContext.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/services/MediationManager.h"
#include "game/services/QM_Data.h"
#include "game/services/RewardedLink.h"
#include "tests/game/shell/StartupWorld.h"

namespace {

std::string WriteFile(const std::filesystem::path& dir, const std::string& name,
                      const std::string& text) {
    const auto path = dir / name;
    std::ofstream(path) << text;
    return path.string();
}

TEST(DesktopServices, ServedValuesMustBeAnObjectOfKeys) {
    startup_tests::StartupWorld run;
    const auto dir = run.world->DataDir();
    std::string error;
    EXPECT_FALSE(app::DesktopServices::ReadRemoteValues((dir / "none.json").string(), error));
    EXPECT_NE(error.find("Cannot read"), std::string::npos);
    for (const char* text : {"[1, 2]", "{\"tutorial_mode\": ", "17"}) {
        error.clear();
        EXPECT_FALSE(
            app::DesktopServices::ReadRemoteValues(WriteFile(dir, "bad.json", text), error))
            << text;
        EXPECT_NE(error.find("not a JSON object"), std::string::npos) << text;
    }
    const auto values = app::DesktopServices::ReadRemoteValues(
        WriteFile(dir, "good.json", "{\"tutorial_mode\": 0}"), error);
    ASSERT_TRUE(values);
    EXPECT_EQ((*values)["tutorial_mode"], 0);
}

TEST(DesktopServices, DeclaredValuesOfTheRightKindAreStoredThenTheFlagsAreSet) {
    startup_tests::StartupWorld run;
    const auto values = nlohmann::json::parse(
        R"({"tutorial_mode": 0, "rating_popup": true, "list_tab_show": 5,
            "no_such_key": 4})");
    app::DesktopServices::Start(run.Engine(), values, app::AdsMode::Reward);
    EXPECT_FALSE(QuillmereSDK::CloudServiceManager::IsDoneRemote()) << "the answer takes a moment";
    run.world->Advance(app::DesktopServices::kRemoteAnswerMs / 1000.0 + 0.1);
    EXPECT_TRUE(QuillmereSDK::CloudServiceManager::IsDoneRemote());
    EXPECT_TRUE(QuillmereSDK::ConsentManager::IsDoneConsent());
    EXPECT_TRUE(QuillmereSDK::CloudServiceManager::IsReady());
    EXPECT_EQ(QuillmereSDK::QM_Data::GetIntData("tutorial_mode"), 0);
    EXPECT_TRUE(QuillmereSDK::QM_Data::GetBoolData("rating_popup"));
    // A value of the wrong kind is not stored: the declared default stays.
    EXPECT_FALSE(GameContext::Current()->Prefs().HasKey("list_tab_show"));
    EXPECT_TRUE(run.world->Logs().Contains("no_such_key is not declared"));
}

TEST(DesktopServices, TheSimulatedVideoAnswersAsTheAdsOptionSays) {
    struct Case {
        app::AdsMode mode;
        bool earned;
    };
    for (const Case c : {Case{app::AdsMode::Reward, true}, Case{app::AdsMode::Skip, false},
                         Case{app::AdsMode::Fail, false}, Case{app::AdsMode::Unavailable, false}}) {
        startup_tests::StartupWorld run;
        app::DesktopServices::Start(run.Engine(), std::nullopt, c.mode);
        int answers = 0;
        bool earned = false;
        QuillmereSDK::MediationManager::ShowRewarded([&](bool isSuccess) {
            ++answers;
            earned = isSuccess;
        });
        run.world->Advance(app::DesktopServices::kVideoMs / 1000.0 + 0.1);
        EXPECT_EQ(answers, 1) << static_cast<int>(c.mode);
        EXPECT_EQ(earned, c.earned) << static_cast<int>(c.mode);
    }
}

}  // namespace
