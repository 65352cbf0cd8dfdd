#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shell/screens/IBuyItemUseGemController.h"

// The dress-up session's redo and mix buttons, which cost diamonds: hidden while a battle's
// confirmation or the cosplay panel takes their place, shown again afterwards. Registered as
// the session's diamond buttons (ScreenId::DiamondButtons) by the main scene's wiring.
class BuyItemUseGemController final : public engine::Component, public IBuyItemUseGemController {
  public:
    engine::Ref<engine::GameObject> _btnRedo;
    engine::Ref<engine::GameObject> _btnMix;

    void ShowButtonWhenPrepareBattle(bool isShow) override;
};
