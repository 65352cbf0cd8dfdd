#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "game/shell/screens/ISceneScreen.h"

namespace engine {
class Text;
}  // namespace engine

class ItemCosplay;

// The cosplay screen: the list of targets (one ItemCosplay per cosplay record, in record
// order), the balance and the way home. Home opens it through the screen registry.
class CosplaySceneController : public engine::Component, public ISceneScreen {
  public:
    // Where the home button and the balance start and end their slide-in (anchored x).
    static constexpr float kBtnHomeStartX = -750;
    static constexpr float kBtnHomeEndX = -440;
    static constexpr float kCoinZoneStartX = 360;
    static constexpr float kCoinZoneEndX = -160;
    static constexpr float kSlideSeconds = 0.5f;
    // The grid of entries.
    static constexpr int kColumns = 3;
    static constexpr engine::Vec2 kCellSize{330, 500};
    static constexpr engine::Vec2 kSpacing{20, 24};
    static constexpr float kPaddingTop = 24;

    engine::ObjectTemplate _itemCosplayPrefab;
    engine::Ref<engine::GameObject> _contentHolder;
    engine::Ref<engine::Text> _txtGem;
    engine::Ref<engine::GameObject> _btnHome;
    engine::Ref<engine::GameObject> _coinZone;

    void Start() override;

    void Init() override;
    void Show(bool isShow) override;
    bool IsShown() const override;
    void UpdateGem();
    void OnClickBtnFreeDiamond();
    void OnClickClose();

    const std::vector<engine::Ref<ItemCosplay>>& ListItemCosplay() const {
        return _listItemCosplay;
    }

    // The entries have been built and drawn once off screen (under the loading screen, once
    // the records are there), so that the list's first opening does not pay for the locked
    // pictures' grey atlas pages.
    bool IsWarmedUp() const { return _isWarmedUp; }

  private:
    engine::Connection _gemConnection;  // ends the subscription with this component
    // One entry per record (the first `limit` of them), set up from it; the surplus hidden.
    void BuildList(int limit = -1);
    // The entries the list shows before it is scrolled.
    int EntriesInView() const;
    engine::Routine WarmUpWhenLoaded();
    void PlaceEntry(engine::GameObject* entry, int index) const;
    void SlideButtonsIn();

    std::vector<engine::Ref<ItemCosplay>> _listItemCosplay;
    bool _isWarmedUp = false;
};
