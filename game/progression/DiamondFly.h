#pragma once

namespace engine {
class GameObject;
}

// Pays diamonds as they arrive: the coin fly from `from` to the counter (the showing screen's
// when `to` is null), the diamond sound when the first coin spawned lands, and each coin adds
// its share to the balance. The share is amount / MAX_COIN_FLY; the last coin also brings the
// remainder, so any amount arrives whole.
struct DiamondFly {
    static void Pay(engine::GameObject* from, int amount, engine::GameObject* to = nullptr);
};
