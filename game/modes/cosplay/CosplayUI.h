#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/data/Configs.h"
#include "game/data/UserCosplayData.h"
#include "game/modes/ICosplayUI.h"
#include "game/modes/cosplay/CosplayRules.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
struct Sprite;
}  // namespace engine

class CosplayChecklistView;
class CoupleDollController;

// The cosplay panel of the dress-up screen: the target in its preview, and the vertical bar
// with the percentage of the target's categories the doll wears right, the star at 100 %.
class CosplayUI : public engine::Component, public ICosplayUI {
  public:
    static constexpr float kCountSeconds = 0.3f;
    static constexpr float kZoomSeconds = 0.25f;
    static constexpr float kZoomScale = 1.25f;
    static constexpr float kTextBaseY = 20;

    engine::Ref<engine::GameObject> imgDollPreview;
    engine::Ref<CoupleDollController> coupleDollPreview;
    engine::Ref<engine::Text> txtPercent;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Image> imgStarLight;
    engine::Ref<engine::Image> imgStar;
    // [0] unfinished, [1] complete.
    std::array<std::shared_ptr<engine::Sprite>, 2> starList;
    engine::Ref<engine::ParticleSystem> starCosplay;
    engine::Ref<engine::ParticleSystem> starMaxCosplay;
    engine::Ref<engine::GameObject> starEff;
    // The bar's full height; the percentage rides on its top.
    float _heightBarProgress = CosplayRules::kBarHeight;
    // Under the target card: per category a tick or a cross, the worn and the wanted item.
    engine::Ref<CosplayChecklistView> checklist;

    void Init(const std::string& dataDollPreview, int itemId,
              const UserCosplayData& userCosplayData, DollType dollType) override;
    void CheckPickCorrectItem(Configs::ITEM_TYPE itemType, int itemId) override;
    // Adds quantity to the count, kept between 0 and the number of categories.
    void HandlePickItem(int quantity);
    float GetPercent() const { return _percent; }
    float Percent() const override { return _percent; }
    void SaveUserCosplayData() override;
    std::vector<CosplayCheck> Checklist() const override;
    // Redraws the checklist from the counted categories and what the doll wears now.
    void RefreshChecklist();
    void OnClickPreview();
    // The target card's tap: the target at full size in its own popup.
    void OnClickTargetCard();
    void OnClickCheck();

    int CountItemPick() const { return _countItemPick; }
    int TotalItem() const { return _totalItem; }
    int CosplayId() const { return _cosplayId; }
    const std::vector<Configs::ITEM_TYPE>& ListItemTypePicked() const {
        return _listItemTypePicked;
    }

  private:
    void ResetData();
    void ShowProgress();
    // Categories the edited doll already wears as the target does (an outfit whose number is
    // one of the default items), so the count starts from what is on the doll.
    void CountWornItems();
    static bool Contains(const std::vector<Configs::ITEM_TYPE>& list, Configs::ITEM_TYPE type);

    int _totalItem = 0;
    int _countItemPick = 0;
    int _cosplayId = -1;
    int _itemId = -1;
    DollType _dollType = DollType::GIRL;
    std::string _dataDollPreview;
    float _percent = 0;
    bool _isClickPreview = false;
    UserCosplayData _userCosplayData;
    std::vector<Configs::ITEM_TYPE> _listItemType;
    std::vector<Configs::ITEM_TYPE> _listItemTypePicked;

    engine::RoutineId _countRoutine = 0;
    engine::Tween _barTween;
    engine::Tween _textTween;
    engine::Sequence _starSequence;
};
