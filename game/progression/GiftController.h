#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/tween/Tween.h"
#include "game/data/Configs.h"

namespace engine {
class GameObject;
}

// The random pick of locked items the gifts pay, and the developer's gift box: a box that
// drifts down over home for 15 s and, tapped, offers two locked items and 200 diamonds for a
// rewarded video. The game never spawns the box by itself; only the developer panel does.
class GiftController : public Singleton<GiftController> {
  public:
    static constexpr float kMoveSeconds = 15;
    static constexpr int kBonusDiamond = Configs::PRICE_DIAMOND_BUY_ITEM;
    // Below the popups, above the screens.
    static constexpr int kCanvasSortingOrder = 3;

    // Up to two different locked items: from the video-locked items of both dolls when there
    // are any, else from the diamond-locked ones; empty when nothing is locked.
    static std::vector<ItemData> GetListItemUnlock();

    engine::Ref<engine::GameObject> _gift;
    engine::Vec2 _startPos{0, 1100};
    engine::Vec2 _endPos{0, -1100};

    void Awake() override;
    void Start() override;
    void SpawnGift();
    void OnClickBtnGift();
    bool IsGiftShown() const;

  private:
    engine::Tween _move;
};
