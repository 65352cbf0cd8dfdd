#include "game/progression/ProgressionPopups.h"

#include <string>
#include <utility>
#include <vector>

#include "game/progression/PopupClaimGiftLayout.h"
#include "game/progression/PopupDailyRewardLayout.h"
#include "game/progression/PopupFreeDiamondReceivedLayout.h"
#include "game/progression/PopupGiftLayout.h"
#include "game/progression/PopupTaskLayout.h"
#include "game/shell/PopupRegistry.h"

namespace {
std::vector<engine::ObjectTemplate> Templates() {
    return {
        PopupTaskTemplate(),         PopupDailyRewardTemplate(), PopupGiftTemplate(),
        PopupGiftReceivedTemplate(), PopupClaimGiftTemplate(),   PopupFreeDiamondReceivedTemplate(),
    };
}

void RegisterAll(PopupRegistry& registry, bool replace) {
    for (engine::ObjectTemplate& popupTemplate : Templates()) {
        std::string path = "Popups\\" + popupTemplate.name;
        if (replace || !registry.Has(path)) {
            registry.Register(std::move(path), std::move(popupTemplate));
        }
    }
}
}  // namespace

void ProgressionPopups::Register(PopupRegistry& registry) {
    RegisterAll(registry, false);
}

void ProgressionPopups::RegisterReplacing(PopupRegistry& registry) {
    RegisterAll(registry, true);
}
