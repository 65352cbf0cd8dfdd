#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"
#include "game/data/UserCosplayData.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
struct Sprite;
}  // namespace engine

class CoupleDollController;

// One target of the cosplay list: its doll in the target outfit (greyed while locked), what
// unlocks it, its best progress and the completed look. A tap starts the target, buys it, or
// asks for one more unlock video.
class ItemCosplay : public engine::Component {
  public:
    static constexpr const char* kNotEnoughDiamond = "Not enough diamond";

    engine::Ref<engine::GameObject> layComplete;
    engine::Ref<engine::GameObject> layLock;
    engine::Ref<engine::GameObject> layUnlock;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Text> txtNumAdsNeedWatch;
    engine::Ref<engine::Text> txtNumDiamondUnlock;
    engine::Ref<engine::Image> imgProgress;
    // The entry's picture: the target's doll of this couple is shown, the other one hidden.
    engine::Ref<CoupleDollController> coupleDoll;
    std::vector<engine::Ref<engine::SkeletonGraphic>> girlSkeletonList;
    std::vector<engine::Ref<engine::SkeletonGraphic>> boySkeletonList;
    // In progress (up to 30 %), nearly there (up to 60 %), beyond.
    std::array<std::shared_ptr<engine::Sprite>, 3> sprProgressList;

    void Init(int itemId, const UserCosplayData& userCosplayData);
    void RefreshUI();
    void OnClickItem();
    std::string ConvertDataDoll() const;

    int ItemId() const { return _itemId; }
    bool IsUnlock() const { return _isUnlock; }
    const UserCosplayData& CosplayRecord() const { return _cosplayData; }
    const std::string& DollData() const { return _dollData; }
    DollType GetDollType() const { return _dollType; }
    // An unlock video has been asked for and has not answered yet.
    bool IsWaitingVideo() const { return _isWaitingVideo; }

  private:
    void StartTarget();
    void BuyWithDiamonds();
    void WatchUnlockVideo();
    void OnUnlockVideo(bool isSuccess);
    void DressPicture();

    int _itemId = -1;
    UserCosplayData _cosplayData;
    bool _isUnlock = false;
    int _numDiamondUnlock = 0;
    int _numAdsNeedWatch = 0;
    std::string _dollData;
    DollType _dollType = DollType::GIRL;
    bool _isWaitingVideo = false;
    // What the picture was last dressed in, so opening the list again re-dresses only what
    // changed.
    std::string _pictureData;
    DollType _pictureType = DollType::GIRL;
};
