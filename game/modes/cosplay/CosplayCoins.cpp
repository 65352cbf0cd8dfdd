#include "game/modes/cosplay/CosplayCoins.h"

#include "engine/core/Log.h"
#include "game/data/Configs.h"

void CosplayCoins::Fly(engine::GameObject* /*target*/, engine::GameObject* /*from*/,
                       std::function<void()> perCoin, std::function<void()> first,
                       std::function<void()> last) {
    engine::Log::Info("The coin effect is not available yet; the prize is paid at once.");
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
