/*
 * Describes how to build the avatar picker and one of its buttons. Each template pairs a name with
 * a function that builds the object under a given parent, so nothing exists until that function
 * runs. The popup's function makes the panel, the current portrait and the scrolling grid, then
 * gives the controller the grid's content and the button template to fill it with.
 */
#include "game/progression/PopupAvatarLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/BtnAvatarController.h"
#include "game/progression/PopupAvatarController.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

namespace {
// The frame is the button's root and carries both the Button and its controller. The portrait and
// tick ignore taps, so a tap on them reaches the frame. The avatar index and the popup are not set
// here, so a spawned button needs its Init before it can choose anything.
engine::ObjectTemplate AvatarButtonTemplate() {
    return {"BtnAvatar", [](engine::GameObject* parent) {
                engine::Image* frame =
                    UiParts::MakeImage(parent, "BtnAvatar", "Ui/Common/AvatarFrame", UiParts::kPink,
                                       {0, 0}, {200, 200});
                auto* button = frame->Object().AddComponent<engine::Button>();
                auto* controller = frame->Object().AddComponent<BtnAvatarController>();
                engine::Image* image =
                    UiParts::MakeImage(&frame->Object(), "ImgAvatar", "Avatar/Avatar00",
                                       UiParts::kLilac, {0, 0}, {170, 170});
                image->raycastTarget = false;
                controller->_imgAvatar = image;
                // Centred at 70, -70 with a size of 76, the tick reaches 108 from the centre and
                // so sticks out 8 units past the corner of the 200 wide frame.
                engine::Image* tick = UiParts::MakeImage(&frame->Object(), "Tick", "Ui/Mark/Tick",
                                                         UiParts::kMint, {70, -70}, {76, 76});
                tick->raycastTarget = false;
                controller->_tickObject = &tick->Object();
                engine::Ref<BtnAvatarController> self = controller;
                button->onClick.Add([self] {
                    if (BtnAvatarController* c = self.Get()) c->OnClick();
                });
                return &frame->Object();
            }};
}
}  // namespace

// The controller goes on the layout's root, which is also the object returned, and its fields are
// filled before the function ends.
engine::ObjectTemplate PopupAvatarTemplate() {
    return {
        "PopupAvatar", [](engine::GameObject* parent) {
            PopupLayout layout = PopupLayout::Build(parent, "PopupAvatar", "Avatar", {920, 1300});
            engine::GameObject* panel = layout.Panel();
            auto* popup = layout.root->AddComponent<PopupAvatarController>();
            layout.Wire(*popup);
            layout.AddCloseButton(*popup);
            engine::Image* current =
                UiParts::MakeImage(panel, "CurrentAvatarFrame", "Ui/Common/AvatarFrame",
                                   UiParts::kPink, {0, 400}, {240, 240});
            current->raycastTarget = false;
            // The portraits start on the first one, as home's does, so they are never tinted.
            engine::Image* image =
                UiParts::MakeImage(&current->Object(), "ImgCurrentAvatar", "Avatar/Avatar00",
                                   UiParts::kLilac, {0, 0}, {200, 200});
            image->raycastTarget = false;
            popup->_imgCurrentAvatar = image;

            engine::Image* inset = UiParts::MakeImage(panel, "ScrAvatars", "Ui/Panel/Inset",
                                                      UiParts::kCream, {0, -170}, {800, 820});
            inset->raycastTarget = false;
            // The scroll area is 20 units smaller than the inset each way, leaving a 10 unit rim
            // of the panel art around the list.
            engine::ScrollView view =
                engine::CreateScrollView(&inset->Object(), "Scroll", {0, 0}, {780, 800});
            auto* grid = view.content->AddComponent<engine::GridLayoutGroup>();
            // Three columns take 3 x 200 + 2 x 50 = 700 of the 780 width, and the centring leaves
            // 40 on either side. Ten avatars make four rows: 4 x 200 + 3 x 40 + 60 of padding =
            // 980, more than the 800 high view, so the list scrolls.
            grid->cellSize = {200, 200};
            grid->spacing = {50, 40};
            grid->padding = {0, 0, 30, 30};
            grid->childAlignment = engine::ChildAlignment::UpperCenter;
            grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = 3;
            // The content grows with the buttons so the list scrolls over all of them.
            view.content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
                engine::ContentSizeFitter::FitMode::PreferredSize;
            popup->scrAvatars = view.content;
            // The popup keeps the template and not finished buttons, so building the popup creates
            // none of them.
            popup->_btnAvatarTemplate = AvatarButtonTemplate();
            return layout.root;
        }};
}
