/*
 * Splits a diamond payment over the coins of the splash effect, so the balance grows as they land.
 * The callbacks hold their amounts by value and can run after Pay has returned.
 */
#include "game/progression/DiamondFly.h"

#include <functional>

#include "game/data/Configs.h"
#include "game/data/UserData.h"
#include "game/progression/SplashCoin.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/HomeLinks.h"

namespace {
void AddGem(int amount) {
    if (UserData* userData = UserData::Instance()) {
        userData->SetGem(userData->Gem() + static_cast<float>(amount));
    }
}
}  // namespace

void DiamondFly::Pay(engine::GameObject* from, int amount, engine::GameObject* to) {
    // Integer division drops the rest, which is kept apart: if MAX_COIN_FLY were 10, 205 would
    // give shares of 20 and a remainder of 5.
    const int share = amount / Configs::MAX_COIN_FLY;
    const int remainder = amount - share * Configs::MAX_COIN_FLY;
    engine::GameObject* target = to ? to : HomeLinks::DiamondCounter();
    SplashCoin* coins = SplashCoin::inst();
    // Without the effect the whole amount is added at once, so the payment does not depend on the
    // animation.
    if (!coins) {
        AddGem(amount);
        return;
    }
    coins->SplashCoinEffect(
        target, from, [share] { AddGem(share); },
        [] {
            if (SFXManager* sfx = SFXManager::Instance()) {
                sfx->PlaySound(Configs::SOUND_INDEX::DIAMOND, 1);
            }
        },
        remainder != 0 ? std::function<void()>([remainder] { AddGem(remainder); }) : nullptr);
}
