/*
 * Builds the overlay canvas on which the coins fly, and the picture of one coin. Build makes the
 * canvas as a persistent root and then puts the effect on a child of it, while CoinTemplate only
 * describes a coin, made when the template is run.
 */
#include "game/progression/SplashCoinLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/progression/SplashCoin.h"
#include "game/shell/screens/CameraScaler.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/ui/UiParts.h"

engine::ObjectTemplate SplashCoinLayout::CoinTemplate() {
    return {"SplashCoinDiamond", [](engine::GameObject* parent) {
                engine::Image* coin =
                    UiParts::MakeImage(parent, "Coin", "Ui/Icon/Diamond", UiParts::kLilac, {0, 0},
                                       {SplashCoin::kCoinSize, SplashCoin::kCoinSize});
                // Coins pass over buttons, so they must not catch touches.
                coin->raycastTarget = false;
                return &coin->Object();
            }};
}

SplashCoin* SplashCoinLayout::Build() {
    engine::GameObject* root = engine::GameObject::Create("SplashCoinCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = SplashCoin::kCanvasSortingOrder;
    canvas->matchWidthOrHeight = CameraScaler::MatchFor(Screen::Width(), Screen::Height());
    canvas->matchByShape = true;
    root->MarkPersistent();
    engine::GameObject* object = engine::GameObject::Create("SplashCoin", root);
    // SplashCoin reads its burst area from this rectangle in Start.
    object->Transform().sizeDelta = {SplashCoin::kBurstSize, SplashCoin::kBurstSize};
    return object->AddComponent<SplashCoin>();
}
