/*
 * Runs coin bursts as plain state stepped once a frame. SplashCoinEffect claims one fly slot and a
 * coin slot for each coin, Update moves the coins through delay, burst and flight, and Land
 * recycles a finished coin, runs the callbacks and frees the fly after its last landing. Slots are
 * reused through their inUse flags and are never erased, so the indexes and references that coins
 * and callbacks rely on stay good while a new fly is added.
 */
#include "game/progression/SplashCoin.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/tween/Ease.h"
#include "game/data/Configs.h"
#include "game/progression/SplashCoinLayout.h"

namespace {
engine::Vec2 Lerp2(engine::Vec2 a, engine::Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
}  // namespace

SplashCoin* SplashCoin::inst() {
    return engine::Services::FindCurrent<SplashCoin>();
}

// Registers the instance for inst() and falls back to the built-in coin only when no template was
// assigned beforehand.
void SplashCoin::Awake() {
    engine::Services::PutCurrent<SplashCoin>(this);
    if (!_coinPrf.build) {
        _coinPrf = SplashCoinLayout::CoinTemplate();
    }
}

// A rectangle with a zero or negative side leaves the default burst area of 360 by 360 in place.
void SplashCoin::Start() {
    const engine::Vec2 size = Object().Transform().Size();
    if (size.x > 0 && size.y > 0) {
        _width = size.x;
        _height = size.y;
    }
}

// Returns the lowest slot not in use, or appends one, so the deque grows only to the largest
// number of flies running at once. The caller must set inUse itself before asking again, or it
// gets the same slot.
int SplashCoin::FreeFly() {
    for (size_t i = 0; i < _flies.size(); ++i) {
        if (!_flies[i].inUse) return static_cast<int>(i);
    }
    _flies.emplace_back();
    return static_cast<int>(_flies.size() - 1);
}

int SplashCoin::FreeCoin() {
    for (size_t i = 0; i < _coins.size(); ++i) {
        if (!_coins[i].inUse) return static_cast<int>(i);
    }
    _coins.emplace_back();
    return static_cast<int>(_coins.size() - 1);
}

void SplashCoin::SplashCoinEffect(engine::GameObject* targetNode, engine::GameObject* btnTarget,
                                  std::function<void()> callbackPerCoin,
                                  std::function<void()> firstCallback,
                                  std::function<void()> lastCallBack) {
    constexpr int count = Configs::MAX_COIN_FLY;
    if (!targetNode || !btnTarget) {
        for (int i = 0; i < count; ++i) {
            if (i == 0 && firstCallback) firstCallback();
            if (callbackPerCoin) callbackPerCoin();
            if (i == count - 1 && lastCallBack) lastCallBack();
        }
        return;
    }
    const int flyIndex = FreeFly();
    Fly& fly = _flies[static_cast<size_t>(flyIndex)];
    fly.inUse = true;
    fly.coinsLeft = count;
    fly.target = targetNode;
    // Taken now so that the coins have a destination even if the target is gone before the first
    // Update.
    fly.lastTarget = targetNode->Transform().Position();
    fly.perCoin = std::move(callbackPerCoin);
    fly.first = std::move(firstCallback);
    fly.last = std::move(lastCallBack);

    engine::Engine* engine = engine::Engine::Current();
    const engine::Vec2 start = btnTarget->Transform().Position();
    for (int i = 0; i < count; ++i) {
        const int coinIndex = FreeCoin();
        Coin& coin = _coins[static_cast<size_t>(coinIndex)];
        coin.inUse = true;
        coin.fly = flyIndex;
        // First and last go by spawn order, not landing order. With random delays, coin 0 at 0.3 s
        // lands at 1.3 s, after a coin with no delay that lands at 1.0 s.
        coin.isFirst = i == 0;
        coin.isLast = i == count - 1;
        coin.elapsed = 0;
        const float r0 = engine ? engine->Rng().Value() : 0.5f;
        const float r1 = engine ? engine->Rng().Value() : 0.5f;
        const float r2 = engine ? engine->Rng().Value() : 0.5f;
        coin.delay = r0 * _timeDelayCoin;
        coin.start = start;
        // The random value is centred on the start: with a width of 360, 0 gives 180 to the left,
        // 0.5 the start itself and 1 gives 180 to the right.
        coin.burst = {start.x + (r1 * _width - _width / 2), start.y + (r2 * _height - _height / 2)};
        engine::GameObject* object = engine::ObjectPool::Get().Spawn(_coinPrf, GetGameObject());
        coin.object = object;
        // A failed spawn leaves the coin without a picture, but its slot still runs its time and
        // lands, so its callback is not lost.
        if (object) {
            object->Transform().SetPosition(start);
            object->Transform().localScale = {1, 1, 1};
        }
    }
}

void SplashCoin::Update() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    const float dt = engine->Time().deltaTime;
    // By index: a landing coin's callback may start another fly, which adds coins (a deque, so
    // the entries in use stay where they are).
    for (size_t i = 0; i < _coins.size(); ++i) {
        // Coins appended by a callback are reached later in this same pass, because the size is
        // read again on each turn.
        Coin& coin = _coins[i];
        if (!coin.inUse) continue;
        coin.elapsed += dt;
        Fly& fly = _flies[static_cast<size_t>(coin.fly)];
        if (engine::GameObject* target = fly.target.Get()) {
            // The counter may slide while the coins are in the air; they follow it.
            fly.lastTarget = target->Transform().Position();
        }
        // Time since this coin's own delay ended. With a delay of 0.2 s it bursts until 0.7 s,
        // flies until 1.2 s and then lands; while t is negative it rests at the start.
        const float t = coin.elapsed - coin.delay;
        if (t < 0) continue;
        engine::Vec2 position;
        if (t < _timeSplashCoin) {
            const float e = engine::EaseValue(engine::Ease::OutCirc, t / _timeSplashCoin);
            position = Lerp2(coin.start, coin.burst, e);
        } else {
            const float flight = t - _timeSplashCoin;
            if (flight >= _timeMoveToTarget) {
                Land(i);
                continue;
            }
            const float e = engine::EaseValue(engine::Ease::OutQuad, flight / _timeMoveToTarget);
            position = Lerp2(coin.burst, fly.lastTarget, e);
        }
        if (engine::GameObject* object = coin.object.Get()) {
            object->Transform().SetPosition(position);
        }
    }
}

// Ends one coin. The order matters: the slot is released and its object recycled before the
// callbacks run, so a fly started by a callback can take this very slot.
void SplashCoin::Land(size_t coinIndex) {
    Coin& coin = _coins[coinIndex];
    coin.inUse = false;
    if (engine::GameObject* object = coin.object.Get()) {
        engine::ObjectPool::Get().Recycle(object);
    }
    coin.object.Reset();
    // A callback may start another fly; the deques keep this one's entries in place.
    const size_t flyIndex = static_cast<size_t>(coin.fly);
    // Copied out before the callbacks, since a new fly may overwrite the coin's flags.
    const bool first = coin.isFirst;
    const bool last = coin.isLast;
    if (first && _flies[flyIndex].first) _flies[flyIndex].first();
    if (_flies[flyIndex].perCoin) _flies[flyIndex].perCoin();
    if (last && _flies[flyIndex].last) _flies[flyIndex].last();
    Fly& fly = _flies[flyIndex];
    // The fly stays in use until here, so a callback that starts another fly can't be given this
    // slot and replace the functions being run.
    if (--fly.coinsLeft <= 0) {
        fly.inUse = false;
        fly.target.Reset();
    }
}

int SplashCoin::FlyingCount() const {
    int n = 0;
    for (const Coin& coin : _coins) n += coin.inUse ? 1 : 0;
    return n;
}
