/*
 * Shows the cosplay target large in a popup of its own. Template supplies the factory that builds
 * the window and its pair of dolls, with no outfit chosen yet; Init then dresses the doll named by
 * the arguments. Init therefore belongs after the factory has run, and can be called again to show
 * another target.
 */
#include "game/modes/cosplay/PopupCosplayTarget.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

void PopupCosplayTarget::Init(const CosplayTargetArgs& args) {
    _dollType = args.dollType;
    // With no couple the popup still opens and remembers the doll type, only without a dressed
    // doll. InitDoll sets the mode and type before the outfit text, parsed for that same type, is
    // put on.
    if (CoupleDollController* couple = coupleDoll.Get()) {
        couple->InitDoll(Configs::GAME_MODE::COSPLAY, -1, args.dollType);
        couple->InitDataSingleDoll(
            UserData::ConvertStringToListSkinData(args.dataDollPreview, args.dollType),
            args.dollType);
    }
}

engine::ObjectTemplate PopupCosplayTarget::Template() {
    return {kName, [](engine::GameObject* parent) {
                PopupLayout layout = PopupLayout::Build(parent, kName, "Target", {900, 1480});
                engine::GameObject* panel = layout.Panel();
                auto* popup = layout.root->AddComponent<PopupCosplayTarget>();
                layout.Wire(*popup);
                layout.AddCloseButton(*popup);
                // The whole window is a button: a tap anywhere on the doll closes the view.
                engine::Button* window =
                    UiParts::MakePictureButton(panel, "OnClickTargetView", "Ui/Panel/Inset",
                                               UiParts::kCream, {0, -50}, {800, 1290});
                window->transition = engine::Button::Transition::None;
                window->Object().AddComponent<engine::RectMask>();
                window->onClick.Add([popup] { popup->OnClickClose(); });
                // The same pair as on the panel's card, at 0.72 instead of 0.2, so 3.6 times as
                // large.
                CoupleDollController* couple = StartupParts::MakeCouple(
                    &window->Object(), "CoupleTarget", {0, 0}, kDollScale, 0);
                couple->Transform().SetAnchor({0.5f, 0});
                couple->Transform().anchoredPosition = {0, 30};
                for (DollController* doll : {couple->GetDollGirl(), couple->GetDollBoy()}) {
                    // The dolls stand in front of the window button, so they must not take the tap
                    // that closes the view.
                    doll->GetAnim()->raycastTarget = false;
                }
                popup->coupleDoll = couple;
                return layout.root;
            }};
}
