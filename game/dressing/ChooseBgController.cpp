/*
 * Runs the versus screen from the panels' entrance to the start of the battle. Init puts
 * everything back to its starting pose and launches two tween sequences; the player's one starts
 * IntroductionChain when it ends, and the chain hands over to Roulette. The roulette moves the
 * choice through HandleChooseBg, which keeps a single chosen card in _itemChooseBg and reveals the
 * battle button with the final pick. OnClickBattle reads that choice and is held back by
 * IsRunAnimRandom while the roulette turns.
 */
#include "game/dressing/ChooseBgController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Configs.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/dressing/ItemChooseBg.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/popups/UIManager.h"

namespace {

void PlaySound(Configs::SOUND_INDEX sound) {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(sound, 1.0f);
    }
}

// Gives 0 without an engine or when count is zero or less, so callers with a list that may be
// empty still have to check the index against its size.
int RandomBelow(int count) {
    engine::Engine* engine = engine::Engine::Current();
    return engine && count > 0 ? engine->Rng().Range(0, count) : 0;
}

}  // namespace

void ChooseBgController::Awake() {
    _listNameFake = ListName::Load();
}

void ChooseBgController::Start() {
    SetUpCards();
}

// Called from both Start and Init, whichever comes first; the flag makes the cards receive their
// index and this controller only once.
void ChooseBgController::SetUpCards() {
    if (_cardsSetUp) {
        return;
    }
    _cardsSetUp = true;
    for (size_t i = 0; i < listItemChooseBg.size(); ++i) {
        if (ItemChooseBg* card = listItemChooseBg[i].Get()) {
            card->Init(static_cast<int>(i), this);
        }
    }
}

void ChooseBgController::Show(bool isShow) {
    Object().SetActive(isShow);
}

// Falls back to 1080 while the screen has no measured width, so that the panels still start well
// off to the sides.
float ChooseBgController::ScreenWidth() const {
    const float width = Object().Transform().Size().x;
    return width > 0 ? width : 1080.0f;
}

void ChooseBgController::Init() {
    SetUpCards();
    // The old chain and sequences are stopped before anything is reset, otherwise a replay could
    // have them moving the panels or changing the choice over the new run.
    StopRoutine(_chain);
    _seqPlayer.Kill();
    _seqBot.Kill();
    if (ItemChooseBg* previous = _itemChooseBg.Get()) {
        previous->ShowHideBorderChoose(false);
        previous->ShowHideTickChoose(false);
        previous->ShowHideFx(false);
    }
    _itemChooseBg.Reset();
    UserData* user = UserData::Instance();
    DataCenter* data = DataCenter::Instance();
    if (engine::Image* avatar = imgPlayerAvatar.Get(); avatar && user && data) {
        const int index = user->CurrentAvatarIndex();
        if (index >= 0 && index < static_cast<int>(data->_listAvatar.size())) {
            avatar->sprite = data->_listAvatar[static_cast<size_t>(index)];
        }
    }
    if (engine::Image* bot = imgBotAvatar.Get()) {
        bot->Object().SetActive(false);
    }
    if (engine::Text* name = txtBotName.Get()) {
        name->SetText("");
    }
    if (engine::Text* name = txtPlayerName.Get()) {
        name->SetText(user ? user->UserName() : "");
    }
    // Both grow from nothing later: the versus mark in the player's slide, the battle button when
    // HandleChooseBg is first called with effects.
    for (engine::GameObject* zero : {btnBattle.Get(), tranfVs.Get()}) {
        if (zero) {
            engine::tweens::Kill(zero);
            zero->Transform().localScale = {0, 0, 1};
        }
    }
    _isShowFxButtonBattle = false;
    IsRunAnimRandom = false;
    if (engine::GameObject* row = layMove.Get()) {
        row->Transform().anchoredPosition = {0, -600};
    }
    for (auto& ref : listItemChooseBg) {
        if (ItemChooseBg* card = ref.Get()) {
            engine::tweens::Kill(&card->Object());
            // Zero width at full height, so the cards open sideways when the chain scales them to
            // 1.
            card->Transform().localScale = {0, 1, 0};
        }
    }
    // At a width of 1080 the panels start at -756 and 756. Only the player's side gets the
    // callbacks, so the versus mark and the chain are started once, not once per panel.
    const float width = ScreenWidth();
    SlideIn(playerHolder.Get(), -0.7f * width, _playerPosX, true);
    SlideIn(botHolder.Get(), 0.7f * width, _botPosX, false);
}

// The panel runs to the centre in 0.7 s, is squeezed to 70% width in 0.3 s, then widens again
// while moving to restX in the last 0.3 s. With callbacks, the versus mark pops up after 1.0 s and
// the introduction starts after 1.3 s.
void ChooseBgController::SlideIn(engine::GameObject* panel, float fromX, float restX,
                                 bool withCallbacks) {
    if (!panel) {
        return;
    }
    engine::tweens::Kill(panel);
    panel->Transform().anchoredPosition.x = fromX;
    panel->Transform().localScale = {1, 1, 1};
    engine::Sequence seq = engine::tweens::NewSequence();
    seq.Append(engine::tweens::DOAnchorPosX(panel, 0, 0.7f).SetEase(engine::Ease::InQuad));
    seq.Append(engine::tweens::DOScale(panel, engine::Vec3{0.7f, 1, 1}, 0.3f));
    engine::Ref<ChooseBgController> self = this;
    if (withCallbacks) {
        seq.AppendCallback([self] {
            if (ChooseBgController* c = self.Get(); c && c->tranfVs) {
                engine::tweens::DOScale(c->tranfVs.Get(), 1.0f, 1.0f)
                    .SetEase(engine::Ease::OutBack);
            }
        });
    }
    seq.Append(engine::tweens::DOScale(panel, engine::Vec3{1, 1, 1}, 0.3f));
    seq.Join(engine::tweens::DOAnchorPosX(panel, restX, 0.3f));
    if (withCallbacks) {
        // A screen hidden during the slide does not start its introduction.
        seq.AppendCallback([self] {
            if (ChooseBgController* c = self.Get(); c && c->Object().ActiveInHierarchy()) {
                c->_chain = c->StartRoutine(c->IntroductionChain());
            }
        });
        _seqPlayer = seq;
    } else {
        _seqBot = seq;
    }
}

// Lights the first card, then flickers the opponent for 10 x 100 ms; the last values drawn stay as
// the opponent's. The card row rises after another 500 ms, the cards open 300 ms later and the
// roulette follows after 750 ms.
engine::Routine ChooseBgController::IntroductionChain() {
    HandleChooseBg(0, false);
    DataCenter* data = DataCenter::Instance();
    const int avatars = data ? static_cast<int>(data->_listAvatar.size()) : 0;
    const int names = static_cast<int>(_listNameFake.listName.size());
    for (int i = 0; i < kFlickerCount; ++i) {
        co_await engine::Delay(100);
        if (engine::Image* bot = imgBotAvatar.Get()) {
            bot->Object().SetActive(true);
            // The last avatar and the last name are never the opponent's.
            const int a = RandomBelow(avatars - 1);
            // With no avatars the draw gives 0, and 0 < 0 fails, so the picture is left as it was.
            // The name below is guarded the same way.
            if (data && a < avatars) {
                bot->sprite = data->_listAvatar[static_cast<size_t>(a)];
            }
        }
        const int n = RandomBelow(names - 1);
        if (engine::Text* name = txtBotName.Get(); name && n < names) {
            name->SetText(_listNameFake.listName[static_cast<size_t>(n)].name);
        }
    }
    co_await engine::Delay(500);
    if (engine::GameObject* row = layMove.Get()) {
        engine::tweens::DOAnchorPosY(row, 0, 0.7f);
    }
    co_await engine::Delay(300);
    for (auto& ref : listItemChooseBg) {
        if (ItemChooseBg* card = ref.Get()) {
            engine::tweens::DOScale(&card->Object(), engine::Vec3{1, 1, 1}, 0.5f);
        }
    }
    co_await engine::Delay(750);
    if (!IsRunAnimRandom) {
        co_await Roulette();
    }
}

engine::Routine ChooseBgController::Roulette() {
    IsRunAnimRandom = true;
    _rouletteSteps.clear();
    const int cards = static_cast<int>(listItemChooseBg.size());
    int previous = -1;
    for (int count = 1;; ++count) {
        // Integer division slows the roulette in stages: steps 1 to 5 wait 0 ms, 6 to 11 wait 75
        // ms, 12 to 17 wait 150 ms and 18 to 20 wait 225 ms, about 2 s together.
        co_await engine::Delay((count / 6) * kStepWaitMs);
        int index = RandomBelow(cards);
        // Draws again until the light really moves. A single card could never differ from itself,
        // hence the test on the number of cards.
        while (cards > 1 && index == previous) {
            index = RandomBelow(cards);
        }
        previous = index;
        _rouletteSteps.push_back(index);
        HandleChooseBg(index, false);
        PlaySound(Configs::SOUND_INDEX::ROULETTENODE);
        // True for the first time at count 20, so exactly kRouletteSteps cards are lit. The last
        // one is chosen a second time, now with its effects, and only then is the battle button's
        // handler released.
        if (count + 1 > kRouletteSteps) {
            PlaySound(Configs::SOUND_INDEX::ROULETTEFINISH);
            HandleChooseBg(index, true);
            IsRunAnimRandom = false;
            co_return;
        }
    }
}

void ChooseBgController::HandleChooseBg(int index, bool isShowFx) {
    if (index < 0 || index >= static_cast<int>(listItemChooseBg.size())) {
        return;
    }
    if (ItemChooseBg* previous = _itemChooseBg.Get()) {
        previous->ShowHideBorderChoose(false);
        previous->ShowHideTickChoose(false);
        previous->ShowHideFx(false);
    }
    ItemChooseBg* card = listItemChooseBg[static_cast<size_t>(index)].Get();
    // Stored before the null check, so an empty entry clears the choice instead of leaving the
    // previous card chosen with its marks off.
    _itemChooseBg = card;
    if (!card) {
        return;
    }
    card->ShowHideBorderChoose(true);
    card->ShowHideTickChoose(true);
    if (isShowFx) {
        card->ShowHideFx(true);
        // The button pops up once per Init; later choices with effects leave it alone.
        if (!_isShowFxButtonBattle) {
            _isShowFxButtonBattle = true;
            if (engine::GameObject* button = btnBattle.Get()) {
                engine::tweens::DOScale(button, 1.0f, 0.1f).SetEase(engine::Ease::OutBack);
            }
        }
    }
}

void ChooseBgController::OnClickBattle() {
    PlaySound(Configs::SOUND_INDEX::BUTTON);
    ItemChooseBg* chosen = _itemChooseBg.Get();
    if (!chosen) {
        if (UIManager* ui = UIManager::Instance()) {
            ui->ShowToast("Please choose background you want!");
        }
        return;
    }
    // The card under the light is only passing while the roulette turns, so a tap then plays its
    // sound and goes no further.
    if (IsRunAnimRandom) {
        return;
    }
    const int index = chosen->GetIndex();
    engine::Text* botName = txtBotName.Get();
    const std::string nameBot = botName ? botName->GetText() : std::string();
    engine::Ref<ChooseBgController> self = this;
    // The change may run later, behind the cover, so it carries its own copies of the index and
    // the name and checks that the controller still exists. The screen is hidden before
    // onStartBattle is called.
    auto change = [self, index, nameBot] {
        ChooseBgController* c = self.Get();
        if (!c) {
            return;
        }
        c->Show(false);
        if (c->onStartBattle) {
            c->onStartBattle(index, nameBot);
        } else {
            engine::Log::Info("The battle session is not available yet.");
        }
    };
    if (moveIn) {
        moveIn(change);
    } else {
        change();
    }
}
