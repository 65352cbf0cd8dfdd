/*
 * Shows or hides the redo and mix buttons together; a reference that yields no object is skipped,
 * so either may be unset.
 */
#include "game/progression/BuyItemUseGemController.h"

void BuyItemUseGemController::ShowButtonWhenPrepareBattle(bool isShow) {
    for (const engine::Ref<engine::GameObject>& button : {_btnRedo, _btnMix}) {
        if (engine::GameObject* object = button.Get()) {
            object->SetActive(isShow);
        }
    }
}
