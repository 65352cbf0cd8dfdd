/*
 * Pays a fixed number of coins through callbacks, either by handing them to the installed fly
 * effect or by running them on timers. Both ways take the same three callbacks, so a caller need
 * not know which one ran.
 */
#include "game/modes/battle/CoinSplash.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

CoinSplash* CoinSplash::Get() {
    return engine::SystemOf<CoinSplash>();
}

void CoinSplash::SplashCoinEffect(engine::GameObject* targetNode, engine::GameObject* btnTarget,
                                  std::function<void()> perCoin, std::function<void()> first,
                                  std::function<void()> last) {
    CoinSplash* splash = Get();
    if (splash && splash->fly) {
        // The callbacks are moved only on this path, which returns at once, so the fallback below
        // still holds them intact.
        splash->fly(targetNode, btnTarget, std::move(perCoin), std::move(first), std::move(last));
        return;
    }
    engine::Log::Info("CoinSplash: no coin effect is installed; the coins are paid without it.");
    PayWithoutPicture(perCoin, first, last);
}

void CoinSplash::PayWithoutPicture(const std::function<void()>& perCoin,
                                   const std::function<void()>& first,
                                   const std::function<void()>& last) {
    for (int coin = 0; coin < kCoins; ++coin) {
        // Coin 0 is paid after 0.05 s and coin 19 after 1 s. The callbacks are captured by copy
        // because the timers outlive this call.
        engine::tweens::DelayedCall(kFallbackStep * static_cast<float>(coin + 1),
                                    [coin, perCoin, first, last] {
                                        // For the end coins the order matters: first runs before
                                        // any payment and last after the final one. Empty
                                        // callbacks are skipped.
                                        if (coin == 0 && first) first();
                                        if (perCoin) perCoin();
                                        if (coin == kCoins - 1 && last) last();
                                    });
    }
}
