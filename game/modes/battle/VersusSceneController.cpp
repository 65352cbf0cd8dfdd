/*
 * Runs the versus introduction as one timed sequence. Init stores the names and targets, resets
 * the visuals, dresses both couples and then queues the steps: bolt, holders, countdown, the
 * opponent's reveal and the move to scoring. The emblem's opening runs on its own timer, started
 * by Reset, beside that sequence. Missing scene parts are tolerated: a step without its object is
 * skipped or replaced by a pause of equal length, so the later steps keep their times.
 */
#include "game/modes/battle/VersusSceneController.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/modes/battle/BattleSceneController.h"
#include "game/modes/battle/WinLoseController.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/timing/Kurumi.h"

void VersusSceneController::Show(bool isShow) {
    Object().SetActive(isShow);
}

bool VersusSceneController::IsShown() const {
    return Object().ActiveSelf();
}

void VersusSceneController::Init(CoupleDollController* coupleDollData, const std::string& nameBot,
                                 engine::GameObject* battleScene, engine::GameObject* winLose) {
    // Must come before Reset, which writes this name into the opponent's label.
    _botName = nameBot;
    Reset();
    _battleSceneController =
        battleScene ? battleScene->GetComponent<BattleSceneController>() : nullptr;
    _winLoseController = winLose ? winLose->GetComponent<WinLoseController>() : nullptr;
    if (engine::GameObject* bot = botHolder.Get()) {
        // At zero scale the opponent stays unseen even after its holder is activated at 1 s; the
        // scale tween near the end reveals it.
        bot->Transform().localScale = {0, 0, 1};
    }
    SetUpPlayerDoll(coupleDollData);
    if (CoupleDollController* bot = botCoupleDoll.Get()) {
        bot->RandomSkinSetVersus();
    }

    // Ends the sequence of an earlier Init, which could otherwise reach its own move to the battle
    // during this introduction.
    _sequence.Kill();
    // The callbacks hold this checked reference instead of a bare pointer, since they run seconds
    // later, when the component may be gone.
    engine::Ref<VersusSceneController> self = this;
    engine::Sequence seq = engine::tweens::NewSequence();
    seq.AppendInterval(0.7f);
    if (engine::Image* bolt = imgBgBolt.Get()) {
        seq.Append(engine::tweens::DOFade(bolt, 1, 0.3f));
    } else {
        seq.AppendInterval(0.3f);
    }
    seq.AppendCallback([self] {
        if (VersusSceneController* v = self.Get()) {
            for (engine::GameObject* holder : {v->playerHolder.Get(), v->botHolder.Get()}) {
                if (holder) holder->SetActive(true);
            }
        }
    });
    seq.AppendInterval(0.5f);
    if (engine::Text* countdown = txtCountdown.Get()) {
        // Insert places the growth at an absolute 1 s, beside the pause just appended, so the
        // label is at full size by 1.2 s, before the count starts at 1.5 s.
        seq.Insert(1.0f, engine::tweens::DOScale(&countdown->Object(), 1.0f, 0.2f));
    }
    seq.AppendCallback([self] {
        VersusSceneController* v = self.Get();
        Kurumi* kurumi = Kurumi::Instance();
        if (v && kurumi) {
            kurumi->StartCD(v->timeCountdown, v->txtCountdown.Get(), v->_textCountdownDefault,
                            nullptr);
        }
    });
    // With timeCountdown at 3 this waits 3.5 s, from 1.5 s to 5 s, leaving half a second after the
    // count's last second.
    seq.AppendInterval(static_cast<float>(timeCountdown) + 0.5f);
    if (engine::GameObject* bot = botHolder.Get()) {
        seq.Append(engine::tweens::DOScale(bot, 1.05f, 0.5f));
    } else {
        seq.AppendInterval(0.5f);
    }
    if (engine::Text* countdown = txtCountdown.Get()) {
        // Join runs this alongside the step before it, so the countdown shrinks away during the
        // same half second in which the opponent grows.
        seq.Join(engine::tweens::DOScale(&countdown->Object(), 0.0f, 0.5f));
    }
    seq.AppendInterval(1.5f);
    seq.AppendCallback([self] {
        if (VersusSceneController* v = self.Get()) {
            if (engine::SkeletonGraphic* emblem = v->skeVs.Get()) {
                emblem->color.a = 0;
                if (auto* state = emblem->GetAnimationState()) {
                    state->SetAnimation(0, "Default", true);
                }
            }
            v->MoveToBattleScene();
        }
    });
    _sequence = seq;
}

void VersusSceneController::Reset() {
    UserData* user = UserData::Instance();
    if (engine::Text* name = txtPlayerName.Get()) {
        name->SetText(user ? user->UserName() : "");
    }
    if (engine::Text* name = txtBotName.Get()) {
        name->SetText(_botName);
    }
    if (engine::Image* bolt = imgBgBolt.Get()) {
        // A fade still running from an earlier showing would keep raising the alpha set to 0 on
        // the next line.
        engine::tweens::Kill(bolt);
        bolt->color.a = 0;
    }
    for (engine::GameObject* holder : {playerHolder.Get(), botHolder.Get()}) {
        if (holder) holder->SetActive(false);
    }
    _emblem.Kill();
    if (engine::SkeletonGraphic* emblem = skeVs.Get()) {
        emblem->color.a = 0;
        engine::Ref<engine::SkeletonGraphic> ref = emblem;
        // The emblem is still transparent for the first 0.2 s, then fades in within 0.05 s while
        // its opening animation plays once.
        _emblem = engine::tweens::DelayedCall(0.2f, [ref] {
            if (engine::SkeletonGraphic* e = ref.Get()) {
                engine::tweens::DOFade(e, 1, 0.05f);
                if (auto* state = e->GetAnimationState()) {
                    state->SetAnimation(0, "VSOpen2", false);
                }
            }
        });
    }
    if (engine::Text* countdown = txtCountdown.Get()) {
        engine::tweens::Kill(&countdown->Object());
        countdown->Object().Transform().localScale = {0, 0, 1};
        // The fixed "00:0" leaves room for one digit: 3 gives "00:03".
        countdown->SetText(_textCountdownDefault + "00:0" + std::to_string(timeCountdown));
    }
}

void VersusSceneController::SetUpPlayerDoll(CoupleDollController* coupleDollData) {
    CoupleDollController* couple = playerCoupleDoll.Get();
    // Dressing needs this screen's couple and both source dolls; if one is missing, the couple
    // keeps the look it had.
    if (couple && coupleDollData && coupleDollData->GetDollGirl() && coupleDollData->GetDollBoy()) {
        couple->InitDataCoupleDoll(coupleDollData->GetDollGirl()->GetDollData(),
                                   coupleDollData->GetDollBoy()->GetDollData());
        couple->CopyColorsFrom(*coupleDollData);
    }
}

void VersusSceneController::SetUpBotDoll() {
    if (CoupleDollController* bot = botCoupleDoll.Get()) {
        bot->RandomSkinSetVersus();
    }
}

void VersusSceneController::MoveToBattleScene() {
    // Without a battle controller no scoring screen is opened, but the versus screen still hides
    // below.
    if (BattleSceneController* battle = _battleSceneController.Get()) {
        // Over the session, which holds the battle screens; versus goes when scoring starts.
        ScreenRegistry::Show(ScreenId::BattleScoring,
                             {.over = true, .then = [this, battle] {
                                  battle->Init(playerCoupleDoll.Get(), botCoupleDoll.Get(),
                                               _winLoseController.Get(), _botName);
                              }});
    }
    Show(false);
}
