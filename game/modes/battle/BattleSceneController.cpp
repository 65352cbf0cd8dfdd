/*
 * Plays out the scoring of a battle on screen and settles who won. Init resets the state, copies
 * both couples into the shown dolls and starts the show, which draws two score sheets and then
 * plays them entry by entry. The totals grow as the player's bullets land and as likes are tapped,
 * so they lag behind the sheets until the last step. Once the sheets run out the totals are
 * compared, and after a pause the result screen takes the score and its breakdown. Flying effects
 * are pooled and may outlive the scene, so their callbacks hold Refs and check them.
 */
#include "game/modes/battle/BattleSceneController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/DataCenter.h"
#include "game/data/HintBattleConfig.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/modes/GamePlay.h"
#include "game/modes/battle/BattleScoring.h"
#include "game/modes/battle/CommentController.h"
#include "game/modes/battle/TextBonusController.h"
#include "game/modes/battle/WinLoseController.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/ui/Kurisu.h"

namespace {

void PlaySound(Configs::SOUND_INDEX sound) {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(sound, 1);
    }
}

// A null object is skipped, so the scene still runs with a banner, the hand or the button left
// unwired.
void SetShown(engine::GameObject* object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

// Gives 0 both when nothing was chosen and when there is no GamePlay; either way the player's
// draws and items bonus become RandomCute entries.
int ChoiceItemCount() {
    GamePlay* gamePlay = GamePlay::Instance();
    return gamePlay ? gamePlay->ChoiceItemCount() : 0;
}

// Takes a Ref because it runs at the end of a tween: if the object is gone by then, Get() gives
// null and nothing goes to the pool.
void Recycle(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get()) {
        engine::ObjectPool::Get().Recycle(o);
    }
}

}  // namespace

void BattleSceneController::Awake() {
    _listNameFake = ListName::Load();
}

void BattleSceneController::Show(bool isShow) {
    Object().SetActive(isShow);
}

bool BattleSceneController::IsShown() const {
    return Object().ActiveSelf();
}

// Clears every per-battle value, above all _playerScoreHint, which CalculateScoreBonus adds to.
// The dolls are filled before the show starts because the bonuses are counted from the shown
// couples, not from the arguments.
void BattleSceneController::Init(CoupleDollController* playerCoupleData,
                                 CoupleDollController* botCoupleData,
                                 WinLoseController* winLoseController, const std::string& botName) {
    _winLoseController = winLoseController;
    SetShown(_winBanner.Get(), false);
    SetShown(_loseBanner.Get(), false);
    SetShown(hand.Get(), true);
    _playerScore = 0;
    _botScore = 0;
    _playerScoreHint = 0;
    _isCompared = false;
    _botName = botName;
    _likes = 0;
    _playerItemsWorn = 0;
    _botItemsWorn = 0;
    _playerFirstBattleBonus = false;
    _playerThemeItems.clear();
    UserData* user = UserData::Instance();
    if (engine::Text* name = txtPlayerName.Get()) {
        name->SetText(user ? user->UserName() : "");
    }
    if (engine::Text* name = txtBotName.Get()) {
        name->SetText(botName);
    }
    // A couple is copied only when both its girl and its boy exist; otherwise the shown dolls keep
    // their earlier outfit, and the bonuses are counted from that.
    for (auto [shown, data] : {std::pair{playerCoupleDoll.Get(), playerCoupleData},
                               std::pair{botCoupleDoll.Get(), botCoupleData}}) {
        if (shown && data && data->GetDollGirl() && data->GetDollBoy()) {
            shown->InitDataCoupleDoll(data->GetDollGirl()->GetDollData(),
                                      data->GetDollBoy()->GetDollData());
        }
    }
    if (engine::Image* background = imgBackground.Get()) {
        DataCenter* data = DataCenter::Instance();
        GamePlay* gamePlay = GamePlay::Instance();
        // A negative index becomes a huge size_t, so the single upper bound check below rejects it
        // too and the current picture stays.
        const size_t index = gamePlay ? static_cast<size_t>(gamePlay->IndexBgBattle()) : 0;
        if (data && index < data->ListSpriteBgBattle.size() && data->ListSpriteBgBattle[index]) {
            background->sprite = data->ListSpriteBgBattle[index];
        }
    }
    // A show left over from an earlier Init would add its remaining steps to the fresh totals, so
    // it is stopped first.
    StopRoutine(_show);
    _show = StartRoutine(ScoringShow());
    if (CommentController* comments = _commentController.Get()) {
        comments->Init();
    }
    _canLove = true;
    SetShown(btnLove.Get(), true);
    RefreshScores();
    StartRoutine(NameSlideIn());
}

void BattleSceneController::RefreshScores() {
    if (engine::Text* text = _txtPlayerScore.Get()) {
        text->SetText(std::to_string(_playerScore));
    }
    if (engine::Text* text = _txtBotScore.Get()) {
        text->SetText(std::to_string(_botScore));
    }
}

// Each piece starts 500 units off its resting place and slides back in half a second: the player's
// name from 1055 to 555, the bot's from -1035 to -535. The end values repeat the positions set in
// BattleSceneLayout::Build, so a change there has to be made here as well.
engine::Routine BattleSceneController::NameSlideIn() {
    auto place = [](engine::GameObject* object, float x) {
        if (object) object->Transform().anchoredPosition.x = x;
    };
    engine::GameObject* playerName = txtPlayerName ? &txtPlayerName->Object() : nullptr;
    engine::GameObject* botName = txtBotName ? &txtBotName->Object() : nullptr;
    place(playerName, 1055);
    place(botName, -1035);
    place(_playerScorePanel.Get(), 1050);
    place(_botScorePanel.Get(), -1040);
    co_await engine::Delay(Configs::TIME_MOVE_BUTTON);
    if (playerName) engine::tweens::DOAnchorPosX(playerName, 555, 0.5f);
    if (_playerScorePanel) engine::tweens::DOAnchorPosX(_playerScorePanel.Get(), 550, 0.5f);
    co_await engine::Delay(100);
    if (botName) engine::tweens::DOAnchorPosX(botName, -535, 0.5f);
    if (_botScorePanel) engine::tweens::DOAnchorPosX(_botScorePanel.Get(), -540, 0.5f);
}

// Returns the bonus for worn items. For the player it also records the theme matches in
// _playerThemeItems, adds their points to _playerScoreHint and may replace the items bonus with
// the first-battle one.
int BattleSceneController::CalculateScoreBonus(CoupleDollController* coupleDoll, bool isBot) {
    DataCenter* data = DataCenter::Instance();
    GamePlay* gamePlay = GamePlay::Instance();
    const int index = gamePlay ? gamePlay->IndexBgBattle() : 0;
    const auto* hints = data ? &data->hintBattleSO.ListHintBattle : nullptr;
    int matches = 0;
    if (!isBot && coupleDoll && hints && index >= 0 && index < static_cast<int>(hints->size()) &&
        coupleDoll->GetDollGirl() && coupleDoll->GetDollBoy()) {
        _playerThemeItems = BattleScoring::MatchedHintPictures(
            (*hints)[static_cast<size_t>(index)], coupleDoll->GetDollGirl()->GetDollData(),
            coupleDoll->GetDollBoy()->GetDollData());
        matches = static_cast<int>(_playerThemeItems.size());
    } else if (!isBot && (!hints || index < 0 || index >= static_cast<int>(hints->size()))) {
        engine::Log::Warning("BattleSceneController: there is no hint for battle theme " +
                             std::to_string(index) + "; no theme bonus.");
    }
    // This adds rather than assigns, so a second call for the player without Init in between would
    // count the theme twice.
    _playerScoreHint += BattleScoring::ThemePoints(matches);
    // Points per worn item. With 7 items the player gets 35, while a bot that draws a factor of
    // 4.3 gets 30.1, floored to 30.
    float factor = 5;
    if (isBot) {
        engine::Engine* engine = engine::Engine::Current();
        factor = engine ? engine->Rng().Range(4.0f, 4.5f) : 4.0f;
    }
    const int worn = coupleDoll ? coupleDoll->GetTotalItemChoosed() : 0;
    (isBot ? _botItemsWorn : _playerItemsWorn) = worn;
    const int base = static_cast<int>(std::floor(factor * static_cast<float>(worn)));
    UserData* user = UserData::Instance();
    // While the battle count is 1, a player whose draws trail the bot's sheet gets the gap plus
    // kFirstBattleLead in place of the items bonus. Draws of 100 against a bot sheet of 130 return
    // 30 plus the lead, which brings the sum to the bot's 130 plus the lead.
    if (!isBot && user && user->CountPlayBattle() == 1) {
        const int botSum = BattleScoring::Sum(_listBotCheerData, _listBotCheerData.size());
        const int playerSum = BattleScoring::Sum(_listPlayerCheerData, kDraws);
        if (playerSum < botSum) {
            _playerFirstBattleBonus = true;
            return botSum - playerSum + BattleScoring::kFirstBattleLead;
        }
    }
    return base;
}

// Each sheet holds kDraws random entries and one bonus entry, and the player's gains a Recommend
// entry if the theme gave points. That makes five entries for the bot and five or six for the
// player.
void BattleSceneController::CalculatePlayerAnhBotScore() {
    _listPlayerCheerData.clear();
    _listBotCheerData.clear();
    for (int pass = 0; pass < kDraws; ++pass) {
        const CheerType playerType = BattleScoring::DrawCheerType();
        CheerData player{playerType, BattleScoring::CheerScore(playerType, 0)};
        if (ChoiceItemCount() == 0) {
            player = BattleScoring::RandomCute();
        }
        _listPlayerCheerData.push_back(player);
        const CheerType botType = BattleScoring::DrawCheerType();
        _listBotCheerData.push_back({botType, BattleScoring::CheerScore(botType, 0)});
    }
    // The bot's bonus is pushed before the player's is computed because the first-battle check
    // sums the whole bot list. In the other order the lead would be measured against the bot's
    // four draws alone.
    const int botBonus = CalculateScoreBonus(botCoupleDoll.Get(), true);
    _listBotCheerData.push_back({CheerType::Custom, botBonus});
    const int playerBonus = CalculateScoreBonus(playerCoupleDoll.Get(), false);
    _listPlayerCheerData.push_back(ChoiceItemCount() == 0
                                       ? BattleScoring::RandomCute()
                                       : CheerData{CheerType::Custom, playerBonus});
    if (_playerScoreHint > 0) {
        _listPlayerCheerData.push_back({CheerType::Recommend, _playerScoreHint});
    }
}

// Plays one entry of each sheet per step. After the opening second a step lasts kStepTime, so five
// entries reach the comparison after about 1 + 5 * 2 = 11 seconds and six after 13. The step has
// to stay longer than kBulletTime, or the last bullet would still be flying when the totals are
// compared.
engine::Routine BattleSceneController::ScoringShow() {
    PlaySound(Configs::SOUND_INDEX::BATTLESTART);
    CalculatePlayerAnhBotScore();
    co_await engine::WaitSeconds(1);
    for (size_t i = 0; i < _listPlayerCheerData.size(); ++i) {
        // Stays 0 on the theme step, where the player's sheet is one entry longer, so the callback
        // below adds nothing to the bot.
        int botValue = 0;
        if (i < _listBotCheerData.size()) {
            botValue = _listBotCheerData[i].Score;
            // No callback here: the player's bullet of the same step books both values, so the two
            // totals change together.
            SpawnBullet(botHolder.Get(), _txtBotScore ? &_txtBotScore->Object() : nullptr, botValue,
                        nullptr);
            SpawnTextBonus(botHolder.Get(), _listBotCheerData[i].CheerType, botValue);
        }
        const int playerValue = _listPlayerCheerData[i].Score;
        PlaySound(Configs::SOUND_INDEX::BATTLESCORE);
        engine::Ref<BattleSceneController> self = this;
        SpawnBullet(playerHolder.Get(), _txtPlayerScore ? &_txtPlayerScore->Object() : nullptr,
                    playerValue, [self, playerValue, botValue] {
                        if (BattleSceneController* c = self.Get()) {
                            c->_playerScore += playerValue;
                            c->_botScore += botValue;
                            c->RefreshScores();
                        }
                    });
        SpawnTextBonus(playerHolder.Get(), _listPlayerCheerData[i].CheerType, playerValue);
        co_await engine::WaitSeconds(kStepTime);
    }
    CompareScoreWithBot();
}

// Flies a pooled bullet from parent to target, then sets off the burst, the rising number and the
// callback. If there can be no bullet the callback runs at once, since the scores are booked in it
// and would otherwise be lost. A scoreFly of -1 leaves out the number.
void BattleSceneController::SpawnBullet(engine::GameObject* parent, engine::GameObject* target,
                                        int scoreFly, std::function<void()> callback) {
    if (!parent || !target) {
        if (callback) callback();
        return;
    }
    engine::GameObject* bullet = engine::ObjectPool::Get().Spawn(ptcBullet, parent);
    if (!bullet) {
        if (callback) callback();
        return;
    }
    // Set on every spawn, as a pooled bullet may come back from an earlier flight that ended
    // elsewhere.
    bullet->Transform().SetPosition(parent->Transform().Position());
    bullet->Transform().localScale = {1, 1, 1};
    if (auto* particles = bullet->GetComponent<engine::ParticleSystem>()) {
        particles->Play();
    }
    engine::Ref<engine::GameObject> bulletRef = bullet;
    engine::Ref<engine::GameObject> targetRef = target;
    engine::Ref<BattleSceneController> self = this;
    // The end point is read once at launch, so a target that moves during the flight isn't
    // followed.
    engine::tweens::DOMove(bullet, target->Transform().Position(), kBulletTime)
        .OnComplete([bulletRef, targetRef, self, scoreFly, callback = std::move(callback)] {
            Recycle(bulletRef);
            BattleSceneController* c = self.Get();
            engine::GameObject* t = targetRef.Get();
            if (c && t) {
                c->SpawnStarExplosion(t);
                if (scoreFly != -1) {
                    c->SpawnScoreFly(t, {0, 0}, scoreFly);
                }
            }
            // Runs even when the scene or the target is gone, so a callback has to check its own
            // references.
            if (callback) callback();
        });
}

void BattleSceneController::SpawnStarExplosion(engine::GameObject* parent) {
    // Behind the total it lands on (its sibling drawn first), so the number stays readable.
    engine::GameObject* behind = parent ? parent->Parent() : nullptr;
    engine::GameObject* burst =
        engine::ObjectPool::Get().Spawn(ptcStarExplosion, behind ? behind : parent);
    if (!burst) {
        return;
    }
    if (behind) {
        // As a sibling the burst doesn't share the target's origin, so it is placed by world
        // position; as a child, {0, 0} is enough.
        burst->Transform().SetPosition(parent->Transform().Position());
        burst->SetSiblingIndex(parent->SiblingIndex());
    } else {
        burst->Transform().anchoredPosition = {0, 0};
    }
    burst->Transform().localScale = {1, 1, 1};
    auto* particles = burst->GetComponent<engine::ParticleSystem>();
    if (particles) {
        particles->Play();
    }
    engine::Ref<engine::GameObject> ref = burst;
    // Stopped before it is recycled, so that a pooled burst isn't still emitting when it is handed
    // out again.
    engine::tweens::DelayedCall(2.0f, [ref] {
        if (engine::GameObject* b = ref.Get()) {
            if (auto* p = b->GetComponent<engine::ParticleSystem>()) {
                p->Stop();
            }
        }
        Recycle(ref);
    });
}

// The number rises for one second, fades for another half and then returns to the pool. parent
// must not be null, since the walk up to the screen starts from it.
void BattleSceneController::SpawnScoreFly(engine::GameObject* parent, engine::Vec2 localPos,
                                          int score) {
    engine::GameObject* fly = engine::ObjectPool::Get().Spawn(txtFly, parent);
    if (!fly) {
        return;
    }
    fly->Transform().anchoredPosition = localPos;
    fly->Transform().localScale = {1, 1, 1};
    // Near the top edge (the totals) the number starts lower, so that it ends its rise whole
    // inside the screen.
    const engine::GameObject* screen = parent;
    while (screen->Parent()) screen = screen->Parent();
    engine::Vec2 flyCorners[4], screenCorners[4];
    fly->Transform().WorldCorners(flyCorners);
    screen->Transform().WorldCorners(screenCorners);
    // Taking the extremes of all four corners makes the result independent of the corner order.
    const float flyTop =
        std::max({flyCorners[0].y, flyCorners[1].y, flyCorners[2].y, flyCorners[3].y});
    const float flyBottom =
        std::min({flyCorners[0].y, flyCorners[1].y, flyCorners[2].y, flyCorners[3].y});
    const float screenTop =
        std::max({screenCorners[0].y, screenCorners[1].y, screenCorners[2].y, screenCorners[3].y});
    const float localHeight = fly->Transform().Size().y;
    // Keeps both divisors above zero. A label 90 units high that measures 45 in the world gives
    // 0.5 per unit; with its top at 900 and the screen's at 960, the 200 unit rise would end at
    // 1000. That is 40 too high, so the start drops by 40 / 0.5 = 80 units.
    if (localHeight > 0 && flyTop > flyBottom) {
        const float worldPerUnit = (flyTop - flyBottom) / localHeight;
        const float excess = flyTop + kScoreFlyRise * worldPerUnit - screenTop;
        if (excess > 0) {
            localPos.y -= excess / worldPerUnit;
            fly->Transform().anchoredPosition = localPos;
        }
    }
    auto* text = fly->GetComponent<engine::Text>();
    if (text) {
        text->SetText(Kurisu::WithPrefix("+", score));
        text->color.a = 1;
    }
    engine::Ref<engine::GameObject> ref = fly;
    engine::Sequence seq = engine::tweens::NewSequence();
    seq.Append(engine::tweens::DOAnchorPosY(fly, localPos.y + kScoreFlyRise, 1.0f));
    if (text) {
        seq.Append(engine::tweens::DOFade(text, 0, 0.5f));
    } else {
        seq.AppendInterval(0.5f);
    }
    // The fade leaves the text at alpha 0, so it is made opaque again before it goes back to the
    // pool.
    seq.AppendCallback([ref] {
        if (engine::GameObject* f = ref.Get()) {
            if (auto* t = f->GetComponent<engine::Text>()) {
                t->color.a = 1;
            }
        }
        Recycle(ref);
    });
}

void BattleSceneController::SpawnTextBonus(engine::GameObject* parent, CheerType cheerType,
                                           int score) {
    if (!parent) {
        return;
    }
    engine::GameObject* label = engine::ObjectPool::Get().Spawn(textBonusController, parent);
    auto* bonus = label ? label->GetComponent<TextBonusController>() : nullptr;
    if (!bonus) {
        return;
    }
    // Sits 100 units below the holder, the point the bullets leave from.
    label->Transform().anchoredPosition = {0, -100};
    bonus->Init(cheerType, score);
}

// A like counts at once, not on landing, so its bullet has no callback and passes -1. Booked on
// landing, a late tap could change the score after the comparison.
void BattleSceneController::OnClickBtnLove() {
    if (!_canLove) {
        return;
    }
    SetShown(hand.Get(), false);
    PlaySound(Configs::SOUND_INDEX::BUTTON);
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_btn_like");
    _playerScore += 1;
    _likes += 1;
    RefreshScores();
    engine::GameObject* love = btnLove.Get();
    SpawnBullet(love, _txtPlayerScore ? &_txtPlayerScore->Object() : nullptr, -1, nullptr);
    if (love) {
        // The number hangs under the scene and not under the button, so the button's world
        // position is first turned into the scene's local coordinates.
        SpawnScoreFly(&Object(),
                      Object().Transform().WorldToLocal().Apply(love->Transform().Position()), 1);
    }
}

// Reads the sheets and not the running totals, so it is complete once they are drawn; after that
// only the like count can change, until the comparison.
BattleBreakdown BattleSceneController::Breakdown() const {
    BattleBreakdown breakdown;
    UserData* user = UserData::Instance();
    breakdown.player.name = user ? user->UserName() : "";
    breakdown.player.lines =
        BattleBreakdown::LinesOf(_listPlayerCheerData, _playerFirstBattleBonus, _likes);
    breakdown.player.itemsWorn = _playerItemsWorn;
    // Only what the sheet counted: no theme entry, no pictures.
    const bool themeCounted =
        std::any_of(_listPlayerCheerData.begin(), _listPlayerCheerData.end(),
                    [](const CheerData& entry) { return entry.CheerType == CheerType::Recommend; });
    if (themeCounted) {
        breakdown.player.themeItems = _playerThemeItems;
    }
    breakdown.bot.name = _botName;
    // Likes go only to the player, so the bot passes -1 in place of a count, and false because the
    // first-battle bonus is the player's alone.
    breakdown.bot.lines = BattleBreakdown::LinesOf(_listBotCheerData, false, -1);
    breakdown.bot.itemsWorn = _botItemsWorn;
    return breakdown;
}

// A tie goes to the player: 120 to 120 is a win. Likes are shut off here, so the score stays fixed
// during the two seconds before the result reads it.
void BattleSceneController::CompareScoreWithBot() {
    const bool isWin = _playerScore >= _botScore;
    engine::Log::Info("The battle ends " + std::to_string(_playerScore) + " to " +
                      std::to_string(_botScore) + (isWin ? ", won." : ", lost."));
    _isCompared = true;
    _lastIsWin = isWin;
    _canLove = false;
    SetShown(btnLove.Get(), false);
    SetShown(_winBanner.Get(), isWin);
    SetShown(_loseBanner.Get(), !isWin);
    for (engine::GameObject* banner : {_winBanner.Get(), _loseBanner.Get()}) {
        if (banner) {
            banner->Transform().localScale = {0, 0, 1};
            engine::tweens::DOScale(banner, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
        }
    }
    // Raised only now, after the first-battle check has read it at the start of the show; a battle
    // left before this point isn't counted.
    if (UserData* user = UserData::Instance()) {
        user->SetCountPlayBattle(user->CountPlayBattle() + 1);
    }
    StartRoutine(HandOver(isWin));
}

engine::Routine BattleSceneController::HandOver(bool isWin) {
    co_await engine::WaitSeconds(2);
    if (GamePlay* gamePlay = GamePlay::Instance()) {
        gamePlay->OnOffGameplay(false);
    }
    if (WinLoseController* result = _winLoseController.Get()) {
        // The dolls, the score and the breakdown are read when the callback runs, not when Show is
        // called, so they have to stay untouched until then.
        ScreenRegistry::Show(ScreenId::BattleResult,
                             {.over = true, .then = [this, result, isWin] {
                                  result->Init(isWin, playerCoupleDoll.Get(), _playerScore);
                                  result->ShowBreakdown(Breakdown());
                              }});
    }
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->ReplaceMusicBg(Configs::MUSIC_TYPE::HOMEGAMEPLAY);
    }
    Show(false);
}
