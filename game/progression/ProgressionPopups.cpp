/*
 * Ties eleven popup ids to a name, a template and the function that opens them. When a popup is
 * opened, its function gets a PopupOpening, shows the popup, mostly through the interface it
 * needs, and passes on the arguments. The three public calls run the same list in RegisterAll and
 * differ only in how templates are treated.
 */
#include "game/progression/ProgressionPopups.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/data/UserData.h"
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
#include "game/services/QM_Data.h"
#include "game/shell/popups/IPopupDailyReward.h"
#include "game/shell/popups/IPopupGift.h"
#include "game/shell/popups/IPopupInit.h"
#include "game/shell/popups/IPopupInitNumber.h"
#include "game/shell/popups/PopupRegistry.h"

namespace {

void OpenAndInit(PopupOpening& opening) {
    if (auto* popup = opening.ShowAs<IPopupInit>()) {
        popup->Init();
    }
}

// ShowAs runs even when no number was passed; Init is then skipped. OpenWithGift treats its
// arguments the same way.
void OpenWithNumber(PopupOpening& opening) {
    const int* number = opening.Args<int>();
    if (auto* popup = opening.ShowAs<IPopupInitNumber>(); popup && number) {
        popup->Init(*number);
    }
}

void OpenWithGift(PopupOpening& opening) {
    const auto* gift = opening.Args<PopupGiftArgs>();
    if (auto* popup = opening.ShowAs<IPopupGift>(); popup && gift) {
        popup->Init(gift->listItemData, gift->bonusDiamond);
    }
}

void OpenDailyReward(PopupOpening& opening) {
    if (auto* popup = opening.ShowAs<IPopupDailyReward>()) {
        popup->SetInfoDailyReward();
    }
}

void LoadHidden(PopupOpening& opening) {
    opening.Load();
}

// Only when the remote switch allows it and the player has not rated yet; the log lines are
// the ones the rating funnel has always been read by.
void OpenRating(PopupOpening& opening) {
    engine::Log::Info("UIManager-ShowPopupRating-Start");
    UserData* data = UserData::Instance();
    // The null test has to stand before IsDoneRating, which is called through data.
    if (!QuillmereSDK::QM_Data::GetBoolData("rating_popup") || !data || data->IsDoneRating()) {
        return;
    }
    if (!opening.IsLoaded()) {
        engine::Log::Info("UIManager-ShowPopupRating-Init");
        // A failed load returns before SetTimePlayShowRate(0), so that value is reset only after
        // Show was called.
        if (!opening.Load()) {
            return;
        }
    }
    engine::Log::Info("UIManager-ShowPopupRating-ShowPopup");
    opening.Show();
    data->SetTimePlayShowRate(0);
}

// Keep and Replace both pass the template on and differ in the replace flag; None passes an empty
// one.
enum class Templates { Keep, Replace, None };

void RegisterAll(PopupRegistry& registry, Templates templates) {
    auto add = [&registry, templates](PopupId id, engine::ObjectTemplate popupTemplate,
                                      PopupOpen open, PopupOpen atStart = {}) {
        // Copied before the template may be emptied, as the name is registered even with
        // Templates::None.
        std::string name = popupTemplate.name;
        if (templates == Templates::None) {
            popupTemplate = {};
        }
        registry.Register(
            id, {std::move(name), std::move(popupTemplate), std::move(open), std::move(atStart)},
            templates == Templates::Replace);
    };
    // LoadHidden lets the task controller exist before the first opening, so that it can count
    // task events that come earlier.
    add(PopupId::Task, PopupTaskTemplate(), OpenAndInit, LoadHidden);
    add(PopupId::DailyReward, PopupDailyRewardTemplate(), OpenDailyReward, LoadHidden);
    // This entry and those below have no start step, so their atStart stays empty.
    add(PopupId::Gift, PopupGiftTemplate(), OpenWithGift);
    add(PopupId::GiftReceived, PopupGiftReceivedTemplate(), OpenWithGift);
    add(PopupId::ClaimGift, PopupClaimGiftTemplate(), OpenAndInit);
    add(PopupId::FreeDiamond, PopupFreeDiamondTemplate(), OpenAndInit);
    add(PopupId::FreeDiamondReceived, PopupFreeDiamondReceivedTemplate(), OpenWithNumber);
    add(PopupId::Profile, PopupProfileTemplate(), OpenAndInit);
    add(PopupId::Avatar, PopupAvatarTemplate(), OpenAndInit);
    add(PopupId::Setting, PopupSettingTemplate(), OpenAndInit);
    add(PopupId::Rating, PopupRatingTemplate(), OpenRating);
}

}  // namespace

void ProgressionPopups::Register(PopupRegistry& registry) {
    RegisterAll(registry, Templates::Keep);
}

void ProgressionPopups::RegisterReplacing(PopupRegistry& registry) {
    RegisterAll(registry, Templates::Replace);
}

void ProgressionPopups::RegisterOpenings(PopupRegistry& registry) {
    RegisterAll(registry, Templates::None);
}
