#pragma once
#include <string>
#include <vector>

#include "game/shell/screens/IScreen.h"

// The photo screen as the dress-up session sees it: opened over the session with the couple to
// photograph, and told when a scenery of its background buttons changes.
class ICaptureController : public IScreen {
  public:
    virtual void Init(const std::vector<std::string>& dollGirlData,
                      const std::vector<std::string>& dollBoyData, int indexDollEdit) = 0;
    virtual void OffChooseItemBg() = 0;
    virtual void ChangeBackGround() = 0;
    virtual void GetUpdateDataDoll(const std::vector<std::string>& dollGirlData,
                                   const std::vector<std::string>& dollBoyData,
                                   int indexDollEdit) = 0;
    virtual void SpawnFXChangeBg() = 0;
};
