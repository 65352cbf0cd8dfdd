#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/data/ListName.h"
#include "game/dressing/ItemChooseBg.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The versus screen before a battle: the player's and the opponent's panels slide in, the
// opponent's avatar and name flicker, the theme cards open and a roulette picks one. The player
// may pick another card and starts the battle with the chosen theme.
class ChooseBgController : public engine::Component {
  public:
    static constexpr float kPanelRestX = 185;
    static constexpr int kFlickerCount = 10;
    static constexpr int kRouletteSteps = 20;
    static constexpr int kStepWaitMs = 75;

    engine::Ref<engine::GameObject> playerHolder;
    engine::Ref<engine::GameObject> botHolder;
    engine::Ref<engine::Image> imgPlayerAvatar;
    engine::Ref<engine::Image> imgBotAvatar;
    engine::Ref<engine::Text> txtPlayerName;
    engine::Ref<engine::Text> txtBotName;
    engine::Ref<engine::GameObject> btnBattle;
    engine::Ref<engine::GameObject> tranfVs;
    engine::Ref<engine::GameObject> layMove;
    std::vector<engine::Ref<ItemChooseBg>> listItemChooseBg;
    bool IsRunAnimRandom = false;

    // Called behind the screen transition when the battle starts, with the chosen card and the
    // opponent's name: the game modes open the dress-up session from here.
    std::function<void(int indexBg, const std::string& nameBot)> onStartBattle;
    // The screen-change cover; without it the screen changes at once.
    std::function<void(std::function<void()>)> moveIn;

    void Awake() override;
    void Start() override;

    void Show(bool isShow);
    void Init();
    void HandleChooseBg(int index, bool isShowFx);
    void OnClickBattle();

    ItemChooseBg* ChosenCard() const { return _itemChooseBg.Get(); }
    const ListName& NameFake() const { return _listNameFake; }
    // The cards lit by the last roulette, in order.
    const std::vector<int>& RouletteSteps() const { return _rouletteSteps; }

  private:
    engine::Routine IntroductionChain();
    engine::Routine Roulette();
    void SlideIn(engine::GameObject* panel, float fromX, float restX, bool withCallbacks);
    float ScreenWidth() const;
    void SetUpCards();

    engine::Ref<ItemChooseBg> _itemChooseBg;
    float _playerPosX = -kPanelRestX;
    float _botPosX = kPanelRestX;
    engine::Sequence _seqPlayer;
    engine::Sequence _seqBot;
    ListName _listNameFake;
    bool _isShowFxButtonBattle = false;
    bool _cardsSetUp = false;
    std::vector<int> _rouletteSteps;
    engine::RoutineId _chain{};
};
