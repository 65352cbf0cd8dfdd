/*
 * Builds the claim-gift popup in code and connects it to PopupClaimGift. The panel gets its rays
 * and gift picture, then two layers, one for each gift type, and last the claim button. The layers
 * overlap on the same panel, and Init later leaves only the rolled one active. No close button is
 * added here.
 */
#include "game/progression/PopupClaimGiftLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/PopupClaimGift.h"
#include "game/progression/SpinRays.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

namespace {
// Returns the inner image, not the frame. ShowPreview switches the image's direct parent on and
// off, so the image must stay an immediate child of its frame. The 280 image in the 320 frame
// leaves a margin of 20 on each side.
engine::Image* ItemImage(engine::GameObject* parent, const std::string& name, engine::Vec2 at) {
    engine::Image* frame = UiParts::MakeImage(parent, name + "Frame", "Ui/Item/Frame",
                                              UiParts::kCream, at, {320, 320});
    frame->raycastTarget = false;
    engine::GameObject* object = engine::GameObject::Create(name, &frame->Object());
    object->Transform().sizeDelta = {280, 280};
    auto* image = object->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// Fills the parent, so positions inside a layer are measured as they would be on the panel itself.
engine::GameObject* Stretched(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->Transform().StretchToParent();
    return object;
}
}  // namespace

engine::ObjectTemplate PopupClaimGiftTemplate() {
    return {
        "PopupClaimGift", [](engine::GameObject* parent) {
            PopupLayout layout = PopupLayout::Build(parent, "PopupClaimGift", "Gift!", {900, 1100});
            engine::GameObject* panel = layout.Panel();
            engine::Image* rays = UiParts::MakeImage(panel, "Rays", "Ui/Fx/Rays",
                                                     {1, 0.94f, 0.66f, 0.6f}, {0, 330}, {560, 560});
            rays->raycastTarget = false;
            rays->Object().AddComponent<SpinRays>();
            UiParts::MakeImage(panel, "GiftOpen", "Ui/Gift/GiftBigOpen", UiParts::kHotPink,
                               {0, 300}, {300, 300})
                ->raycastTarget = false;
            auto* popup = layout.root->AddComponent<PopupClaimGift>();
            layout.Wire(*popup);

            engine::GameObject* type0 = Stretched("ClaimType0", panel);
            // The order matches the item list: the first image shows item 0. With centres at -180
            // and 180 and frames 320 wide, a gap of 40 remains between them.
            popup->_listItemImageType1.push_back(ItemImage(type0, "ImgItem0", {-180, -40}));
            popup->_listItemImageType1.push_back(ItemImage(type0, "ImgItem1", {180, -40}));
            // Init compares the position in _claimType with the rolled type, so this layer must be
            // pushed first and the type 1 layer second.
            popup->_claimType.push_back(type0);

            engine::GameObject* type1 = Stretched("ClaimType1", panel);
            popup->_itemImageType2 = ItemImage(type1, "ImgItem", {-150, -40});
            engine::Image* box = UiParts::MakeImage(type1, "DiamondBox", "Ui/Panel/Inset",
                                                    UiParts::kCream, {190, -40}, {300, 220});
            box->raycastTarget = false;
            UiParts::MakeImage(&box->Object(), "IconDiamond", "Ui/Icon/Diamond", UiParts::kLilac,
                               {0, 40}, {110, 110})
                ->raycastTarget = false;
            // Uses the constant that PayOut adds, so the amount shown and the amount paid stay
            // equal.
            UiParts::MakeLabel(&box->Object(), "TxtDiamond",
                               std::to_string(PopupClaimGift::kBonusDiamond), 56, UiParts::kPlum,
                               {0, -60}, {240, 70});
            popup->_claimType.push_back(type1);

            engine::Button* claim = UiParts::MakePillButton(panel, "OnClickClaim", "Claim", "Mint",
                                                            UiParts::kMint, {0, -400}, {400, 150});
            claim->onClick.Add([popup] { popup->OnClickClaim(); });
            return layout.root;
        }};
}
