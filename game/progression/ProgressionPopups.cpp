/*
 * Collects the templates of the progression popups and puts them into the popup registry. Both
 * public calls run through RegisterAll and differ only in whether a path that is already taken is
 * kept or overwritten. The templates are built anew for each call, so they can be moved into the
 * registry.
 */
#include "game/progression/ProgressionPopups.h"

#include <string>
#include <utility>
#include <vector>

#include "game/progression/PopupAvatarLayout.h"
#include "game/progression/PopupClaimGiftLayout.h"
#include "game/progression/PopupDailyRewardLayout.h"
#include "game/progression/PopupFreeDiamondLayout.h"
#include "game/progression/PopupFreeDiamondReceivedLayout.h"
#include "game/progression/PopupGiftLayout.h"
#include "game/progression/PopupProfileLayout.h"
#include "game/progression/PopupRatingLayout.h"
#include "game/progression/PopupSettingLayout.h"
#include "game/progression/PopupTaskLayout.h"
#include "game/shell/popups/PopupRegistry.h"

namespace {
std::vector<engine::ObjectTemplate> Templates() {
    std::vector<engine::ObjectTemplate> templates;
    templates.push_back(PopupTaskTemplate());
    templates.push_back(PopupDailyRewardTemplate());
    templates.push_back(PopupGiftTemplate());
    templates.push_back(PopupGiftReceivedTemplate());
    templates.push_back(PopupClaimGiftTemplate());
    templates.push_back(PopupFreeDiamondTemplate());
    templates.push_back(PopupFreeDiamondReceivedTemplate());
    templates.push_back(PopupProfileTemplate());
    templates.push_back(PopupAvatarTemplate());
    templates.push_back(PopupSettingTemplate());
    templates.push_back(PopupRatingTemplate());
    return templates;
}

void RegisterAll(PopupRegistry& registry, bool replace) {
    for (engine::ObjectTemplate& popupTemplate : Templates()) {
        // The escaped backslash is a single character, so the task popup's path is
        // Popups\PopupTask. The path is made before the template is moved away, as it needs the
        // template's name.
        std::string path = "Popups\\" + popupTemplate.name;
        // When replacing, the registry is not asked at all; otherwise a taken path is skipped and
        // its new template is dropped.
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
