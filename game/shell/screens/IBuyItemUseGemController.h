#pragma once

// The redo and mix buttons' controller of the diamonds layer, as the dress-up session sees it:
// it hides them while a battle or a cosplay result is being confirmed.
class IBuyItemUseGemController {
  public:
    virtual ~IBuyItemUseGemController() = default;
    virtual void ShowButtonWhenPrepareBattle(bool isShow) = 0;
};
