#pragma once
#include "engine/core/ObjectPool.h"

class SplashCoin;

// The overlay the coins fly on and the coin picture.
struct SplashCoinLayout {
    static engine::ObjectTemplate CoinTemplate();
    // A canvas of its own (above the popups) holding the effect, as a persistent root.
    static SplashCoin* Build();
};
