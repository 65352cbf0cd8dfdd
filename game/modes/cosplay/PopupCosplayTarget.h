#pragma once
#include <string>

#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"
#include "game/shell/popups/Popup.h"

class CoupleDollController;

// What the large target view shows: the target outfit's text and whose it is.
struct CosplayTargetArgs {
    std::string dataDollPreview;
    DollType dollType = DollType::GIRL;
};

// The cosplay target at full size, opened by a tap on the panel's target card; a tap on the
// doll, the mask, the close button or Esc closes it.
class PopupCosplayTarget : public Popup {
  public:
    static constexpr const char* kName = "PopupCosplayTarget";
    static constexpr float kDollScale = 0.72f;

    engine::Ref<CoupleDollController> coupleDoll;

    void Init(const CosplayTargetArgs& args);
    DollType ShownDollType() const { return _dollType; }

    static engine::ObjectTemplate Template();

  private:
    DollType _dollType = DollType::GIRL;
};
