/*
 * Builds two popups, the offered gift and the received gift, around one common body. BuildGift is
 * a template over the controller class, because each popup needs its own component type on the
 * root while both fill the fields inherited from PopupGiftController. It fills the image and slot
 * lists in step, items first and set picture last, which is the order the controller's index rules
 * depend on. Each popup's own function then adds its buttons, using the controller that BuildGift
 * returns.
 */
#include "game/progression/PopupGiftLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/PopupGiftController.h"
#include "game/progression/PopupGiftReceivedController.h"
#include "game/progression/SpinRays.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

namespace {
constexpr engine::Vec2 kPanelSize{900, 1100};

// Two item frames side by side, the set picture over both, and the diamond box below them.
template <class Controller>
Controller* BuildGift(PopupLayout& layout, float itemsY) {
    // itemsY is the centre height of the item row. The rays, frames and set picture share it, and
    // the diamond box hangs 260 below: at 150 the box is centred on -110.
    engine::GameObject* panel = layout.Panel();
    engine::Image* rays = UiParts::MakeImage(panel, "Rays", "Ui/Fx/RaysPink", {1, 0.8f, 0.9f, 0.6f},
                                             {0, itemsY}, {760, 760});
    rays->raycastTarget = false;
    rays->Object().AddComponent<SpinRays>();
    auto* popup = layout.root->AddComponent<Controller>();
    layout.Wire(*popup);
    for (int i = 0; i < 2; ++i) {
        // The frames are 320 wide and centred on -180 and 180, which leaves 40 units between them.
        const float x = i == 0 ? -Controller::kItemSpacing : Controller::kItemSpacing;
        engine::Image* frame =
            UiParts::MakeImage(panel, "ItemFrame" + std::to_string(i), "Ui/Item/Frame",
                               UiParts::kCream, {x, itemsY}, {320, 320});
        frame->raycastTarget = false;
        // As a child of the frame the item picture is hidden along with it. Its 280 units inside
        // 320 leave a border of 20 on each side.
        engine::GameObject* itemObject =
            engine::GameObject::Create("ImgItem" + std::to_string(i), &frame->Object());
        itemObject->Transform().sizeDelta = {280, 280};
        auto* item = itemObject->AddComponent<engine::Image>();
        item->preserveAspect = true;
        item->raycastTarget = false;
        // The image and its frame are pushed in the same pass, so one index means the same slot in
        // both lists.
        popup->_listItemImage.push_back(item);
        // The frame comes and goes with its item.
        popup->_listItemSlot.push_back(&frame->Object());
    }
    engine::Image* set = UiParts::MakeImage(panel, "ImgSet", "Ui/Daily/SetPicture", UiParts::kPink,
                                            {0, itemsY}, {520, 520});
    set->raycastTarget = false;
    // Has to be pushed after the items, since the controller takes the last image for the set
    // picture. It has no frame, so its own object serves as the slot.
    popup->_listItemImage.push_back(set);
    popup->_listItemSlot.push_back(&set->Object());

    // The box's top edge lies at itemsY - 205, 45 units under the frames, which end at itemsY -
    // 160.
    engine::Image* box = UiParts::MakeImage(panel, "DiamondBox", "Ui/Panel/Inset", UiParts::kCream,
                                            {0, itemsY - 260}, {380, 110});
    box->raycastTarget = false;
    // The icon and the number are children of the box, so the controller shows or hides all three
    // by switching the box alone.
    UiParts::MakeImage(&box->Object(), "IconDiamond", "Ui/Icon/Diamond", UiParts::kLilac, {-110, 4},
                       {96, 96})
        ->raycastTarget = false;
    popup->_txtDiamond = UiParts::MakeLabel(&box->Object(), "TxtDiamond", "0", 56, UiParts::kPlum,
                                            {40, 2}, {220, 80});
    popup->_diamondBox = &box->Object();
    return popup;
}
}  // namespace

engine::ObjectTemplate PopupGiftTemplate() {
    return {"PopupGift", [](engine::GameObject* parent) {
                PopupLayout layout = PopupLayout::Build(parent, "PopupGift", "Gift!", kPanelSize);
                // Creates the controller, so it has to come before the close button and the click
                // handler that need it.
                auto* popup = BuildGift<PopupGiftController>(layout, 150);
                layout.AddCloseButton(*popup);
                engine::Text* message =
                    UiParts::MakeLabel(layout.Panel(), "Message", "Watch a video to open it!", 44,
                                       UiParts::kInk, {0, -250}, {760, 80});
                message->bold = false;
                engine::Button* watch =
                    UiParts::MakePillButton(layout.Panel(), "OnClickBtnWatch", "Open", "Mint",
                                            UiParts::kMint, {30, -400}, {420, 150});
                // The icon lies on top of the button; with its raycastTarget off, a tap on it goes
                // to the button beneath.
                UiParts::MakeImage(&watch->Object(), "IconVideo", "Ui/Icon/Video",
                                   engine::Color::White(), {-150, 6}, {84, 84})
                    ->raycastTarget = false;
                // The button stays enabled during a video, because OnClickBtnWatch itself ignores
                // taps while one is pending.
                watch->onClick.Add([popup] { popup->OnClickBtnWatch(); });
                return layout.root;
            }};
}

engine::ObjectTemplate PopupGiftReceivedTemplate() {
    return {"PopupGiftReceived", [](engine::GameObject* parent) {
                PopupLayout layout =
                    PopupLayout::Build(parent, "PopupGiftReceived", "You got!", kPanelSize);
                // A row at 120 puts the diamond box at -140, so its lower edge at -195 stays well
                // above the collect button, whose top is at -325.
                auto* popup = BuildGift<PopupGiftReceivedController>(layout, 120);
                engine::Button* collect =
                    UiParts::MakePillButton(layout.Panel(), "OnClickClose", "Collect", "Pink",
                                            UiParts::kPink, {0, -400}, {400, 150});
                collect->onClick.Add([popup] { popup->OnClickClose(); });
                return layout.root;
            }};
}
