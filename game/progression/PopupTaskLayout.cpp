/*
 * Builds the object tree of the task popup and hands its parts to the controller. The template's
 * function creates the frame, the diamond counter, the claimed bar with its gift and an empty
 * list. Rows come later, when the controller's Init calls makeRow, which leads to BuildRow. Plain
 * images are set to ignore raycasts, so that they do not take clicks meant for the buttons.
 */
#include "game/progression/PopupTaskLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ItemTaskController.h"
#include "game/progression/PopupTaskController.h"
#include "game/progression/SpinRays.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/ui/UiParts.h"

namespace {
constexpr engine::Vec2 kPanelSize{980, 1560};
// Row positions step down from 250 by 190: 250, 60, -130, -320 and -510. Rows are 170 high, which
// leaves 20 between them.
constexpr float kRowHeight = 190;
constexpr float kFirstRowY = 250;

// A bar that grows from its left end: pivot on the left edge of the track.
engine::Image* FillBar(engine::GameObject* track, const char* name, const char* sprite,
                       engine::Color fallback, float height) {
    // Starts with no width; the bar grows when its owner sets sizeDelta, which is the real size
    // here because the anchor is a single point.
    engine::Image* fill = UiParts::MakeImage(track, name, sprite, fallback, {0, 0}, {0, height});
    fill->raycastTarget = false;
    engine::RectTransform& rect = fill->Object().Transform();
    rect.SetAnchor({0, 0.5f});
    // A centred pivot would spread added width to both sides. The position is zeroed after anchor
    // and pivot are set, so that zero means the track's left edge.
    rect.pivot = {0, 0.5f};
    rect.anchoredPosition = {0, 0};
    return fill;
}

ItemTaskController* BuildRow(PopupTaskController* popup, engine::GameObject* list, int position) {
    engine::Image* bg = UiParts::MakeImage(
        list, "ItemTask" + std::to_string(position), "Ui/Panel/Row", UiParts::kCream,
        {0, kFirstRowY - kRowHeight * static_cast<float>(position)}, {880, 170});
    bg->raycastTarget = false;
    engine::GameObject* row = &bg->Object();
    auto* item = row->AddComponent<ItemTaskController>();
    item->_popup = popup;
    // ClaimTask uses this as the index into the claimed flags, so it must match the row's place in
    // the controller's list.
    item->_position = position;
    engine::Text* name =
        UiParts::MakeLabel(row, "TxtTaskName", "", 42, UiParts::kInk, {-140, 38}, {560, 60});
    name->horizontalAlign = engine::HorizontalAlign::Left;
    item->_taskName = name;

    engine::Image* track = UiParts::MakeImage(
        row, "ProgressTrack", "Ui/Progress/Track", UiParts::kGray, {-220, -30},
        {ItemTaskController::kProgressWidth, ItemTaskController::kProgressHeight});
    track->raycastTarget = false;
    item->_taskProgress = FillBar(&track->Object(), "ProgressFill", "Ui/Progress/FillPink",
                                  UiParts::kPink, ItemTaskController::kProgressHeight);
    item->_taskProgressText = UiParts::MakeLabel(&track->Object(), "TxtProgress", "0/0", 34,
                                                 UiParts::kPlum, {0, 2}, {300, 44});

    engine::Image* reward =
        UiParts::MakeImage(row, "Reward", "Ui/Icon/Diamond", UiParts::kLilac, {70, -28}, {72, 72});
    reward->raycastTarget = false;
    item->_diamondPos = &reward->Object();
    // Printed from the constant that ClaimTask divides among the coins, so the label follows the
    // payout when it changes.
    UiParts::MakeLabel(row, "TxtReward", std::to_string(PopupTaskController::kDiamondPerTask), 40,
                       UiParts::kPlum, {140, -28}, {90, 56});

    // The click handlers hold a Ref and test it, so a click after the row is gone does nothing; a
    // raw pointer would dangle.
    engine::Ref<ItemTaskController> self = item;
    engine::Button* go = UiParts::MakePillButton(row, "OnClickGo", "Go", "Sky",
                                                 {0.45f, 0.7f, 0.95f, 1}, {320, 0}, {220, 110});
    go->onClick.Add([self] {
        if (ItemTaskController* r = self.Get()) r->OnClickGo();
    });
    engine::Button* claim = UiParts::MakePillButton(row, "OnClickClaim", "Claim", "Mint",
                                                    UiParts::kMint, {320, 0}, {220, 110});
    claim->onClick.Add([self] {
        if (ItemTaskController* r = self.Get()) r->OnClickClaim();
    });
    engine::Image* done =
        UiParts::MakeImage(row, "Done", "Ui/Button/PillGray", UiParts::kGray, {320, 0}, {220, 110});
    done->raycastTarget = false;
    UiParts::MakeImage(&done->Object(), "Tick", "Ui/Mark/Tick", UiParts::kMint, {0, 4}, {80, 80})
        ->raycastTarget = false;
    // Go, Claim and Done were all built at {320, 0} with the same size, so they cover one another
    // unless only one is active.
    item->_stateButton = {&go->Object(), &claim->Object(), &done->Object()};
    return item;
}
}  // namespace

engine::ObjectTemplate PopupTaskTemplate() {
    return {
        "PopupTask", [](engine::GameObject* parent) {
            PopupLayout layout = PopupLayout::Build(parent, "PopupTask", "Daily Tasks", kPanelSize);
            engine::GameObject* panel = layout.Panel();
            auto* popup = layout.root->AddComponent<PopupTaskController>();
            layout.Wire(*popup);
            layout.AddCloseButton(*popup);

            engine::Image* bar = UiParts::MakeImage(panel, "BarDiamond", "Ui/Common/CurrencyBar",
                                                    UiParts::kCream, {0, 590}, {330, 84});
            bar->raycastTarget = false;
            engine::Image* icon =
                UiParts::MakeImage(&bar->Object(), "IconDiamond", "Ui/Icon/Diamond",
                                   UiParts::kLilac, {-145, 4}, {96, 96});
            icon->raycastTarget = false;
            popup->_diamondIcon = &icon->Object();
            popup->_diamondText = UiParts::MakeLabel(&bar->Object(), "TxtGem", "0", 46,
                                                     UiParts::kPlum, {10, 2}, {180, 70});

            // The size repeats the controller's _progressMaxWidth and _progressMaxHeight, 605 and
            // 46; if only one side changes, a full bar no longer matches its track.
            engine::Image* track =
                UiParts::MakeImage(panel, "CompleteTrack", "Ui/Progress/TrackDark", UiParts::kGray,
                                   {-80, 460}, {605, 46});
            track->raycastTarget = false;
            popup->_completeProgress = FillBar(&track->Object(), "CompleteFill",
                                               "Ui/Progress/FillGold", {1, 0.8f, 0.3f, 1}, 46);
            popup->_completeProgressText =
                UiParts::MakeLabel(&track->Object(), "TxtComplete", "0/5", 34,
                                   engine::Color::White(), {0, 2}, {300, 44});
            popup->_completeProgressText->outline = true;
            popup->_completeProgressText->outlineColor = UiParts::kPlum;

            // The track ends at -80 + 302.5 = 222.5 and the gift, 150 wide at 300, begins at 225,
            // just beside it. The controller switches only these rays on and off; the gift picture
            // itself stays visible.
            engine::Image* layer = UiParts::MakeImage(
                panel, "ClaimLayer", "Ui/Fx/Rays", {1, 0.94f, 0.66f, 0.8f}, {300, 460}, {300, 300});
            layer->raycastTarget = false;
            layer->Object().AddComponent<SpinRays>();
            popup->_claimLayer = &layer->Object();
            engine::Image* gift = UiParts::MakeImage(panel, "ItemGiftClaim", "Ui/Gift/GiftBig",
                                                     UiParts::kHotPink, {300, 460}, {150, 150});
            gift->raycastTarget = false;
            popup->_itemGiftClaim = &gift->Object();

            engine::GameObject* list = engine::GameObject::Create("ListTask", panel);
            list->Transform().StretchToParent();
            // The raw pointers can be captured because the popup itself keeps this function and
            // the list belongs to the popup's own tree.
            popup->makeRow = [popup, list](int position) {
                return BuildRow(popup, list, position);
            };

            // The last row ends at -510 - 85 = -595 and this picture begins at -700 + 80 = -620,
            // so it fits below the list. OnScreenResized repeats the tall-screen test later.
            engine::Image* decor = UiParts::MakeImage(panel, "DiamondTask", "Ui/Gift/DiamondPile",
                                                      UiParts::kLilac, {0, -700}, {260, 160});
            decor->raycastTarget = false;
            popup->diamondTask = &decor->Object();
            decor->Object().SetActive(PopupTaskController::IsTallScreen());
            return layout.root;
        }};
}
