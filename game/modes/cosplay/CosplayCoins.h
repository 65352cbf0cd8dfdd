#pragma once
#include <functional>

namespace engine {
class GameObject;
}  // namespace engine

// How the cosplay result pays its prize: the coin fly (SplashCoin) of Configs::MAX_COIN_FLY
// coins from the tapped button to the balance, perCoin as each lands, first with the first coin
// spawned, last with the last. Without the effect every coin lands at once, so the prize is
// still paid.
struct CosplayCoins {
    static void Fly(engine::GameObject* target, engine::GameObject* from,
                    std::function<void()> perCoin, std::function<void()> first,
                    std::function<void()> last);
};
