/*
 * Init stores the earned amount and writes it on the label; a permitted close then takes the
 * amount out of the popup and hands it to DiamondFly::Pay.
 */
#include "game/progression/PopupFreeDiamondReceived.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/DiamondFly.h"

std::string PopupFreeDiamondReceived::AmountText(int diamondNum) {
    // Appended rather than concatenated: GCC 12 sees a false overlap in "x" + text.
    std::string text = "x";
    text += std::to_string(diamondNum);
    return text;
}

void PopupFreeDiamondReceived::Init(int diamondNum) {
    _diamondNum = diamondNum;
    if (engine::Text* text = _txtDiamond.Get()) {
        text->SetText(AmountText(diamondNum));
    }
}

void PopupFreeDiamondReceived::OnClickClose() {
    if (!_isAllowClick) return;
    Popup::OnClickClose();
    // Copied before the reset, because the payment below still needs the number.
    const int amount = _diamondNum;
    // Paid once per opening.
    _diamondNum = 0;
    if (amount <= 0) return;
    // Without an icon the coins start from the popup's own object, so a missing reference does not
    // stop the payment.
    engine::GameObject* from = _diamondIcon.Get() ? _diamondIcon.Get() : GetGameObject();
    DiamondFly::Pay(from, amount);
}
