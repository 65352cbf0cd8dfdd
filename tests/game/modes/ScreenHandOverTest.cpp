/*
 * Checks how a dress-up session hands over to other screens that it looks up in ScreenRegistry by
 * id. Small recording components are registered under those ids, the game is driven by tapping
 * buttons by name, and what the recorders received is compared with the session's own objects. The
 * same taps are repeated with a screen unregistered, where one log line and an unchanged session
 * are expected. The last test calls the session directly and watches two of its buttons hide and
 * return around the battle confirmation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/modes/GamePlay.h"
#include "game/modes/IVersusSceneController.h"
#include "game/modes/MainView.h"
#include "game/progression/BuyItemUseGemController.h"
#include "game/shell/screens/ICaptureController.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "tests/game/modes/ModesWorld.h"

namespace {

using modes_tests::ModesWorld;

// It is a Component so that AddComponent can attach it to an object, and an IVersusSceneController
// so that the session can call it once found. Init keeps the raw pointers it is given, without
// owning them, because the test compares them by identity.
class RecordingVersus : public engine::Component, public IVersusSceneController {
  public:
    void Show(bool isShow) override { shown = isShow; }
    bool IsShown() const override { return shown; }
    void Init(CoupleDollController* coupleDoll, const std::string& nameBot,
              engine::GameObject* battleScene, engine::GameObject* winLose) override {
        couple = coupleDoll;
        scoring = battleScene;
        result = winLose;
        bot = nameBot;
    }
    bool shown = false;
    CoupleDollController* couple = nullptr;
    engine::GameObject* scoring = nullptr;
    engine::GameObject* result = nullptr;
    std::string bot;
};

// Keeps only the girl's data and the index from Init. The second list is dropped, and the
// remaining calls of the interface do nothing, so the test sees no side effects from them.
class RecordingCapture : public engine::Component, public ICaptureController {
  public:
    void Show(bool isShow) override { shown = isShow; }
    bool IsShown() const override { return shown; }
    void Init(const std::vector<std::string>& girl, const std::vector<std::string>&,
              int indexDollEdit) override {
        girlData = girl;
        index = indexDollEdit;
    }
    void OffChooseItemBg() override {}
    void ChangeBackGround() override {}
    void GetUpdateDataDoll(const std::vector<std::string>&, const std::vector<std::string>&,
                           int) override {}
    void SpawnFXChangeBg() override {}
    bool shown = false;
    std::vector<std::string> girlData;
    // Starts at -2 because -1 is the value the test expects, so an Init that never ran cannot pass
    // for a correct one.
    int index = -2;
};

struct HandOverWorld : ModesWorld {
    HandOverWorld() {
        Start();
        RunUntilHome();
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
    }
};

TEST(ScreenHandOver, TheSessionFindsTheScreensItHandsOverToByIdentity) {
    HandOverWorld game;
    auto* versus = engine::GameObject::Create("Versus")->AddComponent<RecordingVersus>();
    auto* capture = engine::GameObject::Create("Capture")->AddComponent<RecordingCapture>();
    // The scoring and result screens need no interface of the session: only their objects.
    engine::GameObject* scoring = engine::GameObject::Create("Scoring");
    engine::GameObject* result = engine::GameObject::Create("Result");
    // Registered after home is reached, since the main scene builds a photo screen of its own:
    // from here on the recorder is what the session finds under the Capture id.
    ScreenRegistry::Register(ScreenId::Versus, versus);
    ScreenRegistry::Register(ScreenId::Capture, capture);
    ScreenRegistry::Register(ScreenId::BattleScoring, scoring->AddComponent<engine::Component>());
    ScreenRegistry::Register(ScreenId::BattleResult, result->AddComponent<engine::Component>());

    game.View()->ShowDressUp(-1);
    game.Advance(0.6);  // the buttons slide in
    // Nothing in the test switches these two objects off, so finding them inactive shows that
    // ShowDressUp did it.
    EXPECT_FALSE(scoring->ActiveSelf()) << "a session start hides the battle's screens";
    EXPECT_FALSE(result->ActiveSelf());
    ASSERT_TRUE(game.Tap("OnClickCapture"));
    EXPECT_TRUE(capture->shown);
    EXPECT_EQ(capture->index, -1) << "the couple on screen";
    EXPECT_EQ(capture->girlData, game.Session()->GetDollGirl()->GetDollData());
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::DressUp) << "the photo screen is shown over it";
    EXPECT_TRUE(game.View()->IsShowGameplay());

    // The recorder's Show only sets a flag, so no photo screen covers the session and the test can
    // go on to a battle without closing anything.
    game.View()->ShowBattle();
    game.Advance(0.6);
    ASSERT_TRUE(game.Tap("OnClickBtnPK"));
    // The first tap only opens the confirmation panel. Two frames let it come up before its own
    // button is tapped.
    game.Frames(2);
    ASSERT_TRUE(game.Tap("OnClickBtnEnterPK"));
    EXPECT_TRUE(versus->shown);
    // Pointers are compared, not contents: the versus screen must get the session's own couple,
    // and the very objects whose components were registered under BattleScoring and BattleResult.
    EXPECT_EQ(versus->couple, game.Session()->coupleDoll.Get());
    EXPECT_EQ(versus->scoring, scoring);
    EXPECT_EQ(versus->result, result);
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::Versus);
    EXPECT_FALSE(game.View()->IsShowGameplay());
    EXPECT_FALSE(game.View()->IsShowHome());
    EXPECT_FALSE(game.Session()->_gamePlay->ActiveSelf());
}

TEST(ScreenHandOver, AMissingScreenLogsOneLineAndTheSessionStaysAsItIs) {
    HandOverWorld game;
    ScreenRegistry::Unregister(ScreenId::Versus);  // as if the battle mode were not built
    game.View()->ShowBattle();
    game.Advance(0.6);
    ASSERT_TRUE(game.Tap("OnClickBtnPK"));
    game.Frames(2);
    // Cleared right before the tap, so that the count of one below belongs to this tap and not to
    // anything logged while the session opened.
    game.run.world->Logs().Clear();
    ASSERT_TRUE(game.Tap("OnClickBtnEnterPK"));
    EXPECT_EQ(game.run.world->Logs().Count("The versus screen is not available yet."), 1u);
    // The event must not be sent for a battle that could not be entered.
    EXPECT_EQ(game.CountEvent("ev_btn_battle"), 0);
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::DressUp);
    EXPECT_TRUE(game.Session()->_gamePlay->ActiveSelf());
    EXPECT_TRUE(game.Session()->layoutPKPanel->ActiveSelf()) << "the confirmation stays up";

    // The photo screen is built with the main scene; taken out, it stands for a missing one.
    ScreenRegistry::Unregister(ScreenId::Capture);
    // Goes straight from the battle session, its confirmation still up, to a dress-up session. The
    // second half therefore also relies on ShowDressUp making the capture button tappable again.
    game.View()->ShowDressUp(-1);
    game.Advance(0.6);  // the buttons slide in
    game.run.world->Logs().Clear();
    ASSERT_TRUE(game.Tap("OnClickCapture"));
    EXPECT_EQ(game.run.world->Logs().Count("The photo screen is not available yet."), 1u);
    EXPECT_EQ(game.CountEvent("ev_btn_camera"), 0);
}

TEST(ScreenHandOver, TheDiamondButtonsHideWhileABattleIsConfirmedAndComeBackAfter) {
    HandOverWorld game;
    ASSERT_NE(ScreenRegistry::Find<BuyItemUseGemController>(ScreenId::DiamondButtons), nullptr)
        << "the main scene registers the session's diamond buttons";
    game.View()->ShowBattle();
    game.Advance(0.6);
    GamePlay* session = game.Session();
    ASSERT_NE(session, nullptr);
    // Both references are checked before the lines below dereference them, so a missing button
    // ends the test instead of crashing it.
    ASSERT_TRUE(session->_btnRedo && session->_btnMix);
    // No frame is run between these calls and the checks, so the buttons have to change within
    // ShowPKPanel itself and not in a later update.
    session->ShowPKPanel(true);
    EXPECT_FALSE(session->_btnRedo->ActiveSelf());
    EXPECT_FALSE(session->_btnMix->ActiveSelf());
    session->ShowPKPanel(false);
    EXPECT_TRUE(session->_btnRedo->ActiveSelf());
    EXPECT_TRUE(session->_btnMix->ActiveSelf());
}

}  // namespace
