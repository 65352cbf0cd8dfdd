#pragma once
#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The flying-diamonds effect: MAX_COIN_FLY coins burst out of a button and fly to a counter.
// Each landing coin calls back, so the payer adds its share to the balance as the coins arrive
// and every counter on screen climbs with them. One instance per run on an overlay canvas above
// the popups, which the main scene builds. The coins come from the object pool and are
// animated here rather than by tweens, so a fly in progress allocates nothing per frame.
class SplashCoin : public engine::Component {
  public:
    // Sits above the popups and below the screen-change cover.
    static constexpr int kCanvasSortingOrder = 7;
    static constexpr float kCoinSize = 96;
    static constexpr float kBurstSize = 360;

    // The one instance of the run, or null before the main scene has built it.
    static SplashCoin* inst();

    engine::ObjectTemplate _coinPrf;
    float _width = kBurstSize;
    float _height = kBurstSize;
    float _timeDelayCoin = 0.3f;
    float _timeSplashCoin = 0.5f;
    float _timeMoveToTarget = 0.5f;

    void Awake() override;
    // Reads the burst area from the component's rectangle.
    void Start() override;
    void Update() override;

    // Flies the coins from btnTarget to targetNode. On each landing: firstCallback when it is
    // the first coin spawned, then callbackPerCoin, then lastCallBack when it is the last one
    // spawned (each only when given). Without a start or target object nothing flies, and the
    // callbacks run at once as if every coin had landed, so a payment is never lost.
    void SplashCoinEffect(engine::GameObject* targetNode, engine::GameObject* btnTarget,
                          std::function<void()> callbackPerCoin,
                          std::function<void()> firstCallback = nullptr,
                          std::function<void()> lastCallBack = nullptr);

    // Coins in the air.
    int FlyingCount() const;

  private:
    struct Fly {
        bool inUse = false;
        int coinsLeft = 0;
        engine::Ref<engine::GameObject> target;
        engine::Vec2 lastTarget{0, 0};
        std::function<void()> perCoin, first, last;
    };
    struct Coin {
        bool inUse = false;
        int fly = 0;
        bool isFirst = false;
        bool isLast = false;
        float delay = 0;
        float elapsed = 0;
        engine::Vec2 start{0, 0};
        engine::Vec2 burst{0, 0};
        engine::Ref<engine::GameObject> object;
    };
    int FreeFly();
    int FreeCoin();
    void Land(size_t coinIndex);

    std::deque<Fly> _flies;
    std::deque<Coin> _coins;
};
