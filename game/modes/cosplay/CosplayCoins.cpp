/*
 * Forwards a coin payment to the installed coin effect, or plays its callbacks in a plain loop
 * when there is none, so the caller's prize and closing step still happen.
 */
#include "game/modes/cosplay/CosplayCoins.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/data/Configs.h"
#include "game/modes/battle/CoinSplash.h"

void CosplayCoins::Fly(engine::GameObject* target, engine::GameObject* from,
                       std::function<void()> perCoin, std::function<void()> first,
                       std::function<void()> last) {
    // The effect is progression's; the game's set-up installs it as the battle's coin fly.
    CoinSplash* splash = CoinSplash::Get();
    if (splash && splash->fly) {
        // The callbacks are moved away, so this branch must return before the loop below could use
        // them.
        splash->fly(target, from, std::move(perCoin), std::move(first), std::move(last));
        return;
    }
    engine::Log::Warning("Cosplay: there is no coin effect; the prize is paid at once.");
    // Keeps the effect's order: first precedes the first payment, and last follows the final one.
    for (int coin = 0; coin < Configs::MAX_COIN_FLY; ++coin) {
        if (coin == 0 && first) {
            first();
        }
        if (perCoin) {
            perCoin();
        }
        if (coin == Configs::MAX_COIN_FLY - 1 && last) {
            last();
        }
    }
}
