/*
 * Builds the frame that popups share and hands back pointers to its parts. The ribbon and title
 * sit inside the panel, so scaling or fading the panel carries them along while the mask beside it
 * stays full-screen. Build comes first; the caller then adds its popup component to the root and
 * passes it to Wire.
 */
#include "game/shell/popups/PopupLayout.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/theme/ThemeImage.h"
#include "game/shell/ui/UiParts.h"

// Goes from the canvas group back to the object it sits on; null on a layout that Build has not
// filled.
engine::GameObject* PopupLayout::Panel() const {
    return panel ? panel->GetGameObject() : nullptr;
}

PopupLayout PopupLayout::Build(engine::GameObject* parent, std::string popupName, std::string title,
                               engine::Vec2 panelSize) {
    PopupLayout layout;
    layout.root = engine::GameObject::Create(std::move(popupName), parent);
    // Built hidden: the popup hub places it before it is ever shown.
    layout.root->SetActive(false);
    layout.root->Transform().StretchToParent();

    // Created before the panel, as the earlier child of the root, so that the panel lies on top of
    // it.
    engine::GameObject* maskObject = engine::GameObject::Create("Mask", layout.root);
    maskObject->Transform().StretchToParent();
    layout.mask = maskObject->AddComponent<engine::Image>();
    layout.mask->color = {0, 0, 0, Popup::kDefaultTargetAlpha};

    engine::Image* frame = UiParts::MakeImage(layout.root, "Panel", "Ui/Popup/Frame",
                                              UiParts::kCream, {0, 0}, panelSize);
    layout.panel = frame->Object().AddComponent<engine::CanvasGroup>();
    // What lies wholly behind the frame's solid part (the dolls of the screen below) is not drawn
    // while the popup is open.
    frame->solidInset = kFrameSolidInset;

    // The ribbon's centre is 6 below the frame's top edge, so it straddles that edge: a panel 700
    // high ends at 350, and the ribbon, 150 high around 344, reaches from 269 to 419.
    engine::Image* ribbon =
        UiParts::MakeImage(&frame->Object(), "TitleRibbon", "Ui/Popup/TitleRibbon",
                           UiParts::kHotPink, {0, panelSize.y / 2 - 6}, {640, 150});
    layout.title = UiParts::MakeLabel(&ribbon->Object(), "Title", std::move(title), 64,
                                      engine::Color::White(), {0, 12}, {480, 90});
    layout.title->outline = true;
    layout.title->outlineColor = UiParts::kPlum;
    // The Christmas look of every popup's frame and header.
    frame->Object().AddComponent<ThemeImage>()->_themeSprite =
        UiParts::FindSprite("Ui/Christmas/PopupFrame");
    ribbon->Object().AddComponent<ThemeImage>()->_themeSprite =
        UiParts::FindSprite("Ui/Christmas/TitleRibbon");
    return layout;
}

void PopupLayout::Wire(Popup& popup) const {
    popup.Wire(mask, panel);
}

void PopupLayout::AddCloseButton(Popup& popup) const {
    engine::GameObject* panelObject = Panel();
    if (!panelObject) {
        return;
    }
    const engine::Vec2 size = panelObject->Transform().sizeDelta;
    // Centred 40 in from the top and right edges: on an 880 by 700 panel that is {400, 310}, and
    // with a width of 110 the button reaches 455, 15 past the panel's edge at 440.
    engine::Button* close = UiParts::MakePictureButton(
        panelObject, "OnClickClose", "Ui/Button/Close", UiParts::kHotPink,
        {size.x / 2 - 40, size.y / 2 - 40}, {110, 110});
    // The handler keeps a reference, so the popup has to live as long as the button; a popup on
    // this layout's root does.
    close->onClick.Add([&popup] { popup.OnClickClose(); });
}
