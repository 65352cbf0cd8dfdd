#include "game/modes/cosplay/ButtonCosplayDollController.h"

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/dressing/DollController.h"

void ButtonCosplayDollController::Start() {
    DollController* doll = dollGirl.Get();
    if (!doll) {
        return;
    }
    doll->ResetSkin();
    doll->SetSkinById(kItemSet);
    // SetSkinById only writes the links; applying them as data composes the doll. A copy, as
    // the doll refills its own list while applying it.
    const std::vector<std::string> data = doll->GetDollData();
    doll->SetDollData(data);
}
