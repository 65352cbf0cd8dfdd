#pragma once
#include <functional>

#include "engine/core/EngineSystem.h"

namespace engine {
class GameObject;
}

// The coin fly the battle result pays its diamonds with: 20 coins from a button to the diamond
// counter; perCoin runs as each lands, first with the first-spawned coin, last with the
// last-spawned one. The battle mode's set-up installs the progression's SplashCoin as `fly`;
// without one the coins are paid one every few frames without a picture.
class CoinSplash final : public engine::EngineSystem {
  public:
    static constexpr int kCoins = 20;
    static constexpr float kFallbackStep = 0.05f;

    using Fly = std::function<void(engine::GameObject* targetNode, engine::GameObject* btnTarget,
                                   std::function<void()> perCoin, std::function<void()> first,
                                   std::function<void()> last)>;

    // The current engine's splash, installed by the run's set-up; null before that.
    static CoinSplash* Get();
    static void SplashCoinEffect(engine::GameObject* targetNode, engine::GameObject* btnTarget,
                                 std::function<void()> perCoin, std::function<void()> first,
                                 std::function<void()> last);

    // The 20 payments, a few frames apart, with no coins drawn.
    static void PayWithoutPicture(const std::function<void()>& perCoin,
                                  const std::function<void()>& first,
                                  const std::function<void()>& last);

    Fly fly;

    void OnFrame(engine::Engine&, engine::FramePhase) override {}
};
